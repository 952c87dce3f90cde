// The animated colour meshes: setup, the palette colour, where each twin writes, the mask, the 0.07 s
// step on game time, the fades, and the loop that ends for good once it meets the component disabled.
#include "render/ColorMesh.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "eng/time.hpp"
#include "render/ColorMeshMask.hpp"
#include "render/FlatGridMesh.hpp"
#include "support/harness.hpp"

namespace {

namespace render = eng::render;

// The object comes back without a colour component, so a test can set a palette, mask or fade
// before the first frame runs the setup.
eng::GameObject* slab(const char* name, int cells = 4) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->AddComponent<render::MeshFilter>()->setSharedMesh(
        meshgen::makeFlatGrid({.cellsAcross = cells, .cellsDown = cells}));
    go->AddComponent<render::MeshRenderer>();
    return go;
}

// Returns the mesh the components write into. The object must have a MeshFilter, since the lookup
// is not checked.
std::shared_ptr<render::Mesh> meshOf(eng::GameObject* go) {
    return go->GetComponent<render::MeshFilter>()->sharedMesh();
}

// The output as float colours, whichever array the twin writes.
struct Twin {
    const char* name;
    // Returns the Behaviour base because the twins' own types differ; the shared test then looks
    // at the mesh and not at the component.
    std::function<eng::Behaviour*(eng::GameObject*)> add;
    std::function<std::vector<eng::Color>(const render::Mesh&)> read;
    // Whether the mesh is marked dynamic after setup; false for the tangent twin.
    bool dynamic;
};

// Byte colours become floats, 255 turning into 1.0, so one range check serves the byte and float
// twins alike.
std::vector<eng::Color> floats32(const render::Mesh& m) {
    std::vector<eng::Color> out;
    for (auto c : m.colors32())
        out.push_back(render::toColor(c));
    return out;
}

const Twin kTwins[] = {
    {"Color32Mesh", [](eng::GameObject* go) { return go->AddComponent<Color32Mesh>(); }, floats32, true},
    {"ColorMesh", [](eng::GameObject* go) { return go->AddComponent<ColorMesh>(); },
     [](const render::Mesh& m) { return m.colors(); }, true},
    {"ColorTangentMesh", [](eng::GameObject* go) { return go->AddComponent<ColorTangentMesh>(); },
     [](const render::Mesh& m) { return m.tangents(); }, false},
};

// A lerp stays within the span between two palette entries, so limits just outside the entries
// hold for mixed colours too: 0.74 lies under the dark red's 191/255 = 0.749, and 0.08 over a blue
// of 19/255 = 0.075.
bool inLavaRange(const eng::Color& c) {
    // Between the palette's yellow (1, 1, 0.04) and dark red (0.75, 0.17, 0): red high, blue low.
    return c.r >= 0.74f && c.b <= 0.08f && c.a == 1.0f;
}

TEST(ColorMesh, EachTwinWritesLavaColoursWhereItsColoursGo) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        testing_support::Harness h;
        eng::GameObject* go = slab("Lava");
        twin.add(go);
        h.frame();
        auto mesh = meshOf(go);
        const auto colors = twin.read(*mesh);
        ASSERT_EQ(colors.size(), static_cast<std::size_t>(mesh->vertexCount()));
        std::set<float> reds;
        // Triangles own their three vertices, so the list is walked in threes and a triangle must
        // have one flat colour.
        for (std::size_t i = 0; i < colors.size(); i += 3) {
            EXPECT_TRUE(inLavaRange(colors[i])) << i;
            EXPECT_EQ(colors[i], colors[i + 1]);
            EXPECT_EQ(colors[i], colors[i + 2]);
            // Green goes into the set because it changes strongly along the palette, from 1.0 at
            // the yellow to 44/255 = 0.17 at the dark red.
            reds.insert(colors[i].g);
        }
        EXPECT_GE(reds.size(), 4u); // the noise spreads the palette over the triangles
        EXPECT_EQ(mesh->isDynamic(), twin.dynamic);
        if (!twin.dynamic) { // the vertex colours stay the grid's own
            EXPECT_EQ(mesh->colors32(), std::vector<eng::Color32>(colors.size(), eng::Color32(255)));
        }
    }
}

// No palette is assigned here, so setup fills in the five default entries; a palette set before
// the first frame is kept, which the one-colour test relies on.
TEST(ColorMesh, SetupFillsTheLavaPaletteAndCopiesTheVertices) {
    testing_support::Harness h;
    eng::GameObject* go = slab("Lava");
    auto* cm = go->AddComponent<ColorMesh>();
    auto* c32 = slab("Lava32")->AddComponent<Color32Mesh>();
    h.frame();
    ASSERT_EQ(cm->colorPallet.size(), 5u);
    EXPECT_EQ(cm->colorPallet[0], eng::Color(1.0f, 1.0f, 10.0f / 255.0f, 1.0f));
    EXPECT_EQ(cm->colorPallet[4], eng::Color(191.0f / 255.0f, 44.0f / 255.0f, 0.0f, 1.0f));
    ASSERT_EQ(c32->colorPallet.size(), 5u);
    EXPECT_EQ(c32->colorPallet[1], eng::Color32(231, 190, 19, 255));
    EXPECT_EQ(c32->colorPallet[3], eng::Color32(221, 70, 15, 255));
    EXPECT_EQ(cm->verts, meshOf(go)->vertices());
    EXPECT_EQ(cm->colors.size(), cm->verts.size());
    EXPECT_NE(meshOf(go), nullptr);
    EXPECT_FALSE(cm->HasMask());
    EXPECT_FLOAT_EQ(cm->updateInterval, 0.07f);
    EXPECT_TRUE(cm->looping());
}

// With the noise held at 0.5, n is half the number of entries: 2 give 1, 3 give 1.5, 4 give 2. The
// whole part picks the lower entry and the fraction mixes in the next, so n = 1.5 over a, b, c
// gives half b and half c. A single entry gives itself although n is 0.5.
TEST(ColorMesh, PaletteColourLerpsBetweenTheTwoNearestEntries) {
    testing_support::Harness h;
    auto* cm = slab("Lava")->AddComponent<ColorMesh>();
    h.frame();
    cm->timeScale = 0.0f; // at whole-number points the noise is 0.5
    const eng::Color a{1, 0, 0, 1}, b{0, 1, 0, 1}, c{0, 0, 1, 1};
    struct Row {
        std::vector<eng::Color> pallet;
        eng::Color expected;
    };
    const Row rows[] = {
        {{a, b}, b},                           // n = 1: low and high coincide
        {{a, b, c}, {0.0f, 0.5f, 0.5f, 1.0f}}, // n = 1.5: half-way from b to c
        {{a}, a},                              // one colour
        {{a, b, c, a}, c},                     // n = 2
    };
    for (const Row& r : rows) {
        // GetColor reads the palette as it is at the call, so it can be swapped after the start
        // without another setup.
        cm->colorPallet = r.pallet;
        const eng::Color got = cm->GetColor(3.0f, 7.0f);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(got[k], r.expected[k], 1e-4f) << r.pallet.size() << " channel " << k;
    }
    cm->colorPallet.clear(); // emptied after start: clear, with one line
    EXPECT_EQ(cm->GetColor(1.0f, 1.0f), eng::Color(0.0f));
    EXPECT_EQ(cm->GetColor(2.0f, 1.0f), eng::Color(0.0f));
    EXPECT_EQ(testing_support::countLogged("ColorMesh - empty palette on Lava"), 1);
}

TEST(ColorMesh, TwoTrianglesAtTheSamePlaceGetDifferentColours) {
    testing_support::Harness h;
    eng::GameObject* go = eng::GameObject::Create("Twins");
    auto m = std::make_shared<render::Mesh>();
    const std::vector<glm::vec3> tri{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    // Six separate vertices, the second three copies of the first, so the triangles match in
    // position and differ only in their place in the list. If colour came from position alone,
    // colors[0] and colors[3] would be equal.
    std::vector<glm::vec3> v = tri;
    v.insert(v.end(), tri.begin(), tri.end());
    m->setVertices(v);
    m->setTriangles({0, 1, 2, 3, 4, 5});
    go->AddComponent<render::MeshFilter>()->setSharedMesh(m);
    auto* cm = go->AddComponent<ColorMesh>();
    h.frame();
    EXPECT_NE(cm->colors[0], cm->colors[3]);
}

TEST(ColorMesh, OneColourPaletteAndAMaskedHole) {
    // Masks a disc around the origin with radius sqrt(0.1), about 0.32, measured on x and z.
    struct CentreMask : ColorMeshMask {
        bool IsMasked(float x, float z) override { return x * x + z * z < 0.1f; }
    };
    testing_support::Harness h;
    eng::GameObject* go = slab("Lava", 6);
    auto* mask = go->AddComponent<CentreMask>();
    auto* cm = go->AddComponent<ColorMesh>();
    // Set before the first frame, so setup does not fill in the default palette. With one entry
    // the noise has no effect and painted triangles can be compared exactly.
    cm->colorPallet = {{0.2f, 0.4f, 0.6f, 1.0f}};
    h.frame();
    EXPECT_TRUE(cm->HasMask());
    EXPECT_EQ(mask->colorMesh(), cm);
    int masked = 0, painted = 0;
    for (std::size_t i = 0; i < cm->verts.size(); i += 3) {
        // The first vertex stands for the whole triangle: the same disc test on it must predict
        // whether the triangle is clear or painted.
        const glm::vec3 p = cm->verts[i];
        if (p.x * p.x + p.z * p.z < 0.1f) {
            EXPECT_EQ(cm->colors[i], eng::Color(0.0f));
            ++masked;
        } else {
            EXPECT_EQ(cm->colors[i], cm->colorPallet[0]);
            ++painted;
        }
    }
    // Without these counts the loop could pass with one of its branches never taken.
    EXPECT_GT(masked, 0);
    EXPECT_GT(painted, masked);
    auto* plain = eng::GameObject::Create("Plain")->AddComponent<ColorMeshMask>(); // masks nothing
    EXPECT_FALSE(plain->IsMasked(0, 0));
    EXPECT_FALSE(plain->IsMasked(0.0f, 0.0f));
    EXPECT_EQ(plain->colorMesh(), nullptr);
}

TEST(ColorMesh, RewritesEveryStepOfGameTimeAndStopsAtTimeScaleZero) {
    testing_support::Harness h;
    eng::GameObject* go = slab("Lava");
    auto* cm = go->AddComponent<Color32Mesh>();
    h.frame();
    auto mesh = meshOf(go);
    // Over one second of 60 frames the colours are rewritten about fourteen times, never every frame.
    int rewrites = 0;
    // The mesh version changes when its data is written, so comparing it frame by frame finds the
    // rewrites without looking at colours.
    std::uint64_t v = mesh->version();
    for (int f = 0; f < 60; ++f) {
        h.frame();
        if (mesh->version() != v) ++rewrites;
        v = mesh->version();
    }
    // A 0.07 s wait at 60 frames a second ends on the fifth frame (5/60 = 0.083 s), which gives 12
    // rewrites a second; carrying the remainder over would give 14. The bounds admit both.
    EXPECT_GE(rewrites, 11);
    EXPECT_LE(rewrites, 15);
    const auto before = cm->colors;
    h.seconds(0.2f);
    EXPECT_NE(cm->colors, before);

    eng::time::setTimeScale(0.0f);
    h.seconds(0.2f); // the wait running out on the last scaled time
    const auto frozen = cm->colors;
    const std::uint64_t frozenVersion = mesh->version();
    h.seconds(1.0f);
    EXPECT_EQ(cm->colors, frozen);
    // An unchanged version is stricter than unchanged colours: it rules out writing the same
    // values again.
    EXPECT_EQ(mesh->version(), frozenVersion);
    // The loop was waiting, not ended: with time running again it carries on by itself, and 0.2 s
    // covers at least two steps.
    eng::time::setTimeScale(1.0f);
    h.seconds(0.2f);
    EXPECT_NE(cm->colors, frozen);
}

TEST(ColorMesh, DisabledAtAStepItStaysFrozenForGoodButItsFadeClockRunsWhenEnabled) {
    testing_support::Harness h;
    auto* cm = slab("Lava")->AddComponent<ColorMesh>();
    h.frame();
    cm->setEnabled(false);
    // Longer than one 0.07 s step, so the loop wakes up while the component is disabled and ends
    // there. A shorter pause could fall between two steps and go unnoticed.
    h.seconds(0.2f);
    EXPECT_FALSE(cm->looping());
    const auto frozen = cm->colors;
    // Enabling does not restart the loop, so the colours stay. The fade timer advances apart from
    // the loop and reaches about 1 s of the 5.
    cm->setEnabled(true);
    cm->SetFade(eng::Color(0.0f, 0.0f, 0.0f, 1.0f), 5.0f);
    h.seconds(1.0f);
    EXPECT_EQ(cm->colors, frozen);
    EXPECT_NEAR(cm->fadeTimer, 1.0f, 0.05f);
    cm->setEnabled(false);
    h.seconds(1.0f);
    EXPECT_NEAR(cm->fadeTimer, 1.0f, 0.05f); // not while disabled
}

TEST(ColorMesh, AnObjectDeactivatedAndActiveAgainBoilsOn) {
    testing_support::Harness h;
    eng::GameObject* go = slab("Lava");
    auto* cm = go->AddComponent<Color32Mesh>();
    h.frame();
    go->SetActive(false);
    h.seconds(0.2f);
    EXPECT_FALSE(cm->looping());
    const auto paused = cm->colors;
    // Unlike enabling the component, activating the object starts the loop again, and at once:
    // looping() is true before the next frame.
    go->SetActive(true);
    EXPECT_TRUE(cm->looping());
    h.seconds(0.2f);
    EXPECT_NE(cm->colors, paused);
}

// A fade of 2 s started at time 0 (here: at setup) from black, or from alpha 0, over a white palette.
struct FadeRow {
    const char* name;
    bool alpha;
    bool bytes;
};

TEST(ColorMesh, FadesArriveAtTheNormalColoursAfterTheirDuration) {
    const FadeRow rows[] = {{"colour float", false, false},
                            {"alpha float", true, false},
                            {"colour byte", false, true},
                            {"alpha byte", true, true}};
    for (const FadeRow& r : rows) {
        SCOPED_TRACE(r.name);
        testing_support::Harness h;
        eng::GameObject* go = slab("Lava", 2);
        // One of the two is set, by r.bytes; the conditionals below evaluate the matching branch
        // alone, so the null one is not used.
        AnimatedColorMesh<eng::Color>* cf = nullptr;
        AnimatedColorMesh<eng::Color32>* cb = nullptr;
        if (r.bytes) {
            cb = go->AddComponent<Color32Mesh>();
            // A white palette makes the watched channel equal to the fade's progress, wherever the
            // noise falls. The type of SetFade's first argument picks the kind of fade: a float
            // for alpha alone, a colour for the colour.
            cb->colorPallet = {{255, 255, 255, 255}};
            r.alpha ? cb->SetFade(0.0f, 2.0f) : cb->SetFade(eng::Color32(0, 0, 0, 255), 2.0f);
        } else {
            cf = go->AddComponent<ColorMesh>();
            cf->colorPallet = {{1, 1, 1, 1}};
            r.alpha ? cf->SetFade(0.0f, 2.0f) : cf->SetFade(eng::Color(0, 0, 0, 1), 2.0f);
        }
        auto value = [&] {
            const eng::Color c = r.bytes ? render::toColor(static_cast<Color32Mesh*>(cb)->colors[0])
                                         : static_cast<ColorMesh*>(cf)->colors[0];
            return r.alpha ? c.a : c.r;
        };
        auto other = [&] { // the channel the fade keeps
            const eng::Color c = r.bytes ? render::toColor(static_cast<Color32Mesh*>(cb)->colors[0])
                                         : static_cast<ColorMesh*>(cf)->colors[0];
            return r.alpha ? c.r : c.a;
        };
        h.frame();
        EXPECT_NEAR(value(), 0.0f, 0.03f);
        EXPECT_NEAR(other(), 1.0f, 1e-6f);
        h.seconds(1.0f);
        // Half of the 2 s is gone, so the value is near 0.5. The margin allows for colours up to a
        // step old: 0.083 s of 2 s is 0.04.
        EXPECT_NEAR(value(), 0.5f, 0.06f);
        // Runs 0.1 s past the end, longer than a step, so a rewrite has happened after the fade
        // finished.
        h.seconds(1.1f);
        EXPECT_NEAR(value(), 1.0f, 1e-6f);
        const float duration = r.bytes ? cb->fadeDuration : cf->fadeDuration;
        const float timer = r.bytes ? cb->fadeTimer : cf->fadeTimer;
        // A finished fade leaves the duration at -1 and the timer back at 0.
        EXPECT_EQ(duration, -1.0f);
        EXPECT_EQ(timer, 0.0f);
    }
}

TEST(ColorMesh, FadeProgressAndTheFadeSetters) {
    testing_support::Harness h;
    // No frame runs here and the object has no mesh; the test works on the fade state directly.
    ColorMesh& cm = *eng::GameObject::Create("Fade")->AddComponent<ColorMesh>();
    cm.SetFade(eng::Color(0.1f, 0.2f, 0.3f, 0.4f), 4.0f);
    EXPECT_FALSE(cm.fadeAlphaOnly);
    EXPECT_EQ(cm.fadeColor, eng::Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(cm.fadeTimer, 0.0f);
    cm.fadeTimer = 1.0f;
    EXPECT_FLOAT_EQ(cm.FadeProgress(), 0.25f);
    // 9 s of 4 would be 2.25; progress is held at 1. The next SetFade puts the timer back to 0.
    cm.fadeTimer = 9.0f;
    EXPECT_FLOAT_EQ(cm.FadeProgress(), 1.0f);
    cm.SetFade(0.3f, 2.0f);
    EXPECT_TRUE(cm.fadeAlphaOnly);
    EXPECT_FLOAT_EQ(cm.fadeAlpha, 0.3f);
    EXPECT_FLOAT_EQ(cm.FadeProgress(), 0.0f);
    cm.SetFade(0.3f, 0.0f); // no length: over at once, no division by zero
    EXPECT_FLOAT_EQ(cm.FadeProgress(), 1.0f);
}

TEST(ColorMesh, WithoutAMeshFilterItSaysSoAndDoesNothing) {
    testing_support::Harness h;
    // Without a filter the loop does not run, so ten frames, about 0.17 s and two steps, leave the
    // colours empty.
    auto* cm = eng::GameObject::Create("Bare")->AddComponent<ColorMesh>();
    h.frames(10);
    EXPECT_TRUE(h.logged("ColorMesh - no mesh filter on Bare"));
    EXPECT_TRUE(cm->colors.empty());
    EXPECT_FALSE(cm->looping());
    cm->UpdateMeshColors(); // safe
    EXPECT_TRUE(cm->colors.empty());
}

TEST(ColorGradient, DefaultsBlackOverBlue) {
    ColorGradient g;
    EXPECT_EQ(g.topColor, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(g.bottomColor, glm::vec4(0, 0, 1, 1));
}

} // namespace
