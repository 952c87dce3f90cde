// Compiled GL programs of our shader set with their uniform locations.
#pragma once

#include <epoxy/gl.h>

namespace eng::render::gl {

struct Program {
    GLuint id = 0;
    GLint viewProj = -1, model = -1, normalMatrix = -1, mainST = -1, color = -1, mainTex = -1;
    GLint ambient = -1, lightCount = -1, lightPos = -1, lightColor = -1;
    // Builds program `kind` (the Shader::program number). False (and a log line) on failure.
    bool build(int kind);
    void destroy();
};

} // namespace eng::render::gl
