// Listens to the share stage's finished pictures while it exists, and does nothing with them: a place to
// break on while working on the share picture. Depends on: ZMShareImageSceneManager, eng core.
#pragma once

#include <memory>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/render.hpp"

class ZMShareImageTest : public eng::Behaviour {
  public:
    ZMShareImageTest() { setWantsUpdate(false); }
    void Awake() override;
    void OnDestroy() override;

    void HandleOnShareImageProcessingComplete(const std::shared_ptr<eng::render::Texture>& texture);

  private:
    eng::ListenerId listener_ = 0;
};
