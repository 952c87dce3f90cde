// GLSL sources of our five shaders (kept to what GL ES 3 also has) and their compilation, and the
// standard vertex stage's inputs that registered shaders may open with too.
#include "render/gl_programs.hpp"

#include <string>
#include <string_view>

#include "eng/log.hpp"
#include "eng/render.hpp"

namespace eng::render {

// Supplies the GLSL text and turns it into linked programs. Both build overloads put a version
// header before their sources and pass them to link, which compiles the stages, looks up the
// shared uniforms and leaves the program in use. The built-in kinds differ only by a define that
// picks branches in the common sources; registered shaders bring their own text and get their
// property uniforms looked up as well. All of it needs a current GL context.
std::string_view standardVertexInputs() {
    return R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_tangent;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec2 a_uv;
uniform mat4 u_viewProj;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform vec4 u_mainST;
uniform vec4 u_color;
out vec4 v_color;
out vec2 v_uv;
)";
}

namespace gl {
namespace {

// The rest of the standard vertex stage: the colour, lit by up to four lights when LIT is defined.
const char* kVertexMain = R"(#ifdef LIT
uniform vec4 u_ambient;
uniform int u_lightCount;
uniform vec4 u_lightPos[4];
uniform vec4 u_lightColor[4];
#endif
void main() {
    vec4 world = u_model * vec4(a_pos, 1.0);
    gl_Position = u_viewProj * world;
    v_uv = a_uv * u_mainST.xy + u_mainST.zw;
    vec4 c = a_color * u_color;
#ifdef LIT
    vec3 n = normalize(u_normalMatrix * a_normal);
    vec3 light = u_ambient.rgb;
    for (int i = 0; i < 4; ++i) {
        if (i >= u_lightCount) break;
        vec3 L;
        float att = 1.0;
        if (u_lightPos[i].w == 0.0) {
            L = normalize(u_lightPos[i].xyz);
        } else {
            vec3 d = u_lightPos[i].xyz - world.xyz;
            float dist = length(d);
            L = d / max(dist, 0.0001);
            att = clamp(1.0 - dist / max(u_lightColor[i].a, 0.0001), 0.0, 1.0);
            att *= att;
        }
        light += u_lightColor[i].rgb * max(dot(n, L), 0.0) * att;
    }
    c.rgb *= light;
#endif
    v_color = c;
}
)";

// Without TEXTURED or ADDITIVE the texture is not sampled at all. The additive branch doubles the
// product, so a vertex colour of 0.5 over a white texel gives full brightness.
const char* kFragment = R"(
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_mainTex;
out vec4 fragColor;
void main() {
#if defined(TEXTURED)
    fragColor = texture(u_mainTex, v_uv) * v_color;
#elif defined(ADDITIVE)
    fragColor = 2.0 * v_color * texture(u_mainTex, v_uv);
#else
    fragColor = v_color;
#endif
}
)";

// Returns 0 on failure, a name GL does not give to a real shader, so link can test for it.
GLuint compile(GLenum type, const std::string& src) {
    GLuint s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048] = {};
        glGetShaderInfoLog(s, sizeof buf - 1, nullptr, buf);
        log::error(std::string("render: a shader did not compile: ") + buf);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace

bool Program::build(int kind) {
    // 0 unlit vertex colour, 1 lit vertex colour, 2 textured, 3 additive, 4 sprite
    std::string defs;
    // Kind 0 sets no define and stays unlit and untextured; kinds 2 and 4 build from the same
    // source text.
    if (kind == 1) defs = "#define LIT\n";
    if (kind == 2 || kind == 4) defs = "#define TEXTURED\n";
    if (kind == 3) defs = "#define ADDITIVE\n";
    // GLSL wants #version ahead of everything else, so the defines follow it.
    const std::string head = "#version 330 core\nprecision highp float;\n" + defs;
    return link(head + std::string(standardVertexInputs()) + kVertexMain, head + kFragment);
}

bool Program::build(const Shader& shader) {
    // Set before the attempt, so that a failed build counts as tried too.
    tried = true;
    const std::string head = "#version 330 core\nprecision highp float;\n";
    if (!link(head + shader.vertexSource, head + shader.fragmentSource)) {
        log::error("render: the shader '" + shader.name + "' could not be built; its draws are skipped");
        return false;
    }
    cameraPos = glGetUniformLocation(id, "u_cameraPos");
    // Both lists get one entry per property, textures or not, so they share their index with
    // shader.properties; clearing them keeps that true on a rebuild.
    properties.clear();
    propertyST.clear();
    // Unit 0 belongs to u_mainTex. For a texture, a float and a texture, the samplers get units 1
    // and 2.
    int unit = 1;
    for (const auto& p : shader.properties) {
        properties.push_back(glGetUniformLocation(id, p.name.c_str()));
        propertyST.push_back(glGetUniformLocation(id, (p.name + "_ST").c_str()));
        // Works without glUseProgram because link left this program in use.
        if (p.kind == ShaderProperty::Kind::Texture && properties.back() >= 0)
            glUniform1i(properties.back(), unit);
        // Counted even when the compiler dropped the sampler and its location is -1, so units
        // depend on the property order alone.
        if (p.kind == ShaderProperty::Kind::Texture) ++unit;
    }
    return true;
}

bool Program::link(const std::string& vertex, const std::string& fragment) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
    // Both stages have been compiled by now, so errors in either are logged; the one that
    // succeeded is deleted.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // GL only marks attached shaders for deletion and frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048] = {};
        glGetProgramInfoLog(id, sizeof buf - 1, nullptr, buf);
        log::error(std::string("render: a shader did not link: ") + buf);
        glDeleteProgram(id);
        // Zero marks the program as absent, so destroy does not delete it a second time.
        id = 0;
        return false;
    }
    // A uniform that this program lacks or does not use gives -1, which GL ignores when it is set.
    // Unlit programs therefore simply have -1 for the light uniforms.
    viewProj = glGetUniformLocation(id, "u_viewProj");
    model = glGetUniformLocation(id, "u_model");
    normalMatrix = glGetUniformLocation(id, "u_normalMatrix");
    mainST = glGetUniformLocation(id, "u_mainST");
    color = glGetUniformLocation(id, "u_color");
    mainTex = glGetUniformLocation(id, "u_mainTex");
    ambient = glGetUniformLocation(id, "u_ambient");
    lightCount = glGetUniformLocation(id, "u_lightCount");
    lightPos = glGetUniformLocation(id, "u_lightPos");
    lightColor = glGetUniformLocation(id, "u_lightColor");
    glUseProgram(id);
    if (mainTex >= 0) glUniform1i(mainTex, 0);
    return true;
}

void Program::destroy() {
    if (id) glDeleteProgram(id);
    id = 0;
}

} // namespace gl
} // namespace eng::render
