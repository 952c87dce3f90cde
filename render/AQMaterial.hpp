// A material whose main texture follows the screen's asset quality (1 to 3), falling back towards
// higher quality only. Depends on: BRVScreenData, eng render.
#pragma once

#include <memory>

#include "eng/render.hpp"

class AQMaterial : public eng::Behaviour {
  public:
    std::shared_ptr<eng::render::Material> material;  // scene
    std::shared_ptr<eng::render::Texture> x1, x2, x3; // scene: for quality 1, 2 and 3

    // Puts the material on the mesh renderer and picks the texture of the screen's quality.
    void Start() override;
    // Sets the best match as the shared material's main texture; unchanged when there is none.
    void SetAssetQuality(int assetQuality);
    // The texture for quality q or a higher one; none (and the error "GetBestMatchFailed") else.
    std::shared_ptr<eng::render::Texture> GetBestMatch(int q) const;

  private:
    eng::render::MeshRenderer* renderer();
    eng::render::MeshRenderer* renderer_ = nullptr;
};

// Logs the screen's asset quality when created.
class AssetQualityManager : public eng::Behaviour {
  public:
    void Start() override;
};
