/*
 * Collects debug shapes in one shared list for a reader to draw. The Draw functions only compute
 * centres, sizes or corners and pass the result to add, which drops it outside development.
 */
#include "diagnostics/BRVGizmos.hpp"

#include "eng/app.hpp"

std::vector<BRVGizmos::Shape>& BRVGizmos::drawn() {
    // Built on first use and returned by reference, so a caller works on the list itself, not on a
    // copy.
    static std::vector<Shape> shapes;
    return shapes;
}

void BRVGizmos::add(Shape s) {
    if (eng::app::isDevelopment()) drawn().push_back(s);
}

void BRVGizmos::DrawCube(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& color) {
    add({Shape::Kind::Box, centre, size, color});
}

void BRVGizmos::DrawBar(const glm::vec3& position, float length, float height, float depth) {
    // The position is the bar's left end while a box is stored by its centre: x 2 with length 4 is
    // stored at 4 and spans 2 to 6.
    add({Shape::Kind::Box, {position.x + length / 2.0f, position.y, position.z}, {length, height, depth}});
}

void BRVGizmos::DrawRect(const eng::ui::Rect& rect, float depth) {
    DrawRect(rect.center(), rect.width, rect.height, depth);
}

void BRVGizmos::DrawRect(const glm::vec2& centre, float width, float height, float depth) {
    // Half the depth is taken off z so that the box's far or near face lies on z 0: a depth of 2
    // spans -2 to 0.
    add({Shape::Kind::Box, {centre.x, centre.y, -depth / 2.0f}, {width, height, depth}});
}

void BRVGizmos::DrawWireRect(const eng::ui::Rect& rect, float depth) {
    DrawWireRect(rect.center(), rect.width, rect.height, depth);
}

void BRVGizmos::DrawWireRect(const glm::vec2& centre, float width, float height, float depth) {
    add({Shape::Kind::WireBox, {centre.x, centre.y, -depth / 2.0f}, {width, height, depth}});
}

void BRVGizmos::DrawCollider(const eng::Collider2D& collider, float depth, bool solid) {
    const auto* box = dynamic_cast<const eng::BoxCollider2D*>(&collider);
    // Only an exact BoxCollider2D is drawn; other colliders, and classes derived from it, are
    // passed over silently.
    if (!box || typeid(*box) != typeid(eng::BoxCollider2D)) return;
    const eng::Transform& t = box->transform();
    const glm::vec2 centre = box->offset + glm::vec2(t.position());
    const glm::vec2 size = box->size * glm::vec2(t.localScale);
    if (solid)
        DrawRect(centre, size.x, size.y, depth);
    else
        DrawWireRect(centre, size.x, size.y, depth);
}

void BRVGizmos::DrawRect2D(const glm::vec3& topLeft, const glm::vec3& bottomRight) {
    // Each added corner takes its z from the given corner at the same height, so the horizontal
    // edges keep one depth and the vertical edges take up the difference.
    const glm::vec3 topRight{bottomRight.x, topLeft.y, topLeft.z};
    const glm::vec3 bottomLeft{topLeft.x, bottomRight.y, bottomRight.z};
    add({Shape::Kind::Line, topLeft, topRight});
    add({Shape::Kind::Line, topRight, bottomRight});
    add({Shape::Kind::Line, bottomRight, bottomLeft});
    add({Shape::Kind::Line, bottomLeft, topLeft});
}
