/*
 * Shrinks a label whose text has grown too wide. It acts on the OnTextUpdated message, which
 * UIBasicData sends after writing its text; code that sets the text directly must send it too.
 */
#include "framework/ui/UITextFitter.hpp"

void UITextFitter::Awake() {
    textLabel = eng::Ref<eng::ui::Text>(GetComponent<eng::ui::Text>());
    maxWidth = eng::ui::RectTransform::of(gameObject())->rect().width;
}

void UITextFitter::OnTextUpdated() {
    eng::ui::Text* t = textLabel.get();
    if (!t) return;
    const float w = t->preferredWidth();
    // With maxWidth 200, a text 250 wide gets scale 0.8 and one 180 wide gets 1, so short texts
    // are never enlarged and an earlier shrink is undone.
    const float s = w > maxWidth ? maxWidth / w : 1.0f;
    transform().localScale = glm::vec3(s, s, 1.0f);
}

const eng::MessageTable& UITextFitter::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnTextUpdated", &UITextFitter::OnTextUpdated},
                                         });
    return table;
}
