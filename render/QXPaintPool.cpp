/*
 * Keeps a lava picture in imageData and moves it upwards under a mesh. Start fills the picture
 * from noise, makes the brushes and uploads it. LateUpdate then either shifts the pixels by a row
 * and restores the original texture coordinates, or slides the coordinates a little further
 * towards the next shift. Brushes and impacts find their pixel through RaycastHit and change only
 * imageData; the dirty flag gathers such changes into one upload per frame.
 */
#include "render/QXPaintPool.hpp"

#include <algorithm>
#include <cmath>

#include "eng/random.hpp"
#include "eng/time.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVMath.hpp"
#include "render/PerlinNoise.hpp"

namespace {

eng::Color bytes(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}

int roundHalfEven(float f) {
    if (!(f > -1.0e9f && f < 1.0e9f)) return f > 0.0f ? 1000000000 : -1000000000;
    return static_cast<int>(std::nearbyint(f));
}

constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};

} // namespace

const std::array<eng::Color, 9>& QXPaintPool::LavaPalette() {
    static const std::array<eng::Color, 9> palette{bytes(255, 235, 0), bytes(255, 198, 0), bytes(247, 168, 0),
                                                   bytes(253, 130, 0), bytes(231, 115, 5), bytes(157, 58, 0),
                                                   bytes(134, 49, 0),  bytes(91, 31, 0),   bytes(67, 26, 0)};
    return palette;
}

void QXPaintPool::Start() {
    const auto& palette = LavaPalette();
    // Appended, so colours already in the list come first and widen the palette; GetFlowColor goes
    // by the list's actual size.
    lavaColors.insert(lavaColors.end(), palette.begin(), palette.end());
    // The negated comparison also catches NaN. LateUpdate divides by the interval and subtracts it
    // from the timer, so it has to be positive and finite.
    if (!(moveInterval > 0.0f) || !std::isfinite(moveInterval)) {
        BRVDebug::Log("QXPaintPool - move interval", moveInterval, "is not a positive time, 1 used");
        moveInterval = 1.0f;
    }
    CacheMesh();

    texture = std::make_shared<eng::render::Texture>(gridWidth, gridHeight);
    texture->name = "LavaPaintPool";
    texture->wrapMode = eng::render::TextureWrapMode::Clamp;
    imageData = std::make_unique<BRVImageData>(gridWidth, gridHeight);
    for (int y = 0; y < gridHeight; ++y)
        for (int x = 0; x < gridWidth; ++x)
            imageData->SetPixel(x, y, GetFlowColor(x, y));

    stampColor = imageData->GetImageData(20, 20, 24, 24);
    // Has to follow the creation of imageData, whose raw pointer is passed to the brushes.
    MakeBrushes();
    Paint(false);
    if (_material) _material->setMainTexture(texture);
    if (impactTexture) impactBrush = std::make_unique<BRVColorBrush>(impactTexture.get());
    if (impactLargeTexture) impactLargeBrush = std::make_unique<BRVColorBrush>(impactLargeTexture.get());
}

void QXPaintPool::CacheMesh() {
    auto* filter = GetComponent<eng::render::MeshFilter>();
    _meshFilter = eng::Ref<eng::render::MeshFilter>(filter);
    _mesh = filter ? filter->mesh() : nullptr;
    if (!_mesh) BRVDebug::Log("QXPaintPool - no mesh on", gameObject().name, ", the picture will not slide");
    auto* renderer = GetComponent<eng::render::Renderer>();
    _material = renderer ? renderer->material() : nullptr;
    if (!_material)
        BRVDebug::Log("QXPaintPool - no material on", gameObject().name, ", the picture is not shown");
    // Shrinking leaves room for the slide: 0 becomes 0.025, and one texel down (1 / 64 = 0.016)
    // still stays above 0, so the clamp in LateUpdate does not flatten the edge. Without a mesh
    // both lists stay empty and the slide loop does nothing.
    if (_mesh) originalUVs = ScaleCloneUVs(_mesh->uv(), 0.95f);
    shiftedUVs = originalUVs;
}

void QXPaintPool::MakeBrushes() {
    // Without this texture smearBrush and all four smearBrushes stay null.
    if (brushTexture)
        brushMask = std::make_unique<BRVImageData>(brushTexture.get());
    else
        BRVDebug::Log("QXPaintPool - no brush texture, the smear brushes are not made");
    if (brushMask) {
        smearBrush = std::make_unique<BRVSmearBrush>(*brushMask, imageData.get());
        smearBrush->pressure = brushPressure;
        smearBrush->spacing = 1.0f;
        for (auto& b : smearBrushes) {
            b = std::make_unique<BRVSmearBrush>(*brushMask, imageData.get());
            b->pressure = 0.8f;
            b->spacing = 1.5f;
            b->maxStrokeDistance = 40.0f;
        }
    }
    pushBrush = std::make_unique<BRVPushBrush>(16, 16, imageData.get());
}

std::vector<glm::vec2> QXPaintPool::ScaleCloneUVs(const std::vector<glm::vec2>& uvs, float scale) {
    std::vector<glm::vec2> out(uvs);
    if (scale == 1.0f) return out;
    for (auto& uv : out)
        uv = (uv - BRVMath::Vector2Half) * scale + BRVMath::Vector2Half;
    return out;
}

eng::Color QXPaintPool::GetFlowColor(int x, int y) const {
    // Before the start (or with an emptied palette) the built-in palette serves.
    const eng::Color* palette = lavaColors.empty() ? LavaPalette().data() : lavaColors.data();
    const int count = static_cast<int>(lavaColors.empty() ? LavaPalette().size() : lavaColors.size());
    const float n = PerlinNoise::Sample(static_cast<float>(x) * 0.1f, static_cast<float>(y) * 0.1f);
    // Noise 0.5 over nine colours gives v = 4.5, halfway between entries 4 and 5. From v = 8
    // upwards both indices are clamped to 8, and the early return below avoids measuring progress
    // over an empty range.
    const float v = n * static_cast<float>(count);
    const int low = std::clamp(static_cast<int>(std::floor(v)), 0, count - 1);
    const int high = std::clamp(static_cast<int>(std::ceil(v)), 0, count - 1);
    if (low == high) return palette[static_cast<std::size_t>(low)];
    const float t = std::clamp(BRVMath::ProgressBetween(static_cast<float>(low), static_cast<float>(high), v),
                               0.0f, 1.0f);
    return glm::mix(palette[static_cast<std::size_t>(low)], palette[static_cast<std::size_t>(high)], t);
}

void QXPaintPool::MovePixels() {
    // The size test also guards the row copy below, which needs a full picture to step back one
    // row from the end.
    if (!imageData || imageData->size != static_cast<unsigned>(cellCount)) {
        BRVDebug::BreakIf(true, "Image data is null");
        return;
    }
    // Every pixel takes the one a row below it (from the top down, so each is read before it is
    // overwritten), then the bottom row is refilled from noise row pixelsMoved.
    auto& d = imageData->data;
    std::copy_backward(d.begin(), d.end() - gridWidth, d.end());
    for (int i = gridWidth - 1; i >= 0; --i)
        d[static_cast<std::size_t>(i)] = GetFlowColor(i, pixelsMoved);
    dirty = true;
}

void QXPaintPool::LateUpdate() {
    moveTimer += eng::time::deltaTime() * 2.0f;
    if (moveTimer >= moveInterval) {
        // Subtracting instead of zeroing carries the surplus into the next interval, so the
        // average speed holds. At most one row moves per frame.
        moveTimer -= moveInterval;
        MovePixels();
        // The coordinates must jump back in the same frame as the pixels move up; either one alone
        // would show as a jolt of a row.
        ApplyUVs(originalUVs);
        // Counted after the move, so the first refill uses noise row 0 and each later one the row
        // after.
        ++pixelsMoved;
    } else {
        const float t = std::clamp(moveTimer / moveInterval, 0.0f, 1.0f);
        // Lower coordinates make the picture appear higher on the mesh. With interval 1 and the
        // timer at 0.5 the slide is half a texel, 0.5 / 64, and it nears a full texel just as
        // MovePixels takes over.
        const glm::vec2 slide{0.0f, -moveInterval / 64.0f};
        for (std::size_t i = 0; i < shiftedUVs.size() && i < originalUVs.size(); ++i)
            shiftedUVs[i] = BRVMath::ClampVector01(originalUVs[i] + slide * t);
        ApplyUVs(shiftedUVs);
    }
    if (_material) _material->SetFloat("_TimeValue", eng::time::realtimeSinceStartup());
    if (dirty) {
        // However many brushes marked the picture this frame, it is uploaded once.
        dirty = false;
        Paint(false);
    }
}

void QXPaintPool::ApplyUVs(const std::vector<glm::vec2>& uvs) {
    if (!_mesh) return;
    if (_mesh->uv() == uvs) return; // unchanged (time scale 0): the mesh is not sent again
    _mesh->setUV(uvs);
}

void QXPaintPool::Brush(const BRVColorBrush& colorBrush, int x, int y) {
    if (!imageData) {
        BRVDebug::Log("QXPaintPool - brushed before it started, ignored");
        return;
    }
    imageData->Render(colorBrush, x, y);
    dirty = true;
}

void QXPaintPool::Paint(bool includeMipMaps) {
    if (imageData && texture) imageData->Paint(*texture, includeMipMaps);
}

void QXPaintPool::Impact(const glm::vec3& position, bool hardImpact) {
    BRVPoint p;
    if (!imageData || !RaycastHit({position, kDown}, p)) return;
    const BRVColorBrush* brush = hardImpact ? impactLargeBrush.get() : impactBrush.get();
    if (!brush) {
        BRVDebug::Log("QXPaintPool - no impact brush for", hardImpact ? "a hard impact" : "an impact");
        return;
    }
    imageData->Render(*brush, p);
}

void QXPaintPool::BasicColorInject(const glm::vec3& position, const eng::Color& color) {
    BRVPoint p;
    if (!imageData || !RaycastHit({position, kDown}, p)) return;
    imageData->FillCircle(p.x, p.y, eng::random::range(9, 12), color);
}

void QXPaintPool::RaycastBrush(const glm::vec3& position, BRVBrush& brush, bool draw) {
    RaycastBrush(eng::physics::Ray{position, kDown}, brush, draw);
}

void QXPaintPool::RaycastBrush(const eng::physics::Ray& ray, BRVBrush& brush, bool draw) {
    BRVPoint p;
    if (!imageData || !RaycastHit(ray, p)) return;
    // Moving the pen without drawing lets the next stroke start at this pixel instead of running
    // across from the old one.
    if (draw)
        brush.Stroke(*imageData, p.x, p.y);
    else
        brush.MoveTo(static_cast<float>(p.x), static_cast<float>(p.y));
}

bool QXPaintPool::RaycastHit(const eng::physics::Ray& ray, BRVPoint& point) const {
    point = BRVPoint(0, 0);
    eng::RaycastHit hit;
    if (!eng::physics::Raycast(ray, hit, eng::kInfinity, collisionLayerMask)) return false;
    const eng::Transform* t = hit.transform();
    if (!t) return false;
    // The half shifts a surface centred on its origin to 0 .. 1, so a local x of 0.25 becomes 0.75
    // * 64 = pixel 48. The result is not clamped: a local x of 0.5 gives 64, one past the last
    // column.
    const glm::vec3 p = t->InverseTransformPoint(hit.point) + BRVMath::Vector3Half;
    point = BRVPoint(roundHalfEven(p.x * static_cast<float>(gridWidth)),
                     roundHalfEven(p.z * static_cast<float>(gridHeight)));
    return true;
}

// The pool keeps ownership of the brush. Null also comes back for a valid index before Start or
// when there was no brush texture.
BRVSmearBrush* QXPaintPool::GetSmearBrush(int index) {
    if (index < 0 || index >= static_cast<int>(smearBrushes.size())) return nullptr;
    return smearBrushes[static_cast<std::size_t>(index)].get();
}
