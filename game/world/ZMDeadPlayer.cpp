/*
 * Switches one pooled object between two states through isAngel. As an angel, Update lifts it by
 * the wings and watches for taps; Kill ends that state and hands the motion to a rigidbody. In
 * both states Update returns the object to the pool once it leaves the kill heights, and OnSpawn
 * and OnDespawn undo what Kill changed so that the object can be reused.
 */
#include "game/world/ZMDeadPlayer.hpp"

#include <glm/glm.hpp>

#include "eng/input.hpp"
#include "eng/physics.hpp"
#include "eng/random.hpp"
#include "eng/time.hpp"
#include "framework/BRVRandom.hpp"
#include "framework/BRVTime.hpp"
#include "framework/TemplatePool.hpp"
#include "game/world/QXAngel.hpp"
#include "render/OmniEmitterManager.hpp"

namespace {
constexpr float kTapRadiusSquared = 2500.0f; // 50 pixels
} // namespace

void ZMDeadPlayer::SetCamera(eng::render::Camera* camera) {
    deadPlayerCamera = eng::Ref<eng::render::Camera>(camera);
}

void ZMDeadPlayer::SetKillRange(float minY, float maxY) {
    killMinY = minY;
    killMaxY = maxY;
}

bool ZMDeadPlayer::TappedThisFrame(const eng::render::Camera& camera) const {
    const glm::vec3 sp = camera.WorldToScreenPoint(transform().position());
    for (const eng::input::Touch& touch : eng::input::touches()) {
        if (touch.phase != eng::input::TouchPhase::Began) continue;
        const glm::vec2 d = touch.position - glm::vec2(sp.x, sp.y);
        // Comparing squares avoids a root: an offset of 30 by 40 pixels gives 900 + 1600 = 2500
        // and still counts.
        if (d.x * d.x + d.y * d.y <= kTapRadiusSquared) return true;
    }
    return false;
}

void ZMDeadPlayer::Update() {
    if (isAngel && !BRVTime::IsPaused) {
        const float lift = angel ? angel->FlapPower() : 0.0f;
        transform().localPosition += glm::vec3(0.0f, lift * eng::time::deltaTime() * flySpeed, 0.0f);
        if (const eng::render::Camera* cam = deadPlayerCamera.get(); cam && eng::input::touchCount() > 0)
            if (TappedThisFrame(*cam)) Kill();
    }
    const float y = transform().position().y;
    // This also runs while paused or falling; with the default infinite limits it never removes
    // anything.
    if (y < killMinY || y > killMaxY) TemplatePool<>::Destroy(&gameObject());
}

void ZMDeadPlayer::Kill() {
    // Stops the lift and the tap test in Update, so further taps cannot add a second impulse.
    isAngel = false;
    if (QXAngel* a = angel.get()) a->gameObject().SetActive(false);
    if (eng::render::TextMesh* label = nameLabel.get()) label->gameObject().SetActive(false);
    eng::Rigidbody* body = body_.get();
    if (!body) {
        body = gameObject().AddComponent<eng::Rigidbody>();
        body_ = eng::Ref<eng::Rigidbody>(body);
    }
    body->AddForce({0.0f, eng::random::range(2.0f, 4.0f), eng::random::range(4.0f, 6.0f)},
                   eng::ForceMode::Impulse);
    // Turns the random spin from the object's own axes into world axes.
    body->AddTorque(transform().rotation() * BRVRandom::Vector3(1.0f), eng::ForceMode::Impulse);
    OmniEmitterManager::EmitWithData("FeatherExplosionEffect", transform().position());
}

void ZMDeadPlayer::OnSpawn() {
    isAngel = true;
    if (QXAngel* a = angel.get()) a->gameObject().SetActive(true);
    if (eng::render::TextMesh* label = nameLabel.get()) label->gameObject().SetActive(true);
}

void ZMDeadPlayer::OnDespawn() {
    // Without this the next angel would start out with a body and fall under physics.
    if (eng::Rigidbody* body = body_.get()) eng::Destroy(body);
    body_.reset();
}

const eng::MessageTable& ZMDeadPlayer::messageTable() const {
    static const eng::MessageTable table(QXBehaviour::messageTable(),
                                         {
                                             {"OnSpawn", &ZMDeadPlayer::OnSpawn},
                                             {"OnDespawn", &ZMDeadPlayer::OnDespawn},
                                             {"Kill", &ZMDeadPlayer::Kill},
                                         });
    return table;
}
