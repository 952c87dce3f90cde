/*
 * Runs the hat panel as a loop of animations whose events call back into the methods here.
 * TriggerReveal picks a hat and plays the reveal; its event compares the score and, if it is high
 * enough, unlocks the hat and starts the unlock and unlock-hide animations, whose end calls
 * TriggerReveal again. The loop rests at the first hat out of reach, or when none is left. The
 * chosen hat and the touch capture flag are shared between these steps, so the events must arrive
 * in that order.
 */
#include "game/screens/ZMHatUnlockAnimationController.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "framework/BRVExtensions.hpp"
#include "framework/BRVNumber.hpp"
#include "framework/ZMStats.hpp"
#include "game/world/ZMEventManager.hpp"
#include "game/world/ZMHatUnlockManager.hpp"
#include "services/Social/GameService.hpp"

namespace {
using Extensions = BRV::Extensions::SceneObject_::BRVSceneObjectExtensions;
const char* truth(bool b) { return b ? "True" : "False"; }
} // namespace

void ZMHatUnlockAnimationController::Awake() {
    // The animator stays off until Play enables it, so nothing animates before the first reveal.
    if (eng::Animator* a = animator()) a->setEnabled(false);
}

int ZMHatUnlockAnimationController::UILayer() {
    // A negative index means not resolved yet; if the lookup yields a negative one, TriggerReveal
    // leaves the hat's layer alone.
    if (uiLayer_ < 0) uiLayer_ = eng::layerFromName("UI");
    return uiLayer_;
}

eng::Animator* ZMHatUnlockAnimationController::animator() {
    if (!m_animator) m_animator = eng::Ref<eng::Animator>(GetComponent<eng::Animator>());
    return m_animator.get();
}

void ZMHatUnlockAnimationController::Play(const std::string& state) {
    eng::Animator* a = animator();
    if (!a) {
        eng::log::warning("ZMHatUnlockAnimationController - the hat panel has no animator for " + state);
        return;
    }
    a->setEnabled(true);
    a->Play(state, -1, 0.0f);
}

void ZMHatUnlockAnimationController::TriggerReveal() {
    eng::Transform* parent = hatParent.get();
    // Clears the previous hat before anything else, so the place is also empty when no further hat
    // exists.
    if (parent) Extensions::RemoveAllChildren(parent->gameObject(), 0.0f);
    nextUnlockHatData = ZMHatUnlockManager::GetNextUnlockableHatData();
    eng::ui::Text* number = unlockNumberLabel.get();
    eng::ui::Text* none = noNextHatLabel.get();
    // No animation is played here, so no event follows and the loop ends.
    if (!nextUnlockHatData) {
        if (number) number->text = "";
        if (none) none->setEnabled(true);
        return;
    }
    // The same test as in OnRevealVisible, made early so that touches are already held while the
    // reveal plays. This method only ever sets the flag; OnUnlockHideComplete and
    // TriggerHideComplete release it.
    if (ZMStats::CurrentScore() >= nextUnlockHatData->score) captureInput = true;
    // Without a parent the path stays empty and no hat is created, but the number and the
    // animation still run.
    const std::string path = parent ? nextUnlockHatData->GetTemplate() : std::string();
    if (!parent) eng::log::warning("ZMHatUnlockAnimationController - no hat parent is set; no hat is shown");
    eng::GameObject* hat = path.empty() ? nullptr : eng::resources::instantiate(path);
    if (hat) {
        // Position and scale are reset under the parent, but the template's own root rotation is
        // kept and put back after parenting.
        const glm::quat rootRotation = hat->transform().localRotation;
        if (const int layer = UILayer(); layer >= 0) Extensions::SetLayer(*hat, layer);
        hat->transform().SetParent(parent, false);
        hat->transform().localPosition = glm::vec3(0.0f);
        hat->transform().localRotation = rootRotation;
        hat->transform().localScale = glm::vec3(1.0f);
    }
    if (number) number->text = BRVNumber::FormattedNumberString(nextUnlockHatData->score);
    if (none) none->setEnabled(false);
    Play(k_Animation_Reveal);
}

void ZMHatUnlockAnimationController::OnRevealVisible() {
    const ZMHatUnlockData* row = nextUnlockHatData;
    // Nothing to unlock if the event arrives when no hat was chosen.
    if (!row) return;
    const int score = ZMStats::CurrentScore();
    // Reaching the number exactly is enough: 500 points unlock a hat at 500.
    const bool reached = score >= row->score;
    eng::log::info(fmt::format("OnRevealVisible - Is score higher than unlock score? {0} >= {1} ? == {2}",
                               score, row->score, truth(reached)));
    if (!reached) return;
    // The unlock is stored before the event is raised, so listeners find the hat unlocked, and
    // before the next TriggerReveal asks for a hat that is still locked.
    row->IsUnlocked(true);
    ZMEventManager::TriggerOnHatUnlocked();
    const std::string id = row->m_GooglePlayAchievementID;
    // The callback owns a copy of the id and uses nothing of this object, so it does not matter if
    // the panel is gone when the answer comes. The unlock animation does not wait for it.
    GameService::Current().ReportProgress(id, 100.0, [id](bool success) {
        eng::log::info(
            fmt::format("Google play report progress for id {0}, success: {1}", id, truth(success)));
    });
    TriggerUnlock();
}

void ZMHatUnlockAnimationController::TriggerUnlock() { Play(k_Animation_Unlock); }

void ZMHatUnlockAnimationController::OnUnlockComplete() { TriggerUnlockHide(); }

void ZMHatUnlockAnimationController::TriggerUnlockHide() { Play(k_Animation_UnlockHide); }

void ZMHatUnlockAnimationController::OnUnlockHideComplete() {
    // Must come before TriggerReveal, which may set the flag again. With 120 points and hats at
    // 50, 100 and 200 offered in that order, the first two hold the touches and unlock in turn,
    // and the third is shown with touches free.
    captureInput = false;
    TriggerReveal();
}

void ZMHatUnlockAnimationController::TriggerHide() { Play(k_Animation_Hide); }

void ZMHatUnlockAnimationController::OnHideComplete() { TriggerHideComplete(); }

void ZMHatUnlockAnimationController::TriggerHideComplete() {
    if (eng::Animator* a = animator()) a->setEnabled(false);
    // Also frees the touches when the panel is hidden before an unlock sequence has finished.
    captureInput = false;
}

bool ZMHatUnlockAnimationController::IsRaycastLocationValid(glm::vec2, const eng::render::Camera*) {
    // The point is ignored: the panel takes touches over its whole area or not at all.
    return captureInput;
}

void ZMHatUnlockAnimationController::UnsetReferences(std::vector<std::string>& out) const {
    // TriggerReveal copes with each of these being null by leaving that part out, so a gap in the
    // wiring is easy to miss on screen.
    Require(out, hatParent.get(), "ZMHatUnlockAnimationController::hatParent");
    Require(out, unlockNumberLabel.get(), "ZMHatUnlockAnimationController::unlockNumberLabel");
    Require(out, noNextHatLabel.get(), "ZMHatUnlockAnimationController::noNextHatLabel");
}

const eng::MessageTable& ZMHatUnlockAnimationController::messageTable() const {
    using C = ZMHatUnlockAnimationController;
    // Built once and chained to the base class's table. The strings are the names the handlers are
    // called by, so renaming a method must not change its string unless the callers change too.
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnRevealVisible", &C::OnRevealVisible},
                                             {"OnUnlockFullsize", &C::OnUnlockFullsize},
                                             {"OnUnlockComplete", &C::OnUnlockComplete},
                                             {"OnUnlockHideFlash", &C::OnUnlockHideFlash},
                                             {"OnUnlockHideComplete", &C::OnUnlockHideComplete},
                                             {"OnHideComplete", &C::OnHideComplete},
                                             {"TriggerReveal", &C::TriggerReveal},
                                             {"TriggerHide", &C::TriggerHide},
                                         });
    return table;
}
