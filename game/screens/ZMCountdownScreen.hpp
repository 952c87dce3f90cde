// The resume countdown: on the global Unpaused event the screen shows one pooled digit that counts down
// (3, 2, 1 as its template calls DecrementCounter); its end hides the screen and raises
// UnpauseCountdownComplete; and the digit's pace, one step a second of real time.
// Depends on: BRVScreen, BVUIWidget, TemplatePool, BRVGameEventManager, BRVExtensionsUIGraphic.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "framework/TemplatePool.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "framework/ui/BVUIWidget.hpp"

class ZMCountdownNumber : public BRV::UI::BVUIWidget {
  public:
    using CountdownComplete = std::function<void()>;
    int startNumber = 3;
    int currentNumber = 0;
    CountdownComplete callback;

    // One step of the count: the next digit, or at 0 the callback and back to the pool.
    void DecrementCounter();
    void SetCallback(CountdownComplete cb) { callback = std::move(cb); }

    void Start() override { Begin(); }
    const eng::MessageTable& messageTable() const override;

  private:
    void Begin();
    eng::ui::Text* label();
};

// The pace of the digit's template: one "DecrementCounter" to its object per interval of real time
// (the game is paused while it counts), from the moment the pool hands the digit out.
class CountdownDigitPace : public eng::Behaviour {
  public:
    float interval = 1.0f; // real seconds per digit

    void OnEnable() override;
    void Update() override;

  private:
    float elapsed_ = 0.0f;
};

class ZMCountdownScreen : public BRVScreen {
  public:
    std::string countdownNumberTemplate; // the path of the digit's template
    TemplatePool<ZMCountdownNumber>::Ptr countdownNumberPool;

    void OnLoad() override;
    void OnDestroy() override;

  protected:
    void OnShow() override;

  private:
    eng::Subscription unpausedListener_;
};
