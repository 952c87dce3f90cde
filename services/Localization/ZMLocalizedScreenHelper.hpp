// Refreshes the localized texts and pictures of a screen when it shows, in the current language.
// Depends on: BRVScreen, LocalizeLabel, BRVLocalizedImage.
#pragma once

class BRVScreen;

class ZMLocalizedScreenHelper {
  public:
    // Every active localized label under the screen's canvas, in hierarchy order, shows its text anew.
    static void UpdateLocalizedLabels(BRVScreen* screen);
    // Every active localized image under the screen's canvas takes the current language's picture.
    static void UpdateLocalizedImages(BRVScreen* screen);
};
