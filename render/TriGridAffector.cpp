/*
 * Moves value points and stamps them on a grid's canvas. Setup creates the active list, and until
 * it has run the brushes and the emitter neither move nor stamp anything. Update places the
 * points, while Render, called by the grid, passes them to AddValue. The lists hold plain
 * pointers; the points themselves belong to the affector that made them and live as long as it
 * does, so an emitter can pass its particles between pool and active list without creating new
 * ones.
 */
#include "render/TriGridAffector.hpp"

#include <cmath>

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "eng/time.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVMath.hpp"
#include "framework/BRVRandom.hpp"
#include "render/TriGrid.hpp"
#include "render/TriGridSpriteRenderer.hpp"

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

// Points ---------------------------------------------------------------------------------------------

void TriGridParticle::Reset(float newX, float newY, float angle, float velocity) {
    SetXY(newX, newY);
    xSpeed = std::cos(angle * kDegToRad) * velocity;
    ySpeed = std::sin(angle * kDegToRad) * velocity;
    // A particle from the pool comes with its old life used up, so it is filled again here. value
    // is left as it was until the next Update.
    lifetime = emitter ? emitter->lifetimeMax : 0.0f;
}

void TriGridParticle::Update() {
    if (eng::time::timeScale() == 0.0f) return;
    x += xSpeed;
    y += ySpeed;
    xSpeed *= drag;
    ySpeed *= drag;
    lifetime -= eng::time::deltaTime();
    // With the emitter's defaults, 2 seconds left give a value of 5.
    value = lifetime * (emitter ? emitter->lifetimeToValueMultiplier : 0.0f);
}

float TriGridParticle::LifeProgress() const {
    return emitter && emitter->lifetimeMax != 0.0f ? lifetime / emitter->lifetimeMax : 0.0f;
}

// Base -----------------------------------------------------------------------------------------------

glm::vec2 TriGridAffector::WorldXY() const {
    const glm::vec3 p = transform().position();
    return {p.x, p.y};
}

void TriGridAffector::Setup(int activePointCapacity) {
    currentPosition = WorldXY();
    // Equal positions give the first stroke no length.
    previousPosition = currentPosition;
    pointPool.clear();
    // Turns the missing list into an empty one, which is what the other methods test for.
    activePoints.emplace();
    if (activePointCapacity > 0) activePoints->reserve(static_cast<std::size_t>(activePointCapacity));
}

void TriGridAffector::RenderWithOffset(ITriGridAffectorCanvas& grid, glm::vec2 offset) {
    if (!activePoints) return;
    for (triGridPointIndex = 0; triGridPointIndex < static_cast<int>(activePoints->size());
         ++triGridPointIndex)
        grid.AddValue(*(*activePoints)[static_cast<std::size_t>(triGridPointIndex)], offset);
}

// Brush ----------------------------------------------------------------------------------------------

void TriGridBrush::Update() {
    if (!activePoints) return;
    const glm::vec2 p = WorldXY();
    for (TriGridPoint* pt : *activePoints)
        pt->SetXY(p.x, p.y);
}

void TriGridBrush::Render(ITriGridAffectorCanvas& grid) {
    currentPosition = WorldXY();
    if (brushDown) {
        // Tracking changes empty previousPosition, so a new stroke starts here and not where the
        // last one ended.
        if (!previousPosition) previousPosition = currentPosition;
        deltaPosition = currentPosition - *previousPosition;
        const float len2 = deltaPosition.x * deltaPosition.x + deltaPosition.y * deltaPosition.y;
        if (len2 > spacingSqr()) {
            // maxStrokeLength limits the number of stamps, not their reach: the step is still the
            // whole move divided by n, so a capped stroke spaces them wider.
            const int n = static_cast<int>(std::floor(std::min(std::sqrt(len2), maxStrokeLength) / spacing));
            // One stamp is enough for a move under two spacings. This branch also catches n = 0
            // from a small cap, which would otherwise be a divisor.
            if (n < 2) {
                RenderWithOffset(grid, glm::vec2(0.0f));
            } else {
                const glm::vec2 step = deltaPosition / static_cast<float>(n);
                // A move of (6, 0) with spacing 2 gives n = 3 and the offsets (6, 0), (4, 0) and
                // (2, 0).
                for (updateCounter = 0; updateCounter < n; ++updateCounter)
                    RenderWithOffset(grid, deltaPosition - static_cast<float>(updateCounter) * step);
            }
        } else {
            RenderWithOffset(grid, glm::vec2(0.0f));
        }
    }
    // Also kept up to date while the brush is lifted, so setting brushDown alone does not draw a
    // line across the gap.
    previousPosition = currentPosition;
}

void TriGridBrush::OnTrackObjectActive() {
    previousPosition.reset();
    brushDown = true;
}
void TriGridBrush::OnTrackObjectInactive() {
    brushDown = false;
    previousPosition.reset();
}
// A spawned brush starts lifted and paints nothing until brushDown is set again, as
// OnTrackObjectActive does.
void TriGridBrush::OnSpawn() { OnTrackObjectInactive(); }
void TriGridBrush::OnDespawn() { OnTrackObjectInactive(); }

const eng::MessageTable& TriGridBrush::messageTable() const {
    static const eng::MessageTable table(QXBehaviour::messageTable(),
                                         {
                                             {"OnSpawn", &TriGridBrush::OnSpawn},
                                             {"OnDespawn", &TriGridBrush::OnDespawn},
                                         });
    return table;
}

void TriGridRadialBrush::Start() {
    Setup(-1);
    SetupRings();
}

// Needs Setup first, since it adds to activePoints without a test. With a linear Lerp the defaults
// make rings of 4, 10 and 16 points at radii 0, 0.5 and 1, with values 1, 0.6 and 0.2.
void TriGridRadialBrush::SetupRings() {
    if (ringCount < 2) {
        // One ring has no ring parameter: it is the inner ring.
        eng::log::warning("TriGridRadialBrush - ringCount below 2 on " + gameObject().name +
                          ": one inner ring");
    }
    int made = 0;
    for (int i = 0; i < ringCount; ++i) {
        const float t =
            ringCount < 2 ? 0.0f
                          : std::clamp(static_cast<float>(i) / static_cast<float>(ringCount - 1), 0.0f, 1.0f);
        const int count = static_cast<int>(
            BRVMath::Lerp(static_cast<float>(innerRingCount), static_cast<float>(outerRingCount), t));
        const float r = BRVMath::Lerp(innerRingRadius, outerRingRadius, t);
        const float v = BRVMath::Lerp(innerRingValue, outerRingValue, t);
        for (int j = 0; j < count; ++j) {
            // Dividing by count leaves out 360 degrees, which would repeat the first point: 4
            // points stand at 0, 90, 180 and 270.
            const float angle = static_cast<float>(j) * 360.0f / static_cast<float>(count) * kDegToRad;
            activePoints->push_back(
                MakePoint<TriGridBrushPoint>(made, r * std::cos(angle), r * std::sin(angle), v));
            ++made;
        }
    }
}

// Emitter --------------------------------------------------------------------------------------------

void TriGridEmitter::Start() {
    Setup(maxParticles);
    // Emit moves this time on by only one emitRate, so from the initial -999 the emitter would be
    // due on every frame for thousands of emissions.
    lastEmitTime = eng::time::time();
    for (int i = 0; i < maxParticles; ++i)
        pointPool.push_back(MakePoint<TriGridParticle>(i, this));
}

bool TriGridEmitter::CanEmit() const { return eng::time::time() >= lastEmitTime + emitRate; }

TriGridParticle* TriGridEmitter::PopPoolParticle() {
    if (pointPool.empty()) {
        BRVDebug::LogError("TriGridEmitter - Not enough pool particles");
        return nullptr;
    }
    auto* p = static_cast<TriGridParticle*>(pointPool.back());
    pointPool.pop_back();
    return p;
}

void TriGridEmitter::Emit() {
    // Adding the rate instead of taking the current time keeps the average pace: due at 1.05 but
    // emitted at 1.07, the next is still due at 1.10.
    lastEmitTime += emitRate;
    TriGridParticle* p = PopPoolParticle();
    if (!p) return;
    glm::vec2 start = WorldXY();
    if (emitRadius > 0.0f) {
        glm::vec2 u;
        // Draws from the square until the point falls in the unit disc, which spreads starts
        // evenly over it; (0.9, 0.9) has squared length 1.62 and is drawn again.
        do {
            u = {eng::random::range(-1.0f, 1.0f), eng::random::range(-1.0f, 1.0f)};
        } while (u.x * u.x + u.y * u.y > 1.0f);
        start += u * emitRadius;
    }
    p->Reset(start.x, start.y, BRVRandom::Spread(angleBase, angleSpread),
             BRVRandom::Spread(velocityBase, velocitySpread));
    activePoints->push_back(p);
    ++activePointCount;
}

void TriGridEmitter::Update() {
    if (!activePoints) return;
    // Emitting before the loop lets a new particle move and get its value in the same pass. At
    // most one is emitted per call.
    if (CanEmit() && activePointCount < maxParticles) Emit();
    std::vector<TriGridPoint*>& live = *activePoints;
    for (std::size_t i = 0; i < live.size();) {
        auto* p = static_cast<TriGridParticle*>(live[i]);
        p->ySpeed += BRVRandom::Spread(0.025f, 0.05f) * -0.01f;
        p->Update();
        if (p->lifetime <= 0.0f) {
            pointPool.push_back(p);
            // Erasing shifts the next particle into slot i, so i moves on only past a survivor.
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
            --activePointCount;
        } else {
            ++i;
        }
    }
}

// Setter ---------------------------------------------------------------------------------------------

void TriGridSetter::RenderInCircle(ITriGridAffectorCanvas& grid) {
    // Uses the stored currentPosition and does not read the transform again.
    RenderInCircle(grid, currentPosition, radius);
}
void TriGridSetter::RenderInCircle(ITriGridAffectorCanvas& grid, glm::vec2 position, float r) {
    // The setter's value is a share of the grid's maximum: 0.5 with a maximum of 10 writes 5.
    grid.SetValuesInRadius(position, r, value * grid.MaxCellValue());
}

// Automatic attachment -------------------------------------------------------------------------------

void TriGridAutoAffector::Start() {
    // Looked up only once, so the renderer must be registered before this Start runs.
    TriGridSpriteRenderer* r = TriGridSpriteRenderer::Find(identifier);
    if (!r) return;
    if (auto* a = GetComponent<TriGridAffector>()) r->AddAffector(a);
}

void TriGrid32AutoAffector::Start() {
    if (eng::GameObject* go = eng::FindWithTag("TriGrid"))
        if (auto* grid = go->GetComponent<TriGrid32>())
            if (auto* a = GetComponent<TriGridAffector>()) grid->AddAffector(a);
    // Runs whether or not a grid and an affector were found, so there is no second try.
    eng::Destroy(this);
}
