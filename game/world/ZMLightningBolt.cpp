/*
 * Draws a bolt by moving one object with a trail along a jagged path. Bolt builds the points and
 * starts the flight, which jumps from point to point and then hands the object back to the pool.
 * The trail is off from creation or spawn until Bolt is called.
 */
#include "game/world/ZMLightningBolt.hpp"

#include "eng/input.hpp"
#include "eng/time.hpp"
#include "framework/BRVRandom.hpp"
#include "framework/RoutineUtil.hpp"
#include "framework/TemplatePool.hpp"

void ZMLightningBolt::Awake() { SetTrailOn(false); }

void ZMLightningBolt::OnSpawn() { SetTrailOn(false); }

void ZMLightningBolt::SetTrailOn(bool on) {
    if (eng::render::TrailRenderer* t = boltTrail.get()) t->gameObject().SetActive(on);
}

void ZMLightningBolt::Update() {
    if (eng::input::getKeyDown(eng::input::Key::H))
        Bolt(glm::vec3(2.0f, 10.0f, 13.0f), glm::vec3(1.0f, -9.0f, 10.0f));
}

void ZMLightningBolt::Bolt(std::optional<glm::vec3> start, std::optional<glm::vec3> end) {
    SetTrailOn(true);
    // A missing start means where the object is now, a missing end the world origin.
    startPoint = start ? *start : transform().position();
    endPoint = end ? *end : glm::vec3(0.0f);
    // The inner points cut the line into one more piece than their number: four points over 10
    // units lie 2 apart, at 2, 4, 6 and 8. Only these are scattered; both ends stay exact.
    const glm::vec3 step = (endPoint - startPoint) / static_cast<float>(arcPointCount + 1);
    arcPoints.clear();
    arcPoints.push_back(startPoint);
    for (int i = 1; i <= arcPointCount; ++i)
        arcPoints.push_back(startPoint + static_cast<float>(i) * step + BRVRandom::Vector3(arcPointSpread));
    arcPoints.push_back(endPoint);
    StartBoltAnimation();
}

void ZMLightningBolt::StartBoltAnimation() {
    animationArcPointIndex = 0;
    // Two flights at once would both advance the same index and skip points.
    eng::stopRoutine(*this, "Fly");
    if (gameObject().activeInHierarchy()) eng::startRoutine(*this, Fly(), "Fly");
}

eng::Routine ZMLightningBolt::Fly() {
    while (animationArcPointIndex < static_cast<int>(arcPoints.size())) {
        transform().setPosition(arcPoints[static_cast<std::size_t>(animationArcPointIndex)]);
        ++animationArcPointIndex;
        // Real time, so a changed time scale does not alter the flight. A multiplier of 2 at 60
        // frames a second waits about 0.033 s per point.
        co_await RoutineUtil::WaitForRealSeconds(boltDelayMultiplier * eng::time::unscaledDeltaTime());
    }
    Remove();
}

void ZMLightningBolt::Remove() { TemplatePool<>::Destroy(&gameObject()); }

const eng::MessageTable& ZMLightningBolt::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnSpawn", &ZMLightningBolt::OnSpawn},
                                             {"OnDespawn", &ZMLightningBolt::OnDespawn},
                                         });
    return table;
}
