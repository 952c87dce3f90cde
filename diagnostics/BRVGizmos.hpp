// Boxes and lines drawn as editor gizmos: kept as a list of shapes for the frame, which the development
// environment's gizmo view draws (on a device nothing is kept). Depends on: eng core, physics, glm.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "eng/physics.hpp"
#include "eng/ui.hpp"

class BRVGizmos {
  public:
    struct Shape {
        enum class Kind { Box, WireBox, Line } kind = Kind::Box;
        glm::vec3 a{0.0f}, b{0.0f}; // a box: centre and size; a line: from and to
        glm::vec4 color{1.0f};
    };
    static inline const glm::vec3 DefaultSize{1.0f, 1.0f, 1.0f};

    // A solid box of the colour, `size` across, centred on the world point.
    static void DrawCube(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& color);
    static void DrawBar(const glm::vec3& position, float length, float height, float depth);
    static void DrawRect(const eng::ui::Rect& rect, float depth);
    static void DrawRect(const glm::vec2& centre, float width, float height, float depth);
    static void DrawWireRect(const eng::ui::Rect& rect, float depth);
    static void DrawWireRect(const glm::vec2& centre, float width, float height, float depth);
    // Only a 2D box collider draws: at its offset plus its object's 2D position, its size times the
    // object's local scale.
    static void DrawCollider(const eng::Collider2D& collider, float depth, bool solid);
    static void DrawRect2D(const glm::vec3& topLeft, const glm::vec3& bottomRight);

    // The shapes drawn since the last Clear (the gizmo view takes them each frame).
    static const std::vector<Shape>& Drawn() { return drawn(); }
    static void Clear() { drawn().clear(); }
    static void ResetStatics() { Clear(); }

  private:
    static std::vector<Shape>& drawn();
    static void add(Shape s);
};
