/*
 * Lays out a small form from top to bottom, with `y` moving down one row after another, and acts
 * on a button at the point where it is drawn. The typed query and the chosen method live in the
 * component between passes.
 */
#include "diagnostics/FBook/FBAPIConsole.hpp"

#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/scene.hpp"
#include "eng/ui.hpp"

namespace BRV::FBook {

void FBAPIConsole::Start() {
    if (!eng::app::isDevelopment()) showGUI = true;
}

std::string FBAPIConsole::MethodCaption(BRV::Network::HTTPMethod method) const {
    const std::string name = BRV::Network::HTTPMethodName(method);
    return method == httpMethod ? "[[" + name + "]]" : name;
}

void FBAPIConsole::OnGUI() {
    if (!showGUI) return;
    namespace gui = eng::ui::devgui;
    const auto width = static_cast<float>(eng::input::screenWidth());
    float y = 0.0f;
    if (gui::button({0.0f, y, 200.0f, kRowHeight}, "Exit")) eng::scene::load(0);
    y += kRowHeight;
    gui::textField({0.0f, y, width, kRowHeight}, queryString);
    y += kRowHeight;
    // The row is split into thirds to fit the three methods: a width of 900 gives buttons at 0,
    // 300 and 600.
    const float third = width / 3.0f;
    float x = 0.0f;
    for (BRV::Network::HTTPMethod m : BRV::Network::kHTTPMethods) {
        // The caption is made before the click is known, so a newly chosen method gets its
        // brackets in the next pass.
        if (gui::button({x, y, third, kRowHeight}, MethodCaption(m))) HTTPMethodButton(m);
        x += third;
    }
    y += kRowHeight;
    if (gui::button({0.0f, y, width, kRowHeight}, "SEND")) Trigger();
}

} // namespace BRV::FBook
