/*
 * Builds a development scene for each debug panel and registers them by name. Some scenes are just
 * components on a bare object; the platform and lives scenes add a canvas whose buttons call
 * methods on a panel or helper. The platform scene borrows lava that is already loaded or makes
 * its own, gives each piece a helper, and lets its buttons drive the first one. Registration walks
 * a table and passes over names already taken, so it can be repeated.
 */
#include "scenes/DevPanelScenes.hpp"

#include <utility>

#include "diagnostics/FBook/FBAPIConsole.hpp"
#include "diagnostics/FBook/FBScoreDebug.hpp"
#include "diagnostics/LanguageSetter.hpp"
#include "diagnostics/QXPhysicsDebug.hpp"
#include "diagnostics/ZMCheats.hpp"
#include "diagnostics/ZMGameStateDebug.hpp"
#include "diagnostics/ZMLifeManagerTest.hpp"
#include "diagnostics/ZMMaskDebug.hpp"
#include "diagnostics/ZMPlatformPieceHelper.hpp"
#include "diagnostics/ZMTutorialDebug.hpp"
#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "eng/ui.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "render/QXLiquid.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/UIParts.hpp"

using namespace eng;

namespace devpanel_scenes {
namespace {

using scene_parts::make;

// A canvas over the screen that takes touches, above the game's screens.
GameObject* devCanvas(const char* name) {
    auto* go = GameObject::Create(name);
    ui::RectTransform::of(*go)->setSizeDelta({1080, 1920});
    go->AddComponent<ui::Canvas>()->sortingOrder = 60;
    go->AddComponent<ui::GraphicRaycaster>();
    return go;
}

// Face and caption are separate parts given the same size and colour, so a change to one must be
// made to the other. The callback is moved into the button.
ui::Button* devButton(Transform& parent, const char* name, glm::vec2 at, const char* text,
                      std::function<void()> onClick) {
    ui::Button* b = ui_parts::faceButton(parent, name, {420, 110}, at, ui_parts::kYellow, std::move(onClick));
    ui_parts::addCaption(b->gameObject(), {420, 110}, ui_parts::kYellow, ui_parts::Caption::Fixed(text, 40));
    return b;
}

ui::Text* field(Transform& parent, const char* name, glm::vec2 at) {
    ui::Text* t = ui_parts::label(parent, name, {900, 70}, at, 48);
    // The dash shows until a panel writes a value into the field.
    t->text = "-";
    return t;
}

// A box that only marks where a collider stands, tagged for the physics hider.
void colliderMarker(Transform* parent, glm::vec3 at, glm::vec3 size) {
    // One material serves all the markers; it is made at the first marker and kept.
    static auto markerColour = game_meshes::Lit({0.2f, 1.0f, 0.3f, 1.0f});
    auto* go = make(kColliderMarker, parent, at);
    go->tag = "Physics";
    scene_parts::drawn(go, game_meshes::Box(size), markerColour);
    // The collider has the size of the drawn box, so what the developer sees is exactly what
    // collides.
    go->AddComponent<BoxCollider>(BoxColliderDef{.size = size});
}

} // namespace

void BuildMaskDebug(Scene&) {
    auto* go = GameObject::Create("MaskDebug");
    go->AddComponent<ZMCheats>();
    go->AddComponent<ZMMaskDebug>();
    go->AddComponent<LanguageSetter>();
}

void BuildTutorialDebug(Scene&) {
    auto* go = GameObject::Create("TutorialDebug");
    go->AddComponent<ZMGameStateDebug>()->gameState = ZMGameState::Game;
    go->AddComponent<ZMTutorialDebug>();
}

// A platform as the game builds it, without its live spin input (over the game it splashes the game's
// lava, alone it brings its own); each piece carries the trigger, and three buttons work the first one.
void BuildPlatformPieces(Scene&) {
    auto* root = make(kPiecePlatform, nullptr, {0.0f, 0.0f, 0.0f});
    // The search comes first so that only one lava is in use. Lava that is found stays where it
    // is, outside this root; lava made here hangs under the root and goes with it.
    QXLiquid* lava = FindObjectOfType<QXLiquid>();
    if (!lava) lava = game_scene::BuildGround(&root->transform());
    QXPlatform* platform = game_scene::BuildPlatform(&root->transform(), lava, false);
    ZMPlatformPieceHelper* front = nullptr;
    for (const auto& piece : platform->platformPieces)
        if (QXPlatformPiece* p = piece.get()) {
            // Empty slots in the platform's list are skipped, so the first helper belongs to the
            // first piece that exists. With no pieces at all it stays null.
            auto* helper = p->gameObject().AddComponent<ZMPlatformPieceHelper>();
            if (!front) front = helper;
        }
    // The platform's rim colliders, drawn only while a developer wants to see them.
    colliderMarker(&root->transform(), {0.0f, -0.6f, 0.0f}, {4.0f, 0.2f, 4.0f});
    // This wall runs from y -0.5 to 1.5, starting level with the top of the flat marker, which is
    // 0.1 above -0.6.
    colliderMarker(&root->transform(), {2.5f, 0.5f, 0.0f}, {0.2f, 2.0f, 4.0f});
    // Comes after the markers, so they are already tagged and in place when the component is
    // added.
    root->AddComponent<QXPhysicsDebug>();

    auto* canvas = devCanvas("PieceHelperCanvas");
    Ref<ZMPlatformPieceHelper> helper(front);
    // Turns a helper method into a button callback. The inner lambda copies the reference and the
    // method pointer because this local is gone by the time a button is pressed. The reference is
    // looked up at each press, and a null makes the press do nothing.
    const auto on = [helper](void (ZMPlatformPieceHelper::*op)()) {
        return [helper, op] {
            if (ZMPlatformPieceHelper* h = helper.get()) (h->*op)();
        };
    };
    // Buttons are 420 wide, so centres at -300 and 300 leave a gap of 180 between them and keep 30
    // units to each edge of the 1080 canvas.
    devButton(canvas->transform(), "FallButton", {-300, -800}, "FALL", on(&ZMPlatformPieceHelper::Fall));
    devButton(canvas->transform(), "RiseButton", {300, -800}, "RISE", on(&ZMPlatformPieceHelper::Rise));
    devButton(canvas->transform(), "FallAndRiseButton", {0, -650}, "FALL + RISE",
              on(&ZMPlatformPieceHelper::FallAndRise));
}

void BuildLives(Scene&) {
    auto* canvas = devCanvas(kLivesCanvas);
    Transform& t = canvas->transform();
    auto* panel = canvas->AddComponent<ZMLifeManagerTest>();
    // Made before the fields because later siblings are drawn over earlier ones. It is 1100 tall
    // around y 100 and so spans -450 to 650, which holds the rows from 550 down to the buttons at
    // -150.
    ui_parts::image(t, "Backdrop", {1000, 1100}, {0, 100}, ui_parts::kCard);
    panel->lifeCountField = Ref<ui::Text>(field(t, "LifeCount", {0, 550}));
    panel->newLifeTimeRemainingField = Ref<ui::Text>(field(t, "NewLifeTimeRemaining", {0, 450}));
    panel->lastUseField = Ref<ui::Text>(field(t, "LastUse", {0, 350}));
    panel->allRestoredLabel = Ref<ui::Text>(field(t, "AllRestored", {0, 250}));
    ui_parts::image(t, "ProgressBack", {800, 40}, {0, 150}, ui_parts::kButton);
    // Lies exactly over the bar behind it. As a horizontally filled image it can be shown in part,
    // and the uncovered rest lets the back bar through.
    ui::Image* meter = ui_parts::image(t, "ProgressMeter", {800, 40}, {0, 150}, ui_parts::kYellow);
    meter->type = ui::ImageType::Filled;
    meter->fillMethod = ui::FillMethod::Horizontal;
    panel->progressMeter = Ref<ui::Image>(meter);
    panel->debugField = Ref<ui::Text>(field(t, "Debug", {0, 50}));
    devButton(t, "UseLifeButton", {-230, -150}, "USE LIFE",
              ui_parts::call(*panel, &ZMLifeManagerTest::ConsumeLife));
    devButton(t, "RestoreLivesButton", {230, -150}, "RESTORE",
              ui_parts::call(*panel, &ZMLifeManagerTest::RestoreLives));
}

void BuildQueryConsole(Scene&) {
    GameObject::Create("FBAPIConsole")->AddComponent<BRV::FBook::FBAPIConsole>();
}

void BuildScoreEntry(Scene&) { GameObject::Create("FBScoreDebug")->AddComponent<BRV::FBook::FBScoreDebug>(); }

void RegisterDevelopmentScenes() {
    // A new scene needs only a line here, with a name of its own, as a name already registered is
    // skipped.
    const std::pair<const char*, void (*)(Scene&)> scenes[] = {
        {kMaskDebug, BuildMaskDebug},           {kTutorialDebug, BuildTutorialDebug},
        {kPlatformPieces, BuildPlatformPieces}, {kLives, BuildLives},
        {kQueryConsole, BuildQueryConsole},     {kScoreEntry, BuildScoreEntry}};
    for (const auto& [name, build] : scenes)
        if (!scene::isRegistered(name)) scene::registerScene(name, build);
}

} // namespace devpanel_scenes
