/*
 * Looks up the label on its own object and keeps it once found.
 */
#include "framework/ui/UITextField.hpp"

#include "eng/log.hpp"

eng::ui::Text* UITextField::Text() {
    if (!textField) {
        textField = eng::Ref<eng::ui::Text>(GetComponent<eng::ui::Text>());
        // A failed lookup isn't remembered, so each further call searches and logs again.
        if (!textField) eng::log::error("UITextField: the UI text is missing on " + gameObject().name);
    }
    return textField.get();
}
