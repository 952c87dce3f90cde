// A button standing in the 3D scene that promotes the maker's other game: the player taps it directly (a
// ray from the main camera against its layer, skipping the turbo lever that shares the layer). Its icon
// shrinks while pressed; a release over it logs "CrossPromo" {"app": "quillon"} and opens the
// promotion's link. It ignores touches while a modal or the out-of-lives dialog shows.
// Depends on: BRVModal, ZMOutOfLivesModal, FBAnalytics, the screen touch press, eng core/physics/app.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "framework/ReferenceCensus.hpp"

class ZMCrossPromoButton : public eng::Behaviour, public ReferenceCensus {
  public:
    static inline const std::string kEvent = "CrossPromo";
    // The promotion's link: a placeholder page of ours until the real page is settled.
    static constexpr const char* kDefaultURL = "https://example.com/zumi/promo/quillon";

    // Set on the scene object.
    int physicsLayer = eng::kDefaultRaycastLayers; // the layers the tap ray tests
    eng::Ref<eng::Transform> m_IconTransform;      // shrinks while pressed
    std::string crossPromoURL = kDefaultURL;

    bool touchDown = false; // a touch is pressing the button
    bool mouseDown = false; // unused

    // False while a modal or the out-of-lives dialog shows.
    bool IsSwitchVisible() const;
    // Whether the ray through the screen point (pixels) meets a collider of the layer not tagged
    // "TurboSwitch".
    bool ScreenPositionInBounds(glm::vec2 screenPosition) const;
    void OnInputDown();
    void OnInputUp();
    // Presses or releases when `flag` differs from `down`, then stores `down` in it.
    void SetInputDown(bool& flag, bool down);
    // A completed tap: the analytics event, then the link.
    void ToggleSwitch();

    void Update() override;
    void UnsetReferences(std::vector<std::string>& out) const override;
};
