/*
 * Builds two development scenes, mostly from objects that carry one diagnostic component each and
 * need little setting up. The tools scene ends with a changer that leads to the activity scene by
 * build index. That index is read while the tools scene is being built, so the activity scene has
 * to be registered by then; RegisterDevelopmentScenes adds both together.
 */
#include "scenes/DevToolsScenes.hpp"

#include "diagnostics/ActivityTracker.hpp"
#include "diagnostics/ActivityTrackerDumpLabel.hpp"
#include "diagnostics/ActivityTrackerGraph.hpp"
#include "diagnostics/ActivityTrackerTooltip.hpp"
#include "diagnostics/BRVDebugHelper.hpp"
#include "diagnostics/BRVDebugVariableViewer.hpp"
#include "diagnostics/DebugSceneChanger.hpp"
#include "diagnostics/DebugTimeScale.hpp"
#include "diagnostics/DebugVersionNumber.hpp"
#include "diagnostics/DeviceLogViewer.hpp"
#include "diagnostics/DisplayModalDebug.hpp"
#include "diagnostics/Screenshot.hpp"
#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/UIParts.hpp"

using scene_parts::make;

namespace devtools_scenes {
namespace {

// The changer to `target`, its build index looked up in the table.
void sceneChanger(const char* target) {
    auto* go = make("DebugSceneChanger");
    go->AddComponent<DebugSceneChanger>()->levelId = eng::scene::buildIndexOf(target);
}

// The rectangle and the reference resolution are both 1080 by 1920, so children are laid out in
// those units and scaled to the actual screen.
eng::Transform& canvas(const char* name, int sortingOrder) {
    auto* go = make(name);
    eng::ui::RectTransform::of(*go)->setSizeDelta({1080, 1920});
    auto* c = go->AddComponent<eng::ui::Canvas>();
    c->sortingOrder = sortingOrder;
    c->scaleMode = eng::ui::ScaleMode::ScaleWithScreenSize;
    c->referenceResolution = {1080.0f, 1920.0f};
    go->AddComponent<eng::ui::GraphicRaycaster>();
    return go->transform();
}

} // namespace

void BuildDevTools(eng::Scene&) {
    make("DeviceLogViewer")->AddComponent<BRV::Dbg::DeviceLogViewer>();
    make("DebugVariableViewer")->AddComponent<BRVDebugVariableViewer>();
    make("DebugHelper")->AddComponent<BRVDebugHelper>();
    make("Screenshot")->AddComponent<Screenshot>()->size = 1;
    make("VersionNumber")->AddComponent<DebugVersionNumber>();
    make("ModalDebug")->AddComponent<DisplayModalDebug>();
    auto* speed = make("TimeScale");
    // Switched off while the component is added, so its scale is already 1 when it first becomes
    // active.
    speed->SetActive(false);
    speed->AddComponent<DebugTimeScale>()->timeScale = 1.0f;
    speed->SetActive(true);
    // One way only: a changer on both sides would load back and forth every frame the fingers stay.
    sceneChanger(kActivity);
}

void BuildActivity(eng::Scene&) {
    auto* camGo = make("ActivityCamera", nullptr, {0.0f, 0.0f, -10.0f});
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<eng::render::Camera>();
    cam->orthographic = true;
    // The size is half the visible height, so the camera shows 32 units from top to bottom.
    cam->orthographicSize = 16.0f;
    cam->clearFlags = eng::render::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.1f, 0.1f, 0.12f, 1.0f};
    cam->depth = -10.0f; // under the game's camera when opened over the menu

    make("ActivityTracker")->AddComponent<ActivityTracker>();
    make("ActivityGraph")->AddComponent<ActivityTrackerGraph>();
    auto* tooltip =
        make("ActivityTooltip", nullptr, {0.0f, 0.0f, 0.0f})->AddComponent<ActivityTrackerTooltip>();
    // Equals the distance from the camera at z -10 to the tooltip's plane at z 0; moving the
    // camera calls for a new value.
    tooltip->depth = 10.0f;

    eng::Transform& ui = canvas("ActivityCanvas", 60);
    eng::ui::Text* dump = ui_parts::label(ui, "ActivityDump", {1000, 700}, {0, 500}, 30);
    // Anchored to the upper left, the dump keeps its first line in place as lines are added below.
    dump->alignment = eng::ui::TextAnchor::UpperLeft;
    dump->gameObject().AddComponent<ActivityTrackerDumpLabel>();

    make("VersionNumber")->AddComponent<DebugVersionNumber>();
}

void RegisterDevelopmentScenes() {
    // Each scene is checked separately, so one that is already registered does not keep the other
    // out.
    if (!eng::scene::isRegistered(kDevTools)) eng::scene::registerScene(kDevTools, BuildDevTools);
    if (!eng::scene::isRegistered(kActivity)) eng::scene::registerScene(kActivity, BuildActivity);
}

} // namespace devtools_scenes
