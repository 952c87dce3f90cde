/*
 * Animates the polaroid: its reveal and hide clips, its developing picture and its reaction to
 * touch. The animation writes polaroidDevelopment through a registered field, and Update passes
 * that value to the material each frame. Reveal and hide share isHiding and the animator's enabled
 * state, while touch scaling runs apart from them on a single timer. A tap on the thumbnail starts
 * the share picture, whose completion event ZMPolaroid listens for.
 */
#include "game/screens/ZMPolaroidAnimationController.hpp"

#include <algorithm>

#include "eng/log.hpp"
#include "framework/BRVEase.hpp"
#include "game/screens/ZMPolaroid.hpp"
#include "game/screens/ZMShareImageSceneManager.hpp"

namespace {
constexpr float kTouchScaleDuration = 0.1f;
constexpr float kShadowScale = 1.067f;
// The material value at full progress: progress 0.5 gives 0.8, and 1.2 is clamped to 1 and gives
// 1.6.
constexpr float kFullDevelopment = 1.6f;
} // namespace

void ZMPolaroidAnimationController::RegisterAnimatedFields() {
    // Shared by all instances, so the field is registered once however many polaroids awake.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The string is the name by which animation data finds the field, so it must stay if the
    // member is renamed.
    eng::animation::registerField<ZMPolaroidAnimationController>(
        "polaroidDevelopment", [](ZMPolaroidAnimationController& c, float v) { c.polaroidDevelopment = v; });
}

void ZMPolaroidAnimationController::Awake() { RegisterAnimatedFields(); }

void ZMPolaroidAnimationController::Update() { SetDevelopment(polaroidDevelopment); }

void ZMPolaroidAnimationController::SetDevelopment(float progress) {
    if (!polaroidUIMaterial) return;
    // A negative id means the name has not been looked up yet; the result is kept because this
    // runs every frame.
    if (fadeProperty < 0) fadeProperty = eng::render::propertyToID("_Fade");
    polaroidUIMaterial->SetFloat(fadeProperty, kFullDevelopment * std::clamp(progress, 0.0f, 1.0f));
}

// ----- reveal and hide ------------------------------------------------------------------------------

void ZMPolaroidAnimationController::TriggerRevealAnimation() {
    eng::log::info("TriggerRevealAnimation");
    if (eng::Animator* a = animator()) {
        // Needed before Play, because OnHideAnimationComplete leaves the animator disabled.
        a->setEnabled(true);
        a->Play(k_Animation_Reveal);
    } else {
        eng::log::warning("ZMPolaroidAnimationController - no animator, the polaroid is not revealed");
    }
    // Cleared even without an animator, so that a later hide request is taken up again.
    isHiding = false;
}

void ZMPolaroidAnimationController::TriggerHideAnimation() {
    eng::log::info(std::string("TriggerHideAnimation, isHiding = ") + (isHiding ? "True" : "False"));
    // A second request during or after a hide does not restart the clip; only a reveal opens the
    // way for another.
    if (!isHiding) {
        if (eng::Animator* a = animator())
            a->Play(k_Animation_Hide);
        else
            eng::log::warning("ZMPolaroidAnimationController - no animator, the polaroid is not hidden");
    }
    isHiding = true;
}

void ZMPolaroidAnimationController::OnHideAnimationComplete() {
    // The animator stays off until the next reveal switches it on.
    if (eng::Animator* a = animator()) a->setEnabled(false);
}

void ZMPolaroidAnimationController::OnThumbnailClicked() { ZMShareImageSceneManager::Trigger(); }

// ----- touch feedback -------------------------------------------------------------------------------

void ZMPolaroidAnimationController::OnPointerDown(eng::ui::PointerEventData&) {
    // Press and enter lead to the same hover scale, and release and exit to the same resting
    // scale. A release with the pointer still over the thumbnail therefore also returns it to
    // rest.
    if (isThumbnail) ScaleTo(thumbnailHoverScale, kTouchScaleDuration);
}
void ZMPolaroidAnimationController::OnPointerEnter(eng::ui::PointerEventData&) {
    if (isThumbnail) ScaleTo(thumbnailHoverScale, kTouchScaleDuration);
}
void ZMPolaroidAnimationController::OnPointerUp(eng::ui::PointerEventData&) {
    if (isThumbnail) ScaleTo(thumbnailScale, kTouchScaleDuration);
}
void ZMPolaroidAnimationController::OnPointerExit(eng::ui::PointerEventData&) {
    if (isThumbnail) ScaleTo(thumbnailScale, kTouchScaleDuration);
}

void ZMPolaroidAnimationController::ScaleTo(glm::vec3 target, float customDuration, Callback callback) {
    // Stops the scaling in progress, so that two timers do not write the same scale.
    if (scaleTimer) scaleTimer->Invalidate();
    // Starts from the scale of this moment, so an interrupted move goes on without a jump: stopped
    // at 1.05, the next one begins at 1.05. It still takes the whole duration, however short the
    // way left.
    const glm::vec3 start = transform().localScale;
    if (eng::ui::Image* shadow = shadowImage.get()) shadow->setEnabled(isThumbnail);
    // The timer's callbacks hold this reference and test it, so a tick after the polaroid is gone
    // does nothing.
    auto self = eng::Ref<ZMPolaroidAnimationController>(this);
    BRVTimer::Reuse(
        scaleTimer, customDuration,
        [self, target, callback](BRVTimer&) {
            ZMPolaroidAnimationController* c = self.get();
            if (!c) return;
            // Sets the exact target before the callback runs, so the callback sees the final
            // scale.
            c->transform().localScale = target;
            if (callback) callback();
        },
        [self, start, target](BRVTimer& t) {
            ZMPolaroidAnimationController* c = self.get();
            if (!c) return;
            c->transform().localScale = glm::mix(start, target, BRVEase::QuadInOut(t.Progress()));
            // The shadow follows the x scale just set, slightly larger: 1.2 gives about 1.28.
            if (eng::ui::Image* shadow = c->shadowImage.get(); shadow && c->isThumbnail)
                shadow->transform().localScale = glm::vec3(kShadowScale * c->transform().localScale.x);
        },
        std::nullopt, false, this);
}

// ----- lookups --------------------------------------------------------------------------------------

eng::Animator* ZMPolaroidAnimationController::animator() {
    // Searched again on each call until a component is found, so one added later is still picked
    // up.
    if (!m_animator) m_animator = eng::Ref<eng::Animator>(GetComponent<eng::Animator>());
    return m_animator.get();
}

ZMPolaroid* ZMPolaroidAnimationController::polaroid() {
    if (!polaroid_) polaroid_ = eng::Ref<ZMPolaroid>(GetComponent<ZMPolaroid>());
    return polaroid_.get();
}

void ZMPolaroidAnimationController::UnsetReferences(std::vector<std::string>& out) const {
    // The animator and the ZMPolaroid are not listed, since they are looked up on the object
    // itself and not set in the scene.
    Require(out, shadowImage.get(), "ZMPolaroidAnimationController::shadowImage");
    Require(out, polaroidUIMaterial != nullptr, "ZMPolaroidAnimationController::polaroidUIMaterial");
}

const eng::MessageTable& ZMPolaroidAnimationController::messageTable() const {
    using C = ZMPolaroidAnimationController;
    // OnHideAnimationComplete has no direct caller here and is reached by its name in this table.
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"TriggerRevealAnimation", &C::TriggerRevealAnimation},
                                             {"TriggerHideAnimation", &C::TriggerHideAnimation},
                                             {"OnHideAnimationComplete", &C::OnHideAnimationComplete},
                                             {"OnThumbnailClicked", &C::OnThumbnailClicked},
                                         });
    return table;
}
