/*
 * Keeps the menu's bubbles coming as a chain of two routines: one waits and spawns a bubble from
 * the pool, the other waits, gives it back and schedules the next spawn. The messenger supplies
 * the world points, the spawn point for placing the bubble and the source point for turning its
 * tail in LateUpdate. A spawn that returns early schedules nothing, so the chain ends there.
 */
#include "game/screens/ZMMenuMessageManager.hpp"

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "framework/BRVMath.hpp"
#include "framework/ZMGameStateManager.hpp"

// ----- ZMMenuMessenger ----------------------------------------------------------------------------------

glm::vec3 ZMMenuMessenger::WorldSource() {
    // The first call fixes the point: a messenger moved or an offset changed afterwards has no
    // effect unless movingSource is set.
    if (movingSource || !worldSource_) worldSource_ = transform().TransformPoint(messageSource);
    return *worldSource_;
}

glm::vec3 ZMMenuMessenger::WorldSpawn() {
    if (movingSource || !worldSpawn_) worldSpawn_ = transform().TransformPoint(messageSpawn);
    return *worldSpawn_;
}

// ----- ZMMenuMessage ------------------------------------------------------------------------------------

void ZMMenuMessage::Awake() { HasTail = speechBubbleTail.get() != nullptr; }

void ZMMenuMessage::SetText(const std::string& text) {
    if (eng::render::TextMesh* l = speechLabel.get()) l->text = text;
}

void ZMMenuMessage::OnMessageTouch() { eng::log::info("Message touch"); }

void ZMMenuMessage::LateUpdate() {
    ZMMenuMessenger* m = messenger.get();
    if (!m || !HasTail) return;
    eng::Transform* tail = speechBubbleTail.get();
    if (!tail) return;
    // The source point is brought into the bubble's own space because the angle is then written as
    // a local rotation of the tail, about z only.
    const glm::vec3 local = transform().InverseTransformPoint(m->WorldSource());
    const float angle = BRVMath::AngleWithXY(local.x, local.y);
    tail->localRotation = eng::eulerToQuat({0.0f, 0.0f, angle + 90.0f});
}

const eng::MessageTable& ZMMenuMessage::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnMessageTouch", &ZMMenuMessage::OnMessageTouch},
                                         });
    return table;
}

// ----- ZMMenuMessageManager -----------------------------------------------------------------------------

void ZMMenuMessageManager::Start() {
    // The pool has to exist before the first spawn comes due, since SpawnMessage gives up without
    // one.
    messageTemplatePool =
        TemplatePool<ZMMenuMessage>::Create(messageTemplate, 1, false, 0, messageParent.get());
    ScheduleSpawn(1.0f);
}

void ZMMenuMessageManager::ScheduleSpawn(float delay) {
    eng::startRoutine(*this, SpawnAfter(delay), "SpawnMessage");
}

eng::Routine ZMMenuMessageManager::SpawnAfter(float delay) {
    co_await eng::seconds(delay);
    // The island scene starts while the game is still loading and the Menu state follows a little later:
    // a spawn due before then waits for it, or the chain would end before the menu ever showed.
    if (ZMGameStateManager::GameState() == ZMGameState::Loading)
        co_await eng::until([] { return ZMGameStateManager::GameState() != ZMGameState::Loading; });
    SpawnMessage();
}

void ZMMenuMessageManager::SpawnMessage() {
    // Out of the menu the chain ends here; the next load of the menu starts it again.
    if (ZMGameStateManager::GameState() != ZMGameState::Menu) return;
    if (listOfMessages.empty() || messengers.empty() || !messageTemplatePool) {
        eng::log::warning("ZMMenuMessageManager: no texts, messengers or bubble template; no bubble shows");
        return;
    }
    // Both picks rely on range leaving out its upper bound: with the three default texts it must
    // yield 0, 1 or 2.
    const std::string& text = listOfMessages[static_cast<std::size_t>(
        eng::random::range(0, static_cast<int>(listOfMessages.size())))];
    ZMMenuMessenger* messenger =
        messengers[static_cast<std::size_t>(eng::random::range(0, static_cast<int>(messengers.size())))]
            .get();
    if (!messenger) {
        eng::log::warning("ZMMenuMessageManager: a messenger is gone; no bubble shows");
        return;
    }
    const glm::vec3 spawn = messenger->WorldSpawn();
    // The bubble faces the way its parent faces (the parent hangs under the camera that shows it).
    eng::Transform* parent = messageParent.get();
    ZMMenuMessage* message =
        messageTemplatePool->GetInstance(spawn, parent ? parent->rotation() : glm::quat(1, 0, 0, 0));
    if (!message) return; // the pool has logged
    message->SetText(text);
    message->messenger = eng::Ref<ZMMenuMessenger>(messenger);
    // RemoveActiveMessage finds the bubble only through this reference, so it is set before the
    // removal is scheduled.
    activeMessage = eng::Ref<ZMMenuMessage>(message);
    eng::Transform& t = message->transform();
    // A reused bubble may already hang under the parent. Position and scale are set after the
    // parenting, because keeping the world pose can change the local scale.
    if (parent && t.parent() != parent) t.SetParent(parent, true);
    t.setPosition(spawn);
    t.localScale = glm::vec3(1.0f);
    RemoveActiveMessageAfterDuration();
}

void ZMMenuMessageManager::RemoveActiveMessageAfterDuration() {
    eng::startRoutine(*this, RemoveAfter(messageDuration), "RemoveMessage");
}

eng::Routine ZMMenuMessageManager::RemoveAfter(float delay) {
    co_await eng::seconds(delay);
    RemoveActiveMessage();
}

// The next spawn is scheduled even if the bubble has already gone, so losing one does not break
// the chain. With the default times a bubble shown at second 1 goes at 11 and the next comes at
// 16.
void ZMMenuMessageManager::RemoveActiveMessage() {
    if (ZMMenuMessage* m = activeMessage.get()) TemplatePool<>::Destroy(m);
    activeMessage = {};
    ScheduleSpawn(messageInterval);
}
