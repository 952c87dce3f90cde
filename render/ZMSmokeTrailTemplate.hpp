// Makes the scene's smoke-trail effect the template of the smoke-trail pool: when the persistent
// template manager is there, the component takes itself off, names its object's template as the pool's
// template and puts the scene's copy away. Without a manager it does nothing.
// Depends on: TemplateManager, eng particles.
#pragma once

#include <string>

#include "eng/particles.hpp"

class ZMSmokeTrailTemplate : public eng::Behaviour {
  public:
    // The template this object was made from: the pool makes its copies from it.
    std::string templatePath;

    void Awake() override;
    eng::ParticleSystem* particleSystem();

  private:
    eng::Ref<eng::ParticleSystem> _particleSystem;
};
