/*
 * Answers with log lines and handles the native side's advert and volume messages. ShowAd only
 * stores callbacks, and the AdComplete message later runs them in the order they were asked for.
 * messageTable ties the message names to these methods, and SetVolume turns its text into a number
 * for OnSetVolume.
 */
#include "services/publisher/FernhubPlatformIOS.hpp"

#include <charconv>

#include "eng/log.hpp"

void Fernhub::PlatformIOS::LogEvent(const std::string& type, int, int, int, const std::string&,
                                    const std::string&, const std::string&) {
    // Only the type is logged; the numbers and strings are dropped.
    eng::log::info(type);
}

void Fernhub::PlatformIOS::LogDebug(const std::string& message) { eng::log::info(message); }
void Fernhub::PlatformIOS::LogInfo(const std::string& message) { eng::log::info(message); }

void Fernhub::PlatformIOS::LogError(const std::string& message, const std::exception* ex) {
    eng::log::error(errorLine(message, ex));
}

void Fernhub::PlatformIOS::Event(const std::string& tag, const std::vector<std::string>& args) {
    eng::log::info(eventLine(tag, args));
}

void Fernhub::PlatformIOS::ShowAd(const std::string& tag, Fernhub::Callback callback) {
    (void)tag;
    // A non-empty adCallback means an advert is pending. A null callback is therefore replaced by
    // an empty action when it comes first, while one in the waiting list is skipped when the list
    // runs.
    if (adCallback)
        waiting_.push_back(std::move(callback));
    else
        adCallback = callback ? std::move(callback) : Fernhub::Callback([] {});
}

void Fernhub::PlatformIOS::AdComplete() {
    eng::log::info(std::string("Native ad completion received, calling callback ") +
                   (adCallback ? "Fernhub.ShowAd" : "null") + " and resetting!");
    if (!adCallback) return;
    // Both members are emptied before the callbacks run, so a ShowAd made by one of them waits for
    // the next AdComplete.
    Fernhub::Callback done = std::move(adCallback);
    adCallback = nullptr;
    std::vector<Fernhub::Callback> behind = std::move(waiting_);
    waiting_.clear();
    done();
    for (auto& cb : behind)
        if (cb) cb();
}

void Fernhub::PlatformIOS::SetVolume(const std::optional<std::string>& volume) {
    if (!volume) {
        // The literal is split because two question marks followed by ")" form a trigraph for "]"
        // in language modes that support trigraphs.
        eng::log::error("Provided volume is null (?"
                        "?)");
        return;
    }
    float v = 0.0f;
    const char* end = volume->data() + volume->size();
    auto [ptr, ec] = std::from_chars(volume->data(), end, v);
    // The whole text has to be a number: "0.5" is applied, while "0.5x" stops at the x and is
    // dropped. from_chars ignores the locale, so the decimal sign is always a point.
    if (ec != std::errc() || ptr != end) return; // not a number: ignored
    if (OnSetVolume)
        OnSetVolume(v);
    else
        eng::log::error("No volume handler (?"
                        "?)");
}

const eng::MessageTable& Fernhub::PlatformIOS::messageTable() const {
    // Built once on first use, on top of the base class's table. A renamed key would no longer
    // match the message name.
    static const eng::MessageTable table(Fernhub::Platform::messageTable(),
                                         {
                                             {"AdComplete", &PlatformIOS::AdComplete},
                                             {"SetVolume", &PlatformIOS::SetVolumeMessage},
                                         });
    return table;
}
