// Lines drawn for a while as debug lines: kept, with the real time until which each shows, for the
// development environment's line view (on a device nothing is kept). Depends on: eng app, time, glm.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "eng/render.hpp"

class DebugLines {
  public:
    struct Line {
        glm::vec3 from{0.0f}, to{0.0f};
        eng::Color color;
        float until = 0.0f; // real seconds since start-up
    };
    // Shows a line from `from` to `to` for `seconds` of real time (development environment only).
    static void DrawLine(const glm::vec3& from, const glm::vec3& to, const eng::Color& color, float seconds);
    // The lines still showing now.
    static std::vector<Line> Showing();
    static void ResetStatics() { lines.clear(); }

  private:
    static inline std::vector<Line> lines;
};
