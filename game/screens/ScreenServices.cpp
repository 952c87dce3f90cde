#include "game/screens/ScreenServices.hpp"

#include <utility>

#include "eng/log.hpp"

namespace {
using Callback = ScreenServices::Callback;

void missing(const std::string& what) { eng::log::warning("ScreenServices: " + what + " is not available"); }

eng::Event<>& ownLoadComplete() {
    static eng::Event<> e;
    return e;
}

// Runs a scenery hook on a set object; a missing object or hook is one log line.
void onObject(const std::function<void(eng::GameObject&)>& hook, eng::GameObject* go, const char* what) {
    if (!go) {
        eng::log::warning(std::string("ScreenServices: no ") + what + " object is set");
        return;
    }
    if (hook)
        hook(*go);
    else
        missing(what);
}
} // namespace

void ScreenServices::ShowAd(const std::string& tag, Callback onComplete) {
    if (showAd) return showAd(tag, std::move(onComplete));
    missing("the publisher's advert " + tag);
    if (onComplete) onComplete();
}

void ScreenServices::OpenMoreGames() {
    if (openMoreGames) return openMoreGames();
    missing("the publisher's more-games page");
}

void ScreenServices::OpenFacebookProfile() {
    if (openFacebookProfile)
        openFacebookProfile();
    else
        missing("the Facebook page link");
}

void ScreenServices::OpenTwitterProfile() {
    if (openTwitterProfile)
        openTwitterProfile();
    else
        missing("the Twitter profile link");
}

void ScreenServices::LoadMainMenu(Callback onComplete) {
    if (loadMainMenu) return loadMainMenu(std::move(onComplete));
    missing("QXGameManager.LoadMainMenu");
}

void ScreenServices::QuitToMainMenu(Callback onComplete) {
    if (quitToMainMenu) return quitToMainMenu(std::move(onComplete));
    missing("QXGameManager.QuitToMainMenu");
}

eng::Event<>& ScreenServices::LoadCompleteEvent() { return ownLoadComplete(); }

void ScreenServices::SetupMenuScreen(ZMMainMenuScreen* menuScreen) {
    if (setupMenuScreen) return setupMenuScreen(menuScreen);
    missing("ZMLoadingComplete.SetupMenuScreen");
}

std::string ScreenServices::LocalizedText(const std::string& key, const std::string& sheet) {
    return localizedText ? localizedText(key, sheet) : key;
}

void ScreenServices::UpdateLocalizedLabels(BRVScreen& screen) {
    if (updateLocalizedLabels) updateLocalizedLabels(screen);
}

void ScreenServices::UpdateLocalizedImages(BRVScreen& screen) {
    if (updateLocalizedImages) updateLocalizedImages(screen);
}

std::vector<std::string> ScreenServices::LanguageCodes() {
    if (languageCodes) return languageCodes();
    missing("the localization package's language list");
    return {};
}

std::string ScreenServices::CurrentLanguage() { return currentLanguage ? currentLanguage() : "EN"; }

void ScreenServices::SetLanguage(const std::string& code) {
    if (setLanguage)
        setLanguage(code);
    else
        missing("the language switch to " + code);
}

void ScreenServices::RemoveNotificationBadge() {
    if (removeNotificationBadge) removeNotificationBadge();
}

void ScreenServices::CountGameSession() {
    if (countGameSession) countGameSession();
}

void ScreenServices::StopErupting(eng::GameObject* volcanoTrigger) {
    onObject(stopErupting, volcanoTrigger, "volcano trigger");
}

void ScreenServices::FlyUp(eng::GameObject* flyingShapes) { onObject(flyUp, flyingShapes, "flying shapes"); }

void ScreenServices::TriggerTurboSequence(eng::GameObject* turboImageSequence) {
    if (!turboImageSequence) return; // a menu without the turbo sequence
    onObject(triggerTurboSequence, turboImageSequence, "turbo image sequence");
}

void ScreenServices::VolcanoDisable(eng::GameObject* volcano, float duration,
                                    const eng::AnimationCurve& curve) {
    if (!volcano) {
        eng::log::warning("ScreenServices: no game volcano object is set");
        return;
    }
    if (volcanoDisable)
        volcanoDisable(*volcano, duration, curve);
    else
        missing("the game volcano's sink");
}

void ScreenServices::VolcanoReturn(eng::GameObject* volcano, float duration, const eng::AnimationCurve& curve,
                                   Callback onComplete) {
    if (volcano && volcanoReturn) return volcanoReturn(*volcano, duration, curve, std::move(onComplete));
    eng::log::warning("ScreenServices: the game volcano cannot rise; the return to the game goes on at once");
    if (onComplete) onComplete();
}

void ScreenServices::LaunchDeadShape(eng::GameObject* eruption, eng::Transform& deadShape) {
    if (eruption && launchDeadShape) return launchDeadShape(*eruption, deadShape);
    missing("the eruption that launches the dead shape");
}

void ScreenServices::RevealHat(eng::GameObject* hatPanel) { onObject(revealHat, hatPanel, "hat panel"); }
void ScreenServices::HideHat(eng::GameObject* hatPanel) { onObject(hideHat, hatPanel, "hat panel"); }
void ScreenServices::RevealPolaroid(eng::GameObject* polaroid) {
    onObject(revealPolaroid, polaroid, "polaroid");
}
void ScreenServices::HidePolaroid(eng::GameObject* polaroid) { onObject(hidePolaroid, polaroid, "polaroid"); }
void ScreenServices::ResetPolaroid(eng::GameObject* polaroid) {
    onObject(resetPolaroid, polaroid, "polaroid");
}

void ScreenServices::SetupShareImage() {
    if (setupShareImage)
        setupShareImage();
    else
        missing("the share picture");
}

void ScreenServices::FlashBackground() {
    if (flashBackground)
        flashBackground();
    else
        missing("the flash of the game's background");
}

void ScreenServices::ResetStatics() {
    ownLoadComplete().clear();
    // The hooks, unset as at start-up.
    showAd = nullptr;
    openMoreGames = openFacebookProfile = openTwitterProfile = nullptr;
    loadMainMenu = quitToMainMenu = nullptr;
    setupMenuScreen = nullptr;
    localizedText = nullptr;
    updateLocalizedLabels = updateLocalizedImages = nullptr;
    languageCodes = nullptr;
    currentLanguage = nullptr;
    setLanguage = nullptr;
    removeNotificationBadge = nullptr;
    countGameSession = nullptr;
    stopErupting = flyUp = triggerTurboSequence = nullptr;
    volcanoDisable = nullptr;
    volcanoReturn = nullptr;
    launchDeadShape = nullptr;
    revealHat = hideHat = nullptr;
    revealPolaroid = hidePolaroid = resetPolaroid = nullptr;
    setupShareImage = flashBackground = nullptr;
}
