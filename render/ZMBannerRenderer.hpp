// A score ribbon: a chain of small 2D bodies (ZMBannerPiece) held at both ends, with a strip of quads
// stretched along them that shows the ribbon's texture once from left to right. It can be lowered or
// raised at game speed, and a body on its cutting layer that runs into an inner body splits it there.
//
// Mesh layout for n pieces: n - 1 quads, 4(n - 1) vertices, 6(n - 1) triangle indices. Quad q uses
// vertices 4q, 4q + 1 on body q and 4q + 2, 4q + 3 on body q + 1; even numbers lie on the bottom edge,
// odd ones on the top. Body i carries 4i - 2 .. 4i + 1 where they exist.
// Depends on: MeshController, ZMBannerPiece, GameSpeedSource, eng physics and resources.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "render/MeshController.hpp"

class ZMBannerPiece;

class ZMBannerRenderer : public MeshController {
  public:
    std::string bannerPieceTemplate;      // template path of one chain body (carries a ZMBannerPiece)
    std::string rigidbodyDraggerTemplate; // template path of a 2D body dragger (unused)
    int pieceCount = 5;
    float bannerWidth = 5.0f;
    float bannerHeight = 1.0f;
    int cutLayer = 0; // a layer mask: a body whose layer's bit is exactly this cuts the ribbon

    std::vector<eng::Ref<ZMBannerPiece>> bannerPieces; // left to right; cuts insert bodies
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;

    bool ribbonCut = false;
    bool moveToTarget = false;
    bool removeOnComplete = false;
    float targetY = 0.0f;
    float moveSpeed = 5.0f;
    glm::vec3 currentPosition{0.0f};

    // Who says how fast the game runs (a GameSpeedSource); speed 1 without one.
    eng::Ref<eng::Component> gameSpeed;

    // Makes the chain, then the mesh over it.
    void Setup();
    // Moves the ribbon's local height to y at game speed.
    void MoveTo(float y);
    // The same, destroying the ribbon on arrival.
    void MoveToAndDestroy(float y);
    // A body on the cutting layer hit `piece` (made at chain position `index`): an inner body is split.
    void OnPieceCollide(ZMBannerPiece& piece, int index);
    // Makes the inner bodies dynamic (true) or kinematic (false); the two ends stay as they are.
    void SetPhysicsActive(bool active);
    // Whether `layer` (a mask) is exactly the cutting layer.
    bool CutWithLayer(int layer) const;
    void OnCut();
    // Sets one texture coordinate / vertex; an index outside the array is ignored.
    void SetUV(int index, glm::vec2 uv);
    void SetVertex(int index, glm::vec3 vertex);
    // Moves every vertex to its body and hands them to the mesh; false when there is no chain yet.
    bool UpdateVertices();
    // The texture coordinates of every body in the list.
    void UpdateUVS();

    void Awake() override;
    void Update() override;
    const eng::MessageTable& messageTable() const override;

  private:
    void CreateBannerPieces();
    void SetupBannerPieces();
    void MoveToComplete();
    float CurrentGameSpeed() const;
    bool chainMade_ = false;
    bool loggedNoChain_ = false;
};
