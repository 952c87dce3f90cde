/*
 * Start takes a coin from a new pool and places it, and a routine hands it back after a delay.
 */
#include "diagnostics/TemplatePoolTest.hpp"

#include "eng/resources.hpp"
#include "game/world/ZMCoin.hpp"

void TemplatePoolTest::Start() {
    coinPool = TemplatePool<ZMCoin>::Create(coinTemplate, 10, false, 0, nullptr);
    instance = eng::Ref<ZMCoin>(coinPool->GetInstance());
    if (ZMCoin* coin = instance.get()) coin->transform().setPosition({0.0f, 3.0f, 0.0f});
    eng::startRoutine(*this, ReturnCoin());
}

eng::Routine TemplatePoolTest::ReturnCoin() {
    co_await eng::seconds(6.0f);
    // Read from its Ref after the wait, so a coin that has gone meanwhile is skipped.
    if (ZMCoin* coin = instance.get()) TemplatePool<>::Destroy(coin, 0.0f);
}

void TemplatePoolTest::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, eng::resources::hasTemplate(coinTemplate), "TemplatePoolTest::coinTemplate");
}
