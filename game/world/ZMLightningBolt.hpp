// A developer's lightning bolt: a pooled trail that zigzags from a start point to an end point through
// jittered arc points, about three real frames a point, then goes back to its pool. Pressing H fires
// one across the sky. Depends on: TemplatePool, BRVRandom, RoutineUtil, eng render/input.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "framework/ReferenceCensus.hpp"

class ZMLightningBolt : public eng::Behaviour, public ReferenceCensus {
  public:
    eng::Ref<eng::render::TrailRenderer> boltTrail; // on a child
    glm::vec3 startPoint{0.0f}, endPoint{0.0f};
    int arcPointCount = 5;
    glm::vec3 arcPointSpread{0.0f}; // per-axis jitter of the arc points
    float boltDelayMultiplier = 3.0f;
    std::vector<glm::vec3> arcPoints;
    int animationArcPointIndex = 0;

    // Lays a new path (start: the bolt's own position; end: the origin, when not given) and flies it.
    void Bolt(std::optional<glm::vec3> start = std::nullopt, std::optional<glm::vec3> end = std::nullopt);
    // Flies the current path again from its first point.
    void StartBoltAnimation();
    // Back to its pool at once.
    void Remove();
    void OnSpawn();
    void OnDespawn() {}

    void Awake() override;
    void Update() override;
    const eng::MessageTable& messageTable() const override;
    void UnsetReferences(std::vector<std::string>& out) const override {
        Require(out, static_cast<bool>(boltTrail), "ZMLightningBolt::boltTrail");
    }

  private:
    void SetTrailOn(bool on);
    eng::Routine Fly();
};
