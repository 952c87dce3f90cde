/*
 * Converts the corners of the text's rectangle to fractions of the screen and hands the top and
 * bottom to the text's material. Awake, OnEnable, OnTextUpdated, Bake and, with its flag set,
 * Update all lead to UpdateGradientBounds. Components are looked up on first need and the
 * references kept, while the two shader property ids are shared by the whole class.
 */
#include "framework/ui/BVUIDynamicGradientText.hpp"

#include "eng/input.hpp"

eng::ui::Text* BVUIDynamicGradientText::text() {
    if (!_text) _text = eng::Ref<eng::ui::Text>(GetComponent<eng::ui::Text>());
    return _text.get();
}

std::shared_ptr<eng::render::Material> BVUIDynamicGradientText::material() {
    static std::shared_ptr<eng::render::Material> shared;
    eng::ui::Text* t = text();
    if (!t) return nullptr;
    if (!t->material) {
        // The fallback is made once, on the first call that needs it, and then given to later
        // texts without a material, so a float set on it applies to all of them.
        if (!shared) {
            shared = std::make_shared<eng::render::Material>("Sprites/Default");
            shared->name = "UI text";
        }
        t->material = shared;
    }
    return t->material;
}

eng::ui::RectTransform* BVUIDynamicGradientText::rectTransform() {
    if (!_rectTransform)
        _rectTransform = eng::Ref<eng::ui::RectTransform>(eng::ui::RectTransform::of(gameObject()));
    return _rectTransform.get();
}

eng::ui::Canvas* BVUIDynamicGradientText::canvas() {
    if (!_canvas) _canvas = eng::Ref<eng::ui::Canvas>(gameObject().GetComponentInParent<eng::ui::Canvas>());
    return _canvas.get();
}

// The index must be 0 to 3, as it goes unchecked into an array of four corners.
glm::vec2 BVUIDynamicGradientText::GetCornerPositionInViewportSpace(int cornerIndex) {
    if (!_worldCorners) _worldCorners.emplace();
    *_worldCorners = rectTransform()->GetWorldCorners();
    eng::ui::Canvas* c = canvas();
    const glm::vec2 screen = eng::ui::worldToScreenPoint(
        c ? c->eventCamera() : nullptr, (*_worldCorners)[static_cast<std::size_t>(cornerIndex)]);
    // A point at y = 810 on a screen 1080 high gives 0.75; a corner off the screen falls below 0
    // or above 1.
    return {screen.x / static_cast<float>(eng::input::screenWidth()),
            screen.y / static_cast<float>(eng::input::screenHeight())};
}

float BVUIDynamicGradientText::GetBoundsTopInViewportSpace() { return GetCornerPositionInViewportSpace(1).y; }
float BVUIDynamicGradientText::GetBoundsBottomInViewportSpace() {
    return GetCornerPositionInViewportSpace(0).y;
}

void BVUIDynamicGradientText::UpdateGradientBounds() {
    auto mat = material();
    if (!mat) return;
    if (!_gradientTopId) _gradientTopId = eng::render::propertyToID("_GrdTop");
    if (!_gradientBottomId) _gradientBottomId = eng::render::propertyToID("_GrdBtm");
    mat->SetFloat(*_gradientTopId, GetBoundsTopInViewportSpace());
    mat->SetFloat(*_gradientBottomId, GetBoundsBottomInViewportSpace());
}

// The bounds are written first because a disabled component gets no more Update calls to follow
// later moves.
void BVUIDynamicGradientText::Bake() {
    UpdateGradientBounds();
    setEnabled(false);
}

void BVUIDynamicGradientText::Update() {
    if (!update) return;
    const glm::vec2 p(transform().position());
    // Only x and y are compared, so a move in depth alone writes nothing. The starting value of
    // 9999, 9999 makes the first check count as a move for an element placed anywhere else.
    if (p != previousPosition) {
        previousPosition = p;
        UpdateGradientBounds();
    }
}

const eng::MessageTable& BVUIDynamicGradientText::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnTextUpdated", &BVUIDynamicGradientText::OnTextUpdated},
                                         });
    return table;
}
