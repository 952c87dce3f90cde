/*
 * Runs the coin-rush scene as a fixed sequence. Awake picks the shape, copies the sky, works out
 * three character positions and schedules two messages by name. TriggerOnEnter then moves the
 * character from the lower position to the middle one and enables its controller; TriggerOnExit
 * takes input away, moves it to the upper position and changes the game state. Both moves run on
 * timers whose callbacks use this object, so OnDestroy invalidates them.
 */
#include "game/world/ZMCoinRushSceneManager.hpp"

#include "eng/log.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMColor.hpp"
#include "game/world/QXBackground.hpp"
#include "game/world/ZMCoinRushCharacterController.hpp"
#include "game/world/ZMHat.hpp"

// ----- ZMCoinRushShapeManager / ZMRushShape ----------------------------------------------------

const std::string& ZMCoinRushShapeManager::GetShapeWithType(QXMatchType type) const {
    // The result refers to a member string, so it is valid as long as this component. Types
    // without a case of their own share Square.
    switch (type) {
    case QXMatchType::Yellow:
        return Triangle;
    case QXMatchType::Green:
        return Circle;
    case QXMatchType::Blue:
        return Hexagon;
    default:
        return Square;
    }
}

const std::string& ZMCoinRushShapeManager::GetShapeWithShape(const QXShape& shape) const {
    return GetShapeWithType(shape.type);
}

void ZMRushShape::Awake() {
    if (ZMHat* h = hat.get()) {
        h->LoadHat();
        h->SetVisible(true);
    }
}

// ----- ZMCoinRushSceneManager ------------------------------------------------------------------

ZMCoinRushShapeManager* ZMCoinRushSceneManager::shapeManager() {
    // Looked up on first use and kept; while the component is absent, each call searches again and
    // returns null.
    if (!_shapeManager)
        _shapeManager = eng::Ref<ZMCoinRushShapeManager>(GetComponent<ZMCoinRushShapeManager>());
    return _shapeManager.get();
}

void ZMCoinRushSceneManager::Awake() {
    ZMCoinRushCharacterController* character = characterController.get();
    // testType stands when there is no game, no ball or no current shape, which lets the scene run
    // on its own.
    QXMatchType type = testType;
    const bool withGame = QXGameManager::Exists();
    if (withGame) {
        QXBounceShape* ball = QXGameManager::Ball();
        QXShape* shape = ball ? ball->CurrentShape() : nullptr;
        if (shape) type = shape->type;
    }
    ZMCoinRushShapeManager* shapes = shapeManager();
    if (character && shapes)
        character->AddShapeTemplateAsChild(shapes->GetShapeWithType(type));
    else
        eng::log::warning("ZMCoinRushSceneManager - no character or shape manager for the rush shape");
    if (withGame) {
        QXBackground* sky = eng::FindObjectOfType<QXGameBackground>();
        if (sky)
            SetBackgroundColors(*sky);
        else
            eng::log::warning("ZMCoinRushSceneManager - the game's sky is not there to copy");
    }
    if (character) {
        // The controller stays off during the entrance, so that it does not move the character
        // while the timer places it; TriggerOnEnter turns it on at the end.
        character->setEnabled(false);
        characterTransform = eng::Ref<eng::Transform>(&character->transform());
    }
    if (eng::Transform* t = characterTransform.get()) {
        // The position set in the scene is the resting place, so it must be read before the
        // character is moved. With the default distances, a resting y of -3 gives an entry at -13
        // and an exit at 7.
        activeCharacterPosition = t->position();
        onEnterCharacterPosition = activeCharacterPosition - glm::vec3(0.0f, enterDistance, 0.0f);
        onExitCharacterPosition = activeCharacterPosition + glm::vec3(0.0f, exitDistance, 0.0f);
        t->setPosition(onEnterCharacterPosition);
    }
    // The names must match the entries in messageTable. With the default durations the entrance
    // runs from 1 to 2 s and the exit from 6.5 to 7.5 s. An entrance longer than 5.5 s would
    // overlap the exit, with two timers placing the same transform.
    Invoke("TriggerOnEnter", 1.0f);
    Invoke("TriggerOnExit", 6.5f);
}

void ZMCoinRushSceneManager::OnDestroy() {
    if (enterTimer) enterTimer->Invalidate();
    if (exitTimer) exitTimer->Invalidate();
}

void ZMCoinRushSceneManager::SetBackgroundColors(const QXBackground& background) {
    const std::vector<glm::vec4>& g = background.GradientColors();
    if (eng::render::MeshFilter* mf = mainBackground.get())
        if (auto m = mf->mesh()) {
            // One colour per vertex, white where the gradient has none: four vertices and two
            // colours leave vertices 2 and 3 white. Surplus colours are ignored.
            std::vector<eng::Color> c(static_cast<std::size_t>(m->vertexCount()), glm::vec4(1.0f));
            for (std::size_t i = 0; i < c.size() && i < g.size(); ++i)
                c[i] = g[i];
            m->setColors(std::move(c));
        }
    if (eng::render::MeshFilter* mf = transitionBackground.get())
        if (auto m = mf->mesh()) {
            const glm::vec4 second = g.size() > 1 ? g[1] : glm::vec4(1.0f);
            const glm::vec4 sky = ZMColor::SkyLight();
            // Vertices 0 and 2 take the second gradient colour, 1 and 3 the sky light, so the
            // mesh's vertex order decides which edge gets which. The resize matches the list to
            // the vertex count, with white for any extra vertices.
            std::vector<eng::Color> c = {second, sky, second, sky};
            c.resize(static_cast<std::size_t>(m->vertexCount()), glm::vec4(1.0f));
            m->setColors(std::move(c));
        }
}

void ZMCoinRushSceneManager::PlaceCharacter(const glm::vec3& p) {
    // Without a transform this does nothing, and the timers still run through to the state change.
    if (eng::Transform* t = characterTransform.get()) t->setPosition(p);
}

void ZMCoinRushSceneManager::TriggerOnEnter() {
    BRVTimer::Reuse(
        enterTimer, enterDuration,
        [this](BRVTimer&) {
            // Sets the exact resting place, whatever value enterCurve has at its end, before
            // control passes to the player.
            PlaceCharacter(activeCharacterPosition);
            if (ZMCoinRushCharacterController* c = characterController.get()) c->setEnabled(true);
        },
        [this](BRVTimer& t) {
            PlaceCharacter(BRVMath::Lerp(onEnterCharacterPosition, activeCharacterPosition,
                                         enterCurve.Evaluate(t.Progress())));
        },
        std::nullopt, false, this);
}

void ZMCoinRushSceneManager::TriggerOnExit() {
    // Only the input flag changes; the controller component itself stays enabled during the exit.
    if (ZMCoinRushCharacterController* c = characterController.get()) c->inputDisabled = true;
    BRVTimer::Reuse(
        exitTimer, exitDuration,
        [this](BRVTimer&) {
            PlaceCharacter(onExitCharacterPosition);
            eng::log::info("TRIGGER MOON Scene");
            // The state changes after the move has finished. If the scene is destroyed earlier,
            // the timer is invalidated and this step does not run.
            ZMGameStateManager::SetGameState(ZMGameState::MoonReached);
        },
        [this](BRVTimer& t) {
            const float p = t.Progress();
            PlaceCharacter(
                BRVMath::Lerp(activeCharacterPosition, onExitCharacterPosition, exitCurve.Evaluate(p)));
            if (eng::Transform* clouds = exitClouds.get())
                clouds->localPosition =
                    glm::vec3(0.0f, BRVMath::Lerp(10.0f, 0.0f, BRVEase::QuadOut(p)), 0.0f);
        },
        std::nullopt, false, this);
}

const eng::MessageTable& ZMCoinRushSceneManager::messageTable() const {
    // Built once and chained to the base class's table, so inherited messages still resolve.
    static const eng::MessageTable table(Singleton<ZMCoinRushSceneManager>::messageTable(),
                                         {
                                             {"TriggerOnEnter", &ZMCoinRushSceneManager::TriggerOnEnter},
                                             {"TriggerOnExit", &ZMCoinRushSceneManager::TriggerOnExit},
                                         });
    return table;
}
