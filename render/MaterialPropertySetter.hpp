// Sets one float property on the shared material of its mesh renderer when created (every user of
// that material sees it), e.g. the heat shimmer's "_Force". Depends on: eng render.
#pragma once

#include <string>

#include "eng/log.hpp"
#include "eng/render.hpp"

class MaterialPropertySetter : public eng::Behaviour {
  public:
    std::string propertyId = "_PropertyName";
    float propertyValue = 0.0f; // scene

    void Start() override {
        auto* r = GetComponent<eng::render::MeshRenderer>();
        auto m = r ? r->sharedMaterial() : nullptr;
        if (!m) {
            eng::log::error("MaterialPropertySetter on '" + gameObject().name +
                            "' has no mesh renderer material");
            return;
        }
        m->SetFloat(propertyId, propertyValue);
    }
};
