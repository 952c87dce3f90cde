#include "services/ServicesStatics.hpp"

#include "services/Advertisement/Manager.hpp"
#include "services/FBook/FBAnalytics.hpp"
#include "services/Notify/Manager.hpp"
#include "services/publisher/Fernhub.hpp"
#include "services/publisher/NativeFernhubStandIn.hpp"

void ResetServicesStatics() {
    BRV::Advertisement::Manager::ResetStatics();
    BRV::FBook::FBAnalytics::ResetStatics();
    BRV::Notify::Manager::ResetStatics();
    Fernhub::ResetStatics();
    NativeFernhubStandIn::ResetStatics();
}
