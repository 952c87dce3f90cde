/*
 * Setup creates one emitter object per path and files it under its identifier; the static calls
 * look it up there, place it and fire a burst. One emitter serves all requests for its identifier,
 * so each call moves the same object. An emitter's position, rotation and parent therefore carry
 * over until another call changes them.
 */
#include "render/OmniEmitterManager.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "eng/resources.hpp"
#include "framework/DynamicObjects.hpp"
#include "render/OmniEmitterPoint.hpp"
#include "render/OmniEmitterSet.hpp"

namespace {
void notFound(const std::string& identifier) {
    eng::log::error(fmt::format("OmniEmitter[{0}] cannot be found", identifier));
}
} // namespace

eng::ParticleSystem* OmniEmitter::particleSystem() {
    if (!_particleSystem)
        _particleSystem = eng::Ref<eng::ParticleSystem>(GetComponent<eng::ParticleSystem>());
    return _particleSystem.get();
}

OmniEmitterSet* OmniEmitter::emitterSet() {
    // Only a set that was found is remembered; an emitter without one is searched again on each
    // call.
    if (!_hasEmitterSet) {
        _emitterSet = eng::Ref<OmniEmitterSet>(GetComponent<OmniEmitterSet>());
        _hasEmitterSet = static_cast<bool>(_emitterSet);
    }
    return _emitterSet.get();
}

// Turns off everything that would emit by itself, leaving bursts as the source of particles. World
// space lets particles already in flight stay where they are when the shared emitter moves to its
// next place.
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
    // Without a rotation the emitter keeps the one from its previous use.
    if (rotation) transform().setRotation(*rotation);
    EmitBurst();
}

void OmniEmitter::EmitAsChild(eng::Transform& parent, const glm::vec3& localPositionOffset,
                              const glm::quat& localRotationOffset) {
    // The parent is set first because the two offsets are meant in its space.
    transform().SetParent(&parent);
    transform().localPosition = localPositionOffset;
    transform().localRotation = localRotationOffset;
    EmitBurst();
    DynamicObjects::Add(&gameObject());
}

void OmniEmitter::EmitAsTransform(const eng::Transform& source) {
    Emit(source.position(), source.rotation());
}

void OmniEmitter::EmitBurst() {
    if (eng::ParticleSystem* ps = particleSystem())
        ps->Emit(eng::random::range(minBurstCount, maxBurstCount));
}

void OmniEmitterManager::Setup() {
    // This forgets the earlier emitters but does not destroy their objects.
    EmittersByIdentifier.clear();
    for (const std::string& path : Emitters) {
        eng::GameObject* go = eng::resources::instantiate(path, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        if (!go) continue; // the engine logs an unknown template
        DynamicObjects::Add(go);
        go->transform().SetParent(nullptr);
        eng::DontDestroyOnLoad(go);
        auto* e = go->GetComponent<OmniEmitter>();
        // The first holder of an identifier keeps it and setup ends there: with identifiers A, B,
        // A, C only A and B are registered, the second A exists unregistered, and C is never
        // created.
        if (e && EmittersByIdentifier.count(e->identifier)) {
            eng::log::error("OmniEmitterManager: the identifier '" + e->identifier +
                            "' is registered twice; the emitters after it stay unregistered");
            return;
        }
        if (e)
            EmittersByIdentifier[e->identifier] = eng::Ref<OmniEmitter>(e);
        else
            eng::log::error("OmniEmitterManager: '" + path + "' carries no OmniEmitter");
    }
}

OmniEmitter* OmniEmitterManager::Instance_GetEmitterWithIdentifier(const std::string& identifier) {
    // Using find keeps a lookup of an unknown identifier from adding an empty entry.
    auto it = EmittersByIdentifier.find(identifier);
    return it == EmittersByIdentifier.end() ? nullptr : it->second.get();
}

OmniEmitter* OmniEmitterManager::GetEmitterWithIdentifier(const std::string& identifier) {
    // With no manager the result is null, so the emit calls log the same error as for an unknown
    // identifier.
    if (!Exists()) return nullptr;
    return Instance()->Instance_GetEmitterWithIdentifier(identifier);
}

void OmniEmitterManager::EmitWithData(const std::string& identifier, const glm::vec3& position,
                                      std::optional<glm::quat> rotation) {
    OmniEmitter* e = GetEmitterWithIdentifier(identifier);
    if (!e) {
        notFound(identifier);
        return;
    }
    e->Emit(position, rotation);
}

void OmniEmitterManager::EmitWithPoint(OmniEmitterPoint& point) {
    OmniEmitter* e = GetEmitterWithIdentifier(point.identifier);
    if (!e) {
        notFound(point.identifier);
        return;
    }
    OmniEmitterDataSet* data = point.dataSet();
    OmniEmitterSet* set = e->emitterSet();
    // The point's data must be applied before the burst to have an effect on it. Nothing here puts
    // the former values back afterwards, and a point without data, or an emitter without a set,
    // skips this step and still emits.
    if (data && set) set->ApplyData(*data);
    e->EmitAsTransform(point.transform());
}
