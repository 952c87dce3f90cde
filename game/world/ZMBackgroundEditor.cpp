/*
 * Passes the colours kept on this component to the sky on the same object, when
 * SetBackgroundColors is called directly or by name through the message table.
 */
#include "game/world/ZMBackgroundEditor.hpp"

#include "eng/log.hpp"
#include "game/world/QXBackground.hpp"

QXBackground* ZMBackgroundEditor::Background() {
    // A failed lookup is not remembered: the reference stays empty and the next call searches
    // again, so a sky added later is found.
    if (!_background) _background = eng::Ref<QXBackground>(GetComponent<QXBackground>());
    return _background.get();
}

void ZMBackgroundEditor::SetBackgroundColors() {
    QXBackground* sky = Background();
    if (!sky) {
        eng::log::warning("ZMBackgroundEditor - no sky on " + gameObject().name);
        return;
    }
    sky->SetNewColors(topColor, bottomColor, textColor, 1.0f);
}

const eng::MessageTable& ZMBackgroundEditor::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {{"SetBackgroundColors", &ZMBackgroundEditor::SetBackgroundColors}});
    return table;
}
