// Shares a picture through the share sheet when its Share operation is called (a scene button).
// Depends on: BRVShare, eng core and render.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "framework/ReferenceCensus.hpp"

class BRVShareTest : public eng::Behaviour, public ReferenceCensus {
  public:
    BRVShareTest() { setWantsUpdate(false); }
    std::shared_ptr<eng::render::Texture> shareImage;

    // Shares `shareImage` as "Share", with no callback and no position.
    void Share();
    void UnsetReferences(std::vector<std::string>& out) const override;
};
