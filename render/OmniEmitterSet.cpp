/*
 * Hands a list of start colours to a list of particle systems by position: ApplyData fetches entry
 * i through TryGetDataWithIndex and lets that entry write itself to system i.
 */
#include "render/OmniEmitterSet.hpp"

void OmniEmitterData::Apply(eng::ParticleSystem& particleSystem) const {
    particleSystem.startColor = eng::MinMaxColor(startColor);
}

bool OmniEmitterDataSet::TryGetDataWithIndex(int index, OmniEmitterData& data) const {
    if (index < 0 || index >= static_cast<int>(datas.size())) return false;
    data = datas[static_cast<std::size_t>(index)];
    return true;
}

void OmniEmitterSet::ApplyData(const OmniEmitterDataSet& dataSet) {
    for (std::size_t i = 0; i < particleSystems.size(); ++i) {
        OmniEmitterData data;
        if (!dataSet.TryGetDataWithIndex(static_cast<int>(i), data)) return;
        // An empty slot still uses up its entry: with systems A, none, C the third colour goes to
        // C.
        if (eng::ParticleSystem* ps = particleSystems[i].get()) data.Apply(*ps);
    }
}
