/*
 * Links a chain body to its left neighbour, writes its position into the ribbon's vertex array and
 * turns a collision into a cut. The renderer sets up each body with its banner, vertex numbers and
 * joint, then calls UpdateVertices to gather positions. A collision goes the other way, back
 * through the banner reference to the renderer.
 */
#include "render/ZMBannerPiece.hpp"

#include "render/ZMBannerRenderer.hpp"

using eng::CircleCollider2D;
using eng::DistanceJoint2D;
using eng::Rigidbody2D;

CircleCollider2D* ZMBannerPiece::circleCollider() const { return GetComponent<CircleCollider2D>(); }

Rigidbody2D* ZMBannerPiece::rigidbody2D() const { return GetComponent<Rigidbody2D>(); }

// The joint sits on this body, so breaking it frees only the left side; a right neighbour's joint
// to this body stays. Each call adds a joint and remembers just the latest, so call BreakJoin
// before joining again.
void ZMBannerPiece::JoinTo(ZMBannerPiece& piece, float distance) {
    auto* joint = gameObject().AddComponent<DistanceJoint2D>();
    joint->distance = distance;
    joint->maxDistanceOnly = true;
    joint->connectedBody = eng::Ref<Rigidbody2D>(piece.rigidbody2D());
    distanceJoint = eng::Ref<DistanceJoint2D>(joint);
}

void ZMBannerPiece::BreakJoin() {
    if (DistanceJoint2D* joint = distanceJoint.get()) {
        joint->setEnabled(false);
        joint->connectedBody = nullptr;
    }
    distanceJoint = nullptr;
}

void ZMBannerPiece::SetColliderRadius(float radius) {
    if (CircleCollider2D* c = circleCollider()) c->radius = radius;
}

void ZMBannerPiece::SetKinematic(bool kinematic) {
    if (Rigidbody2D* body = rigidbody2D()) body->setKinematic(kinematic);
}

void ZMBannerPiece::AddVertexIndex(int index, int length) {
    if (index >= 0 && index < length) vertexIndices.push_back(index);
}

void ZMBannerPiece::SetBanner(ZMBannerRenderer* renderer, int index) {
    banner = eng::Ref<ZMBannerRenderer>(renderer);
    bannerPieceIndex = index;
}

void ZMBannerPiece::UpdateVertices(std::vector<glm::vec3>& vertices, float halfHeight) const {
    const glm::vec3 at = transform().localPosition;
    for (int i : vertexIndices) {
        if (i < 0 || i >= static_cast<int>(vertices.size())) continue;
        // The offset follows the y axis and ignores the body's rotation. With the body at (2, 0,
        // 0) and half height 0.5, vertex 6 goes to (2, -0.5, 0) and vertex 7 to (2, 0.5, 0).
        vertices[static_cast<std::size_t>(i)] = at + glm::vec3(0.0f, i % 2 ? halfHeight : -halfHeight, 0.0f);
    }
}

void ZMBannerPiece::OnCollisionEnter2D(const eng::Collision2D& collision) {
    Rigidbody2D* body = rigidbody2D();
    // Kinematic bodies do not cut, which spares the two held ends and the whole ribbon while its
    // physics is off.
    if (!body || body->isKinematic()) return;
    ZMBannerRenderer* renderer = banner.get();
    if (!renderer) return;
    eng::GameObject* other = collision.gameObject.get();
    // The shift below is defined only for layers 0 to 31, and it is unsigned because bit 31 does
    // not fit a signed 1.
    if (!other || other->layer < 0 || other->layer > 31) return;
    if (!renderer->CutWithLayer(static_cast<int>(1u << other->layer))) return;
    renderer->OnPieceCollide(*this, bannerPieceIndex);
    renderer->ribbonCut = true;
}
