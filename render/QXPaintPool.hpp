// The lava pool's painted colour texture: a 64 x 64 picture of lava made from noise over a nine-colour
// palette, painted on the CPU. The picture creeps one row up every half second of game time, with the
// mesh's texture coordinates sliding by up to one texel between row moves so the flow looks smooth;
// brushes stamped into it leave blotches that drift away with the flow. The texture is uploaded at the
// end of a frame only when the picture changed. Its material also gets the real time as "_TimeValue".
// Depends on: QXBehaviour, BRVImageData, BRVBrush, BRVPoint, BRVMath, BRVDebug, PerlinNoise,
// eng render/physics/time/random.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "framework/BRVPoint.hpp"
#include "framework/QXBehaviour.hpp"
#include "render/BRVBrush.hpp"
#include "render/BRVImageData.hpp"

class QXPaintPool : public QXBehaviour {
  public:
    static constexpr int gridWidth = 64, gridHeight = 64;
    static constexpr int cellCount = gridWidth * gridHeight;
    static constexpr int halfWidth = gridWidth / 2, halfHeight = gridHeight / 2;

    std::unique_ptr<BRVImageData> imageData; // 64 x 64 once started
    std::shared_ptr<eng::render::Texture> texture;
    std::vector<eng::Color> lavaColors;

    float moveInterval = 1.0f;
    float moveTimer = 0.0f;
    int pixelsMoved = 0;
    std::vector<glm::vec2> originalUVs, shiftedUVs;
    bool dirty = false;
    float brushPressure = 0.8f;

    std::unique_ptr<BRVSmearBrush> smearBrush;
    std::array<std::unique_ptr<BRVSmearBrush>, 4> smearBrushes;
    std::unique_ptr<BRVPushBrush> pushBrush;
    std::unique_ptr<BRVColorBrush> impactBrush, impactLargeBrush;
    std::unique_ptr<BRVImageData> brushMask;
    std::unique_ptr<BRVImageData> stampColor;

    // Scene values.
    std::shared_ptr<eng::render::Texture> brushTexture, impactTexture, impactLargeTexture;
    int collisionLayerMask = eng::kDefaultRaycastLayers;

    // The palette, in order, brightest first.
    static const std::array<eng::Color, 9>& LavaPalette();

    // Renders the brush centred on pixel (x, y) and marks the pool dirty (uploaded at the frame's end).
    void Brush(const BRVColorBrush& colorBrush, int x, int y);
    void Brush(const BRVColorBrush& colorBrush, const BRVPoint& point) {
        Brush(colorBrush, point.x, point.y);
    }
    void Dirty() { dirty = true; }
    // Uploads the picture into the texture now.
    void Paint(bool includeMipMaps);
    // A ray straight down from the position; on a hit the (large, when hard) impact brush is rendered
    // there. Not marked dirty: it shows with the next upload.
    void Impact(const glm::vec3& position, bool hardImpact);
    // The same ray; on a hit a disc of the colour, radius 9 to 11. Not marked dirty.
    void BasicColorInject(const glm::vec3& position, const eng::Color& color);
    // A ray straight down (or the given ray); on a hit the brush strokes from its pen to the hit pixel
    // (draw) or its pen moves there. Not marked dirty.
    void RaycastBrush(const glm::vec3& position, BRVBrush& brush, bool draw);
    void RaycastBrush(const eng::physics::Ray& ray, BRVBrush& brush, bool draw);
    // The pixel under the ray's hit on the layers of collisionLayerMask: the hit's local point + 0.5,
    // x and z times the grid size, halves to even. (0, 0) and false without a hit.
    bool RaycastHit(const eng::physics::Ray& ray, BRVPoint& point) const;
    // One of the four prepared smear brushes, or null outside 0 .. 3.
    BRVSmearBrush* GetSmearBrush(int index);

    // The noise colour of pixel (x, y).
    eng::Color GetFlowColor(int x, int y) const;
    // The picture moves one row up; the bottom row is refilled from noise row pixelsMoved.
    void MovePixels();
    // Each coordinate scaled about (0.5, 0.5).
    static std::vector<glm::vec2> ScaleCloneUVs(const std::vector<glm::vec2>& uvs, float scale);

    void Start() override;
    void LateUpdate() override;

  private:
    void CacheMesh();
    void MakeBrushes();
    void ApplyUVs(const std::vector<glm::vec2>& uvs);

    eng::Ref<eng::render::MeshFilter> _meshFilter;
    std::shared_ptr<eng::render::Mesh> _mesh;
    std::shared_ptr<eng::render::Material> _material;
};
