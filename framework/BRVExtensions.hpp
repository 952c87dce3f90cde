// Extension helpers on engine and library types, one class per extended type, each in its namespace
// below BRV::Extensions. Sections: Transform, SceneObject, Camera, Touch, Component, Dictionary,
// TimeSpan, String, Regex match, Type, Object, Vector2. (UI rectangles and graphics: BRVExtensionsUI.hpp.)
// Depends on: eng core/input/render, BRVDebug.
#pragma once

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "eng/core.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/render.hpp"

namespace BRV::Extensions::Transform_ {
class BRVExtensionsTransform {
  public:
    static glm::vec3 GetPosition(const eng::Transform& t, bool isLocal) {
        return isLocal ? t.localPosition : t.position();
    }
    static glm::vec3 CopyPosition(const eng::Transform& t, bool isLocal) { return GetPosition(t, isLocal); }
    static void SetPosition(eng::Transform& t, const glm::vec3& p, bool isLocal) {
        if (isLocal)
            t.localPosition = p;
        else
            t.setPosition(p);
    }
    static void SetX(eng::Transform& t, float v, bool isLocal) { setAxis(t, 0, v, isLocal); }
    static void SetY(eng::Transform& t, float v, bool isLocal) { setAxis(t, 1, v, isLocal); }
    static void SetZ(eng::Transform& t, float v, bool isLocal) { setAxis(t, 2, v, isLocal); }
    static void SetScale(eng::Transform& t, float s) { t.localScale = glm::vec3(s); }

  private:
    static void setAxis(eng::Transform& t, int axis, float v, bool isLocal) {
        glm::vec3 p = GetPosition(t, isLocal);
        p[axis] = v;
        SetPosition(t, p, isLocal);
    }
};
} // namespace BRV::Extensions::Transform_

namespace BRV::Extensions::SceneObject_ {
class BRVSceneObjectExtensions {
  public:
    // Every component except the plain transform.
    static std::vector<eng::Component*> GetAddedComponents(const eng::GameObject& go);
    static void GetAddedComponents(const eng::GameObject& go, std::vector<eng::Component*>& list);
    // Destroys every direct child after `delay` seconds (0: at the end of the frame).
    static void RemoveAllChildren(eng::GameObject& go, float delay = 0.0f);
    // The layer of the object and all its descendants.
    static void SetLayer(eng::GameObject& go, int layer);
    // Other is the object or one of its active descendants.
    static bool ContainsChild(const eng::GameObject& go, const eng::GameObject* other);
    // The object or an ancestor below the root has a T.
    template <class T> static bool HasParentOfType(const eng::GameObject& go) {
        const eng::Transform* t = &go.transform();
        while (true) {
            if (t->gameObject().GetComponent<T>()) return true;
            t = t->parent();
            if (!t || !t->parent()) return false;
        }
    }
    // The first ancestor (the direct parent, then ancestors that have a parent) with a T.
    template <class T> static bool TryGetParent(const eng::GameObject& go, T*& parent) {
        parent = nullptr;
        const eng::Transform* t = go.transform().parent();
        bool first = true;
        while (t && (first || t->parent())) {
            first = false;
            eng::log::info("TryGetParent... " + t->gameObject().name);
            if (T* c = t->gameObject().GetComponent<T>()) {
                eng::log::info("Found component '" + eng::typeName(typeid(T)) + "' in " +
                               t->gameObject().name);
                parent = c;
                return true;
            }
            t = t->parent();
        }
        return false;
    }
    template <class T> static std::vector<T*> GetInterfaces(const eng::GameObject& go) {
        std::vector<T*> out;
        for (const auto& c : go.components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> static T* GetInterface(const eng::GameObject& go) {
        for (const auto& c : go.components())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> static T* GetAddComponent(eng::GameObject& go) {
        if (T* t = go.GetComponent<T>()) return t;
        return go.AddComponent<T>();
    }
};
} // namespace BRV::Extensions::SceneObject_

namespace BRV::Extensions::Camera_ {
class BRVExtensionsCamera {
  public:
    // Logs the touch and cameras, then the touch position projected at depth 0.
    static glm::vec3 TouchToWorldPoint(const eng::render::Camera& camera, const eng::input::Touch& touch);
    // The point projected at a depth equal to the camera's world z.
    static glm::vec3 ScreenToWorldPoint(const eng::render::Camera& camera, const glm::vec3& screenPoint);
};
} // namespace BRV::Extensions::Camera_

namespace BRV::Extensions::Touch_ {
class BRVExtensionsTouch {
  public:
    // Not ended or cancelled.
    static bool IsActive(const eng::input::Touch& t) {
        return t.phase != eng::input::TouchPhase::Ended && t.phase != eng::input::TouchPhase::Canceled;
    }
};
} // namespace BRV::Extensions::Touch_

namespace BRV::Extensions::Component_ {
class BRVExtensionsComponent {
  public:
    // The operation names a component answers, as it lists them (a component may list its own with
    // `std::vector<std::string> MessageNames() const`); minus those to ignore.
    template <class C>
    static std::vector<std::string> GetAllMethods(const C& component,
                                                  const std::vector<std::string>& ignore = {}) {
        std::vector<std::string> out;
        if constexpr (requires { component.MessageNames(); })
            for (const std::string& n : component.MessageNames())
                if (std::find(ignore.begin(), ignore.end(), n) == ignore.end()) out.push_back(n);
        return out;
    }
};
} // namespace BRV::Extensions::Component_

namespace BRV::Extensions::Dictionary_ {
class BRVExtensionsDictionary {
  public:
    using Dict = std::map<std::string, std::string>;
    static std::string GetString(const Dict& d, const std::string& key, const std::string& def);
    static int GetInt(const Dict& d, const std::string& key, int def);
    // True exactly for "1" or "true" (any case).
    static bool GetBool(const Dict& d, const std::string& key, bool def);
    // The value in the invariant form "MM/dd/yyyy HH:mm:ss", else the default (or now).
    static std::chrono::system_clock::time_point
    GetDateTime(const Dict& d, const std::string& key,
                std::optional<std::chrono::system_clock::time_point> def = std::nullopt);
    template <class K, class V> static void TryAdd(std::map<K, V>& d, const K& key, const V& value) {
        d[key] = value;
    }
    // "a=1&b=2" in enumeration order, no escaping.
    static std::string ToDataString(const Dict& d);
};
} // namespace BRV::Extensions::Dictionary_

namespace BRV::Extensions::TimeSpan_ {
class BRVExtensionsTimespan {
  public:
    using Span = std::chrono::duration<double>;
    // Total hours (at least two digits) ":" minutes.
    static std::string ToHHMMString(Span s);
    static std::string ToHHMMSSString(Span s);
    // "1h 2m 3s", "2m 0s", "5s" (days are not shown).
    static std::string ToNotatedHHMMSSString(Span s);
};
} // namespace BRV::Extensions::TimeSpan_

namespace BRV::Extensions::String_ {
class BRVExtensionsString {
  public:
    enum class Comparison { Ordinal, OrdinalIgnoreCase };
    // Every non-overlapping occurrence replaced, left to right. An empty `old` returns the text unchanged.
    static std::string ReplaceString(const std::string& text, const std::string& old, const std::string& with,
                                     Comparison c = Comparison::Ordinal);
};
} // namespace BRV::Extensions::String_

namespace BRV::Extensions::Regex::Match_ {
class BRVExtensionsRegexMatch {
  public:
    // The matches of `pattern` in `text`, each numbered with its groups 1 and 2.
    static std::string ToReadableString(const std::string& text, const std::regex& pattern);
};
} // namespace BRV::Extensions::Regex::Match_

namespace BRV::Extensions::Type_ {
class BRVExtensionsType {
  public:
    template <class Base, class Candidate> static constexpr bool IsSameOrSubclass() {
        return std::is_same_v<Base, Candidate> || std::is_base_of_v<Base, Candidate>;
    }

    // The interfaces a class (or an interface) declares, in the order it lists them: C++ keeps no such
    // list, so a class that wants to be asked about registers its own. Declaring again replaces it.
    static void DeclareInterfaces(const std::type_info& type, std::vector<const std::type_info*> interfaces);
    template <class T, class... Interfaces> static void DeclareInterfaces() {
        DeclareInterfaces(typeid(T), {&typeid(Interfaces)...});
    }
    // The declared list of `type`; empty when it declares none.
    static const std::vector<const std::type_info*>& DeclaredInterfaces(const std::type_info& type);
    // Follows first interfaces only: the first one `type` declares is compared with `interface`; with
    // `recurse` the walk goes on to that interface's own first one, and so on, until it meets the wanted
    // one (true) or one that declares none (false). An interface declared further down a list is not
    // found (a dynamic_cast would find it). A loop in the table ends the walk with false and a log line.
    static bool InheritsInterface(const std::type_info& type, const std::type_info& interface, bool recurse);
    template <class T, class Interface> static bool InheritsInterface(bool recurse) {
        return InheritsInterface(typeid(T), typeid(Interface), recurse);
    }
    static void ResetStatics();
};
} // namespace BRV::Extensions::Type_

namespace BRV::Extensions::Object_ {
class BRVExtensionsObject {
  public:
    // Editor-only: nothing in a built game.
    static void AddAssetLabel(const void*, const std::string&) {}
};
} // namespace BRV::Extensions::Object_

namespace Vector2Extension {
class BRVVector2Extensions {
  public:
    // (x / screen width, y / screen height).
    static glm::vec2 ConvertToScreenSpace(const glm::vec2& pixel);
};
} // namespace Vector2Extension
