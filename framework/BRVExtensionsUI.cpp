#include "framework/BRVExtensionsUI.hpp"

#include <cmath>

#include <fmt/format.h>

#include "framework/BRVExtensions.hpp"
#include "framework/ui/BRVUILayout.hpp"

namespace BRV::Extensions::RectTransform_ {

namespace {
bool near(glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 0.00001f; }
} // namespace

bool BRVExtensionsRectTransform::IsEqual(const eng::ui::RectTransform& a, const eng::ui::RectTransform& b) {
    const eng::ui::Rect ra = a.rect(), rb = b.rect();
    return near(a.anchoredPosition(), b.anchoredPosition()) && near(a.anchorMax(), b.anchorMax()) &&
           near(a.anchorMin(), b.anchorMin()) && near(a.pivot(), b.pivot()) && ra.x == rb.x && ra.y == rb.y &&
           ra.width == rb.width && ra.height == rb.height;
}

std::string BRVExtensionsRectTransform::ToRectString(const eng::ui::RectTransform& r) {
    const eng::ui::Rect x = r.rect();
    return fmt::format("({0},{1})({2}x{3})", x.x, x.y, x.width, x.height);
}

} // namespace BRV::Extensions::RectTransform_

namespace BRV::Extensions::UIGraphic_ {

namespace {
void setNativeSize(eng::ui::Graphic& g) {
    if (auto* img = dynamic_cast<eng::ui::Image*>(&g))
        img->SetNativeSize();
    else if (auto* raw = dynamic_cast<eng::ui::RawImage*>(&g))
        raw->SetNativeSize();
}
} // namespace

void BRVExtensionsUIGraphic::Empty(eng::ui::Graphic& parent) {
    SceneObject_::BRVSceneObjectExtensions::RemoveAllChildren(parent.gameObject(), 0.0f);
}

void BRVExtensionsUIGraphic::AddChild(eng::ui::Graphic& parent, eng::ui::Graphic& child, glm::vec2 position) {
    eng::ui::RectTransform& rt = child.rectTransform();
    const glm::vec2 pivot = rt.pivot();
    const eng::ui::Rect r = rt.rect();
    child.transform().SetParent(&parent.transform(), false);
    setNativeSize(child);
    const glm::vec2 nudge{0.01f, 0.01f};
    const glm::vec2 at{position.x + pivot.x * r.width, position.y - pivot.y * r.height};
    rt.setAnchoredPosition(at + nudge);
    setNativeSize(child);
    rt.setAnchoredPosition(at);
    eng::ui::rebuildLayout(parent.rectTransform());
    if (childTotalHeight) *childTotalHeight += rt.rect().height;
    BRVUILayout::ScrollAreaAddChild(&parent, &child);
}

void BRVExtensionsUIGraphic::AddChild(eng::ui::Graphic& parent, eng::ui::Graphic& child, glm::vec2 position,
                                      int index, glm::vec2 direction) {
    const eng::ui::Rect r = child.rectTransform().rect();
    const glm::vec2 size = glm::vec2(r.width, r.height) * static_cast<float>(index);
    const float offset = childTotalHeight ? *childTotalHeight : size.y;
    AddChild(parent, child, position + glm::vec2(direction.x * size.x, -(direction.y * offset)));
}

} // namespace BRV::Extensions::UIGraphic_
