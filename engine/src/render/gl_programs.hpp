// Compiled GL programs of our shader set with their uniform locations.
#pragma once

#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "eng/render.hpp"

namespace eng::render::gl {

struct Program {
    GLuint id = 0;
    GLint viewProj = -1, model = -1, normalMatrix = -1, mainST = -1, color = -1, mainTex = -1;
    GLint ambient = -1, lightCount = -1, lightPos = -1, lightColor = -1, cameraPos = -1;
    std::vector<GLint> properties; // a registered shader's property uniforms, in its order
    std::vector<GLint> propertyST; // for texture properties: "<name>_ST" (scale xy, offset zw)
    bool tried = false;            // a registered shader is built once, on its first draw
    // Builds program `kind` (the Shader::program number). False (and a log line) on failure.
    bool build(int kind);
    // Builds a registered shader from its own sources. False (and a log line) on failure.
    bool build(const Shader& shader);
    void destroy();
    // Compiles and links the two stages and finds the shared uniforms.
    bool link(const std::string& vertex, const std::string& fragment);
};

} // namespace eng::render::gl
