// The score ribbons: a queue of (score, text) entries of which one at a time hangs across the scene as
// a ribbon (ZMBannerRenderer) showing its text, lowered as the score closes in on its target and
// replaced by the next one once it has been cut, with a burst of confetti. Its text is drawn by a camera
// of its own into the texture the ribbon shows, once per ribbon. The game's own flow never drives it:
// scene bindings fill the queue and report score differences. Depends on: ZMBannerRenderer,
// RenderOnceCamera, QXGameManager (the game speed), eng render and particles.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "framework/ReferenceCensus.hpp"
#include "game/screens/ZMRibbonData.hpp"
#include "render/GameSpeedSource.hpp"

class RenderOnceCamera;
class ZMBannerRenderer;

class ZMRibbonManager : public eng::Behaviour, public ReferenceCensus, public GameSpeedSource {
  public:
    ZMRibbonManager() { setWantsUpdate(false); }

    std::string ribbonTemplate; // template path of a ribbon (carries a ZMBannerRenderer)
    eng::Ref<ZMBannerRenderer> currentRibbon;
    std::optional<ZMRibbonData> currentRibbonData;
    eng::Ref<eng::render::Camera> ribbonRenderCamera;
    eng::Ref<RenderOnceCamera> renderOnceCamera;
    eng::Ref<eng::render::TextMesh> ribbonText;
    eng::Ref<eng::Transform> ribbonParent;
    glm::vec3 spawnPosition{0.0f, 12.0f, 10.0f};
    eng::Ref<eng::ParticleSystem> confettiParticleSystem;
    std::vector<ZMRibbonData> ribbonData; // the queue
    int previousScoreDiff = -32000;

    // The current entry's score, or -1 without one.
    int TargetScore() const { return currentRibbonData ? currentRibbonData->score : -1; }
    bool HasRibbons() const { return !ribbonData.empty(); }

    // Appends an entry and makes sure the render camera can render once.
    void AddRibbon(int score, std::string text);
    // Sorts the queue by score and brings the first ribbon (nothing when the queue is empty).
    void Setup();
    // Lowers the current ribbon as the score nears its target: 1 to go lowers it to 9.5, none to 6.
    void SetScoreDifference(int scoreDiff);
    // Plays the confetti and brings the next ribbon.
    void OnRibbonCut();
    // Sends the current ribbon away and empties the queue.
    void Reset();

    float GameSpeed() const override;
    void UnsetReferences(std::vector<std::string>& out) const override;
    const eng::MessageTable& messageTable() const override;

  private:
    void SetupCamera();
    void SetupNextRibbon();
    void RemoveCurrentRibbon();
    void RemoveAllRibbons();
    std::optional<ZMRibbonData> Dequeue();
};
