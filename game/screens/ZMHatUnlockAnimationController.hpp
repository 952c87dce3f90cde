// The end screen's hat panel: reveals the next hat still locked with the score it needs; when the game
// just played reached it, the hat unlocks (stored, every holder puts it on, its achievement reported) and
// the panel goes on to the next one. While a reached hat is on show the panel takes the touches, so the
// buttons beneath it cannot be pressed. Its four animations call back through their events.
// Depends on: eng animation and ui, ZMHatUnlockManager, ZMEventManager, ZMStats, BRVNumber, GameService.
#pragma once

#include <string>
#include <vector>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "framework/ReferenceCensus.hpp"

class ZMHatUnlockData;

class ZMHatUnlockAnimationController : public eng::Behaviour,
                                       public eng::ui::ICanvasRaycastFilter,
                                       public ReferenceCensus {
  public:
    static inline const std::string k_Animation_Reveal = "HatReveal";
    static inline const std::string k_Animation_Hide = "HatHide";
    static inline const std::string k_Animation_Unlock = "HatUnlock";
    static inline const std::string k_Animation_UnlockHide = "HatUnlockHide";

    ZMHatUnlockAnimationController() { setWantsUpdate(false); }
    eng::Ref<eng::Transform> hatParent;        // where the revealed hat stands
    eng::Ref<eng::ui::Text> unlockNumberLabel; // the revealed hat's unlock score
    eng::Ref<eng::ui::Text> noNextHatLabel;    // shown when no hat is left
    const ZMHatUnlockData* nextUnlockHatData = nullptr;
    bool captureInput = false;

    // Shows the next locked hat (or the no-next-hat label) and plays "HatReveal".
    void TriggerReveal();
    // Plays "HatHide".
    void TriggerHide();
    void TriggerUnlock();
    void TriggerUnlockHide();
    void TriggerHideComplete();
    void TriggerUnlockHideComplete() { OnUnlockHideComplete(); }

    // The animations' events.
    void OnRevealVisible();
    void OnUnlockFullsize() {}
    void OnUnlockComplete();
    void OnUnlockHideFlash() {}
    void OnUnlockHideComplete();
    void OnHideComplete();

    // The panel takes the touch while captureInput is set.
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const eng::render::Camera* eventCamera) override;

    // The index of the layer "UI" (looked up on first use); the panel's animator (likewise).
    int UILayer();
    eng::Animator* animator();

    void UnsetReferences(std::vector<std::string>& out) const override;
    void Awake() override;
    const eng::MessageTable& messageTable() const override;

  private:
    void Play(const std::string& state);
    int uiLayer_ = -1;
    eng::Ref<eng::Animator> m_animator;
};
