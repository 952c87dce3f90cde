// The game's own shaders on the null device: registered once with their named properties and
// defaults, the properties a material sets recorded with every draw, and bad registrations refused.
#include "render/GameShaders.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "support/harness.hpp"

namespace {

namespace render = eng::render;

// Gives the first draw of the last frame made with this shader, or null if there was none. The
// pointer leads into the frame's own list, so look the draw up again after another frame, as the
// _Alpha check does.
const render::DrawRecord* drawWith(const std::string& shader) {
    for (const auto& d : render::lastFrameDraws())
        if (d.shader == shader) return &d;
    return nullptr;
}

TEST(GameShaders, EachIsRegisteredOnceWithItsProperties) {
    testing_support::Harness h;
    struct Row {
        const render::Shader* shader;
        const char* name;
        const char* property;
        float defaultX;
    };
    for (const Row row : {Row{game_shaders::RimLight(), game_shaders::kRimLight, "_RimPower", 3.0f},
                          Row{game_shaders::HeatShimmer(), game_shaders::kHeatShimmer, "_Alpha", 1.0f},
                          Row{game_shaders::HeatShimmer(), game_shaders::kHeatShimmer, "_Force", 0.0f},
                          Row{game_shaders::Marble(), game_shaders::kMarble, "_TimeValue", 0.0f}}) {
        ASSERT_NE(row.shader, nullptr);
        EXPECT_EQ(row.shader->name, row.name);
        EXPECT_GE(row.shader->program, 5);
        EXPECT_EQ(render::findShader(row.name), row.shader);
        // A fresh material has set nothing, so GetFloat has to fall back on the default declared
        // by the shader.
        render::Material m(row.shader);
        EXPECT_TRUE(m.HasProperty(row.property));
        EXPECT_EQ(m.GetFloat(row.property), row.defaultX); // the default until the material sets one
    }
    // A repeated Register leaves the same shader pointer and writes no log line, unlike a direct
    // registerShader call with a taken name.
    game_shaders::Register(); // again: nothing changes
    EXPECT_EQ(render::findShader(game_shaders::kRimLight), game_shaders::RimLight());
    EXPECT_FALSE(h.logged("is already there"));
    EXPECT_TRUE(render::Material(game_shaders::BumpedSurface()).HasProperty("_BumpMap"));
    // Properties belong to the shader that declares them: _Force is found on the heat shader and
    // not on this one.
    EXPECT_FALSE(render::Material(game_shaders::RimLight()).HasProperty("_Force"));
}

TEST(GameShaders, TheNullDeviceRecordsTheNamedPropertiesOfEveryDraw) {
    testing_support::Harness h;
    eng::GameObject* cam = eng::GameObject::Create("Camera");
    cam->transform().setPosition({0.0f, 0.0f, -5.0f});
    cam->AddComponent<render::Camera>();
    eng::GameObject* go = eng::GameObject::Create("Heat");
    go->AddComponent<render::MeshFilter>()->setSharedMesh(render::makeQuadMesh());
    auto mat = std::make_shared<render::Material>(game_shaders::HeatShimmer());
    mat->name = "HeatShimmer";
    go->AddComponent<render::MeshRenderer>()->setSharedMaterial(mat);
    // Three properties are set and _Alpha is left out, so the record must show both what the
    // material sets and what comes from the shader's default.
    mat->SetFloat("_Force", 0.5f);
    mat->SetFloat("_TimeValue", 2.25f);
    mat->setMainColor({1.0f, 0.5f, 0.0f, 1.0f});
    h.frame();
    const render::DrawRecord* d = drawWith(game_shaders::kHeatShimmer);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->material, "HeatShimmer");
    struct Row {
        const char* name;
        glm::vec4 want;
    };
    // The record keeps a property as four components. A float fills x and leaves the rest 0, so
    // 2.25 reads (2.25, 0, 0, 0), while a colour uses all four.
    for (const Row row : {Row{"_Force", {0.5f, 0, 0, 0}}, Row{"_Alpha", {1.0f, 0, 0, 0}},
                          Row{"_TimeValue", {2.25f, 0, 0, 0}}, Row{"_Color", {1.0f, 0.5f, 0.0f, 1.0f}}}) {
        ASSERT_NE(d->property(row.name), nullptr) << row.name;
        EXPECT_EQ(*d->property(row.name), row.want) << row.name;
    }
    // A property that this shader does not declare is absent from the record, not present as zero.
    EXPECT_EQ(d->property("_RimPower"), nullptr);
    // Changed between frames, so the new value appears in the next frame's record.
    mat->SetFloat("_Alpha", 0.25f);
    h.frame();
    EXPECT_EQ(drawWith(game_shaders::kHeatShimmer)->property("_Alpha")->x, 0.25f);
}

TEST(GameShaders, ABadOrRepeatedRegistrationIsRefusedWithALogLine) {
    testing_support::Harness h;
    // It has a name but no sources, which is enough to be refused: the call returns null and the
    // name stays unknown.
    render::Shader empty;
    empty.name = "ZUMI/Empty";
    EXPECT_EQ(render::registerShader(empty), nullptr);
    EXPECT_TRUE(h.logged("a shader needs a name and both sources; 'ZUMI/Empty' was not added"));
    EXPECT_FALSE(render::hasShader("ZUMI/Empty"));
    render::Shader again = *game_shaders::RimLight();
    // Emptying the copy's properties makes a replacement visible. If the second registration won,
    // the list checked at the end would be empty; instead the call returns the first shader,
    // unchanged.
    again.properties.clear();
    EXPECT_EQ(render::registerShader(again), game_shaders::RimLight());
    EXPECT_TRUE(h.logged("the shader 'ZUMI/RimLight' is already there; keeping the first"));
    EXPECT_FALSE(game_shaders::RimLight()->properties.empty());
}

TEST(GameShaders, EveryVertexStageOpensWithTheEnginesStandardInputs) {
    testing_support::Harness h;
    const std::string inputs(render::standardVertexInputs());
    EXPECT_NE(inputs.find("layout(location = 4) in vec2 a_uv;"), std::string::npos);
    EXPECT_NE(inputs.find("out vec2 v_uv;"), std::string::npos);
    for (const render::Shader* s :
         {game_shaders::RimLight(), game_shaders::BumpedSurface(), game_shaders::HeatShimmer(),
          game_shaders::TangentColor(), game_shaders::Marble()}) {
        ASSERT_NE(s, nullptr);
        // rfind with position 0 can match at the very start alone, so a result of 0 means the
        // source begins with the standard inputs, and inputs found further down do not count.
        EXPECT_EQ(s->vertexSource.rfind(inputs, 0), 0u) << s->name;
        EXPECT_NE(s->vertexSource.find("out vec3 v_world;"), std::string::npos) << s->name;
    }
    // This shader takes its vertex colour from the tangent, the array ColorTangentMesh writes, and
    // multiplies it by the material colour.
    EXPECT_NE(game_shaders::TangentColor()->vertexSource.find("v_color = a_tangent * u_color;"),
              std::string::npos);
}

} // namespace
