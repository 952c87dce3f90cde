// The base of banner placeholders: the banner's height, its set-up and removal, and the visibility and
// native-banner hooks that a placeholder overrides. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class iAdBanner : public eng::Behaviour {
  public:
    iAdBanner() { setWantsUpdate(false); }
    bool dontDestroy = false;
    // 66 on tablets, else 50.
    float Height() const;

    virtual void OnBannerVisibilityChanged(bool isVisible) { (void)isVisible; }
    // Called by a native banner (none in this edition).
    virtual void OnClick() {}
    virtual void OnLoad() {}

    // Writes "iAdBanner - Setup".
    void SetupBanner();
    void RemoveBanner() {}
    void SetBannerVisibility(bool isVisible) { OnBannerVisibilityChanged(isVisible); }
};
