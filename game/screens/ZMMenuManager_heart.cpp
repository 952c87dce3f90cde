// The heart flight of the way into a game: a copy of the Play button's heart flies from the button to
// the middle of the screen in front of the overlay camera, growing and spinning, and bursts into light
// while the main menu screen scales up and away.
#include <glm/gtc/quaternion.hpp>

#include "eng/log.hpp"
#include "eng/ui.hpp"
#include "framework/BRVEase.hpp"
#include "framework/ZMSoundManager.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMMenuManager.hpp"
#include "game/screens/ZMPlayButton.hpp"

namespace {

constexpr float kHeartDepth = 10.0f;
constexpr float kFlightSeconds = 1.0f;
constexpr float kEndScale = 2.5f;

// A copy of the heart (its mesh and materials) at the heart's world position and rotation.
eng::GameObject* copyHeart(eng::GameObject& heart) {
    auto* copy = eng::GameObject::Create(heart.name + "(Clone)");
    copy->transform().setPosition(heart.transform().position());
    copy->transform().setRotation(heart.transform().rotation());
    copy->layer = heart.layer;
    if (auto* f = heart.GetComponent<eng::render::MeshFilter>())
        copy->AddComponent<eng::render::MeshFilter>()->setSharedMesh(f->sharedMesh());
    if (auto* r = heart.GetComponent<eng::render::MeshRenderer>())
        copy->AddComponent<eng::render::MeshRenderer>()->setSharedMaterials(r->sharedMaterials());
    return copy;
}

// The heart's point on the screen: through the screen's UI camera, else its canvas's camera; an overlay
// canvas lays its elements out in screen pixels.
glm::vec3 screenPointOf(ZMMainMenuScreen& screen, eng::GameObject& heart) {
    const glm::vec3 world = heart.transform().position();
    eng::render::Camera* cam = screen.UICamera.get();
    if (!cam)
        if (eng::ui::Canvas* canvas = screen.canvas.get()) cam = canvas->rootCanvas()->eventCamera();
    return cam ? cam->WorldToScreenPoint(world) : world;
}

// Over 1 s the heart moves eased from start to end, grows from 1 to 2.5 and loses its turn, while its
// wrapper spins once about its up axis; then it bursts.
void flyHeart(ZMMenuManager& manager, BRVTimerPtr& timer, eng::GameObject* copy, eng::GameObject* wrap,
              glm::vec3 start, glm::vec3 end) {
    const glm::quat startRotation = copy->transform().rotation();
    const glm::quat wrapRotation = wrap->transform().localRotation;

    eng::ObjectRef heartRef(copy), wrapRef(wrap);
    eng::Ref<ZMMenuManager> self(&manager);
    BRVTimer::Reuse(
        timer, kFlightSeconds,
        [self, heartRef, wrapRef](BRVTimer&) {
            if (ZMMenuManager* m = self.get()) m->TriggerHeartAnimationExplode(heartRef.get(), wrapRef.get());
        },
        [heartRef, wrapRef, start, end, startRotation, wrapRotation](BRVTimer& t) {
            eng::GameObject* h = heartRef.get();
            eng::GameObject* w = wrapRef.get();
            if (!h || !w) return;
            const float p = t.Progress();
            // The wrapper turns first, so that the heart, placed in world space after, stays on its path.
            w->transform().localRotation = wrapRotation * eng::eulerToQuat({0.0f, p * 360.0f, 0.0f});
            h->transform().setPosition(glm::mix(start, end, BRVEase::QuadInOut(p)));
            h->transform().localScale = glm::vec3(1.0f + (kEndScale - 1.0f) * p);
            h->transform().localRotation = glm::slerp(startRotation, glm::quat(1, 0, 0, 0), p);
        },
        std::nullopt, false, &manager);
}

} // namespace

void ZMMenuManager::TriggerHeartAnimation() {
    ZMMainMenuScreen* screen = MainMenuScreen();
    ZMPlayButton* button = screen ? screen->playButton.get() : nullptr;
    eng::GameObject* heart = button ? button->GetHeartContainer() : nullptr;
    eng::render::Camera* overlay = overlayCamera.get();
    if (!heart || !overlay) {
        eng::log::warning("ZMMenuManager: no Play button heart or overlay camera; the heart does not fly");
        return;
    }
    eng::GameObject* copy = copyHeart(*heart);
    if (const int layer = eng::layerFromName("Overlay"); layer >= 0)
        copy->layer = layer;
    else
        eng::log::warning("ZMMenuManager: the layer \"Overlay\" is not named; the heart keeps its layer");
    copy->SetActive(true);
    if (auto* r = copy->GetComponent<eng::render::MeshRenderer>()) r->setEnabled(true);
    copy->transform().localScale = glm::vec3(1.0f);

    const glm::vec3 sp = screenPointOf(*screen, *heart);
    const glm::vec3 start = overlay->ScreenToWorldPoint({sp.x, sp.y, kHeartDepth});
    copy->transform().SetParent(&overlay->transform(), true);
    copy->transform().setPosition(start);

    auto* wrap = eng::GameObject::Create("HeartWrap");
    wrap->transform().setPosition(start);
    if (eng::Behaviour* spin = camSpinRotator.get()) wrap->transform().SetParent(&spin->transform(), true);
    copy->transform().SetParent(&wrap->transform(), true);

    const auto view = overlay->pixelRect();
    const glm::vec3 end =
        overlay->ScreenToWorldPoint({view.x + view.width * 0.5f, view.y + view.height * 0.5f, kHeartDepth});
    flyHeart(*this, heartTimer_, copy, wrap, start, end);
}

void ZMMenuManager::TriggerHeartAnimationExplode(eng::GameObject* heart, eng::GameObject* wrapper) {
    ZMSoundManager::Play(ZMSoundEvent::HeartGem);
    const glm::vec3 at =
        heart ? heart->transform().position() : (wrapper ? wrapper->transform().position() : glm::vec3(0.0f));
    if (lightExplosionPool) {
        if (eng::ParticleSystem* burst = lightExplosionPool->GetInstance(at)) {
            // Parented for a moment to take the wrapper's turn, then let go so it stays where it burst.
            if (wrapper) {
                burst->transform().SetParent(&wrapper->transform(), true);
                burst->transform().localRotation = glm::quat(1, 0, 0, 0);
            }
            burst->transform().SetParent(nullptr, true);
        }
    }
    if (eng::ParticleSystem* dust = heartDustParticleSystem.get()) {
        dust->transform().setPosition(at);
        dust->Play();
    }
    if (wrapper) eng::Destroy(wrapper, 0.3f);
    const float zoom = islandCamera ? islandCamera->zoomDuration : 1.0f;
    ScaleUI(zoom - 0.8f, 3.0f);
}
