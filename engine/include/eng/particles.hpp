// Particle systems: emission over time and in bursts, start values, gravity, emitter shapes, local or
// world simulation, Play/Stop/Clear/Emit, the particle array and a manual step; drawn as camera-facing
// billboards through render. Depends on: core, render. Systems advance at Hook::Animate; each system
// draws from its own seeded generator, so effects never shift the game's random sequence.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "eng/render.hpp"

namespace eng {

// A value picked between two constants at each particle's birth (min == max: a constant).
struct MinMax {
    float min = 0.0f, max = 0.0f;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}
    MinMax(float lo, float hi) : min(lo), max(hi) {}
};
struct MinMaxColor {
    Color min{1.0f}, max{1.0f};
    MinMaxColor() = default;
    MinMaxColor(Color c) : min(c), max(c) {}
    MinMaxColor(Color lo, Color hi) : min(lo), max(hi) {}
};

enum class ParticleShape { None, Sphere, Hemisphere, Cone, Box, Circle };
enum class SimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0.0f; // seconds after play
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

// One particle (positions in the system's simulation space).
struct Particle {
    glm::vec3 position{0.0f}, velocity{0.0f};
    float rotation = 0.0f;        // degrees, around the view axis
    float angularVelocity = 0.0f; // degrees per second
    float startSize = 1.0f;
    Color32 startColor{255, 255, 255, 255};
    float remainingLifetime = 1.0f, startLifetime = 1.0f;
    std::uint32_t randomSeed = 0;
    float age() const { return startLifetime - remainingLifetime; }
};

class ParticleSystem : public render::Renderer {
  public:
    ParticleSystem(); // drawn with render::particleMaterial() until given another
    ~ParticleSystem() override;

    // main
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    bool prewarm = false;
    MinMax startDelay{0.0f};
    MinMax startLifetime{5.0f};
    MinMax startSpeed{5.0f};
    MinMax startSize{1.0f};
    MinMax startRotation{0.0f}; // degrees
    MinMax startAngularVelocity{0.0f};
    MinMaxColor startColor;
    float gravityModifier = 0.0f; // times (0, -9.81, 0)
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    // emission
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // shape
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f; // cone half angle, degrees
    glm::vec3 boxSize{1.0f};
    bool randomDirection = false;
    // over lifetime (used when they have keys)
    Gradient colorOverLifetime;
    AnimationCurve sizeOverLifetime; // factor over normalized age 0..1
    float drag = 0.0f;               // velocity loss per second (fraction)
    // drawing
    float sizeScale = 1.0f; // billboards' world size = size * this

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false); // emission ends; live particles finish
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Spawns n particles now, from the shape (works while stopped too).
    void Emit(int count);
    // Advances by `seconds` (real, unscaled by the time scale), emitting as when playing.
    void Simulate(float seconds, bool withChildren = true, bool restart = false);
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isEmitting() const { return playing_ && emitting_ && emissionEnabled; }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; } // seconds into the current cycle

    // Copies the live particles out / replaces them (count first ones of `in`).
    int GetParticles(std::vector<Particle>& out) const;
    void SetParticles(const std::vector<Particle>& in, int count = -1);
    // Appends one particle (as SetParticles would with it at the end; a dead one is not kept).
    void AddParticle(const Particle& p);
    const std::vector<Particle>& particles() const { return particles_; }

    // Internal: one frame's step at Hook::Animate; drawing.
    void step();
    void advance(float dt);
    void OnEnable() override;
    render::Bounds bounds() const override;
    void collect(render::DrawSink& sink) override;

  private:
    void emitOne();
    void restartCycle();
    float rnd();
    std::vector<ParticleSystem*> withChildren(bool children);
    std::vector<Particle> particles_;
    float time_ = 0.0f, delay_ = 0.0f, emitAccum_ = 0.0f;
    std::vector<int> burstDone_;
    bool playing_ = false, paused_ = false, emitting_ = false;
    std::int64_t lastStep_ = -1;
    std::uint32_t seedCounter_ = 0;
};

namespace particles {
// Advances every playing system by this frame (the Hook::Animate work; tests may call it).
void stepAll();
// A new run numbers its systems from the first again (the engine does on init), so that their random
// sequences do not depend on what ran before in the process.
void restartSeeds();
} // namespace particles

} // namespace eng
