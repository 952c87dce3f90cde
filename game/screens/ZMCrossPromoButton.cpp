#include "game/screens/ZMCrossPromoButton.hpp"

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/render.hpp"
#include "framework/ui/BRVModal.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMOutOfLivesModal.hpp"
#include "services/FBook/FBAnalytics.hpp"

namespace {
bool outOfLivesVisible() { return BRVUI::IsScreenVisible<ZMOutOfLivesModal>(); }

// Only a finger lifted ends a press here: a cancelled touch (focus lost) lets go on the next frame
// without touches, and opens nothing.
bool ended(const eng::input::Touch& t) { return t.phase == eng::input::TouchPhase::Ended; }
} // namespace

bool ZMCrossPromoButton::IsSwitchVisible() const {
    return !BRVModal::ModalDisplayed() && !outOfLivesVisible();
}

bool ZMCrossPromoButton::ScreenPositionInBounds(glm::vec2 screenPosition) const {
    const eng::render::Camera* cam = eng::render::Camera::main();
    if (!cam) return false;
    eng::RaycastHit hit;
    if (!eng::physics::Raycast(cam->ScreenPointToRay(glm::vec3(screenPosition, 0.0f)), hit, eng::kInfinity,
                               physicsLayer))
        return false;
    const eng::GameObject* go = hit.gameObject();
    return go && !go->CompareTag("TurboSwitch");
}

void ZMCrossPromoButton::Update() {
    if (!IsSwitchVisible()) return;
    if (eng::input::touchCount() > 0) {
        const eng::input::Touch t = eng::input::getTouch(0);
        if (!touchDown) {
            if (ScreenPositionInBounds(t.position)) {
                eng::log::info(
                    fmt::format("Send touch down to turbo switch - ModalDisplayed? {0} -- OOL visible? {1}",
                                BRVModal::ModalDisplayed(), outOfLivesVisible()));
                OnInputDown();
                touchDown = true;
            }
            return;
        }
        if (ended(t)) {
            OnInputUp();
            touchDown = false;
            if (ScreenPositionInBounds(t.position)) ToggleSwitch();
        }
        return;
    }
    if (touchDown) { // no touch left: let go without action
        OnInputUp();
        touchDown = false;
    }
}

void ZMCrossPromoButton::OnInputDown() {
    if (eng::Transform* icon = m_IconTransform.get()) icon->localScale = glm::vec3(0.9f);
}

void ZMCrossPromoButton::OnInputUp() {
    if (eng::Transform* icon = m_IconTransform.get()) icon->localScale = glm::vec3(1.0f);
}

void ZMCrossPromoButton::SetInputDown(bool& flag, bool down) {
    if (flag == down) return;
    if (down)
        OnInputDown();
    else
        OnInputUp();
    flag = down;
}

void ZMCrossPromoButton::ToggleSwitch() {
    BRV::Analytics::SegmentationMap parameters = BRV::Analytics::SegmentationMap::object();
    parameters["app"] = "quillon";
    BRV::FBook::FBAnalytics::LogEvent(kEvent, std::nullopt, parameters);
    (void)eng::app::openURL(crossPromoURL);
}

void ZMCrossPromoButton::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, bool(m_IconTransform), "ZMCrossPromoButton::m_IconTransform");
}
