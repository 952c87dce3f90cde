/*
 * Switches a button between idle and busy. SetIsLoading changes the button, the spinner, the
 * chosen graphics and, if wanted, the parent screen's input together, and Update turns the spinner
 * while the busy state lasts. Whenever the screen's input goes off, a timed routine is started
 * that switches it on again, so the screen does not depend on a second SetIsLoading call.
 */
#include "game/screens/AsyncUIElement.hpp"

#include <glm/gtc/quaternion.hpp>

#include "eng/log.hpp"
#include "framework/BRVExtensions.hpp"
#include "framework/RoutineUtil.hpp"
#include "framework/ui/BRVScreen.hpp"

const glm::quat& AsyncUIElement::SpinStep() {
    static const glm::quat step = glm::angleAxis(glm::radians(-1.5f), glm::vec3(0.0f, 0.0f, 1.0f));
    return step;
}

void AsyncUIElement::Awake() {
    if (eng::ui::Image* spinner = loadingGraphic.get()) {
        spinner->setEnabled(false);
        spinner_ = eng::Ref<eng::ui::Image>(spinner);
    }
}

eng::ui::Button* AsyncUIElement::button() {
    if (!button_) button_ = eng::Ref<eng::ui::Button>(GetComponent<eng::ui::Button>());
    return button_.get();
}

void AsyncUIElement::SetIsLoading(bool loadingState) {
    if (loadingState == isLoading) return;
    isLoading = loadingState;
    if (eng::ui::Button* b = button()) b->setInteractable(!isLoading);
    if (eng::ui::Image* spinner = loadingGraphic.get()) spinner->setEnabled(isLoading);
    if (disableScreenEventsWhileLoad) SetScreenRespondsToEvents(!isLoading);
    for (const auto& g : hideOnLoad)
        if (eng::ui::Graphic* graphic = g.get()) graphic->setEnabled(!isLoading);
}

void AsyncUIElement::SetScreenRespondsToEvents(bool respondsToEvents) {
    // Three states are needed because a null screen alone could not tell "not searched" from "none
    // found". A failed search is remembered too, so the warning is logged once per element.
    if (parentLookup_ == ParentScreen::NotLookedUp) {
        BRVScreen* screen = nullptr;
        const bool found =
            BRV::Extensions::SceneObject_::BRVSceneObjectExtensions::TryGetParent(gameObject(), screen);
        parentLookup_ = found ? ParentScreen::Found : ParentScreen::NotFound;
        parentScreen_ = eng::Ref<BRVScreen>(screen);
        if (!found)
            eng::log::warning("AsyncUIElement.SetScreenRespondsToEvents() - object has no screen parent");
    }
    BRVScreen* screen = parentScreen_.get();
    if (parentLookup_ != ParentScreen::Found || !screen) return;
    eng::log::info("HasParentScreen: " + screen->gameObject().name);
    screen->SetRespondsToEvents(respondsToEvents);
    // Not tied to this element: the screen comes back even when the element is switched off meanwhile.
    if (!respondsToEvents) eng::startRoutine(SwitchScreenEventsBackOn(parentScreen_), "AsyncUIElement");
}

eng::Routine AsyncUIElement::SwitchScreenEventsBackOn(eng::Ref<BRVScreen> screen) {
    co_await RoutineUtil::WaitForRealSeconds(kScreenEventsTimeout);
    // Five seconds have passed by now, so the reference is tested again in case the screen has
    // gone.
    if (BRVScreen* s = screen.get()) s->SetRespondsToEvents(true);
}

void AsyncUIElement::Update() {
    if (!isLoading) return;
    // The step is per frame, not per second: 240 frames make a full turn, which is 4 s at 60
    // frames a second.
    if (eng::ui::Image* spinner = spinner_.get()) spinner->transform().localRotation *= SpinStep();
}
