/*
 * Moves the panel's anchored y to a target, at once or through a routine that eases it there.
 * Start, scene loads and login changes all go through AnimateToY, which writes start, target and
 * timer to fields that Slide reads on every step, so a later call redirects a slide still running.
 */
#include "game/screens/ZMMenuUI.hpp"

#include <algorithm>

#include "eng/time.hpp"
#include "eng/ui.hpp"
#include "framework/BRVEase.hpp"

void ZMMenuUI::Awake() {
    eng::Ref<ZMMenuUI> self(this);
    sceneLoaded_ = eng::subscribe(eng::scene::loadedEvent(), [self](eng::Scene&, eng::scene::LoadMode) {
        if (ZMMenuUI* m = self.get()) m->AnimateToY(m->noFbDistance, false);
    });
}

void ZMMenuUI::Start() { AnimateToY(noFbDistance, false); }

void ZMMenuUI::OnDestroy() { sceneLoaded_.reset(); }

void ZMMenuUI::OnLoginStateChange(bool isLoggedIn, bool skipAnimation) {
    AnimateToY(isLoggedIn ? fbDistance : noFbDistance, skipAnimation);
}

float ZMMenuUI::AnchoredY() { return rectTransform()->anchoredPosition().y; }

void ZMMenuUI::SetY(float y) {
    eng::ui::RectTransform* rt = rectTransform();
    rt->setAnchoredPosition({rt->anchoredPosition().x, y});
}

void ZMMenuUI::AnimateToY(float y, bool skipAnimation) {
    startY = AnchoredY();
    targetY = y;
    animationTimer = 0.0f;
    if (!skipAnimation && isActiveAndEnabled() && gameObject().activeInHierarchy())
        eng::startRoutine(*this, Slide(), "AnimateToY");
    else
        SetY(y);
}

eng::Routine ZMMenuUI::Slide() {
    for (;;) {
        // A duration of zero or less lands on the target at once and is tested first, so the
        // division never sees zero.
        if (animationDuration <= 0.0f || animationTimer / animationDuration >= 1.0f) {
            SetY(targetY);
            co_return;
        }
        animationTimer += eng::time::deltaTime();
        const float p = std::clamp(animationTimer / animationDuration, 0.0f, 1.0f);
        SetY(startY + (targetY - startY) * BRVEase::QuadOut(p));
        const float step = eng::time::deltaTime();
        // While time stands still the timer cannot advance, so the loop must still give up the
        // frame here.
        if (step > 0.0f)
            co_await eng::seconds(step);
        else
            co_await eng::nextFrame();
    }
}
