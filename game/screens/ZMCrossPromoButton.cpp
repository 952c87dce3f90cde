/*
 * Makes an object in the world act as a link button for touches. Update feeds the first touch
 * through a hit test, SetInputDown turns changes of the press into a shrink or a restore of the
 * icon, and a completed press logs an event and opens the link. The touchDown flag carries the
 * press from frame to frame.
 */
#include "game/screens/ZMCrossPromoButton.hpp"

#include "eng/app.hpp"
#include "framework/ui/BRVModal.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/ScreenTouchPress.hpp"
#include "game/screens/ZMOutOfLivesModal.hpp"
#include "services/FBook/FBAnalytics.hpp"

namespace {
bool outOfLivesVisible() { return BRVUI::IsScreenVisible<ZMOutOfLivesModal>(); }
} // namespace

// The button ignores touches while a modal or the out-of-lives screen is up.
bool ZMCrossPromoButton::IsSwitchVisible() const {
    return !BRVModal::ModalDisplayed() && !outOfLivesVisible();
}

// Whatever object is found on physicsLayer counts as a hit, except one tagged "TurboSwitch".
bool ZMCrossPromoButton::ScreenPositionInBounds(glm::vec2 screenPosition) const {
    const eng::GameObject* go = screen_touch::ObjectAt(screenPosition, physicsLayer);
    return go && !go->CompareTag("TurboSwitch");
}

// Only a finger lifted ends a press here: a cancelled touch (focus lost) lets go on the next frame
// without touches, and opens nothing.
void ZMCrossPromoButton::Update() {
    if (!IsSwitchVisible()) return;
    screen_touch::TrackFirstTouch(
        touchDown, /*cancelEnds=*/false, [this](glm::vec2 p) { return ScreenPositionInBounds(p); },
        [this](bool down) { SetInputDown(touchDown, down); }, [this] { ToggleSwitch(); });
}

void ZMCrossPromoButton::OnInputDown() {
    if (eng::Transform* icon = m_IconTransform.get()) icon->localScale = glm::vec3(0.9f);
}

void ZMCrossPromoButton::OnInputUp() {
    if (eng::Transform* icon = m_IconTransform.get()) icon->localScale = glm::vec3(1.0f);
}

void ZMCrossPromoButton::SetInputDown(bool& flag, bool down) {
    // Acts on changes only, so a held finger does not set the scale anew each frame.
    if (flag == down) return;
    if (down)
        OnInputDown();
    else
        OnInputUp();
    flag = down;
}

// The event is logged first and the result of opening the link is discarded, so a failed open
// still counts as a tap.
void ZMCrossPromoButton::ToggleSwitch() {
    BRV::Analytics::SegmentationMap parameters = BRV::Analytics::SegmentationMap::object();
    parameters["app"] = "quillon";
    BRV::FBook::FBAnalytics::LogEvent(kEvent, std::nullopt, parameters);
    (void)eng::app::openURL(crossPromoURL);
}

void ZMCrossPromoButton::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, bool(m_IconTransform), "ZMCrossPromoButton::m_IconTransform");
}
