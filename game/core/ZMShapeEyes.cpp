/*
 * Changes the look of the eyes in two steps: what the old state switched is undone, then the new
 * state is applied. SetEyeState drives this through small helpers that skip references no longer
 * resolving, and eyeState remembers what has to be undone next time.
 */
#include "game/core/ZMShapeEyes.hpp"

void ZMShapeEyes::Awake() { SetEyeState(ZMShapeEyeState::None, true); }

void ZMShapeEyes::SetRenderersVisible(const std::vector<eng::Ref<eng::render::Renderer>>& renderers,
                                      bool visible) {
    for (const auto& r : renderers)
        if (eng::render::Renderer* rr = r.get()) rr->setEnabled(visible);
}

// Sets the trail's length in time along with its visibility: godEyeFadeTime while shown, -1 while
// hidden.
void ZMShapeEyes::SetGodTrailsVisible(bool visible) {
    for (const auto& r : godEyeTrails)
        if (eng::render::TrailRenderer* t = r.get()) {
            t->setEnabled(visible);
            t->time = visible ? godEyeFadeTime : -1.0f;
        }
}

// Without a material the eyes keep the one they have.
void ZMShapeEyes::SetEyeMaterial(const std::shared_ptr<eng::render::Material>& m) {
    if (!m) return;
    for (const auto& r : eyeRenderers)
        if (eng::render::Renderer* rr = r.get()) rr->setSharedMaterial(m);
}

void ZMShapeEyes::SetEyeState(ZMShapeEyeState state, bool forceUpdate) {
    if (state != eyeState || forceUpdate) {
        // Undo the old state.
        if (eyeState == ZMShapeEyeState::Dead) {
            SetDeadEyesVisible(false);
            SetEyesVisible(true);
        } else if (eyeState == ZMShapeEyeState::God) {
            SetGodTrailsVisible(false);
            SetEyeMaterial(eyeMaterial);
        }
        // Apply the new one.
        switch (state) {
        case ZMShapeEyeState::Default:
            SetGodTrailsVisible(false);
            SetDeadEyesVisible(false);
            break;
        case ZMShapeEyeState::God:
            SetEyeMaterial(godEyeMaterial);
            SetGodTrailsVisible(true);
            break;
        case ZMShapeEyeState::Dead:
            SetEyesVisible(false);
            SetDeadEyesVisible(true);
            break;
        case ZMShapeEyeState::None:
            SetEyesVisible(false);
            SetGodTrailsVisible(false);
            SetDeadEyesVisible(false);
            break;
        }
    }
    eyeState = state;
}

const std::vector<std::shared_ptr<eng::render::Mesh>>& ZMShapeEyes::EyeMeshes() {
    if (!meshesBuilt_) {
        // Set even if no mesh is found, so the list is built once and later changes to
        // eyeRenderers do not show in it. Renderers without a mesh filter are skipped, so an index
        // here need not match one in eyeRenderers.
        meshesBuilt_ = true;
        for (const auto& r : eyeRenderers)
            if (eng::render::Renderer* rr = r.get())
                if (auto* mf = rr->GetComponent<eng::render::MeshFilter>())
                    _eyeMeshes.push_back(mf->sharedMesh());
    }
    return _eyeMeshes;
}
