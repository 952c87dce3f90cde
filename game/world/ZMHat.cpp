/*
 * Keeps the holder's hat in step with the unlock table by rebuilding it in LoadHat, on Awake and
 * on either event. The renderers list is refilled in the same pass, because SetVisible works only
 * from that list.
 */
#include "game/world/ZMHat.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "framework/BRVExtensions.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "game/world/ZMEventManager.hpp"
#include "game/world/ZMHatUnlockManager.hpp"

void ZMHat::Awake() {
    // Both listeners use this without a check, so OnDestroy has to drop them through
    // StopListening.
    gameStart_ = eng::subscribe(BRVGameEventManager::GameStart, [this] { LoadHat(); });
    hatUnlocked_ = eng::subscribe(ZMEventManager::OnHatUnlocked, [this] { LoadHat(); });
    LoadHat();
}

void ZMHat::OnDestroy() { StopListening(); }

void ZMHat::StopListening() {
    gameStart_.reset();
    hatUnlocked_.reset();
}

void ZMHat::LoadHat() {
    // The old hat and its list go before the look-up, so a colour with no unlocked hat ends up
    // bare.
    BRV::Extensions::SceneObject_::BRVSceneObjectExtensions::RemoveAllChildren(gameObject(), 0.0f);
    renderers.clear();
    const ZMHatUnlockData* row = ZMHatUnlockManager::GetBestUnlockedForType(type);
    eng::log::info(fmt::format("Hat data for type [{0}] = {1}", toString(type), row ? row->name : "null"));
    if (!row) return;
    const std::string path = row->GetTemplate();
    eng::GameObject* hat = path.empty() ? nullptr : eng::resources::instantiate(path);
    if (!hat) return; // the missing model was logged
    // Parented before the pose is set, so the row's Position and Rotation count from the holder.
    hat->transform().SetParent(&transform(), false);
    hat->transform().localPosition = row->Position;
    hat->transform().localRotation = row->Rotation;
    hat->transform().localScale = glm::vec3(1.0f);
    // Only the new hat's renderers: the hat taken off goes at the end of the frame.
    for (eng::render::Renderer* r : hat->GetComponentsInChildren<eng::render::Renderer>(true))
        renderers.emplace_back(r);
    SetVisible(false);
}

void ZMHat::SetVisible(bool visible) {
    for (const auto& ref : renderers)
        if (eng::render::Renderer* r = ref.get()) r->setEnabled(visible);
}
