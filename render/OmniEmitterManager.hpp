// One-shot particle effects played by identifier: each effect is one emitter object made once at
// start-up and kept across scenes; playing it moves it to the spot and bursts particles in world space.
// Depends on: PersistentInstance, eng particles/resources.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "eng/particles.hpp"
#include "framework/PersistentInstance.hpp"

class OmniEmitterSet;
class OmniEmitterPoint;

class OmniEmitter : public eng::Behaviour {
  public:
    std::string identifier;
    int minBurstCount = 10;
    int maxBurstCount = 20;

    // Set up as a burst-only, world-space system.
    void Awake() override;
    // Moves to the position (and rotation, when given) and bursts.
    void Emit(const glm::vec3& position, std::optional<glm::quat> rotation = std::nullopt);
    // minBurstCount .. maxBurstCount - 1 particles.
    void EmitBurst();
    // Bursts from under the parent at the local offsets, then hangs under the spawned-object root.
    void EmitAsChild(eng::Transform& parent, const glm::vec3& localPositionOffset,
                     const glm::quat& localRotationOffset);
    // Emit at the source's position with its rotation.
    void EmitAsTransform(const eng::Transform& source);
    eng::ParticleSystem* particleSystem();
    // The set beside it that takes colour data, or nullptr (looked up once).
    OmniEmitterSet* emitterSet();

  private:
    eng::Ref<eng::ParticleSystem> _particleSystem;
    eng::Ref<OmniEmitterSet> _emitterSet;
    std::optional<bool> _hasEmitterSet;
};

class OmniEmitterManager : public PersistentInstance<OmniEmitterManager> {
  public:
    // Emitter templates (paths), set on the scene component; each carries an OmniEmitter.
    std::vector<std::string> Emitters;

    // Bursts the emitter of that identifier; "OmniEmitter[{0}] cannot be found" when there is none.
    static void EmitWithData(const std::string& identifier, const glm::vec3& position,
                             std::optional<glm::quat> rotation = std::nullopt);
    // Bursts the point's emitter at the point, coloured by the point's data set when both sides have one.
    static void EmitWithPoint(OmniEmitterPoint& point);
    // The registered emitter, or nullptr (no warning without a manager).
    static OmniEmitter* GetEmitterWithIdentifier(const std::string& identifier);
    OmniEmitter* Instance_GetEmitterWithIdentifier(const std::string& identifier);

  protected:
    // One emitter per template; a repeated identifier logs and ends the set-up (later ones unregistered).
    void Setup() override;

  private:
    std::map<std::string, eng::Ref<OmniEmitter>> EmittersByIdentifier;
};
