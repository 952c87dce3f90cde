// The social network's query console, for devices only: shown when it starts outside the development
// environment. In every GUI pass while shown: "Exit" back to the entry scene, the query's text field, the
// three request methods (the chosen one as "[[GET]]") and "SEND", which sends nothing.
// Depends on: GuiPanel, eng app, input, scene and ui (developer GUI), BRV::Network::HTTPMethod.
#pragma once

#include <string>

#include "diagnostics/GuiPanel.hpp"
#include "services/Network/HTTPMethod.hpp"

namespace BRV::FBook {

class FBAPIConsole : public GuiPanel {
  public:
    bool showGUI = false;
    std::string queryString;
    BRV::Network::HTTPMethod httpMethod = BRV::Network::HTTPMethod::GET;

    void Start() override;
    // Nothing: the console sends no query.
    void Trigger() {}
    // Selects the method.
    void HTTPMethodButton(BRV::Network::HTTPMethod method) { httpMethod = method; }
    // A method's caption: its name, "[[" and "]]" around the selected one's.
    std::string MethodCaption(BRV::Network::HTTPMethod method) const;

    static constexpr float kRowHeight = 40.0f;

  protected:
    void OnGUI() override;
};

} // namespace BRV::FBook
