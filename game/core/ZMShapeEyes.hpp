// A shape's eyes and their states: normal, god mode (another look and light trails), dead (closed eyes)
// and hidden. Depends on: eng render.
#pragma once

#include <memory>
#include <vector>

#include "eng/core.hpp"
#include "eng/render.hpp"

enum class ZMShapeEyeState : int { Default = 0, God = 1, Dead = 2, None = 3 };

class ZMShapeEyes : public eng::Behaviour {
  public:
    std::shared_ptr<eng::render::Material> eyeMaterial, godEyeMaterial;
    std::vector<eng::Ref<eng::render::Renderer>> eyeRenderers, deadEyeRenderers;
    std::vector<eng::Ref<eng::render::TrailRenderer>> godEyeTrails;
    float godEyeFadeTime = 0.24f;
    ZMShapeEyeState eyeState = ZMShapeEyeState::Default;

    ZMShapeEyes() { setWantsUpdate(false); }
    // Applies the hidden state (forced).
    void Awake() override;
    // Undoes the old state and applies the new one when it differs (or when forced).
    void SetEyeState(ZMShapeEyeState state, bool forceUpdate = false);
    void SetEyesVisible(bool visible) { SetRenderersVisible(eyeRenderers, visible); }
    void SetDeadEyesVisible(bool visible) { SetRenderersVisible(deadEyeRenderers, visible); }
    static void SetRenderersVisible(const std::vector<eng::Ref<eng::render::Renderer>>& renderers,
                                    bool visible);
    // The meshes of the normal eyes, in order (built on first read).
    const std::vector<std::shared_ptr<eng::render::Mesh>>& EyeMeshes();

  private:
    void SetGodTrailsVisible(bool visible);
    void SetEyeMaterial(const std::shared_ptr<eng::render::Material>& m);
    std::vector<std::shared_ptr<eng::render::Mesh>> _eyeMeshes;
    bool meshesBuilt_ = false;
};
