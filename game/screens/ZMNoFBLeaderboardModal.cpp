/*
 * Presents the modal from its own scene, showing it in the callback only if a screen arrives, and
 * makes OnFBConnectClicked callable by name through the message table.
 */
#include "game/screens/ZMNoFBLeaderboardModal.hpp"

#include "framework/ui/BRVScreenLoader.hpp"

void ZMNoFBLeaderboardModal::Present() {
    BRVScreen::Present<ZMNoFBLeaderboardModal>(kSceneName, [](BRVScreen* s) {
        if (s) s->Show(false);
    });
}

const eng::MessageTable& ZMNoFBLeaderboardModal::messageTable() const {
    static const eng::MessageTable table(
        BRVModal::messageTable(), {
                                      {"OnFBConnectClicked", &ZMNoFBLeaderboardModal::OnFBConnectClicked},
                                  });
    return table;
}
