// The islanders' speech bubbles on the menu: one bubble at a time, drawn from a pool of one, crying a
// text picked at random from the list over a messenger picked at random, its tail turned towards the
// islander. The first shows a second after the menu starts, each stays messageDuration seconds and the
// next follows messageInterval seconds after one goes, as long as the game stays in the Menu state.
// Depends on: TemplatePool, the game states, BRVMath, eng render (TextMesh) and random.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "framework/TemplatePool.hpp"

// An islander who speaks: the point its bubble's tail points at and the point the bubble is put at, both
// offsets in the islander's own space.
class ZMMenuMessenger : public eng::Behaviour {
  public:
    ZMMenuMessenger() { setWantsUpdate(false); }
    glm::vec3 messageSource{0.0f}; // where the tail points (local)
    glm::vec3 messageSpawn{0.0f};  // where the bubble goes (local)
    bool movingSource = false;     // the islander moves: the world points are worked out on every use

    // The world points; computed once and kept unless movingSource is set.
    glm::vec3 WorldSource();
    glm::vec3 WorldSpawn();

  private:
    std::optional<glm::vec3> worldSource_, worldSpawn_;
};

// The bubble itself (the component of the bubble template).
class ZMMenuMessage : public eng::Behaviour {
  public:
    eng::Ref<eng::render::TextMesh> speechLabel;
    eng::Ref<eng::Transform> speechBubbleTail; // optional
    eng::Ref<ZMMenuMessenger> messenger;       // the islander it belongs to
    bool HasTail = false;                      // whether the tail is set (when the bubble is made)

    void SetText(const std::string& text);
    // Bound in the template: a touch on the bubble.
    void OnMessageTouch();

    void Awake() override;
    // After the others: the tail turns towards the messenger's world source point.
    void LateUpdate() override;
    const eng::MessageTable& messageTable() const override;
};

class ZMMenuMessageManager : public eng::Behaviour {
  public:
    ZMMenuMessageManager() { setWantsUpdate(false); }
    eng::Ref<eng::Transform> messageParent;
    std::string messageTemplate; // template path of the bubble (carries a ZMMenuMessage)
    std::vector<eng::Ref<ZMMenuMessenger>> messengers;
    TemplatePool<ZMMenuMessage>::Ptr messageTemplatePool; // capacity 1, made at start
    float messageDuration = 10.0f;
    float messageInterval = 5.0f;
    eng::Ref<ZMMenuMessage> activeMessage;
    std::vector<std::string> listOfMessages{"HELP!", "HELP US!", "SAVE US!"};

    // Removes the bubble on show after messageDuration (and so schedules the next).
    void RemoveActiveMessageAfterDuration();

    void Start() override;

  private:
    void ScheduleSpawn(float delay);
    eng::Routine SpawnAfter(float delay);
    eng::Routine RemoveAfter(float delay);
    void SpawnMessage();
    void RemoveActiveMessage();
};
