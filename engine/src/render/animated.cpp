// The render components' animatable properties: sprite, text and light colours, material properties,
// enabled flags, light and camera values.
#include <string>

#include "eng/animation.hpp"
#include "render/render_internal.hpp"

namespace eng::render {
namespace {

using animation::PropertySetter;

// Maps a trailing ".r", ".y" and so on to a colour index from 0 to 3, or -1 when the path has no
// such ending. "material._Color.g" gives 1.
int channelOf(std::string_view p) {
    if (p.size() < 2 || p[p.size() - 2] != '.') return -1;
    switch (p.back()) {
    case 'r':
    case 'x':
        return 0;
    case 'g':
    case 'y':
        return 1;
    case 'b':
    case 'z':
        return 2;
    case 'a':
    case 'w':
        return 3;
    default:
        return -1;
    }
}

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// "[Renderer.]material.<name>" (a float) or "[Renderer.]material.<name>.<channel>" (a colour channel).
PropertySetter materialProperty(std::string_view p) {
    // Both prefixes are nine characters long, hence the same count in the two remove_prefix calls.
    if (startsWith(p, "Renderer.")) p.remove_prefix(9);
    if (!startsWith(p, "material.")) return {};
    p.remove_prefix(9);
    const int ch = channelOf(p);
    // The length test keeps a bare ".r" from becoming an empty property name. For "_Color.g" the
    // id is that of "_Color" and ch is 1; a name without a channel falls through to the float
    // setter.
    if (ch >= 0 && p.size() > 2) {
        const int id = propertyToID(p.substr(0, p.size() - 2));
        // Reads the whole colour, replaces one channel and writes it back, so separate curves can
        // drive r, g, b and a without undoing each other.
        return [id, ch](GameObject& go, float v) {
            if (auto* r = go.GetComponent<Renderer>()) {
                auto m = r->material();
                Color c = m->GetColor(id);
                c[ch] = v;
                m->SetColor(id, c);
            }
        };
    }
    const int id = propertyToID(p);
    return [id](GameObject& go, float v) {
        if (auto* r = go.GetComponent<Renderer>()) r->material()->SetFloat(id, v);
    };
}

// The path must be the prefix plus exactly two characters: "Light.color" has 11, so only a
// 13-character path such as "Light.color.g" can match. An empty setter means no match.
template <class T> PropertySetter colorChannel(std::string_view p, std::string_view prefix, Color T::*field) {
    if (!startsWith(p, prefix) || p.size() != prefix.size() + 2) return {};
    const int ch = channelOf(p);
    if (ch < 0) return {};
    return [field, ch](GameObject& go, float v) {
        if (T* c = go.GetComponent<T>()) (c->*field)[ch] = v;
    };
}

template <class T> PropertySetter floatField(std::string_view p, std::string_view name, float T::*field) {
    if (p != name) return {};
    return [field](GameObject& go, float v) {
        if (T* c = go.GetComponent<T>()) c->*field = v;
    };
}

template <class T> PropertySetter enabledFlag(std::string_view p, std::string_view type) {
    if (!startsWith(p, type) ||
        (p.substr(type.size()) != ".enabled" && p.substr(type.size()) != ".m_Enabled"))
        return {};
    return [](GameObject& go, float v) {
        // setEnabled runs only when the state really changes, so a curve that holds 1 does not
        // enable the component again at each sample.
        if (T* c = go.GetComponent<T>(); c && c->enabled() != (v > 0.5f)) c->setEnabled(v > 0.5f);
    };
}

// The first non-empty setter wins. materialProperty may strip "Renderer." from its own copy of the
// view, but it then insists on "material.", so "Renderer.enabled" still reaches enabledFlag. The
// setters capture ids and member pointers, never the view itself, so they may outlive the path
// string.
PropertySetter resolve(std::string_view p) {
    if (auto s = materialProperty(p)) return s;
    if (auto s = colorChannel<SpriteRenderer>(p, "SpriteRenderer.color", &SpriteRenderer::color)) return s;
    if (auto s = colorChannel<TextMesh>(p, "TextMesh.color", &TextMesh::color)) return s;
    if (auto s = colorChannel<Light>(p, "Light.color", &Light::color)) return s;
    if (auto s = floatField<Light>(p, "Light.intensity", &Light::intensity)) return s;
    if (auto s = floatField<Light>(p, "Light.range", &Light::range)) return s;
    if (auto s = floatField<Camera>(p, "Camera.orthographicSize", &Camera::orthographicSize)) return s;
    if (auto s = floatField<Camera>(p, "Camera.fieldOfView", &Camera::fieldOfView)) return s;
    if (auto s = floatField<TextMesh>(p, "TextMesh.characterSize", &TextMesh::characterSize)) return s;
    if (auto s = enabledFlag<Renderer>(p, "Renderer")) return s;
    if (auto s = enabledFlag<SpriteRenderer>(p, "SpriteRenderer")) return s;
    if (auto s = enabledFlag<MeshRenderer>(p, "MeshRenderer")) return s;
    if (auto s = enabledFlag<Light>(p, "Light")) return s;
    if (auto s = enabledFlag<Camera>(p, "Camera")) return s;
    return {};
}

} // namespace

void registerAnimatedProperties() { animation::addPropertyResolver(resolve); }

} // namespace eng::render
