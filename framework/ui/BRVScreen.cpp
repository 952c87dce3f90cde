/*
 * Runs a screen's life from creation through show, hide and unload. Show and Hide call the
 * overridable steps and then hand over to the slide if the object has one; the slide reports back
 * through TransitionStart and TransitionComplete, which do the camera and contents work that the
 * direct path does at once. SetContents is the one place that switches isVisible_. An opaque
 * screen remembers the main camera it switched off in backgroundCamera, and EnableMainCamera gives
 * back just that one.
 */
#include "framework/ui/BRVScreen.hpp"

#include "framework/RoutineUtil.hpp"
#include "framework/ui/BRVScreenTransition.hpp"
#include "framework/ui/BRVUI.hpp"

using eng::SendMessageOptions;

void BRVScreen::Awake() {
    if (keepAliveAcrossScenes) {
        transform().SetParent(nullptr);
        eng::DontDestroyOnLoad(&gameObject());
    }
    // Has to be read before SetContents, which places a container without a slide relative to it:
    // from (0, 20) with a height of 600, hiding puts it at (0, 620) and showing puts it back at
    // (0, 20).
    if (eng::ui::Graphic* c = container.get())
        originalAnchoredPosition = c->rectTransform().anchoredPosition();
    // Uses the switch directly, so creation runs neither OnShow nor OnHide.
    SetContents(!hideOnAwake);
    OnAwake();
}

bool BRVScreen::IsLoaded() const { return BRVUI::IsScreenLoaded(const_cast<BRVScreen*>(this)); }

eng::ui::GraphicRaycaster* BRVScreen::GraphicsRaycaster() {
    if (!graphicsRaycaster)
        if (eng::ui::Canvas* c = canvas.get())
            graphicsRaycaster = eng::Ref<eng::ui::GraphicRaycaster>(
                c->gameObject().GetComponent<eng::ui::GraphicRaycaster>());
    return graphicsRaycaster.get();
}

BRVScreenTransition* BRVScreen::Transition() {
    if (!transition) transition = eng::Ref<BRVScreenTransition>(GetComponent<BRVScreenTransition>());
    return transition.get();
}

void BRVScreen::SetContents(bool isEnabled) {
    if (eng::render::Camera* cam = UICamera.get()) cam->setEnabled(isEnabled);
    // With disableContentsWhenInactive false the object is left alone both ways, so showing does
    // not activate it either.
    if (eng::GameObject* go = contents.get(); go && disableContentsWhenInactive) go->SetActive(isEnabled);
    if (eng::ui::Canvas* c = canvas.get()) c->setEnabled(isEnabled);
    if (eng::ui::Graphic* c = container.get(); c && !HasTransition()) {
        eng::ui::RectTransform& rt = c->rectTransform();
        if (isEnabled)
            rt.setAnchoredPosition(originalAnchoredPosition);
        else
            rt.setAnchoredPosition(originalAnchoredPosition + glm::vec2(0.0f, rt.rect().height));
    }
    if (eng::ui::GraphicRaycaster* r = GraphicsRaycaster()) r->setEnabled(isEnabled);
    isVisible_ = isEnabled;
}

void BRVScreen::Show(bool skipTransition) {
    // A hide slide still running would switch the contents off at its end: the show wins.
    if (BRVScreenTransition* t = Transition(); t && t->animationEnabled && !t->isCurrentShow) {
        t->animationEnabled = false;
        if (eng::ui::Graphic* c = t->container.get())
            c->rectTransform().setAnchoredPosition(t->originalPosition);
    }
    gameObject().BroadcastMessage("OnScreenPreShow", {}, SendMessageOptions::DontRequireReceiver);
    OnPreShow();
    SetContents(true);
    OnShow();
    gameObject().BroadcastMessage("OnScreenShow", {}, SendMessageOptions::DontRequireReceiver);
    BRVScreenTransition* t = Transition();
    if (t && !skipTransition) {
        t->startPosition = t->offScreenPosition;
        t->endPosition = t->originalPosition;
        // The main camera stays on during the slide in, while the screen does not yet cover the
        // view; TransitionComplete(true) switches it off.
        t->Begin(true);
    } else if (DisableOtherCameras()) {
        DisableMainCamera();
    }
}

void BRVScreen::Hide(bool skipTransition) {
    OnHide();
    gameObject().BroadcastMessage("OnScreenHide", {}, SendMessageOptions::DontRequireReceiver);
    BRVScreenTransition* t = Transition();
    if (t && !skipTransition) {
        t->startPosition = t->originalPosition;
        t->endPosition = t->offScreenPosition;
        t->Begin(false);
        // The contents stay on while sliding out; TransitionComplete(false) switches them off.
        return;
    }
    if (DisableOtherCameras()) EnableMainCamera();
    SetContents(false);
}

void BRVScreen::SetVisible(bool isVisible, bool skipTransition) {
    if (isVisible)
        Show(skipTransition);
    else
        Hide(skipTransition);
}

eng::Routine BRVScreen::DelayedShow(float delay, bool skipTransition, bool delayInRealTime) {
    if (delayInRealTime)
        co_await RoutineUtil::WaitForRealSeconds(delay);
    else
        co_await eng::seconds(delay);
    Show(skipTransition);
}

eng::Routine BRVScreen::DelayedHide(float delay, bool skipTransition) {
    co_await eng::seconds(delay);
    Hide(skipTransition);
}

// Needs all three arguments: Show(0.5f) alone converts to Show(true), which shows at once without
// the slide. The same holds for Hide(0.5f), whose delayed form needs both of its arguments.
void BRVScreen::Show(float delay, bool skipTransition, bool delayInRealTime) {
    eng::startRoutine(*this, DelayedShow(delay, skipTransition, delayInRealTime));
}

void BRVScreen::Hide(float delay, bool skipTransition) {
    eng::startRoutine(*this, DelayedHide(delay, skipTransition));
}

void BRVScreen::SetRespondsToEvents(bool respondsToEvents) {
    if (eng::ui::GraphicRaycaster* r = GraphicsRaycaster()) r->setEnabled(respondsToEvents);
}

void BRVScreen::Unload() {
    OnUnload();
    BRVUI::RemoveScreenIfLoaded(this);
    eng::Destroy(&gameObject());
}

void BRVScreen::TransitionStart(bool show) {
    OnTransitionStart();
    if (show) {
        OnShowTransitionStart();
    } else {
        OnHideTransitionStart();
        if (DisableOtherCameras()) EnableMainCamera();
    }
}

void BRVScreen::TransitionComplete(bool show) {
    OnTransitionComplete();
    if (!show) {
        OnHideTransitionComplete();
        // Comes after the hooks, so OnHideTransitionComplete still runs with the contents on and
        // IsVisible true.
        SetContents(false);
    } else {
        OnShowTransitionComplete();
        if (DisableOtherCameras()) DisableMainCamera();
    }
}

void BRVScreen::DisableMainCamera() {
    backgroundCamera = eng::Ref<eng::render::Camera>(eng::render::Camera::main());
    if (eng::render::Camera* cam = backgroundCamera.get()) cam->setEnabled(false);
}

void BRVScreen::EnableMainCamera() {
    if (eng::render::Camera* cam = backgroundCamera.get()) {
        cam->setEnabled(true);
        // Forgetting the camera makes a further call do nothing until DisableMainCamera has stored
        // one again.
        backgroundCamera.reset();
    }
}

void BRVScreen::OnApplicationFocus(bool focused) {
    if (focused)
        OnFocus();
    else
        OnUnfocus();
}

// Focus and pause share the same two hooks with opposite flags: paused true means OnUnfocus. If
// both are raised for one switch away from the game, OnUnfocus runs twice, so overrides have to
// bear repeats.
void BRVScreen::OnApplicationPause(bool paused) {
    if (paused)
        OnUnfocus();
    else
        OnFocus();
}

BRVScreen* BRVScreenHelper::Screen() {
    if (!screen) screen = eng::Ref<BRVScreen>(GetComponent<BRVScreen>());
    return screen.get();
}
