// Inner parts of the ui module shared by its files: the camera facts the UI needs (from the render
// module), the sprite and texture facts, the glyph atlas and the registries of canvases and raycasters.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "eng/ui.hpp"

namespace eng::ui::detail {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// ----- cameras (camera_bridge.cpp) -----
// The ray through a screen point: from the camera, or straight into the screen for an overlay (none).
Ray screenRay(const render::Camera* cam, glm::vec2 screen);
// A world point's screen pixel (overlay: x and y as they are).
glm::vec2 worldToScreen(const render::Camera* cam, const glm::vec3& p);
// The camera's viewing direction ((0, 0, 1) for an overlay).
glm::vec3 cameraForward(const render::Camera* cam);
float cameraDepth(const render::Camera* cam);
// Whether the camera can carry a canvas (present and enabled).
bool cameraUsable(const render::Camera* cam);
// The plane of a camera-space canvas: its centre, rotation, and the world height of the view there.
void canvasPlane(const render::Camera& cam, float distance, glm::vec3& center, glm::quat& rotation,
                 float& worldHeight);

// ----- sprites and textures (camera_bridge.cpp) -----
glm::vec2 spritePixelSize(const render::Sprite& s);
Rect spriteUv(const render::Sprite& s);
std::shared_ptr<render::Texture> spriteTexture(const render::Sprite& s);
glm::vec2 texturePixelSize(const render::Texture& t);

// ----- glyphs (glyph_atlas.cpp) -----
struct AtlasGlyph {
    Rect uv;                 // in the atlas texture, 0..1, v = 0 at the bottom
    glm::vec2 size{0.0f};    // bitmap pixels
    glm::vec2 bearing{0.0f}; // bitmap top-left from the pen, pixels (y up)
};
// The atlas entry of a glyph of the system font at a pixel size (rasterised on first use).
const AtlasGlyph& atlasGlyph(int pixelSize, bool bold, char32_t cp);
// The atlas image (one coverage byte a pixel, rows top first), its side and a number that changes with it.
const std::vector<std::uint8_t>& atlasAlpha();
int atlasSize();
std::uint64_t atlasVersion();
// A number that changes only when the atlas starts again, moving every glyph kept in it.
std::uint64_t atlasGeneration();
// The centre of an opaque white block kept in a corner of the atlas (plain graphics draw from it).
glm::vec2 atlasWhiteUv();
// The atlas texture (uploaded when it changed; draw.cpp); none headless.
std::shared_ptr<render::Texture> atlasTexture();
void resetAtlas();

// ----- registries (canvas.cpp, raycaster.cpp, physics_raycaster.cpp) -----
std::vector<Ref<Canvas>>& canvasList();
std::vector<Ref<GraphicRaycaster>>& raycasterList();
std::vector<Ref<PhysicsRaycaster>>& physicsRaycasterList();
void prune();

// Walks the enabled canvas groups from an object up its parents: the alpha product and the switches.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState groupStateOf(const GameObject& go);

// Alignment of a TextAnchor: column 0 left .. 2 right, row 0 upper .. 2 lower.
inline int anchorColumn(TextAnchor a) { return static_cast<int>(a) % 3; }
inline int anchorRow(TextAnchor a) { return static_cast<int>(a) / 3; }

} // namespace eng::ui::detail

namespace eng::ui {
// Calls every receiving component of one object; true when there was one (raycaster.cpp).
bool executeOn(GameObject* go, EventTriggerType type, PointerEventData& e);
} // namespace eng::ui
