/*
 * Grows a bubble by its timer, hands it to a scale tween when the time is up, and puts a fireball
 * in its place when the tween ends. Update drives the scale until Pop clears growing; after that
 * the tween does. The tween reaches OnPop by name through the message table, so the two strings
 * have to match.
 */
#include "game/world/QXLavaBubble.hpp"

#include <algorithm>

#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "eng/time.hpp"
#include "eng/tween.hpp"
#include "framework/BRVDebug.hpp"

float QXLavaBubble::BurstProgress() const {
    // A zero or negative duration counts as fully grown, which also keeps the division below from
    // a zero divisor.
    if (burstDuration <= 0.0f) return 1.0f;
    return std::clamp(burstTimer / burstDuration, 0.0f, 1.0f);
}

void QXLavaBubble::Awake() { transform().localScale = glm::vec3(currentScale); }

void QXLavaBubble::Update() {
    if (!growing) return;
    burstTimer += eng::time::deltaTime();
    if (burstTimer >= burstDuration) {
        Pop();
        return;
    }
    // Halfway through the default two seconds the progress is 0.5 and the scale 1.
    currentScale = BurstProgress() * burstScale;
    transform().localScale = glm::vec3(currentScale);
}

void QXLavaBubble::Pop() {
    // Cleared first, so that Update neither writes the scale against the tween nor calls Pop
    // again.
    growing = false;
    eng::tween::scaleTo(gameObject(), glm::vec3(popScale),
                        {.time = popDuration,
                         .ease = eng::tween::easeFromName("easeBackOut"),
                         .isLocal = true,
                         .onComplete = "OnPop"});
}

void QXLavaBubble::OnPop() {
    eng::log::info("Pop!");
    const glm::vec3 at = transform().position();
    eng::GameObject* fireball = eng::resources::hasTemplate(fireBallTemplate)
                                    ? eng::resources::instantiate(fireBallTemplate)
                                    : nullptr;
    if (!fireball) {
        eng::log::warning("QXLavaBubble - no fireball template \"" + fireBallTemplate + "\"");
    } else {
        // The fireball keeps its template's own rotation.
        fireball->transform().setPosition(at);
        BRVDebug::Log("Fireball", at, fireball->transform().position());
    }
    // The bubble goes even when no fireball could be made, so it does not stay behind at its
    // popped size.
    eng::Destroy(&gameObject());
}

const eng::MessageTable& QXLavaBubble::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(), {{"OnPop", &QXLavaBubble::OnPop}});
    return table;
}

void QXLavaBubble::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, eng::resources::hasTemplate(fireBallTemplate), "QXLavaBubble::fireBallTemplate");
}
