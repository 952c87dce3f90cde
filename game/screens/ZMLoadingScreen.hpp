// The start-up sequence of the loading scene: sets up the game's services while the screen loader loads
// the screens, cycles the logo's colour meanwhile, then loads the game scene and, one second after it is
// up, hands over to the menu. It survives the load of the game scene and destroys itself after the
// hand-over. Depends on: the screen loader, the services, the coin-rush formations and the template
// pools (game/world), the game states.
#pragma once

#include <string>

#include "eng/routine.hpp"
#include "eng/ui.hpp"
#include "framework/ui/IBRVScreenLoaderProgressResponder.hpp"

class ZMLoadingScreen : public eng::Behaviour, public IBRVScreenLoaderProgressResponder {
  public:
    // The advert service's app id of this edition.
    static inline const std::string kAdvertAppId = "zumi-desktop";

    int scene = 0;                        // build index of the game scene
    eng::Ref<eng::ui::Image> progressBar; // nothing reads it
    eng::Ref<eng::ui::Image> logo;        // the logo whose colour cycles
    float screenLoadBarAmount = 0.5f;     // only LoadLevelBarAmount reads it
    float lastColorUpdateTime = -999.0f;  // game time of the last logo colour change
    float colorUpdateInterval = 0.2f;     // seconds between two logo colour changes
    int previousRandomColorIndex = 0;     // the last logo colour

    ZMLoadingScreen() { setWantsUpdate(false); }

    void OnScreenLoaded(float progress) override;
    void OnScreenLoadComplete() override;
    // The progress is not used: changes the logo colour once colorUpdateInterval has passed.
    void SetLoadingProgress(float progress);
    float LoadLevelBarAmount() const { return 1.0f - screenLoadBarAmount; }
    bool CanUpdateColor() const;
    // The hand-over to the menu after `delay` scaled seconds (nothing calls it: the sequence starts
    // the same routine itself).
    void SwapToGame(float delay);

    void Awake() override;
    void Start() override;

  private:
    void SetupFrameRate();
    void SetupServices();
    void PreloadPools();
    void CheckBundleVersion();
    void UpdateColor();
    eng::Routine LoadLevel();
    void OnGameWorldLoaded();
    eng::Routine SwapToGameRoutine(float delay);
};
