#include "services/Advertisement/Manager.hpp"

#include "eng/trace.hpp"

namespace BRV::Advertisement {

void Manager::Init(const std::string& id, bool test, bool allowPrecache) {
    (void)allowPrecache;
    appId = id;
    testMode = test;
    initialised = true;
    eng::trace::record("advert", "init " + id + (test ? " test" : ""));
}

} // namespace BRV::Advertisement
