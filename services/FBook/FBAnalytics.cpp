#include "services/FBook/FBAnalytics.hpp"

#include "eng/core.hpp"
#include "eng/trace.hpp"

#include <fmt/format.h>

namespace BRV::FBook {

namespace {
class FBAnalyticsHelper : public eng::Behaviour {
  public:
    void Awake() override { eng::DontDestroyOnLoad(&gameObject()); }
};
eng::ObjectRef helper;
} // namespace

void FBAnalytics::Init() {
    if (helper) return;
    eng::GameObject* go = eng::GameObject::Create("FBAnalyticsHelper");
    go->AddComponent<FBAnalyticsHelper>();
    helper = eng::ObjectRef(go);
}

void FBAnalytics::LogEvent(const std::string& eventName, std::optional<float> valueToSum,
                           Analytics::SegmentationMap parameters) {
    Init();
    if (!parameters.is_object()) parameters = Analytics::SegmentationMap::object();
    ++eventsLogged;
    const std::string sum = valueToSum ? fmt::format(" {}", *valueToSum) : std::string();
    eng::trace::record("fbanalytics", fmt::format("{}{} {}", eventName, sum, parameters.dump()));
}

} // namespace BRV::FBook

void BRV::FBook::FBAnalytics::ResetStatics() {
    helper = nullptr;
    eventsLogged = 0;
}
