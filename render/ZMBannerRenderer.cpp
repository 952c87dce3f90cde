/*
 * Builds a chain of jointed bodies with a strip mesh over it, and copies the body positions into
 * that mesh every frame. Setup makes the bodies first and sizes the mesh arrays second; chainMade_
 * gates the mesh work, so an incomplete chain gets no mesh. Setup appends to bannerPieces without
 * clearing it, so it is meant to run once per ribbon. A cut arrives from a body's collision
 * through OnPieceCollide, which shares that body's vertices between two bodies and leaves the
 * triangles as they are.
 */
#include "render/ZMBannerRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "eng/log.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/time.hpp"
#include "render/GameSpeedSource.hpp"
#include "render/ZMBannerPiece.hpp"

namespace {

// Returns the target itself once it is within maxDelta, so the movement cannot overshoot. From 1
// towards 3 with a step of 0.5 it gives 1.5; from 2.8 it gives exactly 3.
float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// The tolerance grows with the larger value, about 5e-6 near 5, and has a floor just under 1e-6 so
// that comparisons around zero still succeed.
bool approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
}

std::string vectorText(glm::vec3 v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

} // namespace

void ZMBannerRenderer::Awake() { MeshController::Awake(); }

// ----- the chain and its mesh ----------------------------------------------------------------------

void ZMBannerRenderer::Setup() {
    CreateBannerPieces();
    SetupBannerPieces();
}

void ZMBannerRenderer::CreateBannerPieces() {
    eng::log::info("CreateBannerPieces " + std::to_string(pieceCount));
    if (pieceCount < 2) {
        eng::log::error("ZMBannerRenderer on " + gameObject().name + " needs at least 2 pieces, has " +
                        std::to_string(pieceCount) + ": no ribbon made");
        return;
    }
    const int n = pieceCount;
    const int vertexCount = 4 * (n - 1);
    // With the default width 5 and 5 pieces the spacing is 1, and the bodies stand at x offsets
    // -2, -1, 0, 1 and 2 from the ribbon.
    const float spacing = bannerWidth / static_cast<float>(n);
    const glm::vec3 origin = transform().position();
    ZMBannerPiece* previous = nullptr;
    for (int i = 0; i < n; ++i) {
        const glm::vec3 at =
            origin + glm::vec3(spacing * static_cast<float>(i) - bannerWidth * 0.5f + 0.5f, 0, 0);
        eng::GameObject* go =
            eng::resources::instantiate(bannerPieceTemplate, at, glm::quat(1, 0, 0, 0), &transform());
        if (!go) return; // the engine has said which template is missing
        auto* piece = go->GetComponent<ZMBannerPiece>();
        if (!piece) {
            eng::log::error("Banner piece template '" + bannerPieceTemplate + "' carries no ZMBannerPiece");
            eng::Destroy(go);
            return;
        }
        go->name = "Banner Piece " + std::to_string(i);
        piece->SetBanner(this, i);
        piece->SetColliderRadius(bannerHeight * 0.5f);
        // The ends must be kinematic because they hold the chain up; the inner bodies keep
        // whatever state the template gives them until SetPhysicsActive changes it.
        if (i == 0 || i == n - 1) piece->SetKinematic(true);
        // Numbers go in ascending order, which OnPieceCollide relies on when it splits them. With
        // 5 pieces there are 16 vertices: body 0 is offered -2 to 1 and keeps 0 and 1, body 2
        // keeps 6 to 9, and body 4 is offered 14 to 17 and keeps 14 and 15.
        for (int v = 4 * i - 2; v <= 4 * i + 1; ++v)
            piece->AddVertexIndex(v, vertexCount);
        if (previous) piece->JoinTo(*previous, spacing);
        bannerPieces.emplace_back(piece);
        previous = piece;
    }
    // Set only after the last body exists; the early returns above leave it false, so no mesh is
    // built over part of a chain.
    chainMade_ = true;
}

void ZMBannerRenderer::SetupBannerPieces() {
    if (!chainMade_) return;
    const int quads = pieceCount - 1;
    // The arrays need their full size before UpdateVertices runs, since a body skips vertex
    // numbers outside the array.
    vertices.assign(static_cast<std::size_t>(4 * quads), glm::vec3(0.0f));
    uvs.assign(static_cast<std::size_t>(4 * quads), glm::vec2(0.0f));
    triangles.assign(static_cast<std::size_t>(6 * quads), 0);
    UpdateVertices();
    for (int q = 0; q < quads; ++q) {
        const int v = 4 * q;
        // Two triangles share the diagonal from v + 1 to v + 2 and wind the same way, so both face
        // the same side. Quad 1 gives 4, 5, 6 and 5, 7, 6.
        const int t[6] = {v, v + 1, v + 2, v + 1, v + 3, v + 2};
        std::copy(std::begin(t), std::end(t), triangles.begin() + 6 * q);
    }
    UpdateUVS();
    if (mesh) {
        mesh->MarkDynamic();
        mesh->setVertices(vertices);
        mesh->setTriangles(std::vector<std::uint32_t>(triangles.begin(), triangles.end()));
        mesh->setUV(uvs);
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
    }
    // The bodies' own renderers are switched off so that only the strip mesh shows.
    for (const auto& ref : bannerPieces)
        if (ZMBannerPiece* p = ref.get())
            if (auto* r = p->GetComponent<eng::render::Renderer>()) r->setEnabled(false);
}

bool ZMBannerRenderer::UpdateVertices() {
    if (!chainMade_) {
        // Update calls this every frame, so the warning is given once per ribbon.
        if (!loggedNoChain_) eng::log::warning("Banner pieces is null");
        loggedNoChain_ = true;
        return false;
    }
    const float halfHeight = bannerHeight * 0.5f;
    for (const auto& ref : bannerPieces)
        if (ZMBannerPiece* p = ref.get()) p->UpdateVertices(vertices, halfHeight);
    if (mesh) {
        mesh->setVertices(vertices);
        mesh->RecalculateBounds();
    }
    return true;
}

// Both edges at a body get the same u, so the texture runs on across neighbouring quads: with 5
// pieces body 2 gets 0.5 and body 4 gets 1. The list position stands for the body number, which
// holds only until a cut inserts a body.
void ZMBannerRenderer::UpdateUVS() {
    const float last = static_cast<float>(std::max(pieceCount - 1, 1));
    for (std::size_t i = 0; i < bannerPieces.size(); ++i) {
        const int b = static_cast<int>(i);
        const float u = static_cast<float>(b) / last;
        for (int v = 4 * b - 2; v <= 4 * b + 1; ++v)
            if (v >= 0 && v < static_cast<int>(uvs.size())) SetUV(v, {u, v % 2 ? 1.0f : 0.0f});
    }
}

void ZMBannerRenderer::SetUV(int index, glm::vec2 uv) {
    if (index < 0 || index >= static_cast<int>(uvs.size())) return;
    uvs[static_cast<std::size_t>(index)] = uv;
}

// A value set here lasts until the next UpdateVertices if a living body carries that vertex.
void ZMBannerRenderer::SetVertex(int index, glm::vec3 vertex) {
    if (index < 0 || index >= static_cast<int>(vertices.size())) {
        eng::log::warning("Bad vert " + std::to_string(index) + " " + vectorText(vertex));
        return;
    }
    vertices[static_cast<std::size_t>(index)] = vertex;
}

// ----- moving ------------------------------------------------------------------------------------

float ZMBannerRenderer::CurrentGameSpeed() const {
    if (auto* source = dynamic_cast<GameSpeedSource*>(gameSpeed.get())) return source->GameSpeed();
    return 1.0f;
}

void ZMBannerRenderer::MoveTo(float y) {
    targetY = y;
    moveToTarget = true;
}

void ZMBannerRenderer::MoveToAndDestroy(float y) {
    MoveTo(y);
    removeOnComplete = true;
}

void ZMBannerRenderer::MoveToComplete() {
    moveToTarget = false;
    if (removeOnComplete) eng::Destroy(&gameObject());
}

void ZMBannerRenderer::Update() {
    if (moveToTarget) {
        glm::vec3 p = transform().localPosition;
        // At game speed 1, a frame of 0.02 s and moveSpeed 5, the step is 0.1 units.
        p.y = moveTowards(p.y, targetY, CurrentGameSpeed() * eng::time::deltaTime() * moveSpeed);
        transform().localPosition = p;
        currentPosition = p;
        if (approximately(p.y, targetY)) MoveToComplete();
    }
    // Runs even when the ribbon is not being moved, because physics shifts the bodies on its own.
    UpdateVertices();
}

// ----- cutting -----------------------------------------------------------------------------------

void ZMBannerRenderer::OnPieceCollide(ZMBannerPiece& piece, int index) {
    // End bodies and bodies already split carry two vertices and have no second edge to give away,
    // so each inner body splits at most once.
    if (piece.vertexIndices.size() <= 2) return;
    eng::Transform& at = piece.transform();
    // The copy gets the same parent, which keeps its local position in the same space as the other
    // bodies' when the vertices are written.
    eng::GameObject* go =
        eng::resources::instantiate(bannerPieceTemplate, at.position(), at.rotation(), at.parent());
    if (!go) return;
    auto* copy = go->GetComponent<ZMBannerPiece>();
    if (!copy) {
        eng::log::error("Banner piece template '" + bannerPieceTemplate + "' carries no ZMBannerPiece");
        eng::Destroy(go);
        return;
    }
    go->name = piece.gameObject().name + "(Clone)";
    go->layer = piece.gameObject().layer;
    copy->SetBanner(this, piece.bannerPieceIndex);
    if (const eng::CircleCollider2D* c = piece.circleCollider()) copy->SetColliderRadius(c->radius);
    if (const eng::Rigidbody2D* body = piece.rigidbody2D()) {
        // Taking over the kinematic state and velocity lets both halves start from the same
        // motion.
        copy->SetKinematic(body->isKinematic());
        if (eng::Rigidbody2D* copyBody = copy->rigidbody2D()) copyBody->setVelocity(body->velocity());
    }
    if (auto* r = copy->GetComponent<eng::render::Renderer>()) r->setEnabled(false);
    // The copy takes the right edge of the quad to the left; the hit body keeps the left edge of the
    // quad to the right.
    copy->vertexIndices.assign(piece.vertexIndices.begin(), piece.vertexIndices.begin() + 2);
    // Must follow the copy's assign, which reads the numbers dropped here. A body with 6, 7, 8, 9
    // passes 6 and 7 to the copy and keeps 8 and 9.
    piece.vertexIndices.erase(piece.vertexIndices.begin(), piece.vertexIndices.end() - 2);
    piece.BreakJoin();
    copy->BreakJoin();
    // An inner body's copy lands before the last entry at the latest, so the held ends stay first
    // and last, as SetPhysicsActive expects. An index of -1 gives place 0.
    const std::size_t place =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index + 1, 0)), 0, bannerPieces.size());
    bannerPieces.insert(bannerPieces.begin() + static_cast<std::ptrdiff_t>(place),
                        eng::Ref<ZMBannerPiece>(copy));
}

// Compares for equality, not for a shared bit: a mask with two layers set matches neither of them,
// and the default 0 matches no single layer.
bool ZMBannerRenderer::CutWithLayer(int layer) const { return cutLayer == layer; }

void ZMBannerRenderer::OnCut() { ribbonCut = true; }

void ZMBannerRenderer::SetPhysicsActive(bool active) {
    std::string list;
    for (const auto& ref : bannerPieces) {
        if (!list.empty()) list += ", ";
        list += ref ? ref.get()->gameObject().name : std::string("(gone)");
    }
    eng::log::info("SetPhysicsActive " + std::string(active ? "True" : "False") + " [" + list + "]");
    const int n = static_cast<int>(bannerPieces.size());
    // Skips the first and last entries, the held ends; a list of two bodies or fewer changes
    // nothing.
    for (int i = 1; i < n - 1; ++i)
        if (ZMBannerPiece* p = bannerPieces[static_cast<std::size_t>(i)].get()) p->SetKinematic(!active);
}

const eng::MessageTable& ZMBannerRenderer::messageTable() const {
    static const eng::MessageTable table(MeshController::messageTable(),
                                         {{"Setup", &ZMBannerRenderer::Setup},
                                          {"MoveTo", &ZMBannerRenderer::MoveTo},
                                          {"MoveToAndDestroy", &ZMBannerRenderer::MoveToAndDestroy},
                                          {"SetPhysicsActive", &ZMBannerRenderer::SetPhysicsActive},
                                          {"OnCut", &ZMBannerRenderer::OnCut}});
    return table;
}
