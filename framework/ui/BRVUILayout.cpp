/*
 * Adds up child heights in class-wide statics between a begin and an end call, then writes the
 * total to the area's rectangle. BeginScrollArea must come first: ScrollAreaAddChild and
 * EndScrollArea ignore a graphic other than the one it stored. Padding is added without that
 * check.
 */
#include "framework/ui/BRVUILayout.hpp"

#include <string>

#include <fmt/format.h>

#include "eng/log.hpp"

namespace {
std::string num(float v) {
    // Negative zero compares equal to zero, so it is replaced too; EndScrollArea gets one for x
    // from 0 * -0.5.
    if (v == 0.0f) v = 0.0f; // no "-0"
    return fmt::format("{}", v);
}
} // namespace

void BRVUILayout::BeginScrollArea(eng::ui::Graphic* target) {
    scrollArea = eng::Ref<eng::ui::Graphic>(target);
    scrollSize = glm::vec2(0.0f);
}

void BRVUILayout::ScrollAreaAddChild(eng::ui::Graphic* parentScrollArea, eng::ui::Graphic* child) {
    if (!parentScrollArea || parentScrollArea != scrollArea.get() || !child) return;
    const float h = child->rectTransform().rect().height;
    scrollSize.y += h;
    eng::log::info("ScrollAreaAddChild: " + num(h) + " ...Sum = " + num(scrollSize.y));
}

void BRVUILayout::AddScrollPadding(float padding) { scrollSize.y += padding; }

void BRVUILayout::EndScrollArea(eng::ui::Graphic* target) {
    eng::ui::Graphic* area = scrollArea.get();
    if (!target || target != area) return;
    eng::ui::RectTransform& rt = area->rectTransform();
    rt.setSizeDelta(scrollSize);
    // Children of 100 and 200 give a height of 300 and an anchored y of -150.
    rt.setAnchoredPosition(scrollSize * -0.5f);
    eng::ui::rebuildLayout(rt);
    eng::log::info("BRVUILayout.EndScrollArea. SizeDelta:(" + num(rt.sizeDelta().x) + "," +
                   num(rt.sizeDelta().y) + "), AncPos:(" + num(rt.anchoredPosition().x) + "," +
                   num(rt.anchoredPosition().y) + ")");
    scrollSize = glm::vec2(0.0f);
    scrollArea.reset();
}
