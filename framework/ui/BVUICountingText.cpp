/*
 * Turns a progress value into a number and a scale on a text. Setup only stores the two ends;
 * nothing on screen changes until SetProgress, called directly or by name through the message
 * table, interpolates between them.
 */
#include "framework/ui/BVUICountingText.hpp"

#include "framework/BRVNumber.hpp"

eng::ui::Text* BVUICountingText::text() {
    if (!_text) _text = eng::Ref<eng::ui::Text>(GetComponent<eng::ui::Text>());
    return _text.get();
}

void BVUICountingText::Setup(int t, int c) {
    target = t;
    current = c;
}

void BVUICountingText::SetNumber(float n) {
    if (eng::ui::Text* t = text()) t->text = BRVNumber::FormattedNumberString(static_cast<double>(n), "N0");
}

void BVUICountingText::SetProgress(float p) {
    // From 100 to 200, p = 0.5 passes on 150 and the default scales give 1.1; p = 1.2 runs on to
    // 220.
    SetNumber(static_cast<float>(current) + static_cast<float>(target - current) * p);
    transform().localScale = glm::vec3(1.0f) * (startScale + (endScale - startScale) * p);
}

const eng::MessageTable& BVUICountingText::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"SetProgress", &BVUICountingText::SetProgress},
                                         });
    return table;
}
