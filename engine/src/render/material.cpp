// Our shader set, property ids and materials with named properties.
#include <array>
#include <deque>
#include <map>

#include "eng/log.hpp"
#include "render/render_internal.hpp"

namespace eng::render {
namespace {

// Programs the devices know: 0 unlit vertex colour, 1 lit vertex colour, 2 textured, 3 additive, 4 sprite.
const std::array<Shader, 5>& shaders() {
    // The order matters: each program number equals the index here, and shaders()[0] is the
    // fallback for null or unknown shaders. Registered shaders are numbered from 5, so a sixth
    // entry would clash with them.
    static const std::array<Shader, 5> list = {
        Shader{"Unlit/VertexColor", 0, BlendMode::Opaque, kQueueOpaque, false, true},
        Shader{"Lit/VertexColor", 1, BlendMode::Opaque, kQueueOpaque, true, true},
        Shader{"Unlit/Texture", 2, BlendMode::Opaque, kQueueOpaque, false, true},
        Shader{"Particles/Additive", 3, BlendMode::Additive, kQueueTransparent, false, false},
        Shader{"Sprites/Default", 4, BlendMode::Alpha, kQueueTransparent, false, false},
    };
    return list;
}

// Shaders of our own, registered by the game (kept in a deque: materials hold pointers to them).
std::deque<Shader>& registered() {
    // The list is created with new and not destroyed, so shader pointers held by static materials
    // stay valid while the program exits.
    static auto* list = new std::deque<Shader>();
    return *list;
}

struct Ids {
    // std::less<> lets find take a string_view without building a string first.
    std::map<std::string, int, std::less<>> byName;
    // Slot 0 holds the empty name, so real ids start at 1 and index this vector directly.
    std::vector<std::string> names{std::string()};
    // The last id handed out; names.size() is one more than this.
    int next = 0;
};
Ids& ids() {
    static Ids i;
    return i;
}

// Every shader declares _Color; textured ones _MainTex; the additive one _TintColor.
// A registered shader declares its own properties, and _MainTex when it is textured.
bool declares(const Shader& s, int id) {
    // An id does not change once given, so these are looked up a single time.
    static const int color = propertyToID("_Color"), mainTex = propertyToID("_MainTex"),
                     tint = propertyToID("_TintColor");
    if (id == color) return true;
    if (s.program >= 5) {
        // For a registered shader the textured flag alone decides _MainTex, even if its property
        // list names it.
        if (id == mainTex) return s.textured;
        return findShaderProperty(s, propertyName(id)) != nullptr;
    }
    // Programs 2, 3 and 4 have a main texture; 0 and 1 do not.
    if (id == mainTex) return s.program >= 2;
    if (id == tint) return s.program == 3;
    return false;
}

// Looks without logging, so it suits tests for existence. Built-in shaders come first, and
// registerShader refuses names found here, so a name stands for one shader.
const Shader* findShaderQuiet(std::string_view name) {
    for (const auto& s : shaders())
        if (s.name == name) return &s;
    for (const auto& s : registered())
        if (s.name == name) return &s;
    return nullptr;
}

// The default of a registered shader's property (nullptr when the shader has none of that id).
const glm::vec4* shaderDefault(const Shader& s, int id) {
    // Built-in shaders give no default here; the getters then use their own fixed ones.
    if (s.program < 5) return nullptr;
    const ShaderProperty* p = findShaderProperty(s, propertyName(id));
    return p ? &p->defaultValue : nullptr;
}

} // namespace

bool hasShader(std::string_view name) { return findShaderQuiet(name) != nullptr; }

// Returns null when the name or a source is empty. For a name already in use, built-in ones
// included, it returns the existing shader and drops the new one.
const Shader* registerShader(Shader shader) {
    if (shader.name.empty() || shader.vertexSource.empty() || shader.fragmentSource.empty()) {
        log::error("render: a shader needs a name and both sources; '" + shader.name + "' was not added");
        return nullptr;
    }
    if (const Shader* old = findShaderQuiet(shader.name)) {
        log::warning("render: the shader '" + shader.name + "' is already there; keeping the first");
        return old;
    }
    // Read the size before the push: the first registered shader gets program 5, the second 6.
    shader.program = 5 + static_cast<int>(registered().size());
    // Gives every declared property its id now, while the shader is still here to read; the next
    // step moves it away.
    for (const auto& p : shader.properties)
        propertyToID(p.name);
    // Adding at the end of a deque leaves the existing elements in place, so pointers returned
    // earlier stay valid.
    registered().push_back(std::move(shader));
    return &registered().back();
}

// A linear search by exact name. The result points into the shader's own list and is valid only as
// long as that list is unchanged.
const ShaderProperty* findShaderProperty(const Shader& shader, std::string_view name) {
    for (const auto& p : shader.properties)
        if (p.name == name) return &p;
    return nullptr;
}

// Does not return null: an unknown name is logged and gives the first built-in shader.
const Shader* findShader(std::string_view name) {
    if (const Shader* s = findShaderQuiet(name)) return s;
    log::error("Shader '" + std::string(name) + "' is not one of ours; using Unlit/VertexColor");
    return &shaders()[0];
}

// Returns the known id or gives the next one. Ids follow the order of first request, so they have
// a meaning only within one run and should not be saved.
int propertyToID(std::string_view name) {
    auto& i = ids();
    if (auto it = i.byName.find(name); it != i.byName.end()) return it->second;
    const int id = ++i.next;
    // Both tables must grow together: the first name gets id 1 and lands in names[1], behind the
    // empty slot.
    i.byName.emplace(std::string(name), id);
    i.names.emplace_back(name);
    return id;
}

// Zero, negative and unknown ids give the empty string. The reference points into a vector that
// propertyToID may grow, so copy the name before adding new ids.
const std::string& propertyName(int id) {
    const auto& n = ids().names;
    return id > 0 && id < static_cast<int>(n.size()) ? n[static_cast<std::size_t>(id)] : n[0];
}

// Null becomes Unlit/VertexColor, so shader_ can be dereferenced without a check, as HasProperty
// and the getters do.
Material::Material(const Shader* shader) : shader_(shader ? shader : &shaders()[0]), id_(nextResourceId()) {}

Material::Material(std::string_view shaderName) : Material(findShader(shaderName)) {}

// The copy has its own property list but shares the textures, and it takes a fresh id.
Material::Material(const Material& o)
    : name(o.name), shader_(o.shader_), props_(o.props_), queue_(o.queue_), blend_(o.blend_),
      blendSet_(o.blendSet_), id_(nextResourceId()) {}

// Takes over everything but id_, which stays with this object.
Material& Material::operator=(const Material& o) {
    if (this == &o) return *this;
    name = o.name, shader_ = o.shader_, props_ = o.props_;
    queue_ = o.queue_, blend_ = o.blend_, blendSet_ = o.blendSet_;
    return *this;
}

// Properties already set are kept, even those the new shader does not declare.
void Material::setShader(const Shader* s) { shader_ = s ? s : &shaders()[0]; }

Material::Property* Material::find(int id) {
    for (auto& p : props_)
        if (p.id == id) return &p;
    return nullptr;
}

const Material::Property* Material::find(int id) const {
    for (const auto& p : props_)
        if (p.id == id) return &p;
    return nullptr;
}

// Finds the property or appends it, then sets its kind. Value, texture and st survive a change of
// kind. The reference holds only until another property is appended.
Material::Property& Material::slot(int id, Property::Kind k) {
    Property* p = find(id);
    if (!p) {
        props_.push_back(Property{id, k});
        p = &props_.back();
    }
    p->kind = k;
    return *p;
}

// A property set by hand counts even when the shader does not declare it.
bool Material::HasProperty(int id) const { return find(id) != nullptr || declares(*shader_, id); }

// The number sits in x, so GetVector on a float 2 gives (2, 0, 0, 0).
void Material::SetFloat(int id, float v) { slot(id, Property::Kind::Float).value = glm::vec4(v, 0, 0, 0); }
void Material::SetColor(int id, const Color& c) { slot(id, Property::Kind::Vector).value = c; }
void Material::SetVector(int id, const glm::vec4& v) { slot(id, Property::Kind::Vector).value = v; }
void Material::SetTexture(int id, std::shared_ptr<Texture> t) {
    slot(id, Property::Kind::Texture).texture = std::move(t);
}

// st holds the scale in x and y and the offset in z and w. Setting either before the texture
// creates the property with no texture yet.
void Material::SetTextureOffset(int id, glm::vec2 o) {
    Property& p = slot(id, Property::Kind::Texture);
    p.st.z = o.x, p.st.w = o.y;
}

void Material::SetTextureScale(int id, glm::vec2 s) {
    Property& p = slot(id, Property::Kind::Texture);
    p.st.x = s.x, p.st.y = s.y;
}

// A set value wins, then a registered shader's default, then 0. The kind is not checked: a vector
// gives its x.
float Material::GetFloat(int id) const {
    const Property* p = find(id);
    if (!p)
        if (const glm::vec4* d = shaderDefault(*shader_, id)) return d->x;
    return p ? p->value.x : 0.0f;
}

// Unlike GetVector this checks the kind: a property set as a float skips the shader's default too
// and ends at the fixed colours below.
Color Material::GetColor(int id) const {
    const Property* p = find(id);
    if (p && p->kind == Property::Kind::Vector) return p->value;
    if (!p)
        if (const glm::vec4* d = shaderDefault(*shader_, id)) return *d;
    static const int tint = propertyToID("_TintColor");
    // An unset tint is half grey at half alpha; other colours are opaque white.
    return id == tint ? Color(0.5f, 0.5f, 0.5f, 0.5f) : Color(1.0f);
}

glm::vec4 Material::GetVector(int id) const {
    const Property* p = find(id);
    if (!p)
        if (const glm::vec4* d = shaderDefault(*shader_, id)) return *d;
    return p ? p->value : glm::vec4(0.0f);
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const Property* p = find(id);
    return p ? p->texture : nullptr;
}

glm::vec2 Material::GetTextureOffset(int id) const {
    const Property* p = find(id);
    return p ? glm::vec2(p->st.z, p->st.w) : glm::vec2(0.0f);
}

glm::vec2 Material::GetTextureScale(int id) const {
    const Property* p = find(id);
    return p ? glm::vec2(p->st.x, p->st.y) : glm::vec2(1.0f);
}

namespace {
// The static keeps the id after the first call, so color() and its setter skip the map lookup.
int colorId() {
    static const int id = propertyToID("_Color");
    return id;
}
int mainTexId() {
    static const int id = propertyToID("_MainTex");
    return id;
}
} // namespace

Color Material::color() const { return GetColor(colorId()); }
void Material::setMainColor(const Color& c) { SetColor(colorId(), c); }
std::shared_ptr<Texture> Material::mainTexture() const { return GetTexture(mainTexId()); }
void Material::setMainTexture(std::shared_ptr<Texture> t) { SetTexture(mainTexId(), std::move(t)); }
glm::vec2 Material::mainTextureOffset() const { return GetTextureOffset(mainTexId()); }
void Material::setMainTextureOffset(glm::vec2 o) { SetTextureOffset(mainTexId(), o); }
glm::vec2 Material::mainTextureScale() const { return GetTextureScale(mainTexId()); }
void Material::setMainTextureScale(glm::vec2 s) { SetTextureScale(mainTexId(), s); }

// One instance is built on the first call and shared by every caller, so a change to it shows
// everywhere. Renderer::material() hands out a copy instead.
std::shared_ptr<Material> defaultMaterial() {
    static auto m = [] {
        auto d = std::make_shared<Material>(findShader("Unlit/VertexColor"));
        d->name = "Default-Material";
        return d;
    }();
    return m;
}

std::shared_ptr<Material> spriteMaterial() {
    static auto m = [] {
        auto d = std::make_shared<Material>(findShader("Sprites/Default"));
        d->name = "Sprites-Default";
        return d;
    }();
    return m;
}

std::shared_ptr<Material> particleMaterial() {
    static auto m = [] {
        auto d = std::make_shared<Material>(findShader("Particles/Additive"));
        d->name = "Default-Particle";
        d->setMainTexture(particleTexture());
        // The same value GetColor falls back to, but stored as a real property of the material.
        d->SetColor("_TintColor", Color(0.5f, 0.5f, 0.5f, 0.5f));
        return d;
    }();
    return m;
}

} // namespace eng::render
