// The painters of the value grids. Each affector holds a list of value points; a grid calls its Render
// once per frame and it stamps its points through the canvas. The family: a brush that follows its
// object and fills the gap between frames with a stroke of stamps, a radial brush of concentric rings
// of falling value, an emitter of drifting value particles that fade with their life, a setter that can
// fill a disc, and two components that attach an affector to its grid when the scene starts.
// Depends on: QXBehaviour, ITrackObjectResponder, TriGridCells, BRVRandom, BRVMath, eng core/time.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "framework/QXBehaviour.hpp"
#include "framework/TrackObject.hpp"
#include "render/TriGridCanvas.hpp"

class TriGridEmitter;

class TriGridPoint {
  public:
    explicit TriGridPoint(int id) : pointId(id) {}
    virtual ~TriGridPoint() = default;
    glm::vec2 position{0.0f};
    int pointId = 0;
    float x = 0.0f, y = 0.0f;
    float value = 1.0f;
    virtual void SetXY(float newX, float newY) { x = newX, y = newY; }
    glm::vec2 Position() {
        position = {x, y};
        return position;
    }
    float Value() const { return value; }
};

class TriGridBrushPoint : public TriGridPoint {
  public:
    TriGridBrushPoint(int id, float newOffsetX, float newOffsetY, float newValue)
        : TriGridPoint(id), offsetX(newOffsetX), offsetY(newOffsetY) {
        value = newValue;
    }
    float offsetX = 0.0f, offsetY = 0.0f;
    void SetXY(float newX, float newY) override { x = offsetX + newX, y = offsetY + newY; }
};

class TriGridParticle : public TriGridPoint {
  public:
    TriGridParticle(int particleId, TriGridEmitter* e) : TriGridPoint(particleId), emitter(e) {}
    TriGridEmitter* emitter = nullptr;
    float drag = 0.98f;
    float xSpeed = 0.0f, ySpeed = 0.0f; // world units per frame
    float lifetime = 0.0f;              // seconds left

    void Reset(float newX, float newY, float angle, float velocity);
    void Update();
    void ApplyGravity(float gravity) { ySpeed -= gravity; }
    bool IsAlive() const { return lifetime > 0.0f; }
    float LifeProgress() const;
};

class TriGridAffector : public QXBehaviour {
  public:
    bool debug = false;
    std::vector<TriGridPoint*> pointPool;
    std::optional<std::vector<TriGridPoint*>> activePoints; // missing until Setup
    int activePointCount = 0;
    std::optional<glm::vec2> previousPosition;
    glm::vec2 currentPosition{0.0f};
    int triGridPointIndex = 0;

    virtual bool IsSetter() const { return false; }
    virtual void Render(ITriGridAffectorCanvas& grid) { RenderWithOffset(grid, glm::vec2(0.0f)); }
    void RenderWithOffset(ITriGridAffectorCanvas& grid, glm::vec2 offset);
    void Setup(int activePointCapacity);

    const std::optional<std::vector<TriGridPoint*>>& Points() const { return activePoints; }
    int PointCount() const { return activePoints ? static_cast<int>(activePoints->size()) : 0; }
    std::optional<glm::vec2> PreviousPosition() const { return previousPosition; }

  protected:
    glm::vec2 WorldXY() const;
    // Keeps a point made by this affector alive as long as the affector.
    template <class P, class... A> P* MakePoint(A&&... args) {
        auto p = std::make_unique<P>(std::forward<A>(args)...);
        P* raw = p.get();
        ownedPoints_.push_back(std::move(p));
        return raw;
    }

  private:
    std::vector<std::unique_ptr<TriGridPoint>> ownedPoints_;
};

class TriGridBrush : public TriGridAffector, public ITrackObjectResponder {
  public:
    float spacing = 1.0f;
    float maxStrokeLength = std::numeric_limits<float>::infinity();
    glm::vec2 deltaPosition{0.0f};
    bool brushDown = true;
    int updateCounter = 0;
    float spacingSqr() const { return spacing * spacing; }

    void Render(ITriGridAffectorCanvas& grid) override;
    void OnTrackObjectActive() override;
    void OnTrackObjectInactive() override;
    void Update() override;
    void OnSpawn();
    void OnDespawn();
    const eng::MessageTable& messageTable() const override;
};

class TriGridRadialBrush : public TriGridBrush {
  public:
    int ringCount = 3;
    float innerRingRadius = 0.0f, outerRingRadius = 1.0f;
    float innerRingValue = 1.0f, outerRingValue = 0.2f;
    int innerRingCount = 4, outerRingCount = 16;

    void Start() override;
    void SetupRings();
};

class TriGridEmitter : public TriGridAffector {
  public:
    float emitRate = 0.05f; // seconds between emissions
    float emitRadius = 0.0f;
    float lastEmitTime = -999.0f;
    int maxParticles = 97;
    float angleSpread = 20.0f, angleBase = 0.0f; // degrees
    float velocityBase = 0.1f, velocitySpread = 0.04f;
    float lifetimeToValueMultiplier = 2.5f;
    float lifetimeMax = 5.0f;

    bool CanEmit() const;
    TriGridParticle* PopPoolParticle();
    // Made when the component starts (the scene sets its values after creating it).
    void Start() override;
    void Update() override;

  private:
    void Emit();
};

class TriGridSetter : public TriGridAffector {
  public:
    float radius = 2.0f;
    float value = 1.0f;
    bool IsSetter() const override { return true; }
    virtual void RenderInCircle(ITriGridAffectorCanvas& grid);
    virtual void RenderInCircle(ITriGridAffectorCanvas& grid, glm::vec2 position, float radius);
};

// Adds the affector of its own object to the sprite renderer registered under identifier.
class TriGridAutoAffector : public eng::Behaviour {
  public:
    std::string identifier;
    void Start() override;
};

// Adds the affector of its own object to the TriGrid32 on the object tagged "TriGrid", then removes itself.
class TriGrid32AutoAffector : public eng::Behaviour {
  public:
    void Start() override;
};
