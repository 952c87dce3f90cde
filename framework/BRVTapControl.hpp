// A tap detector: a press of the first touch or the mouse released without moving is reported to the
// receiver on the same object, however long it was held. Depends on: eng core/input/time.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

// One press being followed (screen pixels). Only startTime, couldBeTap and the positions are filled in.
struct BRVTapData {
    float startTime = 0.0f;
    float swipeTime = 0.0f;
    float swipeDistance = 0.0f;
    int tapCount = 0;
    bool couldBeTap = false;
    glm::vec2 startPosition{0.0f};
    glm::vec2 currentPosition{0.0f};
};

// What a tap detector reports to.
class IBRVTapControllable {
  public:
    virtual ~IBRVTapControllable() = default;
    virtual void OnTap(BRVTapData tap) = 0;
};

class BRVTapControl : public eng::Behaviour {
  public:
    BRVTapData mouseData;
    BRVTapData touchData;

    void Start() override;
    void Update() override;

  private:
    static void Begin(BRVTapData& data, glm::vec2 position);
    void Report(const BRVTapData& data);

    IBRVTapControllable* _receiver = nullptr;
    eng::Ref<eng::Behaviour> receiverRef_; // the component behind _receiver, to know it still lives
};
