// One body of a score ribbon's chain: a small circle on a 2D body that carries the mesh vertices at its
// place, tied to the body on its left by a distance joint that only keeps them from parting. A body on
// the ribbon's cutting layer that runs into an inner, moving body splits the ribbon there.
// Depends on: eng physics, ZMBannerRenderer.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/physics.hpp"

class ZMBannerRenderer;

class ZMBannerPiece : public eng::Behaviour, public eng::CollisionListener2D {
  public:
    ZMBannerPiece() { setWantsUpdate(false); }

    std::vector<int> vertexIndices;               // the mesh vertices this body carries
    eng::Ref<ZMBannerRenderer> banner;            // the ribbon it belongs to
    int bannerPieceIndex = -1;                    // its place in the chain when it was made
    eng::Ref<eng::DistanceJoint2D> distanceJoint; // ties it to the body on its left, or none

    // The circle collider on this object (looked up on each use), or nullptr.
    eng::CircleCollider2D* circleCollider() const;
    // The 2D body on this object, or nullptr.
    eng::Rigidbody2D* rigidbody2D() const;

    // Ties this body to `piece` at most `distance` apart (they may come closer).
    void JoinTo(ZMBannerPiece& piece, float distance);
    // Disables the joint, disconnects it and forgets it.
    void BreakJoin();
    void SetColliderRadius(float radius);
    void SetKinematic(bool kinematic);
    // Keeps vertex numbers from 0 to length - 1 only.
    void AddVertexIndex(int index, int length);
    void SetBanner(ZMBannerRenderer* renderer, int index);
    // Writes this body's local position, half the height up (odd numbers) or down (even numbers), into
    // its vertices of `vertices`; numbers outside the array are skipped.
    void UpdateVertices(std::vector<glm::vec3>& vertices, float halfHeight) const;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};
