// The meshes of the game scene, made by code: the platform's quarter pieces, the ball's shapes, eyes,
// the shadow disc, the lava ground, the walls of the lava holes and the hats; and the materials that colour
// them. Directions on the ground follow the engine's yaw: yaw y points along (sin y, 0, cos y).
#pragma once

#include <memory>

#include "eng/physics.hpp"
#include "eng/render.hpp"

namespace game_meshes {

// A quarter (or any slice) of a disc lying on the ground: from yaw `centerYaw - halfSpan` to
// `centerYaw + halfSpan`, radius `radius`, top face at y = 0, `thickness` deep; `gap` trims the
// straight sides so that neighbours stand apart.
std::shared_ptr<eng::render::Mesh> Wedge(float radius, float centerYaw, float halfSpan, float thickness,
                                         float gap, int segments = 12);
// An upright prism: a regular polygon of `sides` corners in the x-y plane (facing -z), `radius` to its
// corners, `depth` thick along z; the first corner at `startAngle` degrees from +x (counter-clockwise).
std::shared_ptr<eng::render::Mesh> Prism(int sides, float radius, float depth, float startAngle = 90.0f);
// A flat disc facing up.
std::shared_ptr<eng::render::Mesh> Disc(float radius, int segments = 32);
// A flat square facing up, `size` on each side.
std::shared_ptr<eng::render::Mesh> Ground(float size);
// A sphere of radius 0.5.
std::shared_ptr<eng::render::Mesh> Ball();
// A box centred on the origin.
std::shared_ptr<eng::render::Mesh> Box(glm::vec3 size);
// An upright wall along the ground from the origin out to `length` at yaw `yaw`, from y = 0 down to
// y = -depth, facing the side given by `facingYaw`.
std::shared_ptr<eng::render::Mesh> Wall(float yaw, float length, float depth, float facingYaw);
// A cone standing on the ground: a base of `radius` at y = 0 and its tip at y = height.
std::shared_ptr<eng::render::Mesh> Cone(float radius, float height, int segments = 16);

// The collision shape of a mesh (positions, triangles, uvs).
std::shared_ptr<eng::CollisionMesh> CollisionOf(const eng::render::Mesh& mesh);

// A lit material of one colour; an unlit one; a transparent one.
std::shared_ptr<eng::render::Material> Lit(const glm::vec4& color);
std::shared_ptr<eng::render::Material> Unlit(const glm::vec4& color);
std::shared_ptr<eng::render::Material> Transparent(const glm::vec4& color);

} // namespace game_meshes
