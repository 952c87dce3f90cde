// A button's listener that loads the scene with the build index `levelId`, replacing the open scenes.
// Depends on: eng scene.
#pragma once

#include "eng/core.hpp"

class QVClickListener : public eng::Behaviour {
  public:
    QVClickListener() { setWantsUpdate(false); }
    int levelId = 0;
    // Bound to a button.
    void OnClick();
    const eng::MessageTable& messageTable() const override;
};
