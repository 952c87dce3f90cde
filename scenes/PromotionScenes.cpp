#include "scenes/PromotionScenes.hpp"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/ui.hpp"
#include "game/screens/ZMBannerAdvert.hpp"
#include "game/screens/ZMCrossPromoButton.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/IslandScenery.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/UIParts.hpp"

using namespace eng;
using namespace eng::render;

namespace promotion_scenes {
namespace {

constexpr int kHDScale = 2;

using Painter = std::function<Color(float u, float v)>; // u across 0..1, v up 0..1

float smooth(float edge, float d) { return std::clamp((edge - d) * 60.0f + 0.5f, 0.0f, 1.0f); }

Color mix(const Color& a, const Color& b, float t) { return a * (1.0f - t) + b * t; }

// The word game: a row of five letter tiles, green, yellow and grey, on a deep teal ground.
Color paintTandle(float u, float v) {
    Color c = mix(Color(0.05f, 0.32f, 0.36f, 1.0f), Color(0.1f, 0.5f, 0.52f, 1.0f), v);
    const Color tiles[] = {{0.42f, 0.68f, 0.39f, 1.0f},
                           {0.79f, 0.71f, 0.35f, 1.0f},
                           {0.47f, 0.49f, 0.5f, 1.0f},
                           {0.42f, 0.68f, 0.39f, 1.0f},
                           {0.42f, 0.68f, 0.39f, 1.0f}};
    const float aspect = static_cast<float>(kBannerWidth) / kBannerHeight;
    for (int i = 0; i < 5; ++i) {
        const float cx = 0.3f + 0.1f * static_cast<float>(i);
        const float dx = std::abs(u - cx) * aspect, dy = std::abs(v - 0.5f);
        const float d = std::max(dx, dy);
        if (d < 0.36f) c = mix(c, tiles[i], smooth(0.34f, d));
        // A white bar in each tile: its letter, seen from afar.
        if (dx < 0.05f && dy < 0.2f) c = mix(c, Color(1.0f), 0.9f);
    }
    return c;
}

// The game's own shop: a bag with its handle on a warm stripe ground.
Color paintStore(float u, float v) {
    const bool stripe = static_cast<int>(std::floor((u * 10.0f + v * 2.0f))) % 2 == 0;
    Color c = stripe ? Color(0.98f, 0.55f, 0.2f, 1.0f) : Color(0.95f, 0.45f, 0.18f, 1.0f);
    const float aspect = static_cast<float>(kBannerWidth) / kBannerHeight;
    const float x = (u - 0.5f) * aspect, y = v - 0.42f;
    const float bag = std::max(std::abs(x) - 0.28f, std::abs(y) - 0.3f);
    if (bag < 0.02f) c = mix(c, Color(0.28f, 0.1f, 0.37f, 1.0f), smooth(0.0f, bag));
    const float handle = std::abs(std::hypot(x, (y - 0.3f) * 1.2f) - 0.16f);
    if (y > 0.3f && handle < 0.05f) c = mix(c, Color(0.28f, 0.1f, 0.37f, 1.0f), smooth(0.035f, handle));
    return c;
}

std::shared_ptr<Sprite> draw(const std::string& name, const Painter& paint, int width, int height) {
    auto tex = std::make_shared<Texture>(width, height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            tex->SetPixel(px, py,
                          paint((static_cast<float>(px) + 0.5f) / static_cast<float>(width),
                                (static_cast<float>(py) + 0.5f) / static_cast<float>(height)));
    tex->Apply();
    tex->name = name;
    return Sprite::Create(tex);
}

void registerPicture(const std::string& path, Painter paint) {
    resources::registerFactory<Sprite>(
        path, [path, paint] { return draw(path, paint, kBannerWidth, kBannerHeight); });
    resources::registerFactory<Sprite>(path + "-hd", [path, paint] {
        return draw(path + "-hd", paint, kBannerWidth * kHDScale, kBannerHeight * kHDScale);
    });
}

// The promotion button: a tile with the other game's mark, its touch box on the default layer.
ZMCrossPromoButton* buildCrossPromo(Transform* parent, glm::vec3 at) {
    auto* go = scene_parts::make("CrossPromoButton", parent, at);
    go->SetActive(false);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = {1.4f, 1.4f, 0.6f};
    auto* icon = scene_parts::make("Icon", &go->transform());
    scene_parts::drawn(icon, game_meshes::Box({1.2f, 1.2f, 0.3f}),
                       game_meshes::Lit({0.36f, 0.2f, 0.62f, 1.0f}));
    // The quill: a slim white stroke across the tile.
    auto* quill = scene_parts::make("Quill", &icon->transform(), {0.0f, 0.0f, 0.2f});
    quill->transform().setLocalEulerAngles({0.0f, 0.0f, 35.0f});
    scene_parts::drawn(quill, game_meshes::Box({0.16f, 0.9f, 0.1f}),
                       game_meshes::Lit({0.96f, 0.96f, 0.9f, 1.0f}));
    auto* button = go->AddComponent<ZMCrossPromoButton>();
    button->m_IconTransform = Ref<Transform>(&icon->transform());
    go->SetActive(true);
    return button;
}

} // namespace

void RegisterPictures() {
    registerPicture("Adverts/tandle", paintTandle);
    registerPicture("Adverts/store", paintStore);
}

ZMBannerAdvert* AddPauseBanner(Transform& panel, glm::vec2 at) {
    RegisterPictures();
    GameObject* go = ui_parts::child(panel, kBannerName, {kBannerWidth, kBannerHeight}, at);
    go->SetActive(false);
    auto* img = go->AddComponent<ui::Image>();
    img->color = Color(1.0f);
    img->raycastTarget = true;
    // Until its picture loads the banner shows its own plain face.
    img->sprite = Sprite::Create(std::make_shared<Texture>(4, 4, Color32{51, 31, 71, 255}));
    auto* banner = go->AddComponent<ZMBannerAdvert>();
    go->AddComponent<ui::Button>()->onClick.add(ui_parts::call(*banner, &ZMBannerAdvert::OnClick));
    go->SetActive(true);
    return banner;
}

void BuildCrossPromoTest(Scene&) {
    // Over the menu the button stands beside the island's own lever, to the left of it as the menu
    // camera sees it, facing that camera.
    const GameObject* menuLever = FindWithTag("TurboSwitch");
    const Camera* menuCamera = Camera::main();
    if (menuLever && menuCamera) {
        const Transform& cam = menuCamera->transform();
        const glm::vec3 at = menuLever->transform().position() - cam.right() * 2.4f + cam.up() * 0.6f;
        auto* root = scene_parts::make("CrossPromoTest", nullptr, at);
        root->transform().setRotation(cam.rotation() *
                                      eulerToQuat({0.0f, 180.0f, 0.0f})); // its face to the camera
        buildCrossPromo(&root->transform(), glm::vec3(0.0f));
        return;
    }
    // Alone it brings its own lever, turned as the menu's island spin turns at rest, and its own camera.
    auto* root = scene_parts::make("CrossPromoTest", nullptr, {0.0f, 0.0f, 800.0f}); // away from the game
    auto* spin = scene_parts::make("CamSpin", &root->transform());
    spin->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    island_scenery::BuildTurboSwitch(&root->transform(), &spin->transform());
    using island_scenery::kLeverX, island_scenery::kLeverY, island_scenery::kLeverZ;
    buildCrossPromo(&root->transform(), {kLeverX + 2.6f, kLeverY + 0.6f, kLeverZ});
    auto* camGo =
        scene_parts::make("CrossPromoCamera", &root->transform(), {kLeverX + 1.3f, kLeverY + 1.0f, 14.0f});
    camGo->tag = "MainCamera";
    camGo->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto* cam = camGo->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.12f, 0.1f, 0.16f, 1.0f};
    auto* lightGo = scene_parts::make("CrossPromoLight", &root->transform(), {0.0f, 6.0f, 16.0f});
    lightGo->transform().setLocalEulerAngles({30.0f, 180.0f, 0.0f});
    lightGo->AddComponent<Light>()->type = LightType::Directional;
}

void RegisterDevelopmentScenes() {
    if (!scene::isRegistered(kCrossPromoTest)) scene::registerScene(kCrossPromoTest, BuildCrossPromoTest);
}

} // namespace promotion_scenes
