/*
 * Puts the framework's static state back to its starting point by calling one reset after another,
 * with no conditions and no return value. The ui classes go first, then the remaining services,
 * and the registered instances are forgotten at the end, so that any registered during the earlier
 * resets are dropped too.
 */
#include "framework/FrameworkStatics.hpp"

#include "framework/Analytics/GameSession.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/AwaitedHooks.hpp"
#include "framework/BRVApplication.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVExtensions.hpp"
#include "framework/BRVExtensionsUI.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVPanableRotator.hpp"
#include "framework/BRVPerformance.hpp"
#include "framework/BRVTime.hpp"
#include "framework/BRVTimeFlow.hpp"
#include "framework/GlobalData.hpp"
#include "framework/Notify/NotificationHub.hpp"
#include "framework/QXGameManagerHub.hpp"
#include "framework/Singleton.hpp"
#include "framework/TemplatePool.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ZMSoundManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZMTurboManager.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVModal.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/BRVUILayout.hpp"
#include "framework/ui/BRVUIScreenLoader.hpp"
#include "framework/ui/BVUIDynamicGradientText.hpp"
#include "framework/ui/UIController.hpp"

// The list is kept by hand: a class that gains static state needs its own call here, or that state
// survives the reset.
void ResetFrameworkStatics() {
    // The ui.
    BRVUI::ResetStatics();
    BRVModal::ResetStatics();
    BRVUILayout::ResetStatics();
    BVUIDynamicGradientText::ResetStatics();
    UIController::ResetStatics();
    // This setting is reached through a free function, so its default is written out here;
    // otherwise a priority changed earlier would stay in force.
    loading::setBackgroundLoadingPriority(loading::ThreadPriority::Normal);
    // The rest of the framework.
    BRVApplication::ResetStatics();
    BRVBasicData::ResetStatics();
    BRVDebug::ResetStatics();
    BRV::Extensions::UIGraphic_::BRVExtensionsUIGraphic::ResetStatics();
    BRV::Extensions::Type_::BRVExtensionsType::ResetStatics();
    BRVGameEventManager::ResetStatics();
    BRVPanableRotator::ResetStatics();
    BRVPerformance::ResetStatics();
    BRVTime::ResetStatics();
    BRVTimeFlow::ResetStatics();
    // A static member of a class template can only be called through some instantiation, hence the
    // void argument.
    TemplatePool<void>::ResetStatics();
    ZMSettings::ResetStatics();
    // The clip table in GameSoundBank is a function-local static that no call here can reach, so
    // the rendered sounds outlive the reset.
    ZMSound::ResetStatics();
    ZMStats::ResetStatics();
    ZUMI::Build::ResetStatics();
    ZMGameStateManager::ResetStatics();
    ZMTurboManager::ResetStatics();
    GlobalData::ResetStatics();
    QXGameManagerHub::ResetStatics();
    BRV::Analytics::GameSession::ResetStatics();
    BRV::Analytics::Manager::ResetStatics();
    BRV::Notify::NotificationHub::ResetStatics();
    // The table of awaited hooks is fixed content: only its logged-once flag goes back.
    AwaitedHooks::Reset();
    // Last: every scene singleton and persistent instance of every layer.
    ForgetAllInstances();
}
