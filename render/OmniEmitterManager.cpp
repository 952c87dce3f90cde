#include "render/OmniEmitterManager.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "eng/resources.hpp"
#include "framework/DynamicObjects.hpp"

eng::ParticleSystem* OmniEmitter::particleSystem() {
    if (!_particleSystem)
        _particleSystem = eng::Ref<eng::ParticleSystem>(GetComponent<eng::ParticleSystem>());
    return _particleSystem.get();
}

void OmniEmitter::Awake() {
    if (eng::ParticleSystem* ps = particleSystem()) {
        ps->playOnAwake = false;
        ps->looping = false;
        ps->emissionEnabled = false;
        ps->simulationSpace = eng::SimulationSpace::World;
    }
}

void OmniEmitter::Emit(const glm::vec3& position, std::optional<glm::quat> rotation) {
    transform().setPosition(position);
    if (rotation) transform().setRotation(*rotation);
    EmitBurst();
}

void OmniEmitter::EmitBurst() {
    if (eng::ParticleSystem* ps = particleSystem())
        ps->Emit(eng::random::range(minBurstCount, maxBurstCount));
}

void OmniEmitterManager::Setup() {
    EmittersByIdentifier.clear();
    for (const std::string& path : Emitters) {
        eng::GameObject* go = eng::resources::instantiate(path, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        if (!go) continue; // the engine logs an unknown template
        DynamicObjects::Add(go);
        go->transform().SetParent(nullptr);
        eng::DontDestroyOnLoad(go);
        if (auto* e = go->GetComponent<OmniEmitter>())
            EmittersByIdentifier[e->identifier] = eng::Ref<OmniEmitter>(e);
        else
            eng::log::error("OmniEmitterManager: '" + path + "' carries no OmniEmitter");
    }
}

OmniEmitter* OmniEmitterManager::Instance_GetEmitterWithIdentifier(const std::string& identifier) {
    auto it = EmittersByIdentifier.find(identifier);
    return it == EmittersByIdentifier.end() ? nullptr : it->second.get();
}

OmniEmitter* OmniEmitterManager::GetEmitterWithIdentifier(const std::string& identifier) {
    if (!Exists()) return nullptr;
    return Instance()->Instance_GetEmitterWithIdentifier(identifier);
}

void OmniEmitterManager::EmitWithData(const std::string& identifier, const glm::vec3& position,
                                      std::optional<glm::quat> rotation) {
    OmniEmitter* e = GetEmitterWithIdentifier(identifier);
    if (!e) {
        eng::log::error(fmt::format("OmniEmitter[{0}] cannot be found", identifier));
        return;
    }
    e->Emit(position, rotation);
}
