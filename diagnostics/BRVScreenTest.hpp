// Loads the example screen through the screen registry when it starts and hides it at once; Reveal (a
// scene button) shows it with its transition. Depends on: BRVUI, BRVScreen, eng core.
#pragma once

#include "eng/core.hpp"
#include "framework/ui/BRVScreen.hpp"

class BRVScreenTest : public eng::Behaviour {
  public:
    BRVScreenTest() { setWantsUpdate(false); }
    static inline constexpr const char* kExampleScreen = "ExampleScreen";
    eng::Ref<BRVScreen> exampleScreen;

    void Start() override;
    void Reveal();
};
