/*
 * Start schedules Boil by name, and Boil starts an endless routine that strikes random cells;
 * FixedUpdate refreshes the normals independently.
 */
#include "diagnostics/LavaTest.hpp"

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "eng/render.hpp"
#include "game/core/QVLiquid.hpp"

const eng::MessageTable& LavaTest::messageTable() const {
    // The name here must match the string Start passes to Invoke.
    static const eng::MessageTable table(eng::Behaviour::messageTable(), {{"Boil", &LavaTest::Boil}});
    return table;
}

QVLiquid* LavaTest::liquid() {
    if (!_liquid) _liquid = eng::Ref<QVLiquid>(GetComponent<QVLiquid>());
    return _liquid.get();
}

void LavaTest::Start() { Invoke("Boil", 2.0f); }

void LavaTest::Boil() {
    if (!liquid()) {
        eng::log::warning("LavaTest - no QVLiquid on " + gameObject().name);
        return;
    }
    eng::startRoutine(*this, BoilLoop());
}

eng::Routine LavaTest::BoilLoop() {
    for (;;) {
        // Asked for again in each round, so a surface that has gone only skips the splash and the
        // loop goes on.
        if (QVLiquid* l = liquid())
            l->SplashAtXY(eng::random::range(0, resolution), eng::random::range(0, resolution), 0.1f, true);
        co_await eng::seconds(boilingInterval);
    }
}

void LavaTest::FixedUpdate() {
    auto* filter = GetComponent<eng::render::MeshFilter>();
    if (auto mesh = filter ? filter->mesh() : nullptr) mesh->RecalculateNormals();
}
