#include "game/screens/ScreenServices.hpp"

#include <utility>

#include <fmt/format.h>

#include "eng/log.hpp"
#include "framework/AwaitedHooks.hpp"

namespace {
using Callback = ScreenServices::Callback;

// A hook and the operation that will replace it.
struct Awaited {
    const char* name;
    const char* owner;
};

constexpr Awaited kShowAd{"ScreenServices::showAd", "Fernhub.ShowAd"};
constexpr Awaited kOpenMoreGames{"ScreenServices::openMoreGames", "Fernhub.OpenMoreGames"};
constexpr Awaited kLoadMainMenu{"ScreenServices::loadMainMenu", "QXGameManager.LoadMainMenu"};
constexpr Awaited kQuitToMainMenu{"ScreenServices::quitToMainMenu", "QXGameManager.QuitToMainMenu"};
constexpr Awaited kLoadComplete{"ScreenServices::LoadCompleteEvent", "ZMLoadingComplete.OnLoadComplete"};
constexpr Awaited kSetupMenuScreen{"ScreenServices::setupMenuScreen", "ZMLoadingComplete.SetupMenuScreen"};
constexpr Awaited kLocalizedText{"ScreenServices::localizedText", "LocalizationLookup.Get"};
constexpr Awaited kUpdateLabels{"ScreenServices::updateLocalizedLabels", "LocalizeLabel.UpdateText"};
constexpr Awaited kUpdateImages{"ScreenServices::updateLocalizedImages", "BRVLocalizedImage.LocalizeAsset"};
constexpr Awaited kLanguageCodes{"ScreenServices::languageCodes", "LocalizationLookup's language codes"};
constexpr Awaited kCurrentLanguage{"ScreenServices::currentLanguage",
                                   "LocalizationLookup's current language"};
constexpr Awaited kSetLanguage{"ScreenServices::setLanguage", "LocalizationLookup.SwitchLanguage"};
constexpr Awaited kRemoveBadge{"ScreenServices::removeNotificationBadge",
                               "BRV.Notify.Manager.RemoveNotificationBadge"};
constexpr Awaited kCountSession{"ScreenServices::countGameSession", "BRV.FBook.FBAnalytics.AddEventInstance"};
constexpr Awaited kStopErupting{"ScreenServices::stopErupting", "ZMVolcanoTrigger.StopErupting"};
constexpr Awaited kTurboSequence{"ScreenServices::triggerTurboSequence",
                                 "ZMTurboImageSequenceTrigger.Trigger"};
constexpr Awaited kVolcanoDisable{"ScreenServices::volcanoDisable", "ZMGameVolcano.TriggerDisableAnimation"};
constexpr Awaited kVolcanoReturn{"ScreenServices::volcanoReturn",
                                 "ZMGameVolcano.TriggerReturnToGameAnimation"};
constexpr Awaited kLaunchDeadShape{"ScreenServices::launchDeadShape",
                                   "ZMEruption.AddTransformToDeadShapeLaunch"};
constexpr Awaited kRevealHat{"ScreenServices::revealHat", "ZMHatUnlockAnimationController.TriggerReveal"};
constexpr Awaited kHideHat{"ScreenServices::hideHat", "ZMHatUnlockAnimationController.TriggerHide"};
constexpr Awaited kRevealPolaroid{"ScreenServices::revealPolaroid",
                                  "ZMPolaroidAnimationController.TriggerRevealAnimation"};
constexpr Awaited kHidePolaroid{"ScreenServices::hidePolaroid",
                                "ZMPolaroidAnimationController.TriggerHideAnimation"};
constexpr Awaited kResetPolaroid{"ScreenServices::resetPolaroid", "ZMPolaroid.Reset"};
constexpr Awaited kShareImage{"ScreenServices::setupShareImage", "ZMShareImageSceneManager.Setup"};

using S = ScreenServices;
void registerAwaited() {
    const auto reg = [](const Awaited& a, bool (*isSet)()) {
        AwaitedHooks::Register({a.name, a.owner, isSet});
    };
    reg(kShowAd, [] { return bool(S::showAd); });
    reg(kOpenMoreGames, [] { return bool(S::openMoreGames); });
    reg(kLoadMainMenu, [] { return bool(S::loadMainMenu); });
    reg(kQuitToMainMenu, [] { return bool(S::quitToMainMenu); });
    // Nothing of the game raises our stand-in event until the start-up raises its own.
    reg(kLoadComplete, [] { return false; });
    reg(kSetupMenuScreen, [] { return bool(S::setupMenuScreen); });
    reg(kLocalizedText, [] { return bool(S::localizedText); });
    reg(kUpdateLabels, [] { return bool(S::updateLocalizedLabels); });
    reg(kUpdateImages, [] { return bool(S::updateLocalizedImages); });
    reg(kLanguageCodes, [] { return bool(S::languageCodes); });
    reg(kCurrentLanguage, [] { return bool(S::currentLanguage); });
    reg(kSetLanguage, [] { return bool(S::setLanguage); });
    reg(kRemoveBadge, [] { return bool(S::removeNotificationBadge); });
    reg(kCountSession, [] { return bool(S::countGameSession); });
    reg(kStopErupting, [] { return bool(S::stopErupting); });
    reg(kTurboSequence, [] { return bool(S::triggerTurboSequence); });
    reg(kVolcanoDisable, [] { return bool(S::volcanoDisable); });
    reg(kVolcanoReturn, [] { return bool(S::volcanoReturn); });
    reg(kLaunchDeadShape, [] { return bool(S::launchDeadShape); });
    reg(kRevealHat, [] { return bool(S::revealHat); });
    reg(kHideHat, [] { return bool(S::hideHat); });
    reg(kRevealPolaroid, [] { return bool(S::revealPolaroid); });
    reg(kHidePolaroid, [] { return bool(S::hidePolaroid); });
    reg(kResetPolaroid, [] { return bool(S::resetPolaroid); });
    reg(kShareImage, [] { return bool(S::setupShareImage); });
}

// One line for a call whose hook is unset: the hook, its owner, and what is skipped.
void unset(const Awaited& a, const std::string& skipped) {
    eng::log::warning(fmt::format("{} is unset until {} is built: {}", a.name, a.owner, skipped));
}

eng::Event<>& ownLoadComplete() {
    static eng::Event<> e;
    return e;
}

// Runs a scenery hook on a set object; a missing object or hook is one log line.
void onObject(const std::function<void(eng::GameObject&)>& hook, eng::GameObject* go, const Awaited& a,
              const char* what) {
    if (!go) {
        eng::log::warning(std::string("ScreenServices: no ") + what + " object is set");
        return;
    }
    if (hook)
        hook(*go);
    else
        unset(a, std::string("the ") + what + " is left as it is");
}
} // namespace

void ScreenServices::ShowAd(const std::string& tag, Callback onComplete) {
    if (showAd) return showAd(tag, std::move(onComplete));
    unset(kShowAd, "the advert " + tag + " is skipped");
    if (onComplete) onComplete();
}

void ScreenServices::OpenMoreGames() {
    if (openMoreGames) return openMoreGames();
    unset(kOpenMoreGames, "no more-games page opens");
}

void ScreenServices::LoadMainMenu(Callback onComplete) {
    if (loadMainMenu) return loadMainMenu(std::move(onComplete));
    unset(kLoadMainMenu, "the menu is not loaded; the caller goes on at once");
    if (onComplete) onComplete();
}

void ScreenServices::QuitToMainMenu(Callback onComplete) {
    if (quitToMainMenu) return quitToMainMenu(std::move(onComplete));
    unset(kQuitToMainMenu, "the game is not quit; the caller goes on at once");
    if (onComplete) onComplete();
}

eng::Event<>& ScreenServices::LoadCompleteEvent() { return ownLoadComplete(); }

void ScreenServices::SetupMenuScreen(ZMMainMenuScreen* menuScreen) {
    if (setupMenuScreen) return setupMenuScreen(menuScreen);
    unset(kSetupMenuScreen, "the play-button rotators keep their aim");
}

std::string ScreenServices::LocalizedText(const std::string& key, const std::string& sheet) {
    if (localizedText) return localizedText(key, sheet);
    unset(kLocalizedText, "the key " + key + " of " + sheet + " stands for its text");
    return key;
}

void ScreenServices::UpdateLocalizedLabels(BRVScreen& screen) {
    if (updateLocalizedLabels) return updateLocalizedLabels(screen);
    unset(kUpdateLabels, "the screen's labels keep their texts");
}

void ScreenServices::UpdateLocalizedImages(BRVScreen& screen) {
    if (updateLocalizedImages) return updateLocalizedImages(screen);
    unset(kUpdateImages, "the screen's images keep their pictures");
}

std::vector<std::string> ScreenServices::LanguageCodes() {
    if (languageCodes) return languageCodes();
    unset(kLanguageCodes, "no languages are offered");
    return {};
}

std::string ScreenServices::CurrentLanguage() {
    if (currentLanguage) return currentLanguage();
    unset(kCurrentLanguage, "no language is current");
    return {};
}

void ScreenServices::SetLanguage(const std::string& code) {
    if (setLanguage) return setLanguage(code);
    unset(kSetLanguage, "the language stays; no switch to " + code);
}

void ScreenServices::RemoveNotificationBadge() {
    if (removeNotificationBadge) return removeNotificationBadge();
    unset(kRemoveBadge, "the badge stays");
}

void ScreenServices::CountGameSession() {
    if (countGameSession) return countGameSession();
    unset(kCountSession, "the game session is not counted");
}

void ScreenServices::StopErupting(eng::GameObject* volcanoTrigger) {
    onObject(stopErupting, volcanoTrigger, kStopErupting, "volcano trigger");
}

void ScreenServices::TriggerTurboSequence(eng::GameObject* turboImageSequence) {
    if (!turboImageSequence) return; // a menu without the turbo sequence
    onObject(triggerTurboSequence, turboImageSequence, kTurboSequence, "turbo image sequence");
}

void ScreenServices::VolcanoDisable(eng::GameObject* volcano, float duration,
                                    const eng::AnimationCurve& curve) {
    if (!volcano) {
        eng::log::warning("ScreenServices: no game volcano object is set");
        return;
    }
    if (volcanoDisable) return volcanoDisable(*volcano, duration, curve);
    unset(kVolcanoDisable, "the game volcano does not sink");
}

void ScreenServices::VolcanoReturn(eng::GameObject* volcano, float duration, const eng::AnimationCurve& curve,
                                   Callback onComplete) {
    if (volcano && volcanoReturn) return volcanoReturn(*volcano, duration, curve, std::move(onComplete));
    if (!volcano)
        eng::log::warning(
            "ScreenServices: no game volcano object is set; the return to the game goes on at once");
    else
        unset(kVolcanoReturn, "the game volcano does not rise; the return to the game goes on at once");
    if (onComplete) onComplete();
}

void ScreenServices::LaunchDeadShape(eng::GameObject* eruption, eng::Transform& deadShape) {
    if (!eruption) {
        eng::log::warning("ScreenServices: no eruption object is set");
        return;
    }
    if (launchDeadShape) return launchDeadShape(*eruption, deadShape);
    unset(kLaunchDeadShape, "the dead shape is not launched");
}

void ScreenServices::RevealHat(eng::GameObject* hatPanel) {
    onObject(revealHat, hatPanel, kRevealHat, "hat panel");
}
void ScreenServices::HideHat(eng::GameObject* hatPanel) {
    onObject(hideHat, hatPanel, kHideHat, "hat panel");
}
void ScreenServices::RevealPolaroid(eng::GameObject* polaroid) {
    onObject(revealPolaroid, polaroid, kRevealPolaroid, "polaroid");
}
void ScreenServices::HidePolaroid(eng::GameObject* polaroid) {
    onObject(hidePolaroid, polaroid, kHidePolaroid, "polaroid");
}
void ScreenServices::ResetPolaroid(eng::GameObject* polaroid) {
    onObject(resetPolaroid, polaroid, kResetPolaroid, "polaroid");
}

void ScreenServices::SetupShareImage() {
    if (setupShareImage) return setupShareImage();
    unset(kShareImage, "no share picture is prepared");
}

void ScreenServices::RegisterAwaitedHooks() { registerAwaited(); }

void ScreenServices::ResetStatics() {
    ownLoadComplete().clear();
    // The hooks, unset as at start-up.
    showAd = nullptr;
    openMoreGames = nullptr;
    loadMainMenu = quitToMainMenu = nullptr;
    setupMenuScreen = nullptr;
    localizedText = nullptr;
    updateLocalizedLabels = updateLocalizedImages = nullptr;
    languageCodes = nullptr;
    currentLanguage = nullptr;
    setLanguage = nullptr;
    removeNotificationBadge = nullptr;
    countGameSession = nullptr;
    stopErupting = triggerTurboSequence = nullptr;
    volcanoDisable = nullptr;
    volcanoReturn = nullptr;
    launchDeadShape = nullptr;
    revealHat = hideHat = nullptr;
    revealPolaroid = hidePolaroid = resetPolaroid = nullptr;
    setupShareImage = nullptr;
}
