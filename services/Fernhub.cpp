/*
 * Sends analytics events and icon sizes to one shared component, whose editor version writes them
 * to the log and the trace. The static calls fetch that component through instance(), so callers
 * need no set-up step of their own.
 */
#include "services/Fernhub.hpp"

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/trace.hpp"

const char* toString(Fernhub::IconSize size) { return size == Fernhub::IconSize::Large ? "Large" : "Small"; }

Fernhub::Platform* Fernhub::instance() {
    // One empty reference is enough to build a new object and component, and both statics are then
    // replaced together, so they belong to the same object.
    if (!_callbackReceiver || !_platform) {
        eng::GameObject* go = eng::GameObject::Create("FernhubSDK");
        _callbackReceiver = eng::ObjectRef(go);
        eng::DontDestroyOnLoad(go);
        eng::log::info("FernhubSDK initializing for platform " + eng::app::platformName());
        _platform = eng::Ref<Platform>(go->AddComponent<PlatformEditor>());
    }
    return _platform.get();
}

void Fernhub::LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                       const std::string& string2, const std::string& string3) {
    if (Platform* p = instance()) p->LogEvent(type, int1, int2, int3, string1, string2, string3);
}

void Fernhub::SetIconSize(IconSize size) {
    if (Platform* p = instance()) p->SetIconSize(size);
}

void Fernhub::PlatformEditor::LogEvent(const std::string& type, int int1, int int2, int int3,
                                       const std::string& string1, const std::string& string2,
                                       const std::string& string3) {
    // Empty strings keep their commas, so type "a" with 1, 2, 3 and strings "b", "", "" gives
    // "Fernhub: LogEvent(a,1,2,3,b,,)".
    const std::string line = fmt::format("Fernhub: LogEvent({},{},{},{},{},{},{})", type, int1, int2, int3,
                                         string1, string2, string3);
    eng::log::info(line);
    eng::trace::record("fernhub", line);
}

void Fernhub::PlatformEditor::SetIconSize(IconSize size) {
    eng::log::info(std::string("Fernhub: SetIconSize(") + toString(size) + ") (when on iOS)");
    eng::trace::record("fernhub", std::string("SetIconSize ") + toString(size));
}
