// The logging facade: plain lines joined from values (each followed by a space, "(NULL)" for none),
// rich-text dumps for the developer tools, and breaks that pause only in the development environment.
// Depends on: DebugValue, BRV::Dbg::Util, GlobalData, eng log/app.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/BRVDbgUtil.hpp"
#include "framework/DebugValue.hpp"

class BRVDebug {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        breakCount = 0;
        breakHandler = nullptr;
    }

    // The rich-text colours by type: the same table the developer tools use.
    static inline const std::string& kColor_Default = BRV::Dbg::Util::kColor_Default;
    static inline const std::string& kColor_Int = BRV::Dbg::Util::kColor_Int;
    static inline const std::string& kColor_Bool = BRV::Dbg::Util::kColor_Bool;
    static inline const std::string& kColor_Float = BRV::Dbg::Util::kColor_Float;
    static inline const std::string& kColor_String = BRV::Dbg::Util::kColor_String;
    static inline const std::string& kColor_Types = BRV::Dbg::Util::kColor_Types;
    static inline const std::string& kColor_Method = BRV::Dbg::Util::kColor_Method;
    static inline const std::string& kColor_Property = BRV::Dbg::Util::kColor_Property;

    // One information line: each value's text followed by a space.
    template <class... A> static void Log(const A&... args) { LogValues({DebugValue(args)...}); }
    // One error line, as Log.
    template <class... A> static void LogError(const A&... args) { LogErrorValues({DebugValue(args)...}); }
    // As Log; the context object is named after the line.
    template <class... A> static void TraceLog(const eng::GameObject* context, const A&... args) {
        TraceLogValues(context, {DebugValue(args)...});
    }
    // Log, then pause the running game in the development environment (nothing on a device).
    template <class... A> static void Break(const A&... args) {
        LogValues({DebugValue(args)...});
        Pause();
    }
    static void BreakIf(bool conditionIsTrue) {
        if (conditionIsTrue) Pause();
    }
    template <class... A> static void BreakIf(bool conditionIsTrue, const A&... args) {
        if (!conditionIsTrue) return;
        LogValues({DebugValue(args)...});
        Pause();
    }
    // "Array[n] = {a, b, c}".
    static void LogArray(const std::vector<std::int32_t>& values);
    // "{\n[key] = value\n...}".
    static void LogDict(const std::map<std::string, std::string>& dict);
    // "{\n[key] = (full type name) value\n...}".
    static void LogDict(const std::map<std::string, DebugValue>& dict);
    // The rich-text stack trace as one information line.
    static void LogStackTrace();
    // The long rich renderings joined by ", ", a line break and the stack trace; each rendering and the
    // trace also go to the diagnostics log store.
    template <class... A> static void RichLog(const A&... args) { RichLogValues({DebugValue(args)...}); }
    // One diagnostics store entry per value, with its short and long rendering (no log line).
    template <class... A> static void AdvLog(const A&... args) { AdvLogValues({DebugValue(args)...}); }

    // The plain line of the values.
    static std::string ConcatObjectsToString(const std::vector<DebugValue>& args);
    // The rich-text stack trace: the four innermost frames skipped when there are at least four.
    static std::string FormattedStackTraceLog();

    // Breaks asked for in the development environment, and what a break does there (the developer
    // tools may set it; by default the break is only counted and logged).
    static inline int breakCount = 0;
    static inline std::function<void()> breakHandler;

  private:
    static void LogValues(const std::vector<DebugValue>& args);
    static void LogErrorValues(const std::vector<DebugValue>& args);
    static void TraceLogValues(const eng::GameObject* context, const std::vector<DebugValue>& args);
    static void RichLogValues(const std::vector<DebugValue>& args);
    static void AdvLogValues(const std::vector<DebugValue>& args);
    static void Pause();
};
