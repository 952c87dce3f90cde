// Gives a menu button the art of the platform's game service at start: its image's sprite, its pressed
// sprite, and no high-resolution swap. Depends on: BRVHDAsset, ZMPushButton, eng ui.
#pragma once

#include <memory>

#include "eng/core.hpp"
#include "eng/render.hpp"

class ZMGPGAssetSwap : public eng::Behaviour {
  public:
    ZMGPGAssetSwap() { setWantsUpdate(false); }
    std::shared_ptr<eng::render::Sprite> m_GPGButtonAsset, m_GPGButtonHighlightedAsset;
    void Start() override;
};

// A cell of the invite list, with its button; it has no behaviour of its own.
class ZMInviteFriendCell : public eng::Behaviour {
  public:
    ZMInviteFriendCell() { setWantsUpdate(false); }
    eng::Ref<eng::Component> inviteButton;
};
