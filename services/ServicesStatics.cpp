/*
 * Returns the service layer to its start state by calling ResetStatics on each listed class in
 * turn.
 */
#include "services/ServicesStatics.hpp"

#include "services/Advertisement/Manager.hpp"
#include "services/FBook/FBAnalytics.hpp"
#include "services/Lives/ZMLifeManager.hpp"
#include "services/Localization/LocalizationLookup.hpp"
#include "services/Notify/Manager.hpp"
#include "services/Share/BRVOpenURL.hpp"
#include "services/Share/BRVShare.hpp"
#include "services/Social/BRVGameScoreManager.hpp"
#include "services/Social/GameService.hpp"
#include "services/publisher/Fernhub.hpp"
#include "services/publisher/NativeFernhubStandIn.hpp"

// The list is kept by hand. A service class that gains mutable statics needs its own ResetStatics
// and a call here, or its state carries over from one run into the next. BRVOpenURL, for example,
// restores its two base addresses.
void ResetServicesStatics() {
    BRV::Advertisement::Manager::ResetStatics();
    BRV::FBook::FBAnalytics::ResetStatics();
    BRV::Notify::Manager::ResetStatics();
    Fernhub::ResetStatics();
    ZMLifeManager::ResetStatics();
    BRVGameScoreManager::ResetStatics();
    BRVOpenURL::ResetStatics();
    BRVShare::ResetStatics();
    GameService::ResetStatics();
    LocalizationLookup::ResetStatics();
    NativeFernhubStandIn::ResetStatics();
}
