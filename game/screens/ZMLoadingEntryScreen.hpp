// The screen of the entry scene: a tenth of a second after it starts it loads the loading scene in its
// place. Depends on: BRVScreen, eng routine and scene.
#pragma once

#include "eng/routine.hpp"
#include "framework/ui/BRVScreen.hpp"

class ZMLoadingEntryScreen : public BRVScreen {
  public:
    // The scene loaded next, and the scaled seconds waited before.
    static inline const char* kLoadingScene = "LoadingScreen";
    static constexpr float kDelay = 0.1f;

    void Start() override;

  private:
    eng::Routine LoadLoadingScene();
};
