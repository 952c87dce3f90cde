// Render internals: the vertex format, the device interface the GL and null back-ends implement, the
// per-camera collector renderers write into, and the registries of cameras, lights and renderers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eng/render.hpp"

namespace eng::render {

// The one vertex layout every draw uses (52 bytes).
struct GpuVertex {
    glm::vec3 pos{0.0f};
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    glm::vec4 tangent{1.0f, 0.0f, 0.0f, 1.0f};
    Color32 color{255, 255, 255, 255};
    glm::vec2 uv{0.0f};
};

// Up to four lights for the lit shader: xyz position (w 1) or direction (w 0).
struct LightSet {
    int count = 0;
    glm::vec4 position[4]{};
    glm::vec4 color[4]{}; // rgb * intensity, a = range
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
};

struct PassInfo {
    const RenderTexture* target = nullptr; // nullptr: the screen
    int targetWidth = 0, targetHeight = 0;
    Rect viewport; // pixels
    CameraClearFlags clear = CameraClearFlags::Nothing;
    Color clearColor{0.0f};
    glm::mat4 viewProj{1.0f};
    glm::vec3 cameraPos{0.0f};
    bool depthTest = true; // false for the overlay
    LightSet lights;
};

// One draw: a cached mesh (mesh set) or transient vertices already in world space.
struct DrawCall {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const GpuVertex* vertices = nullptr;
    int vertexCount = 0;
    const std::uint32_t* indices = nullptr;
    int indexCount = 0;
    MeshTopology topology = MeshTopology::Triangles;
    const Material* material = nullptr;
    const Texture* texture = nullptr; // replaces the material's _MainTex when set
    glm::mat4 model{1.0f};
    Rect clip; // scissor in target pixels when its size > 0
};

enum class ResourceKind { Mesh, Texture };

// A drawing back-end (GL or null). Under ten calls, all on the main thread.
class Device {
  public:
    virtual ~Device() = default;
    virtual DeviceKind kind() const = 0;
    virtual void beginFrame(int screenWidth, int screenHeight) = 0;
    virtual void beginPass(const PassInfo& pass) = 0;
    virtual void draw(const DrawCall& call) = 0;
    // Pixels of a target (bottom row first) into out; false when nothing can be read.
    virtual bool readPixels(const RenderTexture* source, int x, int y, int w, int h,
                            std::vector<Color32>& out) = 0;
    virtual void endFrame() = 0; // shows the frame
    virtual void release(ResourceKind kind, std::uint32_t id) = 0;
};

std::unique_ptr<Device> makeNullDevice();
std::unique_ptr<Device> makeGLDevice(); // nullptr when no GL context is current

// What a renderer adds for one camera.
struct DrawItem {
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    int queue = kQueueOpaque;
    int sortLayer = 0, sortOrder = 0;
    float distance = 0.0f;
    std::uint32_t seq = 0;
    // A mesh drawn with a model matrix...
    const Mesh* mesh = nullptr;
    int submesh = 0;
    glm::mat4 model{1.0f};
    bool batchable = false;
    // ...or transient world-space geometry in the sink's arena.
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    MeshTopology topology = MeshTopology::Triangles;
};

struct DrawSink {
    const Camera* camera = nullptr;
    glm::vec3 cameraPos{0.0f}, cameraForward{0.0f, 0.0f, 1.0f}, cameraUp{0.0f, 1.0f, 0.0f},
        cameraRight{1.0f, 0.0f, 0.0f};
    bool orthographic = false;
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices; // relative to their item's first vertex
    std::vector<DrawItem> items;

    void reset(const Camera* cam);
    // A mesh submesh through a material (sorted and batched with the others).
    void addMesh(const Mesh& mesh, int submesh, const Material& mat, const glm::mat4& model,
                 const Renderer* r, const Texture* texture = nullptr);
    // Transient geometry: beginGeometry, push vertices and relative indices, then endGeometry.
    int beginGeometry() { return static_cast<int>(vertices.size()); }
    void endGeometry(int firstVertex, int firstIndex, const Material& mat, const Renderer* r,
                     glm::vec3 center, const Texture* texture = nullptr,
                     MeshTopology topology = MeshTopology::Triangles);
    // Two triangles over the last four vertices pushed (0 1 2, 0 2 3).
    void pushQuad(int first) {
        const auto b = static_cast<std::uint32_t>(first);
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    glm::vec3 facing(glm::vec3 worldPos) const; // unit vector from the point towards the viewer
};

// Registries in creation order (components add themselves when made and leave when destroyed).
// The renderers: a destroyed one leaves a gap (null) that closes when the list is next read.
struct RendererList {
    static std::vector<Renderer*>& raw();
    static void add(Renderer* r);
    static void remove(Renderer* r);
    static std::vector<Renderer*>& compact();
};
std::vector<Renderer*>& renderers(); // without gaps
// The trail renderers, which the frame ages once each before drawing.
std::vector<TrailRenderer*>& trails();
std::vector<Camera*>& cameras();
std::vector<Light*>& lights();

// Called by meshes and textures as they go, so the device frees what it holds for them.
void released(ResourceKind kind, std::uint32_t id);
std::uint32_t nextResourceId();
// Draws one camera's pass now (the frame's camera pass and Camera::Render).
void renderCameraNow(Camera& cam);
void setLastFrameDrawn(std::int64_t frame);
// The frame's hooks, installed on first use of anything drawable (or by init).
void ensureInstalled();
Device& device();
// The screen (window drawable or the headless screen) in pixels.
int screenWidth();
int screenHeight();

// Text layout internals shared by TextMesh and the UI path.
struct AtlasSlot {
    int x = 0, y = 0, w = 0, h = 0;
    bool ok = false;
};
AtlasSlot atlasSlot(font::Font f, char32_t cp);
Texture* atlasTexture(font::Font f);

// Animation property resolvers of the render components (sprite and material colours).
void registerAnimatedProperties();

} // namespace eng::render
