// Opens a configured web address when its button is clicked. Depends on: eng app.
#pragma once

#include <string>

#include "eng/app.hpp"
#include "eng/core.hpp"

class URLOpener : public eng::Behaviour {
  public:
    URLOpener() { setWantsUpdate(false); }
    std::string url;
    // Bound to a button: opens `url` in the browser.
    void OnClick() { (void)eng::app::openURL(url); }
};
