/*
 * Loads a scene by index when its button sends OnClick, which finds the method by name through the
 * message table.
 */
#include "game/screens/QVClickListener.hpp"

#include "eng/log.hpp"
#include "eng/scene.hpp"

void QVClickListener::OnClick() {
    // With three registered scenes, 0 to 2 load and 3 only logs.
    if (levelId < 0 || levelId >= eng::scene::registeredCount()) {
        eng::log::warning("QVClickListener: no scene has the build index " + std::to_string(levelId));
        return;
    }
    (void)eng::scene::load(levelId);
}

const eng::MessageTable& QVClickListener::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {{"OnClick", &QVClickListener::OnClick}});
    return table;
}
