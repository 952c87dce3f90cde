// What the game core asks of its neighbours that live in other parts of the game (the lava surface,
// lava-hole edges, hats, ring and stone bursts, named effect bursts, the mask and coin-rush managers).
// The core reaches each through the small interface or hook here, so it runs, headless and in tests,
// before and without them; each neighbour implements its interface or installs its hook.
// Depends on: glm, the standard library.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// A surface that takes splashes (the lava lake under the platform).
class SplashSurface {
  public:
    virtual ~SplashSurface() = default;
    // A splash of `power` at a world point; with keepMax a stronger wave already there is kept.
    virtual void CollisionSplash(const glm::vec3& position, float power, bool keepMax) = 0;
    // Four splashes at the corners position + (+-vx, 0, +-vz), in the order (+,+), (-,+), (-,-), (+,-).
    void CollisionSplashSpread(const glm::vec3& position, const glm::vec3& variance, float power, bool keepMax) {
        CollisionSplash(position + glm::vec3(variance.x, 0.0f, variance.z), power, keepMax);
        CollisionSplash(position + glm::vec3(-variance.x, 0.0f, variance.z), power, keepMax);
        CollisionSplash(position + glm::vec3(-variance.x, 0.0f, -variance.z), power, keepMax);
        CollisionSplash(position + glm::vec3(variance.x, 0.0f, -variance.z), power, keepMax);
    }
};

// The edges of a lava hole beside a piece: its left and right faces.
class LavaHoleSides {
  public:
    virtual ~LavaHoleSides() = default;
    // Shows or hides each face; a side given as none is left as it is.
    virtual void SetSidesVisible(std::optional<bool> left, std::optional<bool> right) = 0;
    // Both faces at once.
    virtual void SetVisible(bool visible) = 0;
};

// Something worn that shows and hides with its wearer (a hat).
class WornVisual {
  public:
    virtual ~WornVisual() = default;
    virtual void SetVisible(bool visible) = 0;
};

// A one-shot particle burst (the smoke ring of a landing).
class BurstEmitter {
  public:
    virtual ~BurstEmitter() = default;
    virtual void Emit() = 0;
};

// A burst that takes its colour before it fires (the stones thrown up by a landing).
class TintedBurstEmitter : public BurstEmitter {
  public:
    glm::vec4 particleColor{1.0f};
};

// Hooks to managers of other parts of the game; each falls back to its neutral answer when not set.
struct CoreServices {
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        emitWithData = nullptr;
        maskEquipped = nullptr;
        coinRushTriggerScore = nullptr;
        onShapeCountChanged = nullptr;
    }

    // Bursts the effect registered under `id` at a world point (the named effect emitters).
    static inline std::function<void(std::string_view id, glm::vec3 position, std::optional<glm::quat> rotation)>
        emitWithData;
    // Whether the player wears a mask now (the ball then holds its sideways offset). Default: no.
    static inline std::function<bool()> maskEquipped;
    // The score at which the coin rush starts, by rushes completed. Default: 100, then 500 per rush.
    static inline std::function<int(int rushes)> coinRushTriggerScore;
    // The mask manager hears that a colour was lost or won back.
    static inline std::function<void()> onShapeCountChanged;

    // The calls with their fallbacks.
    static void EmitWithData(std::string_view id, glm::vec3 position, std::optional<glm::quat> rotation);
    static bool MaskEquipped() { return maskEquipped ? maskEquipped() : false; }
    static int CoinRushTriggerScore(int rushes) {
        if (coinRushTriggerScore) return coinRushTriggerScore(rushes);
        return rushes <= 0 ? 100 : 500 * rushes;
    }
    static void ShapeCountChanged() {
        if (onShapeCountChanged) onShapeCountChanged();
    }
};
