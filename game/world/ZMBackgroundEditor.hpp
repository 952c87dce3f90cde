// An editing aid beside a sky: colours to try on it, applied over a second by SetBackgroundColors (bound
// in the editing tools). Depends on: QXBackground.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

class QXBackground;

class ZMBackgroundEditor : public eng::Behaviour {
  public:
    ZMBackgroundEditor() { setWantsUpdate(false); }
    glm::vec4 topColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 bottomColor{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 textColor{1.0f};

    // The sky on this object, looked up once.
    QXBackground* Background();
    // The sky moves to these colours over 1 s.
    void SetBackgroundColors();
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Ref<QXBackground> _background;
};
