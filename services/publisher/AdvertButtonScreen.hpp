// The editor back-end's advert: one button over the whole screen but a margin of 10 pixels on each side,
// captioned with the advert's tag; the player clicks it to go on. A screen of its own on the surviving
// "FernhubSDK" object, drawn above every other canvas and kept out of the screen registry (nothing that
// hides the game's screens hides the advert). Depends on: BRVScreen, eng ui.
#pragma once

#include <functional>
#include <string>

#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BRVScreen.hpp"

class AdvertButtonScreen : public BRVScreen {
  public:
    // The name of the button object (the scripted run's `press FernhubAdButton`).
    static constexpr const char* kButtonName = "FernhubAdButton";
    // Drawn above every canvas of the game.
    static constexpr int kSortingOrder = 30000;

    // Builds the screen under `parent`, hidden; onClick runs on each click of its button.
    static AdvertButtonScreen* Create(eng::Transform* parent, std::function<void()> onClick);

    // The caption: "Fernhub Ad: " + tag, two line breaks and "(click to complete)".
    static std::string Caption(const std::string& tag);
    // Shows the button with the tag's caption (again with a new caption while shown).
    void ShowAdvert(const std::string& tag);
    void HideAdvert();

    eng::Ref<eng::ui::Button> button;
    eng::Ref<eng::ui::Text> caption;

  private:
    void OnDestroy() override;
    eng::ListenerId clickListener_ = 0;
};
