/*
 * Drives start-up as a chain: Start prepares services and pools, then waits for the screen
 * loader's callbacks or goes straight on if the screens are ready. OnScreenLoadComplete starts
 * LoadLevel, which polls the game scene's load and then passes control to the delayed switch to
 * the Menu state. The progress reports along the way serve as ticks that may change the logo's
 * colour.
 */
#include "game/screens/ZMLoadingScreen.hpp"

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/particles.hpp"
#include "eng/random.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/BRVResources.hpp"
#include "framework/BRVTime.hpp"
#include "framework/TemplateManager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "framework/ui/BRVUIScreenLoader.hpp"
#include "game/core/ZMColor.hpp"
#include "game/screens/CurrentBundleVersion.hpp"
#include "game/world/ZMCoinRushManager.hpp"
#include "game/world/ZMMask.hpp"
#include "services/Advertisement/Manager.hpp"
#include "services/Notify/Manager.hpp"

// The game scene is loaded in Single mode, which would otherwise destroy this object along with
// the LoadLevel routine that is waiting for the load.
void ZMLoadingScreen::Awake() { eng::DontDestroyOnLoad(&gameObject()); }

void ZMLoadingScreen::Start() {
    SetupFrameRate();
    SetupServices();
    ZMCoinRushManager::Preload();
    PreloadPools();
    BRVTime::IsPaused = false;
    CheckBundleVersion();
    SetLoadingProgress(0.0f);
    // The screens may be ready before this object starts; the next step is then called directly
    // instead of waiting for a callback.
    if (BRVScreenLoader::ScreensLoaded())
        OnScreenLoadComplete();
    else
        BRVScreenLoader::RegisterResponder(this);
}

void ZMLoadingScreen::SetupFrameRate() {
    if (BRVDevice::IsHighPerformanceDevice()) {
        eng::app::setTargetFrameRate(60);
        eng::log::info("ZUMI - Device performance = HighPerf");
    } else {
        eng::app::setTargetFrameRate(30);
        eng::log::info("ZUMI - Device performance = LowPerf");
    }
}

void ZMLoadingScreen::SetupServices() {
    BRV::Notify::Manager::Init();
    BRV::Analytics::Manager::Init();
    BRV::Advertisement::Manager::Init(kAdvertAppId, ZUMI::Build::IsDebug, true);
}

void ZMLoadingScreen::PreloadPools() {
    TemplateManager::Preload({TemplateManager::fireSubmergeEffectPool().get(),
                              TemplateManager::perfectJumpEffectPool().get(),
                              TemplateManager::Mask1Pool().get(), TemplateManager::Mask2Pool().get(),
                              TemplateManager::Mask3Pool().get(), TemplateManager::Mask4Pool().get()});
}

void ZMLoadingScreen::CheckBundleVersion() {
    const std::string stored = ZMStats::CurrentBundleVersion();
    // A mismatch is only logged. The stored version is overwritten below in either case, so the
    // message comes once per version change.
    if (stored != CurrentBundleVersion::version)
        eng::log::info(fmt::format("CurrentBundleVersion didn't match stored bundle version - do we have to "
                                   "port any data? '{0}' => '{1}'",
                                   stored, CurrentBundleVersion::version));
    ZMStats::CurrentBundleVersion(CurrentBundleVersion::version);
}

void ZMLoadingScreen::OnScreenLoaded(float progress) { SetLoadingProgress(progress); }

void ZMLoadingScreen::OnScreenLoadComplete() {
    SetLoadingProgress(1.0f);
    eng::log::info("Loading complete");
    // The high priority covers only the start of the routine; it is back to Normal before this
    // method returns.
    loading::setBackgroundLoadingPriority(loading::ThreadPriority::High);
    eng::startRoutine(*this, LoadLevel(), "LoadLevel");
    loading::setBackgroundLoadingPriority(loading::ThreadPriority::Normal);
}

bool ZMLoadingScreen::CanUpdateColor() const {
    // The initial -999 lets the first call pass. After a change at 5.0 with an interval of 0.2,
    // the next is allowed once the time is past 5.2.
    return lastColorUpdateTime + colorUpdateInterval < eng::time::time();
}

void ZMLoadingScreen::SetLoadingProgress(float progress) {
    (void)progress;
    if (CanUpdateColor()) UpdateColor();
}

void ZMLoadingScreen::UpdateColor() {
    lastColorUpdateTime = eng::time::time();
    int index = eng::random::range(0, 4);
    // Draws again until the index differs from the last one, so each update really changes the
    // colour. As the previous index starts at 0, the first colour is never blue. The index must
    // stay within 0 to 3, the entries of kColors.
    while (index == previousRandomColorIndex)
        index = eng::random::range(0, 4);
    previousRandomColorIndex = index;
    static const glm::vec4& (*const kColors[4])() = {&ZMColor::Blue, &ZMColor::Red, &ZMColor::Yellow,
                                                     &ZMColor::Green};
    if (eng::ui::Image* image = logo.get()) image->color = kColors[index]();
}

eng::Routine ZMLoadingScreen::LoadLevel() {
    std::shared_ptr<eng::AsyncOperation> op = eng::scene::loadAsync(scene, eng::scene::LoadMode::Single);
    // Without a load operation there is nothing to poll, so the sequence ends here and the Menu
    // state is never set.
    if (!op) {
        eng::log::error(fmt::format("ZMLoadingScreen: the scene table has no game scene at build index {}; "
                                    "the game cannot start",
                                    scene));
        co_return;
    }
    while (!op->isDone) {
        SetLoadingProgress(op->progress);
        // Waits about one frame's time between polls, so the engine can go on with the load.
        co_await eng::seconds(eng::time::deltaTime());
    }
    SetLoadingProgress(op->progress);
    OnGameWorldLoaded();
}

void ZMLoadingScreen::OnGameWorldLoaded() {
    // Called directly, so this colour change happens even if the interval has not passed yet.
    UpdateColor();
    ZMGameStateManager::SetGameState(ZMGameState::Loading);
    SwapToGame(1.0f);
}

void ZMLoadingScreen::SwapToGame(float delay) {
    eng::startRoutine(*this, SwapToGameRoutine(delay), "SwapToGame");
}

eng::Routine ZMLoadingScreen::SwapToGameRoutine(float delay) {
    co_await eng::seconds(delay);
    // The main menu screen listens for this state and shows itself. The object is destroyed last,
    // because this routine runs on it.
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    eng::Destroy(&gameObject());
}
