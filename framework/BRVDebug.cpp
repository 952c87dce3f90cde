/*
 * Turns lists of DebugValue into text and sends it to the engine log, the GlobalData store or
 * both. The header's templates wrap their arguments in DebugValue and call the private functions
 * here. Plain lines are built by ConcatObjectsToString, rich ones by BRV::Dbg::Util. The only
 * state is the break counter and handler, both used by Pause.
 */
#include "framework/BRVDebug.hpp"

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "framework/BRVDbgUtil.hpp"
#include "framework/GlobalData.hpp"

std::string BRVDebug::ConcatObjectsToString(const std::vector<DebugValue>& args) {
    std::string line;
    for (const DebugValue& v : args)
        line += v.plainText() + " ";
    return line;
}

void BRVDebug::LogValues(const std::vector<DebugValue>& args) { eng::log::info(ConcatObjectsToString(args)); }

void BRVDebug::LogErrorValues(const std::vector<DebugValue>& args) {
    eng::log::error(ConcatObjectsToString(args));
}

void BRVDebug::TraceLogValues(const eng::GameObject* context, const std::vector<DebugValue>& args) {
    // The joined text already ends in a space, so the context can follow directly: "a b (context:
    // name)".
    std::string line = ConcatObjectsToString(args);
    if (context) line += "(context: " + context->name + ")";
    eng::log::info(line);
}

// Outside development this returns before counting, though Break has written its line by then. A
// handler, when set, takes the place of the warning.
void BRVDebug::Pause() {
    if (!eng::app::isDevelopment()) return;
    ++breakCount;
    if (breakHandler)
        breakHandler();
    else
        eng::log::warning("BRVDebug.Break");
}

void BRVDebug::LogArray(const std::vector<std::int32_t>& values) {
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i)
        joined += (i ? ", " : "") + std::to_string(values[i]);
    eng::log::info("Array[" + std::to_string(values.size()) + "] = {" + joined + "}");
}

void BRVDebug::LogDict(const std::map<std::string, std::string>& dict) {
    std::string out = "{\n";
    for (const auto& [k, v] : dict)
        out += "[" + k + "] = " + v + "\n";
    eng::log::info(out + "}");
}

void BRVDebug::LogDict(const std::map<std::string, DebugValue>& dict) {
    std::string out = "{\n";
    for (const auto& [k, v] : dict) {
        // A Null value is labelled "null" here rather than by its typeName.
        const std::string type = v.kind == DebugValue::Kind::Null ? "null" : v.typeName;
        out += "[" + k + "] = (" + type + ") " + v.plainText() + "\n";
    }
    eng::log::info(out + "}");
}

std::string BRVDebug::FormattedStackTraceLog() {
    std::vector<BRV::Dbg::StackFrameInfo> frames = BRV::Dbg::captureStack();
    // Three frames are all kept, while exactly four are all skipped and give an empty string. The
    // skip counts calls from captureStack outwards, so adding or removing a wrapper function
    // changes which frames are shown.
    const std::size_t skip = frames.size() < 4 ? 0 : 4;
    std::string out;
    for (std::size_t i = skip; i < frames.size(); ++i) {
        const auto& f = frames[i];
        if (i > skip) out += "\n";
        out += BRV::Dbg::Util::StackFrameLabel(f.className, f.method, f.line, f.column);
    }
    return out;
}

void BRVDebug::LogStackTrace() { eng::log::info(FormattedStackTraceLog()); }

void BRVDebug::RichLogValues(const std::vector<DebugValue>& args) {
    std::string line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string r = BRV::Dbg::Util::GetRichText(args[i], true);
        if (i > 0) line += ", ";
        line += r;
        // The store gets one entry per value and then the trace, while the log gets everything as
        // one message.
        GlobalData::AppendLog(r);
    }
    const std::string trace = FormattedStackTraceLog();
    line += "\n" + trace;
    GlobalData::AppendLog(trace);
    eng::log::info(line);
}

void BRVDebug::AdvLogValues(const std::vector<DebugValue>& args) {
    for (const DebugValue& v : args)
        GlobalData::AddAdvLog(BRV::Dbg::Util::GetRichText(v, false), BRV::Dbg::Util::GetRichText(v, true));
}
