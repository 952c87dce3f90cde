#include "render/GameShaders.hpp"

#include <string>

namespace game_shaders {
namespace {

namespace render = eng::render;
using Kind = render::ShaderProperty::Kind;

// The vertex stage every shader here shares: the engine's standard inputs, then world position and
// normal for the fragment stage.
const std::string kVertex = std::string(render::standardVertexInputs()) + R"(out vec2 v_uvRaw;
out vec3 v_normal;
out vec3 v_world;
void main() {
    vec4 world = u_model * vec4(a_pos, 1.0);
    gl_Position = u_viewProj * world;
    v_world = world.xyz;
    v_normal = normalize(u_normalMatrix * a_normal);
    v_uv = a_uv * u_mainST.xy + u_mainST.zw;
    v_uvRaw = a_uv;
    v_color = a_color * u_color;
}
)";

// What every fragment stage here receives from the vertex stage, and the main texture.
const char* kFragmentInputs = R"(
in vec4 v_color;
in vec2 v_uv;
in vec2 v_uvRaw;
in vec3 v_normal;
in vec3 v_world;
uniform sampler2D u_mainTex;
)";

// The same vertex stage for meshes that carry their colours in the tangents.
const std::string kTangentVertex = [] {
    std::string v = kVertex;
    v.replace(v.find("v_color = a_color * u_color;"), 28, "v_color = a_tangent * u_color;");
    return v;
}();

// Tangent colour: the main texture tinted by the colour the vertex stage read from the tangents.
const char* kTangentColorFragment = R"(
out vec4 fragColor;
void main() { fragColor = texture(u_mainTex, v_uv) * v_color; }
)";

// Marble: bands of the base colour swirling through the surface as _TimeValue runs.
const char* kMarbleFragment = R"(
uniform float _TimeValue;
out vec4 fragColor;
void main() {
    vec3 p = v_world * 3.0;
    float swirl = sin(p.x + 2.0 * sin(p.y + _TimeValue) + 1.5 * cos(p.z - 0.7 * _TimeValue));
    float band = 0.75 + 0.25 * swirl;
    vec4 base = texture(u_mainTex, v_uv) * v_color;
    fragColor = vec4(base.rgb * band, base.a);
}
)";

// Rim light: the base colour, brightened towards the silhouette seen along _CustomViewNormal.
const char* kRimFragment = R"(
uniform vec4 _CustomViewNormal;
uniform float _RimPower;
uniform vec4 _RimColor;
out vec4 fragColor;
void main() {
    vec4 base = texture(u_mainTex, v_uv) * v_color;
    vec3 view = _CustomViewNormal.xyz;
    float facing = length(view) > 0.0 ? abs(dot(normalize(v_normal), normalize(view))) : 1.0;
    float rim = pow(clamp(1.0 - facing, 0.0, 1.0), max(_RimPower, 0.0001));
    fragColor = vec4(base.rgb + _RimColor.rgb * _RimColor.a * rim, base.a);
}
)";

// Bumped surface: the main texture shaded by the slope of the bump map, both scrolled on their own.
const char* kBumpFragment = R"(
uniform sampler2D _BumpMap;
uniform vec4 _BumpMap_ST;
out vec4 fragColor;
void main() {
    vec2 buv = v_uvRaw * _BumpMap_ST.xy + _BumpMap_ST.zw;
    vec3 bump = texture(_BumpMap, buv).rgb * 2.0 - 1.0;
    float light = clamp(0.75 + 0.25 * bump.y + 0.25 * bump.x, 0.0, 1.5);
    vec4 base = texture(u_mainTex, v_uv) * v_color;
    fragColor = vec4(base.rgb * light, base.a);
}
)";

// Heat shimmer: the texture wobbled by _Force over _TimeValue, its alpha scaled by _Alpha.
const char* kShimmerFragment = R"(
uniform float _Force;
uniform float _Alpha;
uniform float _TimeValue;
out vec4 fragColor;
void main() {
    vec2 wobble = vec2(sin(v_uv.y * 12.0 + _TimeValue * 3.0), cos(v_uv.x * 12.0 + _TimeValue * 2.0));
    vec4 c = texture(u_mainTex, v_uv + wobble * 0.02 * _Force) * v_color;
    fragColor = vec4(c.rgb, c.a * clamp(_Alpha, 0.0, 1.0));
}
)";

// Polaroid development: the picture comes out of the blank paper as _Fade runs from 0 to 1.6, its
// darker parts first; at 1.6 every part has fully developed.
const char* kPolaroidFragment = R"(
uniform float _Fade;
out vec4 fragColor;
void main() {
    vec4 picture = texture(u_mainTex, v_uv);
    float shade = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
    float developed = clamp(_Fade - 0.6 * shade, 0.0, 1.0);
    vec3 paper = vec3(0.93, 0.92, 0.88);
    fragColor = vec4(mix(paper, picture.rgb, developed), 1.0) * v_color;
}
)";

// The sea: the vertex stage raises the surface in two crossing swells that run with _WaveTime x
// _WaveSpeed and stand _WaveHeight high (scaled to world units), flat under the island; the fragment
// stage lightens the crests.
const std::string kSeaVertex = std::string(render::standardVertexInputs()) + R"(out vec2 v_uvRaw;
out vec3 v_normal;
out vec3 v_world;
out float v_crest;
uniform float _WaveTime;
uniform float _WaveSpeed;
uniform float _WaveHeight;
uniform float u_seaHeightScale;
uniform vec4 u_seaCalm;
void main() {
    vec4 world = u_model * vec4(a_pos, 1.0);
    float phase = _WaveTime * _WaveSpeed;
    float swell = 0.6 * sin(world.x * 0.35 + phase) + 0.4 * sin(world.z * 0.27 - phase * 0.8);
    float reach = smoothstep(u_seaCalm.x, u_seaCalm.y, length(world.xz - u_model[3].xz));
    world.y += swell * reach * _WaveHeight * u_seaHeightScale;
    gl_Position = u_viewProj * world;
    v_world = world.xyz;
    v_normal = normalize(u_normalMatrix * a_normal);
    v_uv = a_uv * u_mainST.xy + u_mainST.zw;
    v_uvRaw = a_uv;
    v_color = a_color * u_color;
    v_crest = 0.5 + 0.5 * swell * reach;
}
)";

const char* kSeaFragment = R"(
in float v_crest;
out vec4 fragColor;
void main() {
    vec4 base = texture(u_mainTex, v_uv) * v_color;
    fragColor = vec4(base.rgb * mix(0.82, 1.18, v_crest), base.a);
}
)";

render::Shader make(const char* name, const char* fragment, std::vector<render::ShaderProperty> props,
                    const std::string& vertex = kVertex) {
    render::Shader s;
    s.name = name;
    s.vertexSource = vertex;
    s.fragmentSource = std::string(kFragmentInputs) + fragment;
    s.properties = std::move(props);
    return s;
}

} // namespace

void Register() {
    if (render::hasShader(kRimLight)) return;
    render::registerShader(make(kRimLight, kRimFragment,
                                {{"_CustomViewNormal", Kind::Vector, {0.0f, 0.0f, 1.0f, 0.0f}},
                                 {"_RimPower", Kind::Float, {3.0f, 0.0f, 0.0f, 0.0f}},
                                 {"_RimColor", Kind::Color, {1.0f, 1.0f, 1.0f, 1.0f}}}));
    render::registerShader(make(kBumpedSurface, kBumpFragment, {{"_BumpMap", Kind::Texture, {}}}));
    render::Shader shimmer = make(kHeatShimmer, kShimmerFragment,
                                  {{"_Force", Kind::Float, {0.0f, 0.0f, 0.0f, 0.0f}},
                                   {"_Alpha", Kind::Float, {1.0f, 0.0f, 0.0f, 0.0f}},
                                   {"_TimeValue", Kind::Float, {0.0f, 0.0f, 0.0f, 0.0f}}});
    shimmer.blend = render::BlendMode::Alpha;
    shimmer.queue = render::kQueueTransparent;
    shimmer.cull = false;
    render::registerShader(std::move(shimmer));
    render::registerShader(make(kTangentColor, kTangentColorFragment, {}, kTangentVertex));
    render::registerShader(
        make(kMarble, kMarbleFragment, {{"_TimeValue", Kind::Float, {0.0f, 0.0f, 0.0f, 0.0f}}}));
    render::Shader polaroid =
        make(kPolaroidDevelop, kPolaroidFragment, {{"_Fade", Kind::Float, {0.0f, 0.0f, 0.0f, 0.0f}}});
    polaroid.blend = render::BlendMode::Alpha;
    polaroid.queue = render::kQueueTransparent;
    polaroid.cull = false;
    render::registerShader(std::move(polaroid));
    render::registerShader(make(kSea, kSeaFragment,
                                {{"_WaveTime", Kind::Float, {0.0f, 0.0f, 0.0f, 0.0f}},
                                 {"_WaveSpeed", Kind::Float, {0.0f, 0.0f, 0.0f, 0.0f}},
                                 {"_WaveHeight", Kind::Float, {0.0f, 0.0f, 0.0f, 0.0f}},
                                 {"u_seaHeightScale", Kind::Float, {kSeaHeightScale, 0.0f, 0.0f, 0.0f}},
                                 {"u_seaCalm", Kind::Vector, {kSeaCalmRadius, kSeaFullRadius, 0.0f, 0.0f}}},
                                kSeaVertex));
}

namespace {
// A shader of ours, registered first when needed.
const render::Shader* registered(const char* name) {
    Register();
    return render::findShader(name);
}
} // namespace

const render::Shader* RimLight() { return registered(kRimLight); }

const render::Shader* BumpedSurface() { return registered(kBumpedSurface); }

const render::Shader* HeatShimmer() { return registered(kHeatShimmer); }

const render::Shader* TangentColor() { return registered(kTangentColor); }

const render::Shader* Marble() { return registered(kMarble); }

const render::Shader* PolaroidDevelop() { return registered(kPolaroidDevelop); }

const render::Shader* Sea() { return registered(kSea); }

} // namespace game_shaders
