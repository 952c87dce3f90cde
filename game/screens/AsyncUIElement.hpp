// A busy switch for a button that starts a slow operation: while busy the button takes no clicks, a
// spinner turns, chosen graphics hide and the button's screen takes no pointer input (for 5 s of real
// time at most, so a stuck operation never locks the screen). Depends on: BRVScreen,
// BRVSceneObjectExtensions, RoutineUtil, eng ui.
#pragma once

#include <vector>

#include "eng/core.hpp"
#include "eng/routine.hpp"
#include "eng/ui.hpp"

class BRVScreen;

class AsyncUIElement : public eng::Behaviour {
  public:
    // How long the screen's input stays off at most, real seconds.
    static constexpr float kScreenEventsTimeout = 5.0f;
    // The spinner's turn each frame while busy: -1.5 degrees about the view axis, shared by all.
    static const glm::quat& SpinStep();

    std::vector<eng::Ref<eng::ui::Graphic>> hideOnLoad;
    eng::Ref<eng::ui::Image> loadingGraphic;
    bool disableScreenEventsWhileLoad = true;
    bool isLoading = false;

    // The busy switch: nothing when the state is already the wanted one.
    void SetIsLoading(bool loadingState);

    void Awake() override;
    void Update() override;

  private:
    enum class ParentScreen { NotLookedUp, Found, NotFound };
    eng::ui::Button* button();
    void SetScreenRespondsToEvents(bool respondsToEvents);
    static eng::Routine SwitchScreenEventsBackOn(eng::Ref<BRVScreen> screen);

    eng::Ref<eng::ui::Button> button_;
    eng::Ref<eng::ui::Image> spinner_; // the spinner whose transform turns, taken when created
    ParentScreen parentLookup_ = ParentScreen::NotLookedUp;
    eng::Ref<BRVScreen> parentScreen_;
};
