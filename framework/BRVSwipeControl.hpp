// A swipe detector: a quick, long enough stroke of the first touch or the mouse, judged left, right,
// up or down, is reported to a receiver. Depends on: eng core/input/time.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

// One swipe being followed (screen pixels, origin at the bottom left).
struct BRVSwipeData {
    float startTime = 0.0f;     // game time
    float swipeTime = 0.0f;     // seconds
    float swipeDistance = 0.0f; // pixels
    bool couldBeSwipeHorizontal = false;
    bool couldBeSwipeVertical = false;
    glm::vec2 startPosition{0.0f};
    glm::vec2 currentPosition{0.0f};
};

// What a swipe detector reports to.
class IBRVSwipeControllable {
  public:
    virtual ~IBRVSwipeControllable() = default;
    virtual void SwipeLeft(BRVSwipeData swipe) = 0;
    virtual void SwipeRight(BRVSwipeData swipe) = 0;
    virtual void SwipeDown(BRVSwipeData swipe) = 0;
    virtual void SwipeUp(BRVSwipeData swipe) = 0;
};

class BRVSwipeControl : public eng::Behaviour {
  public:
    eng::Ref<eng::Behaviour> receiver; // set on the scene component; must implement IBRVSwipeControllable
    bool horizontalSwipesEnabled = true;
    bool verticalSwipesEnabled = true;
    float comfortZone = 40.0f;  // pixels a swipe may stray across its direction
    float minSwipeDist = 40.0f; // pixels
    float maxSwipeTime = 2.0f;  // seconds
    BRVSwipeData mouseData;
    BRVSwipeData touchData;

    void Start() override;
    void Update() override;

  private:
    void Begin(BRVSwipeData& data, glm::vec2 position) const;
    void CheckComfortZone(BRVSwipeData& data) const;
    void Judge(BRVSwipeData& data);
    IBRVSwipeControllable* Receiver();

    IBRVSwipeControllable* _receiver = nullptr; // taken from `receiver` at start
    eng::Ref<eng::Behaviour> receiverRef_;      // keeps track of whether _receiver still lives
};
