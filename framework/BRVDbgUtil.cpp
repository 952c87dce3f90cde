/*
 * Turns debug values and call stacks into log text with rich-text tags for colour and bold.
 * GetRichText picks a formatter by the value's kind; arrays go through GetRichTextArray, which
 * formats each element by the array's declared element type, and nearly all tags are built by
 * WrapTextInTag. Stack traces take a separate path: captureStack reads and demangles the frames,
 * splitFunctionName divides each name into class and method, and GetStackTrace leaves out the
 * nearest callers and joins the rest into lines.
 */
#include "framework/BRVDbgUtil.hpp"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/BRVMath.hpp"

namespace BRV::Dbg {

std::string Util::WrapTextInTag(const std::string& text, const std::string& tagType,
                                const std::string& parameter) {
    std::string open = "<" + tagType;
    // An empty parameter gives a bare tag such as <b>, while the number 0 still gives "=0",
    // because the overloads turn it into the text "0" first.
    if (!parameter.empty()) open += "=" + parameter;
    return open + ">" + text + "</" + tagType + ">";
}

std::string Util::WrapTextInTag(const std::string& text, const std::string& tagType, int parameter) {
    return WrapTextInTag(text, tagType, std::to_string(parameter));
}

std::string Util::WrapTextInTag(const std::string& text, const std::string& tagType, float parameter) {
    return WrapTextInTag(text, tagType, fmt::format("{}", parameter));
}

const std::string& Util::RichTextParameterColorWithKey(const std::string& colorKey) {
    if (colorKey == "Method" || colorKey == "Property") return kColor_Method;
    if (colorKey == "String") return kColor_String;
    if (colorKey == "Int") return kColor_Int;
    if (colorKey == "Float") return kColor_Float;
    if (colorKey == "Type") return kColor_Types;
    return kColor_Default;
}

std::string Util::RichTextParameter(const std::string& text, const std::string& colorKey) {
    return WrapTextInTag(text, "color", RichTextParameterColorWithKey(colorKey));
}

std::string Util::FormatSystemType(const std::string& fullTypeName) {
    // The full names are matched before the prefixes are cut, or "System.Int32" would come out as
    // "Int32" instead of "int".
    if (fullTypeName == "System.String") return "string";
    if (fullTypeName == "System.Int32") return "int";
    if (fullTypeName == "System.Single") return "float";
    if (fullTypeName == "System.Boolean") return "bool";
    for (const char* prefix : {"System.", "eng."}) {
        const std::string p = prefix;
        // rfind from position 0 can match only at the very start, so this is a starts-with test.
        // One prefix at most is removed.
        if (fullTypeName.rfind(p, 0) == 0) return fullTypeName.substr(p.size());
    }
    return fullTypeName;
}

std::string Util::TypeLabel(const std::string& fullTypeName) {
    return fmt::format("({})", WrapTextInTag(FormatSystemType(fullTypeName), "color", kColor_Types));
}

namespace {
std::string colour(const std::string& text, const std::string& c) {
    return Util::WrapTextInTag(text, "color", c);
}
std::string richString(const std::string& s) { return colour("\"" + s + "\"", Util::kColor_String); }
std::string richInt(std::int64_t v) { return colour(std::to_string(v), Util::kColor_Int); }
std::string richFloat(float v) { return colour(fmt::format("{}", v) + "f", Util::kColor_Float); }
std::string richBool(bool b) {
    return Util::WrapTextInTag(colour(b ? "true" : "false", Util::kColor_Bool), "b");
}

std::string richVector(const DebugValue& v, bool longLog) {
    std::string out = Util::TypeLabel(v.typeName) + Util::WrapTextInTag("{", "b");
    out += richFloat(v.vec.x) + "," + richFloat(v.vec.y);
    if (v.kind == DebugValue::Kind::Vec3) out += fmt::format(",{}", richFloat(v.vec.z));
    out += Util::WrapTextInTag("}", "b");
    if (longLog) {
        // A Vec2 is cut to two components first, so whatever stands in z does not count towards
        // its length: x = 3, y = 4 gives 5.
        const float length =
            v.kind == DebugValue::Kind::Vec3 ? glm::length(v.vec) : glm::length(glm::vec2(v.vec));
        const float angle = BRVMath::AngleWithVector(v.vec);
        out += fmt::format("({}:{},{}:{})", colour("Length", Util::kColor_Property), richFloat(length),
                           colour("Angle", Util::kColor_Property), richFloat(angle));
    }
    return out;
}

// An element of an array, by the array's declared element type.
std::string richElement(const DebugValue& array, const DebugValue& e) {
    // Chosen by the array's declared type and not by the element's own kind, so one array reads
    // uniformly.
    switch (array.elementKind) {
    case DebugValue::Kind::String:
        // A null in a string array is shown as an empty string in quotes, unlike a null value on
        // its own, which GetRichText prints as NULL.
        return richString(e.kind == DebugValue::Kind::Null ? "" : e.text);
    case DebugValue::Kind::Int:
        return richInt(e.integer);
    case DebugValue::Kind::Float:
        return richFloat(e.real);
    case DebugValue::Kind::Bool:
        return richBool(e.boolean);
    case DebugValue::Kind::Vec2:
    case DebugValue::Kind::Vec3:
        return richVector(e, true);
    // Takes the element kinds without a case above, Long among them: type label and plain text
    // together, inside quotes.
    default:
        return richString(Util::TypeLabel(array.elementType) + e.plainText());
    }
}
} // namespace

std::string Util::GetRichTextArray(const DebugValue& inputData, bool longLog) {
    std::string body;
    int count = 0;
    for (const DebugValue& e : inputData.elements) {
        ++count;
        // Elements are formatted only for the long form; the short form needs just their count.
        if (longLog) body += "    " + richElement(inputData, e) + ",\n";
    }
    if (longLog) {
        // Removes the last newline but leaves the comma before it. The count guards pop_back,
        // which must not be called on an empty string.
        if (count > 0) body.pop_back();
    } else {
        // Without the tags, three ints in the short form read (int)[3]{...}; an empty array shows
        // the dots as well.
        body += "...";
    }
    return TypeLabel(inputData.elementType) + "[" + richInt(count) + "]" + "{" + body + "}";
}

std::string Util::GetRichText(const DebugValue& v, bool longLog) {
    switch (v.kind) {
    case DebugValue::Kind::Null:
        return WrapTextInTag("NULL", "b");
    case DebugValue::Kind::Array:
        return GetRichTextArray(v, longLog);
    case DebugValue::Kind::String:
        return richString(v.text);
    case DebugValue::Kind::Int:
        return richInt(v.integer);
    case DebugValue::Kind::Long:
        // The L suffix sets a Long apart from an Int, which shares its colour and its integer
        // field.
        return colour(std::to_string(v.integer) + "L", kColor_Int);
    case DebugValue::Kind::Float:
        return richFloat(v.real);
    case DebugValue::Kind::Bool:
        return richBool(v.boolean);
    case DebugValue::Kind::Vec2:
    case DebugValue::Kind::Vec3:
        return richVector(v, longLog);
    case DebugValue::Kind::Other:
        return TypeLabel(v.typeName) + v.text;
    }
    return v.text;
}

std::string Util::StackFrameLabel(const std::string& className, const std::string& method, int line,
                                  int column) {
    return fmt::format("[{}:{}]({},{})", RichTextParameter(className, "Method"),
                       RichTextParameter(method, "Method"), richInt(line), richInt(column));
}

namespace {
// "ns::Class::method[abi:cxx11](args) const" -> class "ns::Class", method "method": the arguments, a
// leading return type and ABI tags dropped, "::" inside template arguments left alone.
void splitFunctionName(const std::string& name, StackFrameInfo& f) {
    std::string bare;
    int angle = 0, paren = 0, square = 0;
    std::size_t nameStart = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // A parenthesis opens the arguments only right after a name. At the start or after a space
        // it belongs to something like "(anonymous namespace)::f", which has to be kept.
        if (c == '(' && angle == 0 && paren == 0 && !bare.empty() && bare.back() != ' ')
            break; // the arguments
        if (c == '<') ++angle;
        if (c == '>') --angle;
        if (c == '(') ++paren;
        if (c == ')') --paren;
        // Starts skipping an ABI tag. Everything up to and including its closing bracket is left
        // out of bare.
        if (c == '[' && angle == 0 && name.compare(i, 5, "[abi:") == 0) ++square;
        if (square > 0) {
            if (c == ']') --square;
            continue;
        }
        // One past the space that is about to be appended. For "void ns::C::f(int)" this is 5, so
        // the substr below leaves "ns::C::f".
        if (c == ' ' && angle == 0 && paren == 0) nameStart = bare.size() + 1; // after a return type
        bare += c;
    }
    // substr throws when its start lies past the end, which a name ending in a space would cause;
    // the min prevents that.
    bare = bare.substr(std::min(nameStart, bare.size()));
    std::size_t sep = std::string::npos;
    angle = 0;
    for (std::size_t i = 0; i + 1 < bare.size(); ++i) {
        if (bare[i] == '<') ++angle;
        if (bare[i] == '>') --angle;
        // Overwritten at each match, so the last separator outside template arguments wins:
        // "ns::C::f" splits into class "ns::C" and method "f".
        if (angle == 0 && bare[i] == ':' && bare[i + 1] == ':') sep = i;
    }
    if (sep != std::string::npos) {
        f.className = bare.substr(0, sep);
        f.method = bare.substr(sep + 2);
    } else {
        // A free function leaves className empty. A frame without a symbol name gets "?" as its
        // method.
        f.method = bare.empty() ? "?" : bare;
    }
}
} // namespace

std::vector<StackFrameInfo> captureStack() {
    // The frames below this call, innermost first, from the C library's backtrace and the
    // demangled symbol names ("Class::method(args)"); no source positions without debug tools.
    std::vector<StackFrameInfo> frames;
    // Holds at most 64 frames; on a deeper stack the outermost ones are missing.
    void* addresses[64];
    const int n = backtrace(addresses, 64);
    // May be null when memory runs out, which the loop turns into empty strings. It is one
    // allocation, so only the array is freed and not the single strings.
    char** symbols = backtrace_symbols(addresses, n);
    for (int k = 0; k < n; ++k) {
        StackFrameInfo f;
        std::string sym = symbols ? symbols[k] : "";
        // "binary(mangled+0x12) [0x...]"
        const auto open = sym.find('('), plus = sym.find('+', open == std::string::npos ? 0 : open);
        f.file = open == std::string::npos ? sym : sym.substr(0, open);
        std::string name;
        // Needs at least one character between the parenthesis and the plus. "binary(+0x12)" has
        // none, so name stays empty.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            const std::string mangled = sym.substr(open + 1, plus - open - 1);
            int status = 0;
            char* d = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
            // Plain C names such as main do not demangle and are kept as they are. The text is
            // copied into name before the buffer from malloc is freed.
            name = (status == 0 && d) ? d : mangled;
            std::free(d);
        }
        splitFunctionName(name, f);
        frames.push_back(std::move(f));
    }
    std::free(symbols);
    // Drop this function's own frame and whatever is inside it (a sanitizer's wrapper of backtrace):
    // up to the frame named captureStack, else the first.
    std::size_t own = 0;
    // Only the first four frames are searched, so a frame of that name further out cannot cut away
    // most of the stack.
    for (std::size_t i = 0; i < frames.size() && i < 4; ++i)
        if (frames[i].method == "captureStack") {
            own = i;
            break;
        }
    // own + 1 also removes the matched frame itself. The min keeps the range valid when no frames
    // were captured.
    frames.erase(frames.begin(),
                 frames.begin() + static_cast<std::ptrdiff_t>(std::min(own + 1, frames.size())));
    return frames;
}

std::string Util::GetStackTrace(bool richText) {
    const std::vector<StackFrameInfo> frames = captureStack();
    if (frames.empty()) return "";
    // After captureStack has removed itself, index 0 is normally this method and 1 its direct
    // caller, so output starts at 2. With five frames, 2 to 4 are listed; with one or two, just
    // the last, so the trace is not empty for lack of depth.
    std::size_t start = frames.size() < 3 ? frames.size() - 1 : 2;
    std::string out;
    bool first = true;
    for (std::size_t i = start; i < frames.size(); ++i) {
        const StackFrameInfo& f = frames[i];
        if (f.file.empty()) continue;
        // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole name is
        // kept.
        std::string file = f.file.substr(f.file.find_last_of('/') + 1);
        std::string method = f.className.empty() ? f.method : f.className + "::" + f.method;
        if (richText) {
            file = colour(file, kColor_Types);
            method = colour(method, kColor_Method);
        }
        // Depends on a flag and not on i, because frames without a file are skipped and the first
        // printed line need not be the one at start.
        if (!first) out += "\n";
        out += file + "::" + method;
        first = false;
    }
    return out;
}

} // namespace BRV::Dbg
