// A friend's fallen shape shown as an angel with a picture, a name and a score: it rises on the lift of
// its wings and, tapped within 50 pixels, loses the wings, tumbles off under gravity and bursts into
// feathers. Outside its kill heights it goes back to its pool. Pooled ("OnSpawn": an angel again;
// "OnDespawn": its fall's body removed). Depends on: QXBehaviour, QXAngel, TemplatePool, BRVTime,
// BRVRandom, OmniEmitterManager, eng input/physics/render.
#pragma once

#include <limits>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "framework/QXBehaviour.hpp"

class QXAngel;

class ZMDeadPlayer : public QXBehaviour {
  public:
    eng::ObjectRef profilePicture;
    eng::Ref<eng::render::TextMesh> nameLabel, scoreLabel;
    eng::Ref<QXAngel> angel;
    float flySpeed = 1.0f;
    float killMinY = -std::numeric_limits<float>::infinity(); // world heights where it is removed
    float killMaxY = std::numeric_limits<float>::infinity();
    eng::Ref<eng::render::Camera> deadPlayerCamera; // tests the taps
    bool isAngel = true;

    void SetCamera(eng::render::Camera* camera);
    void SetKillRange(float minY, float maxY);
    // The tap: wings off, knocked up and away with a spin, feathers.
    void Kill();
    void OnSpawn();
    void OnDespawn();

    void Update() override;
    const eng::MessageTable& messageTable() const override;

  private:
    bool TappedThisFrame(const eng::render::Camera& camera) const;
    eng::Ref<eng::Rigidbody> body_;
};
