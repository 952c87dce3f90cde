// Colour data for the effect emitters: a point's list of start colours (OmniEmitterDataSet) applied in
// order to the particle systems of an emitter's set (OmniEmitterSet). Depends on: eng particles.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "eng/particles.hpp"

struct OmniEmitterData {
    glm::vec4 startColor{1.0f};
    // Makes startColor the system's start colour.
    void Apply(eng::ParticleSystem& particleSystem) const;
};

class OmniEmitterDataSet : public eng::Behaviour {
  public:
    std::vector<OmniEmitterData> datas;
    // Entry `index`, or false outside the list.
    bool TryGetDataWithIndex(int index, OmniEmitterData& data) const;
};

class OmniEmitterSet : public eng::Behaviour {
  public:
    std::vector<eng::Ref<eng::ParticleSystem>> particleSystems; // in order; each takes one entry
    // System i takes entry i; stops at the first system without an entry.
    void ApplyData(const OmniEmitterDataSet& dataSet);
};
