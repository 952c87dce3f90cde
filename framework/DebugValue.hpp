// A value of any kind handed to the logging and rich-text dump calls, with its kind, type name and
// text kept so that the renderings can follow the value's type. Depends on: glm, fmt, eng core.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "eng/core.hpp"

class DebugValue {
  public:
    enum class Kind { Null, String, Int, Long, Float, Bool, Vec2, Vec3, Array, Other };

    DebugValue() = default;
    DebugValue(std::nullptr_t) {}
    DebugValue(const char* s) {
        if (s) setString(s);
    }
    DebugValue(const std::string& s) { setString(s); }
    DebugValue(std::string_view s) { setString(std::string(s)); }
    DebugValue(int v) : kind(Kind::Int), typeName("System.Int32"), integer(v) {}
    DebugValue(long v) : kind(Kind::Long), typeName("System.Int64"), integer(v) {}
    DebugValue(long long v) : kind(Kind::Long), typeName("System.Int64"), integer(v) {}
    DebugValue(float v) : kind(Kind::Float), typeName("System.Single"), real(v) {}
    DebugValue(double v) : kind(Kind::Other), typeName("System.Double"), text(fmt::format("{}", v)) {}
    DebugValue(bool v) : kind(Kind::Bool), typeName("System.Boolean"), boolean(v) {}
    DebugValue(const glm::vec2& v) : kind(Kind::Vec2), typeName("eng.Vector2"), vec(v.x, v.y, 0.0f) {}
    DebugValue(const glm::vec3& v) : kind(Kind::Vec3), typeName("eng.Vector3"), vec(v) {}
    // An array: its elements, rendered by the declared element type.
    template <class T> DebugValue(const std::vector<T>& items) : kind(Kind::Array) {
        DebugValue probe = DebugValue(T{});
        elementKind = probe.kind == Kind::Long ? Kind::Other : probe.kind;
        elementType = probe.typeName;
        typeName = elementType + "[]";
        for (const T& item : items)
            elements.emplace_back(item);
    }
    // Any other value: its own text (ToString(), or a stream output) and its type name.
    template <class T>
    requires(!std::is_pointer_v<std::decay_t<T>> && !std::is_convertible_v<const T&, std::string_view>)
        DebugValue(const T& v)
        : kind(Kind::Other), typeName(eng::typeName(typeid(T))) {
        if constexpr (requires { v.ToString(); })
            text = v.ToString();
        else if constexpr (requires(std::ostream & o) { o << v; }) {
            std::ostringstream o;
            o << v;
            text = o.str();
        } else
            text = typeName;
    }
    // A pointer to an object: null reads as a missing value, else the object's own rendering.
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) DebugValue(T* p) {
        if (p) *this = DebugValue(*p);
    }

    // The value's own text as the plain log line writes it ("(NULL)" for none).
    std::string plainText() const;

    Kind kind = Kind::Null;
    std::string typeName;
    std::string text;
    std::int64_t integer = 0;
    float real = 0.0f;
    bool boolean = false;
    glm::vec3 vec{0.0f};
    Kind elementKind = Kind::Null;
    std::string elementType;
    std::vector<DebugValue> elements;

  private:
    void setString(std::string s) {
        kind = Kind::String;
        typeName = "System.String";
        text = std::move(s);
    }
};
