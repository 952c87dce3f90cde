// The reward effect.
#include "game/core/ZMRewardEffect.hpp"

#include "eng/log.hpp"
#include "framework/BRVMath.hpp"

// The animations reach these methods through the strings, so a method can be renamed freely but
// its string must stay as the animation has it.
const eng::MessageTable& ZMRewardEffect::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnShowComplete", &ZMRewardEffect::OnShowComplete},
                                             {"OnHideComplete", &ZMRewardEffect::OnHideComplete},
                                             {"RunRevealEffect", &ZMRewardEffect::RunRevealEffect},
                                             {"Hide", &ZMRewardEffect::Hide},
                                         });
    return table;
}

eng::ui::Text* ZMRewardEffect::text() {
    if (!_text) _text = eng::Ref<eng::ui::Text>(GetComponent<eng::ui::Text>());
    return _text.get();
}

eng::Animator* ZMRewardEffect::animator() {
    if (!_animator) _animator = eng::Ref<eng::Animator>(GetComponent<eng::Animator>());
    return _animator.get();
}

// The component is kept but the corners are read afresh on each call, since the text may have
// moved. Without a rectangle the last values are returned, at first all zero.
const std::array<glm::vec3, 4>& ZMRewardEffect::WorldCorners() {
    if (!_rectTransform)
        _rectTransform = eng::Ref<eng::ui::RectTransform>(GetComponent<eng::ui::RectTransform>());
    if (auto* r = _rectTransform.get()) _worldCorners = r->GetWorldCorners();
    return _worldCorners;
}

// Both stay off until Show turns them on.
void ZMRewardEffect::Awake() {
    if (auto* a = animator()) a->setEnabled(false);
    if (auto* t = text()) t->setEnabled(false);
}

// True only with an animator, a controller and the named state. Show and Hide rely on this when
// they use animator() without testing it for null.
bool ZMRewardEffect::HasAnimation(const char* state) {
    eng::Animator* a = animator();
    return a && a->controller() && a->HasState(-1, state);
}

void ZMRewardEffect::Trigger(float duration, Callback onHideCompleteCallback) {
    (void)duration;
    eng::log::info("TriggerRewardEffect");
    hideCompleteCallback = std::move(onHideCompleteCallback);
    // Set before Show so that OnShowComplete schedules the hide. A direct call to Show leaves the
    // flag alone, and the text then stays until Hide is called.
    hideAfterDelay = true;
    Show();
}

void ZMRewardEffect::Show() {
    showing_ = true;
    if (auto* t = text()) t->setEnabled(true);
    if (HasAnimation("RewardReveal")) {
        eng::Animator* a = animator();
        a->setEnabled(true);
        a->Play("RewardReveal", -1, 0.0f);
        return;
    }
    eng::log::info("ZMRewardEffect: no RewardReveal animation, revealing on its own clock");
    eng::startRoutine(*this, RevealWithoutAnimation(), "RewardReveal");
}

// Stands in for the animation's events, in the same order. With the default times and no hide
// animation either, the sweep takes 0.5 s, the hold 1 s, and the callback runs after about 1.5 s.
eng::Routine ZMRewardEffect::RevealWithoutAnimation() {
    RunRevealEffect();
    co_await eng::seconds(revealDuration);
    OnShowComplete();
}

// With a hide animation the callback waits until that animation calls OnHideComplete; otherwise
// the effect ends within this call.
void ZMRewardEffect::Hide() {
    if (HasAnimation("RewardHide")) {
        animator()->Play("RewardHide", -1, 0.0f);
        return;
    }
    OnHideComplete();
}

eng::Routine ZMRewardEffect::HideAfter(float delay) {
    co_await eng::seconds(delay);
    Hide();
}

void ZMRewardEffect::OnShowComplete() {
    if (!hideAfterDelay) return;
    // Used up here, so a repeated OnShowComplete does not start a second hide.
    hideAfterDelay = false;
    eng::startRoutine(*this, HideAfter(hideDelay), "Hide");
}

void ZMRewardEffect::OnHideComplete() {
    showing_ = false;
    if (auto* a = animator()) a->setEnabled(false);
    if (auto* t = text()) t->setEnabled(false);
    if (auto* p = revealEffect.get()) p->transform().setPosition(textLeadingPosition);
    if (!hideCompleteCallback) return;
    // Moved out and cleared before the call, so the callback may call Trigger again without its
    // new callback being wiped afterwards.
    Callback callback = std::move(hideCompleteCallback);
    hideCompleteCallback = nullptr;
    callback();
}

void ZMRewardEffect::RunRevealEffect() {
    // Comes first because the start position and both timer callbacks use the end points it
    // computes.
    UpdateTextBounds();
    eng::ParticleSystem* p = revealEffect.get();
    if (!p) return;
    p->transform().setPosition(textLeadingPosition);
    p->Clear();
    p->Play();
    eng::Ref<ZMRewardEffect> self(this);
    BRVTimer::Reuse(
        revealTimer, revealDuration,
        [self](BRVTimer&) {
            ZMRewardEffect* e = self.get();
            if (!e || !e->revealEffect) return;
            e->revealEffect->Stop();
            e->revealEffect->transform().setPosition(e->textLeadingPosition);
        },
        [self](BRVTimer& t) {
            ZMRewardEffect* e = self.get();
            if (!e || !e->revealEffect) return;
            // One particle per tick, emitted before the move, so it appears where the previous
            // tick left the emitter and the first one at the leading edge. The number of particles
            // follows the number of ticks.
            e->revealEffect->Emit(1);
            const float k = e->revealCurve.Evaluate(t.Progress());
            e->revealEffect->transform().setPosition(
                BRVMath::Lerp(e->textLeadingPosition, e->textTrailingPosition, k));
        },
        std::nullopt, false, this);
}

// Takes the text as centred in its rectangle. For edges at x 0 and 10, a width of 200 and a text
// 80 wide, the fractions are (100 - 40) / 200 = 0.3 and (100 + 40) / 200 = 0.7, so the sweep runs
// from x 3 to x 7. Without a text both ends fall on the centre.
void ZMRewardEffect::UpdateTextBounds() {
    const std::array<glm::vec3, 4>& c = WorldCorners();
    const glm::vec3 left = (c[0] + c[1]) * 0.5f;
    const glm::vec3 right = (c[2] + c[3]) * 0.5f;
    // _rectTransform is filled by WorldCorners above, so this must come after that call.
    if (auto* r = _rectTransform.get()) maxWidth = r->rect().width;
    const float w = text() ? text()->preferredWidth() : 0.0f;
    textLeadingPosition = left;
    textTrailingPosition = right;
    // Guards the divisions below; a rectangle without width keeps its plain edges as end points.
    if (maxWidth <= 0.0f) return;
    textLeadingPosition.x = BRVMath::Lerp(left.x, right.x, (maxWidth / 2.0f - w / 2.0f) / maxWidth);
    textTrailingPosition.x = BRVMath::Lerp(left.x, right.x, (maxWidth / 2.0f + w / 2.0f) / maxWidth);
}
