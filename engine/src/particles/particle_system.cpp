// Particle systems: emission, shapes, simulation, and drawing as camera-facing billboards.
#include "eng/particles.hpp"

#include <algorithm>
#include <cmath>

#include "eng/engine.hpp"
#include "eng/time.hpp"
#include "render/render_internal.hpp"

namespace eng {
namespace {

// Keeps a list of live particle systems and moves them once a frame through a hook that the first
// constructor installs. stepAll() calls step(), which picks the frame's time and hands it to
// advance(); that ages and moves the particles, then emits new ones by rate and by burst through
// emitOne(). Three flags steer this: playing_ for a running system, emitting_ for one still
// producing, paused_ for one on hold. collect() turns the surviving particles into quads facing
// the camera. Random values come from a seed kept per system.
std::vector<ParticleSystem*>& systems() {
    static auto* list = new std::vector<ParticleSystem*>();
    return *list;
}

// Systems made since the run began: each one's random sequence follows from its place in that order.
std::uint32_t& createdThisRun() {
    static std::uint32_t n = 0;
    return n;
}

void ensureHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    addHook(Hook::Animate, particles::stepAll, 10);
}

std::uint32_t mix(std::uint32_t x) {
    x ^= x >> 16, x *= 0x7feb352dU, x ^= x >> 15, x *= 0x846ca68bU, x ^= x >> 16;
    // Zero is replaced because the shifts and xors in rnd() would turn a zero state into zero for
    // ever.
    return x ? x : 0x9e3779b9U;
}

glm::vec3 unitVector(float a, float b) {
    // Taking z evenly from -1 to 1 spreads directions evenly over the sphere; even angles would
    // crowd the poles. With a = 0.5, z is 0 and r is 1, a point on the equator. The max() keeps
    // rounding from handing sqrt a negative number.
    const float z = a * 2.0f - 1.0f, t = b * 6.2831853f, r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(t), r * std::sin(t), z};
}

} // namespace

void particles::restartSeeds() { createdThisRun() = 0; }

void particles::stepAll() {
    auto& s = systems();
    // Goes by index and reads the size anew each round, so a system created during a step can grow
    // the list without breaking the loop.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i]->isActiveAndEnabled()) s[i]->step();
}

ParticleSystem::ParticleSystem() {
    seedCounter_ = mix(++createdThisRun() * 2654435761U);
    setSharedMaterial(render::particleMaterial());
    ensureHook();
    systems().push_back(this);
}

ParticleSystem::~ParticleSystem() {
    auto& s = systems();
    if (auto it = std::find(s.begin(), s.end(), this); it != s.end()) s.erase(it);
}

float ParticleSystem::rnd() {
    seedCounter_ ^= seedCounter_ << 13, seedCounter_ ^= seedCounter_ >> 17, seedCounter_ ^= seedCounter_ << 5;
    // The top 24 bits divided by their largest value give a number from 0 to 1, both ends
    // included.
    return static_cast<float>(seedCounter_ >> 8) / 16777215.0f;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

std::vector<ParticleSystem*> ParticleSystem::withChildren(bool children) {
    if (!children) return {this};
    auto all = GetComponentsInChildren<ParticleSystem>(true);
    // Adds this system only when the search left it out, so that it is handled once and not twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
    return all;
}

void ParticleSystem::restartCycle() {
    time_ = 0.0f;
    emitAccum_ = 0.0f;
    burstDone_.assign(bursts.size(), 0);
}

void ParticleSystem::Play(bool children) {
    for (ParticleSystem* p : withChildren(children)) {
        // Resuming keeps the cycle clock, the bursts already fired and the living particles; only
        // a fresh start goes through restartCycle().
        if (p->paused_) {
            p->paused_ = false;
            p->playing_ = true;
            continue;
        }
        if (p->playing_ && p->emitting_) continue;
        p->playing_ = p->emitting_ = true;
        p->restartCycle();
        p->delay_ = startDelay.min + (startDelay.max - startDelay.min) * p->rnd();
        // Runs one duration ahead, still scaled by simulationSpeed, so that a looping effect need
        // not begin empty.
        if (p->prewarm && p->looping) p->advance(p->duration);
    }
}

void ParticleSystem::Stop(bool children, bool clear) {
    for (ParticleSystem* p : withChildren(children)) {
        p->emitting_ = false;
        p->paused_ = false;
        if (clear) p->particles_.clear();
        // With particles left the system goes on playing so they can live out their time;
        // advance() clears the flag when the last one is gone.
        p->playing_ = !p->particles_.empty();
    }
}

void ParticleSystem::Pause(bool children) {
    for (ParticleSystem* p : withChildren(children))
        if (p->playing_ || !p->particles_.empty()) p->paused_ = true, p->playing_ = false;
}

void ParticleSystem::Clear(bool children) {
    for (ParticleSystem* p : withChildren(children)) {
        p->particles_.clear();
        // A system that is still emitting stays in play and fills up again.
        if (!p->emitting_) p->playing_ = false;
    }
}

void ParticleSystem::Emit(int count) {
    // Works on a stopped system too: step() runs as long as there are particles, even with
    // playing_ false.
    for (int i = 0; i < count; ++i)
        emitOne();
}

void ParticleSystem::Simulate(float seconds, bool children, bool restart) {
    for (ParticleSystem* p : withChildren(children)) {
        if (restart) {
            p->particles_.clear();
            p->restartCycle();
            p->emitting_ = true;
        }
        // advance() emits only while playing_ is set, so it is raised just for this call. Without
        // restart, a system that had stopped emitting merely ages its particles.
        p->playing_ = true;
        p->advance(std::max(0.0f, seconds));
        p->playing_ = false;
        p->paused_ = true; // simulated systems hold until played again
    }
}

bool ParticleSystem::IsAlive(bool children) const {
    if (playing_ || !particles_.empty()) return true;
    if (!children) return false;
    for (const ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (p != this && (p->playing_ || !p->particles_.empty())) return true;
    return false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    // A negative count takes the whole input, and one beyond the input's size is cut to it.
    const std::size_t n = count < 0 ? in.size() : std::min(in.size(), static_cast<std::size_t>(count));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

void ParticleSystem::AddParticle(const Particle& p) {
    if (p.remainingLifetime > 0.0f) particles_.push_back(p);
}

void ParticleSystem::emitOne() {
    // At the limit a new particle is dropped, not swapped for an old one.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    auto pick = [this](const MinMax& m) { return m.min + (m.max - m.min) * rnd(); };
    glm::vec3 pos(0.0f), dir(0.0f, 0.0f, 1.0f);
    switch (shape) {
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere: {
        dir = unitVector(rnd(), rnd());
        if (shape == ParticleShape::Hemisphere) dir.z = std::fabs(dir.z);
        // The cube root evens out the volume: half the radius holds an eighth of the sphere, and a
        // draw of 0.125 lands exactly at half. Without it particles would crowd the centre.
        pos = dir * radius * std::cbrt(rnd());
        break;
    }
    case ParticleShape::Cone: {
        // The square root does the same for a disc, where half the radius holds a quarter of the
        // area: a draw of 0.25 gives 0.5.
        const float a = rnd() * 6.2831853f, r = std::sqrt(rnd());
        const glm::vec2 c(std::cos(a) * r, std::sin(a) * r);
        pos = glm::vec3(c * radius, 0.0f);
        // The lean grows with distance from the axis: straight along z at the centre, the full
        // angle at the rim. The clamp to 89 degrees stays clear of 90, where the tangent has no
        // finite value.
        dir = glm::normalize(glm::vec3(c * std::tan(glm::radians(std::clamp(angle, 0.0f, 89.0f))), 1.0f));
        break;
    }
    case ParticleShape::Box:
        pos = (glm::vec3(rnd(), rnd(), rnd()) - 0.5f) * boxSize;
        break;
    case ParticleShape::Circle: {
        const float a = rnd() * 6.2831853f, r = std::sqrt(rnd());
        dir = glm::vec3(std::cos(a), std::sin(a), 0.0f);
        pos = dir * r * radius;
        break;
    }
    case ParticleShape::None:
        break;
    }
    if (randomDirection) dir = unitVector(rnd(), rnd());
    Particle p;
    p.position = pos;
    p.velocity = dir * pick(startSpeed);
    // World particles are placed once, at birth, and do not follow the system when it moves later.
    // The velocity is only rotated, so the object's scale does not change its speed.
    if (simulationSpace == SimulationSpace::World) {
        p.position = transform().TransformPoint(pos);
        p.velocity = transform().rotation() * p.velocity;
    }
    p.startSize = pick(startSize);
    p.rotation = pick(startRotation);
    p.angularVelocity = pick(startAngularVelocity);
    p.startColor = render::toColor32(glm::mix(startColor.min, startColor.max, rnd()));
    // The floor keeps the lifetime above zero, as collect() divides by it.
    p.startLifetime = p.remainingLifetime = std::max(1e-4f, pick(startLifetime));
    p.randomSeed = mix(seedCounter_ + static_cast<std::uint32_t>(particles_.size()));
    particles_.push_back(p);
}

void ParticleSystem::advance(float dt) {
    dt *= simulationSpeed;
    if (dt <= 0.0f) return;
    const glm::vec3 g = glm::vec3(0.0f, -9.81f, 0.0f) * gravityModifier;
    const glm::vec3 gravity =
        simulationSpace == SimulationSpace::World ? g : transform().InverseTransformDirection(g);
    // The share of velocity kept in this step: drag 2 over 0.1 s leaves 0.8. Without the floor at
    // zero, a strong drag or a long step would reverse the motion.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (auto& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (burstDone_.size() != bursts.size()) burstDone_.resize(bursts.size(), 0); // bursts set after Play
    if (playing_ && emitting_) {
        float left = dt;
        if (delay_ > 0.0f) {
            const float d = std::min(delay_, left);
            delay_ -= d, left -= d;
        }
        while (left > 0.0f && emitting_) {
            // Cuts the time at the end of the cycle: at 0.9 of a duration of 1, a dt of 0.25
            // becomes 0.1, a wrap, then 0.15. The minimum of 0.001 keeps the loop moving even when
            // the duration is zero.
            const float step = std::min(left, std::max(1e-3f, duration - time_));
            time_ += step, left -= step;
            if (emissionEnabled) {
                emitAccum_ += rateOverTime * step;
                // The fraction is carried to the next step: a rate of 10 over 0.25 s adds 2.5,
                // which emits two and keeps 0.5.
                for (; emitAccum_ >= 1.0f; emitAccum_ -= 1.0f)
                    emitOne();
                for (std::size_t k = 0; k < bursts.size() && k < burstDone_.size(); ++k)
                    for (; burstDone_[k] < bursts[k].cycles &&
                           time_ >= bursts[k].time + burstDone_[k] * bursts[k].interval;
                         ++burstDone_[k])
                        Emit(bursts[k].count);
            }
            if (time_ >= duration) {
                if (looping)
                    restartCycle();
                else
                    emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::step() {
    // Holds the system to one step per frame, even if step() is called again.
    if (lastStep_ == time::frameCount()) return;
    lastStep_ = time::frameCount();
    if (paused_ || (!playing_ && particles_.empty())) return;
    advance(useUnscaledTime ? time::unscaledDeltaTime() : time::deltaTime());
}

render::Bounds ParticleSystem::bounds() const {
    render::Bounds b{transform().position(), glm::vec3(0.0f)};
    const bool local = simulationSpace == SimulationSpace::Local;
    for (const auto& p : particles_)
        b.Encapsulate(local ? transform().TransformPoint(p.position) : p.position);
    return b;
}

void ParticleSystem::collect(render::DrawSink& sink) {
    if (particles_.empty()) return;
    const bool local = simulationSpace == SimulationSpace::Local;
    const glm::mat4 m = transform().localToWorldMatrix();
    const bool sizeCurve = !sizeOverLifetime.empty(), colorCurve = !colorOverLifetime.empty();
    const render::Material& mat = *materialFor(0);
    const int first = sink.beginGeometry(), firstIndex = static_cast<int>(sink.indices.size());
    sink.vertices.reserve(sink.vertices.size() + particles_.size() * 4);
    sink.indices.reserve(sink.indices.size() + particles_.size() * 6);
    const glm::vec3 right = sink.cameraRight, up = sink.cameraUp, normal = -sink.cameraForward;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        const glm::vec3 at = local ? glm::vec3(m * glm::vec4(p.position, 1.0f)) : p.position;
        // Runs from 0 at birth towards 1 at death, the range over which the curves are read.
        const float life = 1.0f - p.remainingLifetime / p.startLifetime;
        const float half =
            0.5f * p.startSize * sizeScale * (sizeCurve ? sizeOverLifetime.Evaluate(life) : 1.0f);
        Color32 c = p.startColor;
        if (colorCurve) c = render::toColor32(render::toColor(c) * colorOverLifetime.Evaluate(life));
        const float rad = glm::radians(p.rotation), cs = std::cos(rad) * half, sn = std::sin(rad) * half;
        // The camera's axes turned by the particle's rotation and scaled to half its size. At 90
        // degrees ax points along up and ay against right.
        const glm::vec3 ax = right * cs + up * sn, ay = up * cs - right * sn;
        const glm::vec3 corners[4] = {at - ax - ay, at - ax + ay, at + ax + ay, at + ax - ay};
        static const glm::vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // Indices count from this system's first vertex, four to a particle, so the third quad
        // starts at 8.
        const int base = static_cast<int>(sink.vertices.size()) - first;
        for (int k = 0; k < 4; ++k) {
            render::GpuVertex v;
            v.pos = corners[k];
            v.normal = normal;
            v.color = c;
            v.uv = uvs[k];
            sink.vertices.push_back(v);
        }
        sink.pushQuad(base);
    }
    sink.endGeometry(first, firstIndex, mat, this, glm::vec3(m[3]), mat.mainTexture().get());
}

} // namespace eng
