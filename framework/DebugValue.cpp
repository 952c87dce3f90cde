/*
 * Picks a value's log text by its kind. Vector components are rounded to one decimal, so 0.37
 * shows as 0.4 there, while a lone float prints as 0.37.
 */
#include "framework/DebugValue.hpp"

namespace {
std::string f1(float v) { return fmt::format("{:.1f}", v); }
} // namespace

std::string DebugValue::plainText() const {
    switch (kind) {
    case Kind::Null:
        return "(NULL)";
    case Kind::String:
        return text;
    case Kind::Int:
    case Kind::Long:
        return std::to_string(integer);
    case Kind::Float:
        return fmt::format("{}", real);
    case Kind::Bool:
        return boolean ? "True" : "False";
    case Kind::Vec2:
        return fmt::format("({}, {})", f1(vec.x), f1(vec.y));
    case Kind::Vec3:
        return fmt::format("({}, {}, {})", f1(vec.x), f1(vec.y), f1(vec.z));
    // Only the type name is written, such as System.Int32[], not the elements.
    case Kind::Array:
        return typeName;
    case Kind::Other:
        return text;
    }
    return text;
}
