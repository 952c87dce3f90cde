// The game's script commands: press a named element, write the scene dump, write the state lines.
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "AppScript.hpp"
#include "diagnostics/BRVHierachyState.hpp"
#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"
#include "eng/ui.hpp"
#include "framework/BRVTime.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "game/core/PlatformWheelMomentum.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMTutorialManager.hpp"

namespace app_script {
namespace {

// The centre of a UI element's rectangle on the screen (pixels, origin bottom left).
glm::vec2 uiCentre(eng::ui::RectTransform& rt, eng::ui::Canvas& canvas) {
    eng::ui::Canvas* root = canvas.rootCanvas();
    // The layout is brought up to date first, so the corners match changes made since it was last
    // computed.
    root->updateLayout();
    const auto corners = rt.GetWorldCorners();
    const eng::render::Camera* cam = root->eventCamera();
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre: (100, 200) and
    // (300, 260) give (200, 230).
    const glm::vec2 a = eng::ui::worldToScreenPoint(cam, corners[0]);
    const glm::vec2 b = eng::ui::worldToScreenPoint(cam, corners[2]);
    return (a + b) * 0.5f;
}

// The centre of a scene object on the screen: its renderer's bounds, else its position, through the
// main camera. False when there is no main camera or the object is behind it.
bool sceneCentre(eng::GameObject& go, glm::vec2& out) {
    eng::GameObject* camGo = eng::FindWithTag("MainCamera");
    eng::render::Camera* cam = camGo ? camGo->GetComponent<eng::render::Camera>() : nullptr;
    if (!cam) return false;
    glm::vec3 world = go.transform().position();
    // An object's position can lie at its edge or outside its shape; the middle of what is drawn
    // is the better point to touch.
    if (auto* r = go.GetComponent<eng::render::Renderer>()) world = r->bounds().center;
    const glm::vec3 p = cam->WorldToScreenPoint(world);
    if (p.z <= 0.0f) return false;
    out = {p.x, p.y};
    return true;
}

std::string writeFile(const std::string& file, const std::string& text) {
    const std::string path = BRVHierachyState::PathOf(file);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + path;
    out << text;
    // Closing writes out what is still buffered, so an error such as a full disk may show only
    // now. The stream is therefore tested after the close.
    out.close();
    return out ? "" : "cannot write " + path;
}

std::string shownScreens() {
    std::string names;
    for (eng::Component* c : eng::allComponents()) {
        auto* s = dynamic_cast<BRVScreen*>(c);
        // Screens that are hidden or already being destroyed are left out, though they are still
        // among the components.
        if (!s || s->isDestroying() || !s->IsVisible()) continue;
        names += (names.empty() ? "" : ",") + s->typeName();
    }
    return names.empty() ? "none" : names;
}

} // namespace

std::string Press(const std::string& name) {
    eng::GameObject* go = eng::FindGameObject(name);
    // An object that exists but is inactive is reported just like a missing one, so a script that
    // presses too early fails here instead of touching an empty spot.
    if (!go || !go->activeInHierarchy())
        return "press " + name + ": no active UI element or scene object is named '" + name + "'";
    glm::vec2 centre{0.0f};
    auto* rt = go->GetComponent<eng::ui::RectTransform>();
    // An element that belongs to no canvas is treated as a scene object and located through the
    // main camera.
    eng::ui::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (canvas)
        centre = uiCentre(*rt, *canvas);
    else if (!sceneCentre(*go, centre))
        return "press " + name + ": '" + name + "' is not on the screen (no main camera sees it)";
    // The trace shows the point rounded to whole pixels, while the touch gets the exact one.
    eng::trace::record("script", fmt::format("press {} {:.0f} {:.0f}", name, centre.x, centre.y));
    // Down and up fed together: the input shows the press on one frame and the release on the next.
    eng::input::touchDown(0, centre);
    eng::input::touchUp(0, centre);
    // Success means that the touch was fed to the input; whether anything reacts to it is not
    // known yet. A state or dump on the very next script line runs in the same frame, before the
    // game has seen the press, so put a wait between them.
    return "";
}

std::string Dump(const std::string& file) {
    // The runner expects a reason as text and catches nothing itself, so an exception is turned
    // into one here.
    try {
        BRVHierachyState::WriteAllComponentsToFile(file);
    } catch (const std::exception& e) {
        return std::string("dump ") + file + ": " + e.what();
    }
    // Recorded only once the file is written, so a failed dump leaves no such line in the trace.
    eng::trace::record("script", "dump " + file);
    return "";
}

std::string StateLines() {
    std::string s;
    // Every name below is written on each call and in the same order, with "none" or 0 where there
    // is nothing to show, so two state files can be compared line by line.
    auto line = [&s](const std::string& name, const std::string& value) { s += name + " = " + value + "\n"; };
    line("game_state", toString(ZMGameStateManager::GameState()));
    line("time_scale", fmt::format("{}", eng::time::timeScale()));
    line("paused", BRVTime::IsPaused ? "true" : "false");
    // Before the game manager exists this is null, and each value taken from the platform falls
    // back to "none". That lets a script ask for the state at any point, such as during loading.
    QXPlatform* platform = QXGameManager::Exists() ? QXGameManager::Platform() : nullptr;
    line("platform_angle", platform ? fmt::format("{:.2f}", platform->PlatformAngle()) : "none");
    QXPlatformPiece* front = platform ? platform->CurrentPlatformPiece() : nullptr;
    line("front_piece", front ? toString(front->type) : "none");
    std::string raised;
    // The references are tested one by one, as a piece in the list may be gone. The names come out
    // in list order, like "A,B" for two raised pieces.
    if (platform)
        for (const auto& ref : platform->platformPieces)
            if (QXPlatformPiece* p = ref.get(); p && p->IsRaised())
                raised += (raised.empty() ? "" : ",") + std::string(toString(p->type));
    line("raised_pieces", raised.empty() ? "none" : raised);
    PlatformWheelMomentum* wheel = platform ? platform->platformWheelMomentum() : nullptr;
    line("spin_power", wheel ? fmt::format("{:.3f}", wheel->spinPower) : "none");
    QXBounceShape* ball = QXGameManager::Exists() ? QXGameManager::Ball() : nullptr;
    QXShape* shape = ball ? ball->CurrentShape() : nullptr;
    // A ball may be there without a current shape, so the type can be "none" while the height
    // below is a number.
    line("ball_type", shape ? toString(shape->type) : "none");
    line("ball_height", ball ? fmt::format("{:.3f}", ball->transform().position().y) : "none");
    QXGameManager* gm = QXGameManager::Exists() ? QXGameManager::Instance() : nullptr;
    // Without a manager or its score manager this is 0, the same as a game in which nothing has
    // been scored; game_state helps to tell them apart.
    line("score", std::to_string(gm && gm->scoreManager ? gm->scoreManager->Score() : 0));
    line("multiplier", std::to_string(QXGameManager::ScoreMultiplier()));
    line("game_speed", fmt::format("{:.3f}", QXGameManager::GameSpeed()));
    // The stage is written as the number of its enum value, so reordering that enum changes what
    // scripts read here.
    line("tutorial_stage", std::to_string(static_cast<int>(ZMTutorialManager::TutorialStage())));
    line("screens", shownScreens());
    return s;
}

std::string State(const std::string& file) {
    if (std::string why = writeFile(file, StateLines()); !why.empty()) return "state " + file + ": " + why;
    eng::trace::record("script", "state " + file);
    return "";
}

} // namespace app_script
