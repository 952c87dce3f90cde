// The names that scenes, templates, animation events and pools call each class's operations by:
// every class answers its own, spelled as the game spells them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "framework/BRVAnimation.hpp"
#include "framework/BRVMemoryManager.hpp"
#include "framework/TemplatePool.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ui/BRVUIAnimation.hpp"
#include "framework/ui/BRVUIBasicAnimation.hpp"
#include "framework/ui/BVUICountingText.hpp"
#include "framework/ui/BVUIDynamicGradientText.hpp"
#include "framework/ui/BVUIGroup.hpp"
#include "framework/ui/FitText.hpp"
#include "framework/ui/ToggleButton.hpp"
#include "framework/ui/UIAnimation.hpp"
#include "framework/ui/UIController.hpp"
#include "framework/ui/UITextFitter.hpp"
#include "game/core/ZMPlatformPieceAnimator.hpp"
#include "game/core/ZMShapeMorphController.hpp"
#include "game/screens/SelectLanguageButton.hpp"
#include "game/screens/ZMCountdownScreen.hpp"
#include "game/screens/ZMEndScreenAnimationController.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMGameIntroAnimationController.hpp"
#include "game/screens/ZMGameOverOverlay.hpp"
#include "game/screens/ZMGameOverTransitionCamera.hpp"
#include "game/screens/ZMLeaderboardScreen.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMMenuManager.hpp"
#include "game/screens/ZMNoFBLeaderboardModal.hpp"
#include "game/screens/ZMNotificationSettingsModal.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "game/screens/ZMRestartLivesModal.hpp"
#include "game/screens/ZMRibbonManager.hpp"
#include "game/screens/ZMSettingsScreen.hpp"
#include "game/screens/ZMTooltipButton.hpp"
#include "game/world/QXLavaBubble.hpp"
#include "game/world/ZMCoin.hpp"
#include "game/world/ZMCoinRushSceneManager.hpp"
#include "game/world/ZMCoinRushSpawner.hpp"
#include "game/world/ZMCollectable.hpp"
#include "game/world/ZMLavaHole.hpp"
#include "game/world/ZMLavaHoleHighlightEffect.hpp"
#include "game/world/ZMLavaSpit.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMaskRespawnEffect.hpp"
#include "game/world/ZMMoonSceneManager.hpp"
#include "game/world/ZMMovingCollectable.hpp"
#include "game/world/ZMRushCoin.hpp"
#include "render/ParticleAutoDestroy.hpp"
#include "render/ParticleRealtimeAnimator.hpp"
#include "scenes/ReturnWhenDone.hpp"

namespace {

// Builds one component for each row, through the row's factory, and looks up each of the row's
// names in that component's message table. The rows at the end are the data and the TEST_P body is
// the one check they all go through, so covering another class means adding a row and its include.
// Presence is all that is tested: no operation is called and no scene is loaded, so a pass tells
// nothing about what an operation does. The names are plain strings, so a renamed operation still
// compiles and shows up here as a failed lookup.
struct NamedOperations {
    // Serves twice: as the start of the failure text and, through the lambda at the end of the
    // suite, as the test's own name. It must therefore be unique among the rows and hold only
    // letters, digits and underscores, which is why BRV::UI::BRVUIAnimation is listed as plain
    // BRVUIAnimation. Rows give string literals, which live as long as the program, so the bare
    // pointer stays valid.
    const char* type;
    // A factory and not a ready component, because the rows are built before the tests run while
    // the component should exist only inside its own test. It also keeps the row copyable, which
    // googletest's value lists need and a unique_ptr member would prevent.
    std::function<std::unique_ptr<eng::Component>()> make;
    // The names that must be found, compared as exact text, so case and underscores count, as in
    // "Instance_Reset". The list is a minimum: a table with further names still passes, and a new
    // operation is checked only once it is added here.
    std::vector<std::string> names;
};
// Gives every class the same signature, so that make<ToggleButton> and make<ZMCoin> both fit the
// row's std::function. T must derive from eng::Component and be constructible without arguments; a
// class that breaks either rule stops the build instead of failing a test.
template <class T> std::unique_ptr<eng::Component> make() { return std::make_unique<T>(); }

// Needs no set-up of its own; it only ties the parameter type to the suite, so that GetParam
// returns the row being run.
class MessageNames : public testing::TestWithParam<NamedOperations> {};

} // namespace

TEST_P(MessageNames, EveryClassAnswersItsOperationsByTheirNames) {
    // Owns the component until the body ends. It has to outlive the lookups below, since the table
    // is held by reference and not copied.
    const std::unique_ptr<eng::Component> c = GetParam().make();
    // Asked through the base class, the way a sender that knows only eng::Component would ask. A
    // class whose own table is not reached by this call fails on its listed names.
    const eng::MessageTable& table = c->messageTable();
    // EXPECT and not ASSERT, so one missing name does not hide the others: if both names of
    // ToggleButton were gone, the output would show "ToggleButton OnScreenShow" and "ToggleButton
    // OnClick".
    for (const std::string& name : GetParam().names)
        EXPECT_TRUE(table.has(name)) << GetParam().type << " " << name;
    // The counter-check to the loop: a lookup that said yes to everything would pass all the names
    // above and fail only here.
    EXPECT_FALSE(table.has("NoSuchOperation"));
}

// The same name may stand in many rows, as OnSpawn does, because each row is looked up in its own
// class's table. The order of the rows has no effect on the result. The closing lambda replaces
// googletest's default numbering with the class label, so a failure names the class and keeps that
// name when rows are inserted before it.
INSTANTIATE_TEST_SUITE_P(
    Game, MessageNames,
    testing::Values(
        NamedOperations{"AnimatorHelper", make<AnimatorHelper>, {"DisableAnimator"}},
        NamedOperations{"BRVMemoryManager", make<BRVMemoryManager>, {"DidReceiveMemoryWarning"}},
        NamedOperations{"TemplatePoolMember", make<TemplatePoolMember>, {"HandleOnPreGameQuit"}},
        NamedOperations{"ZMSettings", make<ZMSettings>, {"Instance_Reset"}},
        NamedOperations{
            "BRVUIAnimation", make<BRV::UI::BRVUIAnimation>, {"OnScreenShow", "OnScreenHide", "SetProgress"}},
        NamedOperations{"BRVUIBasicAnimation", make<BRVUIBasicAnimation>, {"SetProgress"}},
        NamedOperations{"BVUICountingText", make<BVUICountingText>, {"SetProgress"}},
        NamedOperations{"BVUIDynamicGradientText", make<BVUIDynamicGradientText>, {"OnTextUpdated"}},
        NamedOperations{"BVUIGroup", make<BRV::UI::BVUIGroup>, {"OnTextUpdated"}},
        NamedOperations{"FitText", make<FitText>, {"OnTextUpdated"}},
        NamedOperations{
            "UIAnimation", make<UIAnimation>, {"OnAnimationComplete", "PlayAnimation", "StopAnimation"}},
        NamedOperations{"UIControllerEventHelper", make<UIControllerEventHelper>, {"Trigger"}},
        NamedOperations{"UITextFitter", make<UITextFitter>, {"OnTextUpdated"}},
        NamedOperations{"ParticleAutoDestroy",
                        make<ParticleAutoDestroy>,
                        {"OnSpawn", "OnDespawn", "OnParticleRealtimeAnimatorStop", "Play"}},
        NamedOperations{"ParticleRealtimeAnimator", make<ParticleRealtimeAnimator>, {"OnSpawn", "OnDespawn"}},
        NamedOperations{"ZMPlatformPieceAnimator", make<ZMPlatformPieceAnimator>, {"OnSpawn", "OnDespawn"}},
        NamedOperations{
            "ZMShapeMorphController",
            make<ZMShapeMorphController>,
            {"OnMorphStart", "OnMorphedYellow", "OnMorphedRed", "OnMorphedGreen", "OnMorphedBlue"}},
        NamedOperations{"ZMCoin", make<ZMCoin>, {"OnSpawn", "OnDespawn"}},
        NamedOperations{
            "ZMCoinRushSceneManager", make<ZMCoinRushSceneManager>, {"TriggerOnEnter", "TriggerOnExit"}},
        NamedOperations{"ZMCoinRushMarker", make<ZMCoinRushMarker>, {"OnSpawn", "OnDespawn"}},
        NamedOperations{"ZMCollectable", make<ZMCollectable>, {"OnSpawn"}},
        NamedOperations{"ZMRushCoin", make<ZMRushCoin>, {"OnSpawn"}},
        NamedOperations{"ZMLavaHole", make<ZMLavaHole>, {"OnSpawn", "OnDespawn"}},
        NamedOperations{"ZMLavaHoleHighlightEffect", make<ZMLavaHoleHighlightEffect>, {"OnSpawn"}},
        NamedOperations{"ZMLavaSpit", make<ZMLavaSpit>, {"OnSpawn", "OnDespawn"}},
        NamedOperations{"QXLavaBubble", make<QXLavaBubble>, {"OnPop"}},
        NamedOperations{"ZMMask", make<ZMMask>, {"OnSpawn", "OnDespawn"}},
        NamedOperations{"ZMMaskRespawnEffect", make<ZMMaskRespawnEffect>, {"OnSpawn", "OnDespawn"}},
        NamedOperations{"ZMMoonReachedShapeAnimator",
                        make<ZMMoonReachedShapeAnimator>,
                        {"TriggerShootingStar", "TriggerCloudBurst", "TriggerAnimationComplete",
                         "TriggerAnimation", "EnableAnimator"}},
        NamedOperations{"ZMMovingCollectable", make<ZMMovingCollectable>, {"OnSpawn", "OnDespawn"}},
        NamedOperations{"SelectLanguageButton", make<SelectLanguageButton>, {"OnHighlight"}},
        NamedOperations{"ToggleButton", make<ToggleButton>, {"OnScreenShow", "OnClick"}},
        NamedOperations{"ZMTooltipButton", make<ZMTooltipButton>, {"OnActive", "OnInactive"}},
        NamedOperations{"ZMCountdownNumber", make<ZMCountdownNumber>, {"OnSpawn", "DecrementCounter"}},
        NamedOperations{
            "ZMEndScreenAnimationController", make<ZMEndScreenAnimationController>, {"OnScreenHide"}},
        NamedOperations{"ZMEndScreenOverlay",
                        make<ZMEndScreenOverlay>,
                        {"OnPressPlay", "OnPressMenu", "OnLoginStateChange", "OnPressConnectToFacebook"}},
        NamedOperations{"ZMGameOverOverlay",
                        make<ZMGameOverOverlay>,
                        {"OnPressPlay", "OnPressMenu", "OnPressShare", "StartShowNotificationSettingsPopup",
                         "CancelShowNotificationSettingsPopup"}},
        NamedOperations{"ZMGameIntroAnimationController",
                        make<ZMGameIntroAnimationController>,
                        {"OnShapeBounce", "OnAnimationComplete", "SetStartShapeType"}},
        NamedOperations{"ZMRestartLivesModal", make<ZMRestartLivesModal>, {"OnRestartClicked"}},
        NamedOperations{"ZMQuitGameModal", make<ZMQuitGameModal>, {"OnQuitClicked"}},
        NamedOperations{"ZMNotificationSettingsModal",
                        make<ZMNotificationSettingsModal>,
                        {"OnNotificationEnablePressed", "CheckReturnNotificationStatus"}},
        NamedOperations{"ZMLeaderboardScreen",
                        make<ZMLeaderboardScreen>,
                        {"UpdateLeaderboard", "OnGameCenterPressed", "OnInvitePressed"}},
        NamedOperations{"ZMNoFBLeaderboardModal", make<ZMNoFBLeaderboardModal>, {"OnFBConnectClicked"}},
        NamedOperations{
            "ZMGameOverTransitionCamera", make<ZMGameOverTransitionCamera>, {"Trigger", "TriggerWithDelay"}},
        NamedOperations{"ZMMainMenuScreen",
                        make<ZMMainMenuScreen>,
                        {"OnPressPlay", "OnPressSettings", "OnPressLeaderboard", "OnPressAchievements",
                         "FBLogin", "HideScreen"}},
        NamedOperations{"ZMMenuManager", make<ZMMenuManager>, {"OnPressPlay", "OnPressSettings"}},
        NamedOperations{"ZMRibbonManager",
                        make<ZMRibbonManager>,
                        {"Setup", "SetScoreDifference", "OnRibbonCut", "Reset"}},
        NamedOperations{"ZMSettingsScreen",
                        make<ZMSettingsScreen>,
                        {"OnFacebookButtonPressed", "OnTwitterButtonPressed", "OnLanguageButtonPressed",
                         "OnMoreGamesPressed"}},
        NamedOperations{"ReturnWhenDone", make<ReturnWhenDone>, {"OnSpawn"}}),
    [](const testing::TestParamInfo<NamedOperations>& i) { return std::string(i.param.type); });
