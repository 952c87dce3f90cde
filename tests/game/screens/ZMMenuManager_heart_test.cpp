// The heart flight of the way into a game: the copy of the Play button's heart on the overlay layer,
// its 1 s path from the button to the middle of the screen, and the burst (the heart-gem sound, the light
// explosion, the dust, the wrapper's end and the main menu screen's scale-up, undone on Menu).
#include <gtest/gtest.h>

#include <algorithm>

#include "eng/audio.hpp"
#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/trace.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVTimerManager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSoundManager.hpp"
#include "game/core/ZMTutorial.hpp"
#include "support/harness.hpp"
#include "tests/game/screens/menu_helpers.hpp"

using namespace menutest;

namespace {

// Plays the heart's flight from a Play press to the burst and checks where things are at chosen
// moments. Flight builds the menu, the button with its heart, the cameras and the effects, and
// leaves the game in the Menu state with the tutorial on. Each test then calls OnPlay, advances
// the virtual time and compares the copy under HeartWrap with startPoint and endPoint. Sounds are
// checked through the trace kept in memory, so the fixture turns that on before the press and
// clears it at the end.
const char* const kExplosion = "Test/LightExplosion";

// The harness is the first member, so it is built before the scene objects and destroyed last. The
// destructor's body, with the audio shutdown, still runs while it exists.
struct Flight {
    testing_support::Harness h;
    Menu menu;
    ZMMenuManager* manager = nullptr;
    ZMPlayButton* button = nullptr;
    eng::GameObject* heart = nullptr;
    eng::GameObject* container = nullptr;
    eng::render::Camera* overlay = nullptr;
    eng::ParticleSystem* dust = nullptr;
    int overlayLayer = 8;
    Flight() {
        eng::audio::init(eng::audio::DeviceKind::Null);
        eng::trace::keepInMemory(true);
        eng::setLayerName(overlayLayer, "Overlay");
        // The template registry can still hold the entry from an earlier Flight, so it is filled
        // only when the name is missing.
        if (!eng::resources::hasTemplate(kExplosion))
            eng::resources::registerTemplate(kExplosion, [](eng::Transform* parent) {
                auto* go = eng::GameObject::Create("LightExplosion", parent);
                go->AddComponent<eng::ParticleSystem>()->playOnAwake = false;
                return go;
            });
        eng::GameObject::Create("BRVTimerManager")->AddComponent<BRVTimerManager>();
        auto* sound = eng::GameObject::Create("Sound");
        // Kept inactive while it is put together, so the source's playOnAwake is already off when
        // the object comes to life.
        sound->SetActive(false);
        sound->AddComponent<eng::AudioSource>()->playOnAwake = false;
        sound->AddComponent<ZMSoundManager>();
        sound->SetActive(true);
        menu = makeMenuScreen();
        // The Play button with a heart container and the heart the flight copies.
        auto* play = eng::GameObject::Create("Play", &menu.parts.container->transform());
        play->transform().localPosition = {120.0f, 300.0f, 0.0f};
        button = play->AddComponent<ZMPlayButton>();
        container = eng::GameObject::Create("HeartContainer", &play->transform());
        button->heartContainers = {container->ref()};
        heart = eng::GameObject::Create("Heart", &play->transform());
        heart->transform().localPosition = {0.0f, 40.0f, 0.0f};
        // The copy starts from this 30 degree turn and loses it on the way, which the flight test
        // measures.
        heart->transform().setLocalEulerAngles({0.0f, 0.0f, 30.0f});
        heart->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeQuadMesh());
        // Both the renderer and the object are off, so a visible copy proves that the flight
        // switched them on itself.
        heart->AddComponent<eng::render::MeshRenderer>()->setEnabled(false);
        heart->SetActive(false);
        button->heart = heart->ref();
        menu.screen->playButton = eng::Ref<ZMPlayButton>(button);
        auto* camGo = eng::GameObject::Create("Overlay");
        overlay = camGo->AddComponent<eng::render::Camera>();
        auto* island = eng::GameObject::Create("IslandCamera");
        auto* dustGo = eng::GameObject::Create("HeartDust");
        dust = dustGo->AddComponent<eng::ParticleSystem>();
        dust->playOnAwake = false;
        auto* go = eng::GameObject::Create("MenuManager");
        // Inactive until the references below are set, so the manager does not start half wired.
        go->SetActive(false);
        manager = go->AddComponent<ZMMenuManager>();
        manager->overlayCamera = eng::Ref<eng::render::Camera>(overlay);
        manager->islandCamera = eng::Ref<ZMMenuCamera>(island->AddComponent<ZMMenuCamera>());
        manager->islandCamera->zoomDuration = 1.8f; // the menu's scale-up takes 1 s
        manager->lightExplosionEffect = kExplosion;
        manager->heartDustParticleSystem = eng::Ref<eng::ParticleSystem>(dust);
        go->SetActive(true);
        ZMGameStateManager::SetGameState(ZMGameState::Menu);
        h.frame();
        // With the tutorial on, Play skips the start advert, and the flight begins inside OnPlay
        // itself.
        ZMTutorial::Enabled(true);
    }
    // Tracing is switched off and emptied so that no sound line of this flight can satisfy a check
    // in the next test.
    ~Flight() {
        eng::trace::keepInMemory(false);
        eng::trace::clear();
        eng::audio::shutdown();
    }
    // Looked up by name on each call, because the wrapper exists only from the press until shortly
    // after the burst. Null outside that time, so no test should keep the pointer across the end.
    eng::GameObject* wrap() const { return eng::FindGameObject("HeartWrap"); }
    // The heart is the wrapper's first child. Null when there is no wrapper or it has no children.
    eng::GameObject* copy() const {
        eng::GameObject* w = wrap();
        return w && w->transform().childCount() > 0 ? &w->transform().GetChild(0)->gameObject() : nullptr;
    }
    glm::vec3 startPoint() const {
        const glm::vec3 sp = heart->transform().position(); // an overlay canvas: pixels
        // The third value is the depth in front of the camera. endPoint uses the same 10, so the
        // path stays in one plane facing the camera.
        return overlay->ScreenToWorldPoint({sp.x, sp.y, 10.0f});
    }
    glm::vec3 endPoint() const {
        const auto r = overlay->pixelRect();
        // Adding r.x and r.y keeps the middle right for a viewport that does not begin at the
        // screen's corner. A rect at (100, 0) of 800 by 600 gives (500, 300).
        return overlay->ScreenToWorldPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 10.0f});
    }
    bool traced(const std::string& text) const { return testing_support::traced(text) > 0; }
};

float distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }

} // namespace

TEST(ZMMenuManagerHeart, PlayCopiesTheHeartOntoTheOverlayLayerUnderHeartWrapAtTheButton) {
    Flight f;
    ZMMenuManager::OnPlay(false);
    ASSERT_NE(f.wrap(), nullptr);
    eng::GameObject* copy = f.copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, f.heart);
    EXPECT_EQ(copy->layer, f.overlayLayer);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_TRUE(copy->GetComponent<eng::render::MeshRenderer>()->enabled());
    EXPECT_EQ(copy->transform().localScale, glm::vec3(1.0f));
    EXPECT_LT(distance(copy->transform().position(), f.startPoint()), 1e-3f);
    EXPECT_LT(distance(f.wrap()->transform().position(), f.startPoint()), 1e-3f);
    EXPECT_FALSE(f.heart->activeSelf()); // the button's own heart stays as it was
}

TEST(ZMMenuManagerHeart, TheHeartFliesEasedGrowsTurnsAndSpinsItsWrapperOverOneSecond) {
    Flight f;
    ZMMenuManager::OnPlay(false);
    eng::GameObject* copy = f.copy();
    ASSERT_NE(copy, nullptr);
    const glm::vec3 start = copy->transform().position();
    f.h.seconds(0.5f);
    // The timer's own progress, read back from the scale (1 to 2.5 linearly).
    const float p = (copy->transform().localScale.x - 1.0f) / 1.5f;
    EXPECT_NEAR(p, 0.5f, 0.05f);
    const glm::vec3 want = glm::mix(start, f.endPoint(), BRVEase::QuadInOut(p));
    EXPECT_LT(distance(copy->transform().position(), want), 1e-2f);
    // The wrapper makes one full turn about y, linear in the progress and not eased: 180 degrees
    // at one half.
    EXPECT_NEAR(f.wrap()->transform().localEulerAngles().y, p * 360.0f, 0.5f);
    EXPECT_FALSE(f.traced("sound HeartGem"));
    // 0.98 s in all, just short of the burst, so the copy is still flying.
    f.h.seconds(0.48f);
    const float q = (copy->transform().localScale.x - 1.0f) / 1.5f;
    ASSERT_LT(q, 1.0f);
    // The local turn goes from the start rotation to none.
    EXPECT_LT(glm::angle(copy->transform().localRotation), glm::radians(30.0f) * (1.0f - q) + 0.05f);
}

TEST(ZMMenuManagerHeart, AtTheEndTheHeartBurstsWithTheSoundTheLightAndTheDust) {
    Flight f;
    ZMMenuManager::OnPlay(false);
    f.h.seconds(1.1f);
    EXPECT_TRUE(f.traced("sound HeartGem 6"));
    ASSERT_NE(f.copy(), nullptr);
    const glm::vec3 at = f.copy()->transform().position();
    EXPECT_LT(distance(at, f.endPoint()), 1e-2f);
    auto explosions = eng::FindObjectsOfType<eng::ParticleSystem>();
    // The dust is a particle system too, so the explosion is picked by name. Only the beginning is
    // compared, which leaves room for a suffix.
    auto it = std::find_if(explosions.begin(), explosions.end(), [](eng::ParticleSystem* p) {
        return p->gameObject().name.find("LightExplosion") == 0;
    });
    ASSERT_NE(it, explosions.end());
    // As a child it would be destroyed along with the wrapper, which is gone by 1.45 s.
    EXPECT_EQ((*it)->transform().parent(), nullptr); // let go of the wrapper again
    EXPECT_LT(distance((*it)->transform().position(), at), 1e-3f);
    EXPECT_LT(distance(f.dust->transform().position(), at), 1e-3f);
    EXPECT_TRUE(f.dust->isPlaying());
    f.h.seconds(0.35f);
    EXPECT_EQ(f.wrap(), nullptr);
}

TEST(ZMMenuManagerHeart, TheMenuScalesUpToThreeOverTheZoomLessPointEightAndBackToOneOnMenu) {
    Flight f;
    ZMMenuManager::OnPlay(false);
    // The flight takes the first second, so the scale-up has only just begun and the scale is
    // barely above 1.
    f.h.seconds(1.02f);
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Game);
    const float early = f.menu.screen->Scale();
    EXPECT_GE(early, 1.0f);
    EXPECT_LT(early, 1.2f);
    f.h.seconds(0.5f);
    const float mid = f.menu.screen->Scale();
    EXPECT_GT(mid, early);
    EXPECT_LT(mid, 3.0f);
    // Now at 2.12 s. The fixture's zoom of 1.8 s less 0.8 s makes a scale-up of 1 s, over by about
    // 2 s; the full 1.8 s would still be running here.
    f.h.seconds(0.6f);
    EXPECT_FLOAT_EQ(f.menu.screen->Scale(), 3.0f);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    // No frame runs in between: the state change itself resets the scale.
    EXPECT_FLOAT_EQ(f.menu.screen->Scale(), 1.0f);
}

TEST(ZMMenuManagerHeart, PlayLetsGoOfTheRestoreEffectsAndTheMenuStopsTakingInput) {
    Flight f;
    // Hung under the button's heart container, the place from which Play has to release effects.
    auto* effect = eng::GameObject::Create("RestoreEffect", &f.container->transform());
    ZMMenuManager::OnPlay(false);
    EXPECT_EQ(effect->transform().parent(), nullptr);
    EXPECT_FALSE(f.menu.parts.raycaster->enabled());
}

TEST(ZMMenuManagerHeart, WithoutAnOverlayCameraTheGameStillStarts) {
    Flight f;
    f.manager->overlayCamera = {};
    ZMMenuManager::OnPlay(false);
    EXPECT_EQ(f.wrap(), nullptr);
    EXPECT_TRUE(f.h.logged("the heart does not fly"));
    // Without a flight there is no second to wait, and one frame is enough to reach the Game
    // state.
    f.h.frame();
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Game);
}
