/*
 * Registers one development scene by name and builds its objects: a canvas at sorting order 50
 * with a counting label under it, and a separate object that carries the two screen components.
 */
#include "scenes/DiagnosticsScenes.hpp"

#include "diagnostics/CanvasDebug.hpp"
#include "diagnostics/InfoDump.hpp"
#include "diagnostics/ScreenInfoDump.hpp"
#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BVUICountingText.hpp"

namespace diagnostics_scenes {

void BuildDiagnostics(eng::Scene&) {
    auto* canvasGo = eng::GameObject::Create("DiagnosticsCanvas");
    eng::ui::RectTransform::of(*canvasGo)->setSizeDelta({1080, 1920});
    canvasGo->AddComponent<eng::ui::Canvas>()->sortingOrder = 50;
    canvasGo->AddComponent<CanvasDebug>();

    // A label driven by messages: its object dumps what the label answers to.
    auto* counterGo = eng::GameObject::Create("Counter", &canvasGo->transform());
    auto* rt = eng::ui::RectTransform::of(*counterGo);
    rt->setSizeDelta({600, 150});
    rt->setAnchoredPosition({0, 600});
    auto* text = counterGo->AddComponent<eng::ui::Text>();
    text->fontSize = 96;
    text->alignment = eng::ui::TextAnchor::MiddleCenter;
    text->color = eng::Color(1.0f);
    text->raycastTarget = false;
    auto* counter = counterGo->AddComponent<BVUICountingText>();
    // Progress is set straight to 1 after Setup, and nothing here moves it afterwards.
    counter->Setup(1000, 0);
    counter->SetProgress(1.0f);
    // Added last, when the text and the counter are already on the object.
    counterGo->AddComponent<InfoDumpHelper>();

    auto* screenGo = eng::GameObject::Create("ScreenInfo");
    screenGo->AddComponent<ScreenDebug>();
    screenGo->AddComponent<ScreenInfoDump>();
}

void RegisterDevelopmentScenes() {
    // A repeated call finds the name taken and leaves the first registration in place.
    if (!eng::scene::isRegistered(kDiagnostics)) eng::scene::registerScene(kDiagnostics, BuildDiagnostics);
}

} // namespace diagnostics_scenes
