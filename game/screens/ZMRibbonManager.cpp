/*
 * Runs a score-ordered queue of ribbons with one current ribbon at a time. AddRibbon fills the
 * queue and readies the text camera, Setup sorts it and spawns the first entry, SetScoreDifference
 * lowers that ribbon, and OnRibbonCut moves on to the next. SetupNextRibbon is the shared step: it
 * retires the old ribbon, takes the front entry and builds its object. Entries belong in the queue
 * before Setup, because it is sorted only there.
 */
#include "game/screens/ZMRibbonManager.hpp"

#include <algorithm>

#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "game/core/QXGameManager.hpp"
#include "render/RenderOnceCamera.hpp"
#include "render/ZMBannerRenderer.hpp"

namespace {
constexpr float kOldRibbonLifetime = 5.0f; // seconds a replaced ribbon stays before it goes
constexpr float kOneToGoHeight = 9.5f;
constexpr float kReachedHeight = 6.0f;
constexpr float kAwayHeight = 11.0f;
} // namespace

void ZMRibbonManager::AddRibbon(int score, std::string text) {
    ribbonData.emplace_back(score, std::move(text));
    SetupCamera();
}

// Finds or adds the RenderOnceCamera on the text camera's object and remembers it, so later
// AddRibbon calls return early. SetupNextRibbon needs it to draw the text.
void ZMRibbonManager::SetupCamera() {
    eng::render::Camera* cam = ribbonRenderCamera.get();
    if (!cam) {
        eng::log::warning("ZMRibbonManager has no ribbon render camera");
        return;
    }
    if (renderOnceCamera) return;
    auto* once = cam->GetComponent<RenderOnceCamera>();
    if (!once) once = cam->gameObject().AddComponent<RenderOnceCamera>();
    renderOnceCamera = eng::Ref<RenderOnceCamera>(once);
}

void ZMRibbonManager::Setup() {
    if (ribbonData.empty()) return;
    // Stable, so equal scores keep the order they were added in: (50, A), (20, B), (50, C) becomes
    // B, A, C.
    std::stable_sort(ribbonData.begin(), ribbonData.end());
    SetupNextRibbon();
}

std::optional<ZMRibbonData> ZMRibbonManager::Dequeue() {
    if (ribbonData.empty()) return std::nullopt;
    ZMRibbonData first = std::move(ribbonData.front());
    ribbonData.erase(ribbonData.begin());
    return first;
}

void ZMRibbonManager::SetupNextRibbon() {
    // The replaced ribbon lingers for five seconds while its successor already hangs. Dropping the
    // reference at once keeps SetScoreDifference from moving the old one.
    if (ZMBannerRenderer* old = currentRibbon.get()) eng::Destroy(&old->gameObject(), kOldRibbonLifetime);
    currentRibbon = nullptr;
    currentRibbonData = Dequeue();
    // An empty queue ends here without current data, so TargetScore gives -1.
    if (!currentRibbonData) return;

    eng::GameObject* go = eng::resources::instantiate(ribbonTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    if (!go) return; // the engine has named the missing template
    auto* ribbon = go->GetComponent<ZMBannerRenderer>();
    if (!ribbon) {
        eng::log::error("Ribbon template '" + ribbonTemplate + "' carries no ZMBannerRenderer");
        eng::Destroy(go);
        return;
    }
    // The manager hands itself over as the ribbon's speed source; its GameSpeed passes on the game
    // manager's value.
    ribbon->gameSpeed = eng::Ref<eng::Component>(this);
    ribbon->Setup();
    if (eng::Transform* parent = ribbonParent.get())
        go->transform().SetParent(parent, false);
    else
        eng::log::warning("ZMRibbonManager has no ribbon parent: the ribbon hangs from the scene's root");
    // Set after parenting, so spawnPosition counts from the parent where there is one.
    go->transform().localPosition = spawnPosition;
    currentRibbon = eng::Ref<ZMBannerRenderer>(ribbon);

    if (eng::render::TextMesh* text = ribbonText.get())
        text->text = currentRibbonData->text;
    else
        eng::log::warning("ZMRibbonManager has no ribbon text");
    // The text is drawn once per ribbon, so it has to be in place before this call, or the texture
    // would show the previous ribbon's words.
    if (RenderOnceCamera* once = renderOnceCamera.get())
        once->Enable();
    else
        eng::log::warning("ZMRibbonManager has no render-once camera: the ribbon's text stays as it was");
}

// Differences above 1 leave the ribbon where it is. From the default spawn height of 12, a
// difference of 1 sends it to 9.5, and 0 or -3 sends it to 6.
void ZMRibbonManager::SetScoreDifference(int scoreDiff) {
    previousScoreDiff = scoreDiff;
    ZMBannerRenderer* ribbon = currentRibbon.get();
    if (!ribbon) return;
    if (scoreDiff == 1)
        ribbon->MoveTo(kOneToGoHeight);
    else if (scoreDiff <= 0)
        ribbon->MoveTo(kReachedHeight);
}

void ZMRibbonManager::OnRibbonCut() {
    if (eng::ParticleSystem* confetti = confettiParticleSystem.get())
        confetti->Play();
    else
        eng::log::warning("ZMRibbonManager has no confetti");
    SetupNextRibbon();
}

void ZMRibbonManager::Reset() {
    RemoveCurrentRibbon();
    RemoveAllRibbons();
}

void ZMRibbonManager::RemoveCurrentRibbon() {
    if (ZMBannerRenderer* ribbon = currentRibbon.get()) ribbon->MoveToAndDestroy(kAwayHeight);
}

void ZMRibbonManager::RemoveAllRibbons() {
    ribbonData.clear();
    // TargetScore gives -1 from here on, even if the ribbon is still on its way off.
    currentRibbonData.reset();
}

float ZMRibbonManager::GameSpeed() const { return QXGameManager::GameSpeed(); }

void ZMRibbonManager::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, bool(ribbonRenderCamera), "ZMRibbonManager::ribbonRenderCamera");
    Require(out, bool(renderOnceCamera), "ZMRibbonManager::renderOnceCamera");
    Require(out, bool(ribbonText), "ZMRibbonManager::ribbonText");
    Require(out, bool(ribbonParent), "ZMRibbonManager::ribbonParent");
    Require(out, bool(confettiParticleSystem), "ZMRibbonManager::confettiParticleSystem");
}

const eng::MessageTable& ZMRibbonManager::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {{"Setup", &ZMRibbonManager::Setup},
                                          {"SetScoreDifference", &ZMRibbonManager::SetScoreDifference},
                                          {"OnRibbonCut", &ZMRibbonManager::OnRibbonCut},
                                          {"Reset", &ZMRibbonManager::Reset}});
    return table;
}
