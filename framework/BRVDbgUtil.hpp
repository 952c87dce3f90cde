// Rich-text renderings of values, types and stack traces for the developer tools: spans wrapped in
// tags such as <color=#rrggbbaa>...</color> and <b>...</b>. Depends on: DebugValue, eng core.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/DebugValue.hpp"

namespace BRV::Dbg {

class Util {
  public:
    static inline const std::string kColor_Default = "#d1d6dcff";
    static inline const std::string kColor_Int = "#ffee80ff";
    static inline const std::string kColor_Bool = "#ff628cff";
    static inline const std::string kColor_Float = "#ffa500ff";
    static inline const std::string kColor_String = "#34d625ff";
    static inline const std::string kColor_Types = "#ff2a60ff";
    static inline const std::string kColor_Method = "#fed62bff";
    static inline const std::string kColor_Property = "#fed62bff";

    // "<tag=parameter>text</tag>"; without a parameter (or an empty one) "<tag>text</tag>".
    static std::string WrapTextInTag(const std::string& text, const std::string& tagType,
                                     const std::string& parameter = "");
    static std::string WrapTextInTag(const std::string& text, const std::string& tagType, int parameter);
    static std::string WrapTextInTag(const std::string& text, const std::string& tagType, float parameter);

    // The rich rendering of a value (long: vectors with length and angle, arrays element by element).
    static std::string GetRichText(const DebugValue& inputData, bool longLog = true);
    static std::string GetRichTextArray(const DebugValue& inputData, bool longLog);
    // "Method"/"Property", "String", "Int", "Float", "Type" give their colours; anything else the default.
    static const std::string& RichTextParameterColorWithKey(const std::string& colorKey);
    // The text in the colour of the key.
    static std::string RichTextParameter(const std::string& text, const std::string& colorKey);
    // "(" short type name in the type colour ")".
    static std::string TypeLabel(const std::string& fullTypeName);
    // "string", "int", "float", "bool", else the full name without a leading "System." or "eng.".
    static std::string FormatSystemType(const std::string& fullTypeName);
    // "[Class:method](line,column)" in the method and integer colours.
    static std::string StackFrameLabel(const std::string& className, const std::string& method, int line,
                                       int column);
    // The calling code's stack, one "file::method" per line (the caller's caller first).
    static std::string GetStackTrace(bool richText);

    // A text dump: T's name, then "name = value,\n" for each member T lists. A type lists its public
    // static properties with `static std::vector<std::pair<std::string, std::string>>
    // DebugStaticProperties()` and its public fields with `std::vector<std::pair<std::string, std::string>>
    // DebugFields() const`.
    template <class T> static std::string GetAllPropertiesAndFields(const T* instance) {
        std::string out = FormatSystemType(eng::typeName(typeid(T))) + "\n";
        if constexpr (requires { T::DebugStaticProperties(); })
            for (const auto& [name, value] : T::DebugStaticProperties())
                out += name + " = " + value + ",\n";
        if constexpr (requires(const T& t) { t.DebugFields(); })
            if (instance)
                for (const auto& [name, value] : instance->DebugFields())
                    out += name + " = " + value + ",\n";
        return out;
    }
};

// One frame of the call stack as the renderings read it.
struct StackFrameInfo {
    std::string className;
    std::string method;
    std::string file;
    int line = 0;
    int column = 0;
};
// The current call stack, innermost first.
std::vector<StackFrameInfo> captureStack();

} // namespace BRV::Dbg
