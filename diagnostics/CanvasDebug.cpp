/*
 * Writes layout and quality values to the log for developers. The element's rectangle is read
 * afresh for each log line, so the Awake and Start lines can differ when layout has run in
 * between.
 */
#include "diagnostics/CanvasDebug.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "framework/BRVResources.hpp"

eng::ui::Canvas* CanvasDebug::canvas() {
    if (!_canvas) _canvas = eng::Ref<eng::ui::Canvas>(GetComponent<eng::ui::Canvas>());
    return _canvas.get();
}

eng::ui::RectTransform* CanvasDebug::rectTransform() {
    // Looked up on first use, and again if the reference has become empty.
    if (!_rectTransform)
        _rectTransform = eng::Ref<eng::ui::RectTransform>(eng::ui::RectTransform::of(gameObject()));
    return _rectTransform.get();
}

void CanvasDebug::LogRect(const std::string& note) {
    const eng::ui::Rect r = rectTransform()->rect();
    eng::log::info(fmt::format("Rect[{0}] = ({1},{2})({3},{4})", note, r.x, r.y, r.width, r.height));
}

void ScreenDebug::Awake() {
    eng::log::info("BRVSreenData:AssetQuality: " + std::to_string(BRVScreenData::AssetQuality()));
}
