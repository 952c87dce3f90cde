// Developer components of the UI: CanvasDebug logs its element's rectangle when created and when it
// starts; ScreenDebug logs the screen's asset quality when created. Depends on: eng ui, BRVResources.
#pragma once

#include <string>

#include "eng/ui.hpp"

class CanvasDebug : public eng::Behaviour {
  public:
    CanvasDebug() { setWantsUpdate(false); }
    // "Rect[note] = (x,y)(width,height)" of the element's rectangle.
    void LogRect(const std::string& note);
    void Awake() override { LogRect("Awake"); }
    void Start() override { LogRect("Start"); }

  private:
    eng::ui::Canvas* canvas();
    eng::ui::RectTransform* rectTransform();
    eng::Ref<eng::ui::Canvas> _canvas;
    eng::Ref<eng::ui::RectTransform> _rectTransform;
};

class ScreenDebug : public eng::Behaviour {
  public:
    ScreenDebug() { setWantsUpdate(false); }
    void Awake() override;
};
