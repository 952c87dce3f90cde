// Drawing: meshes, materials over our own small shader set, textures and render textures, sprites,
// cameras, lights and the renderer components, drawn each frame by a GL device in a window or by a
// null device that records what it was asked. Depends on: core, font, animation (curves, gradients).
//
// Conventions: left-handed, Y up (like Transform); cameras look along their +Z. Screen points are in
// pixels with the origin at the bottom left (like input). Texture pixels are stored bottom row first
// and uv (0, 0) is the bottom left. Colours are linear floats 0..1 (Color) or bytes (Color32).
// Everything here runs on the main thread.
//
// Sections: types - Mesh - textures and sprites - shaders and materials - Camera and Light - the
// renderer components - the frame (devices, stats, read-back, screenshots, direct draws, text).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/font.hpp"
#include "eng/physics.hpp"

namespace eng {
using Color = glm::vec4;
using Color32 = glm::u8vec4;
} // namespace eng

namespace eng::render {

Color32 toColor32(const Color& c); // clamped to 0..1, rounded
Color toColor(Color32 c);

// A rectangle: x, y of the lower left corner, width and height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// An axis-aligned box.
struct Bounds {
    glm::vec3 center{0.0f}, extents{0.0f};
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }
    void SetMinMax(glm::vec3 lo, glm::vec3 hi) { center = (lo + hi) * 0.5f, extents = (hi - lo) * 0.5f; }
    void Encapsulate(glm::vec3 p);
    bool Contains(glm::vec3 p) const;
};

// A half line (the physics module's, so camera rays go straight into raycasts); directions from
// cameras are unit length.
using Ray = physics::Ray;

// ---------------------------------------------------------------------------------------------
// Mesh: vertex arrays and index lists (submeshes). Every setter marks the mesh changed, so the device
// uploads it again before the next draw: rewrite it every frame if needed.
// ---------------------------------------------------------------------------------------------
enum class MeshTopology { Triangles, Lines, LineStrip, Points };

class Mesh {
  public:
    Mesh();
    Mesh(const Mesh& o); // a copy with its own identity (an instance)
    Mesh& operator=(const Mesh& o);
    ~Mesh();
    std::string name;

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec4>& tangents() const { return tangents_; }
    const std::vector<Color>& colors() const { return colors_; }       // float colours (may be empty)
    const std::vector<Color32>& colors32() const { return colors32_; } // byte colours (may be empty)
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<glm::vec2>& uv2() const { return uv2_; }
    void setVertices(std::vector<glm::vec3> v);
    void setNormals(std::vector<glm::vec3> v);
    void setTangents(std::vector<glm::vec4> v);
    void setColors(std::vector<Color> v);     // replaces byte colours
    void setColors32(std::vector<Color32> v); // replaces float colours
    void setUV(std::vector<glm::vec2> v);
    void setUV2(std::vector<glm::vec2> v);
    // The vertex colour of vertex i as bytes (white when the mesh has none).
    Color32 colorAt(std::size_t i) const;
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    void setSubMeshCount(int n); // at least 1
    // Triangles of one submesh (three indices per face, clockwise seen from the front).
    void setSubmeshTriangles(std::vector<std::uint32_t> indices, int submesh);
    void SetIndices(std::vector<std::uint32_t> indices, MeshTopology topology, int submesh = 0);
    const std::vector<std::uint32_t>& GetIndices(int submesh = 0) const; // empty when out of range
    MeshTopology GetTopology(int submesh = 0) const;
    // All triangle indices (every submesh) / one list as the only submesh.
    std::vector<std::uint32_t> triangles() const;
    void setTriangles(std::vector<std::uint32_t> indices);

    // Smooth normals from the triangles; bounds from the vertices; tangents from uv and normals.
    void RecalculateNormals();
    void RecalculateBounds();
    void RecalculateTangents();
    const Bounds& bounds() const { return bounds_; }
    void setBounds(const Bounds& b) { bounds_ = b; }
    // Drops every array and submesh.
    void Clear();
    // Marks the arrays changed after editing them through editVertices()/editColors32().
    std::vector<glm::vec3>& editVertices() {
        markChanged();
        return vertices_;
    }
    std::vector<Color32>& editColors32() {
        markChanged();
        colors_.clear();
        return colors32_;
    }
    void markChanged() { ++version_; }
    // Marks the mesh as rewritten often (its vertex arrays change many times a second).
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    std::uint32_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

  private:
    struct Sub {
        std::vector<std::uint32_t> indices;
        MeshTopology topology = MeshTopology::Triangles;
    };
    std::vector<glm::vec3> vertices_, normals_;
    std::vector<glm::vec4> tangents_;
    std::vector<Color> colors_;
    std::vector<Color32> colors32_;
    std::vector<glm::vec2> uv_, uv2_;
    std::vector<Sub> submeshes_{Sub{}};
    Bounds bounds_;
    std::uint32_t id_ = 0;
    std::uint64_t version_ = 1;
    bool dynamic_ = false;
};

// Ready-made meshes: a unit quad (in the XY plane facing -Z, centred), a unit cube, a sphere.
std::shared_ptr<Mesh> makeQuadMesh();
std::shared_ptr<Mesh> makeCubeMesh();
std::shared_ptr<Mesh> makeSphereMesh(int segments = 16, int rings = 12);

// ---------------------------------------------------------------------------------------------
// Textures: RGBA8 pixels on the CPU, uploaded when Apply() is called. Render textures are drawn into
// by cameras; read them back into a texture with render::readPixels.
// ---------------------------------------------------------------------------------------------
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture {
  public:
    Texture(int width, int height, Color32 fill = {0, 0, 0, 0});
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels outside the texture read as clear (with a log line) and are not written.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return toColor(GetPixel32(x, y)); }
    Color GetPixelBilinear(float u, float v) const; // uv 0..1, clamped or repeated by wrapMode
    void SetPixel32(int x, int y, Color32 c);
    void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, toColor32(c)); }
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    void SetPixels32(std::vector<Color32> px);         // must hold width*height pixels (else logged, ignored)
    std::vector<Color32>& pixels() { return pixels_; } // edit in place, then Apply()
    // Sends the CPU pixels to the device before the next draw that uses the texture.
    void Apply() { ++version_; }
    // New size; the pixels are cleared.
    void Resize(int width, int height);
    // PNG file contents (rows written top first, as PNG wants). Empty on failure.
    std::vector<std::uint8_t> EncodeToPNG() const;

    virtual bool isRenderTarget() const { return false; }
    std::uint32_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

  protected:
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
    std::uint32_t id_ = 0;
    std::uint64_t version_ = 1;
};

// A texture that cameras draw into (colour plus a depth buffer). Usable as a material texture.
class RenderTexture : public Texture {
  public:
    RenderTexture(int width, int height, int depthBits = 24);
    int depthBits() const { return depth_; }
    bool isRenderTarget() const override { return true; }

  private:
    int depth_ = 24;
};

// A part of a texture drawn as a quad: rect in texture pixels, pivot 0..1 within it, pixels per unit.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    // A sprite over the whole texture (or `rect` when it has a size).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> tex, Rect rect = {},
                                          glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // Size in world units.
    glm::vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

// ---------------------------------------------------------------------------------------------
// Shaders (ours, fixed set) and materials with named properties.
// ---------------------------------------------------------------------------------------------
enum class BlendMode { Opaque, Alpha, Additive };

// Queues: lower draws first; transparent queues (>= 2500) draw back to front without depth writes.
constexpr int kQueueOpaque = 2000, kQueueTransparent = 3000, kQueueOverlay = 4000;

// A named material property that a shader of our own reads as the uniform of the same name
// ("_Force" -> `uniform float _Force;`); textures are samplers on units 1, 2, ... in declaration order.
struct ShaderProperty {
    enum class Kind { Float, Color, Vector, Texture };
    std::string name;
    Kind kind = Kind::Float;
    glm::vec4 defaultValue{0.0f}; // float in x; used while the material does not set the property
};

// The shaders: "Unlit/VertexColor", "Lit/VertexColor", "Unlit/Texture", "Particles/Additive",
// "Sprites/Default", and the programs registered with registerShader.
struct Shader {
    std::string name;
    int program = 0; // which program the device runs (0..4 built in, 5 on: registered)
    BlendMode blend = BlendMode::Opaque;
    int queue = kQueueOpaque;
    bool lit = false;
    bool cull = true; // back faces culled
    // Registered shaders only: GLSL 330 core sources kept to the GL ES 3 subset (the device puts the
    // #version line and the float precision in front) and the properties they read.
    std::string vertexSource, fragmentSource;
    std::vector<ShaderProperty> properties;
    bool textured = true; // "_MainTex" bound on unit 0 as u_mainTex
};
// The shader with this name; "Unlit/VertexColor" (and one log line) when unknown.
const Shader* findShader(std::string_view name);
// Whether a shader of this name exists (built in or registered), without a log line.
bool hasShader(std::string_view name);
// Adds a shader program of our own. The vertex source sees the attributes a_pos (location 0),
// a_normal (1), a_tangent (2), a_color (3), a_uv (4) and may use the uniforms u_viewProj, u_model,
// u_normalMatrix, u_mainST (main texture scale xy, offset zw), u_color ("_Color") and u_cameraPos; the
// fragment source u_mainTex and its properties. A second registration of a name returns the first
// shader unchanged (with a log line); an empty name or source logs and returns nullptr.
const Shader* registerShader(Shader shader);
// The opening of our standard vertex stage (GLSL 330 core in the GL ES 3 subset, no #version line):
// the attributes and uniforms above and the outputs v_color and v_uv. A registered shader's vertex
// source may start with it and add its own outputs and main. Static text; any thread.
std::string_view standardVertexInputs();
// The registered property of a shader, nullptr when it has none of that name.
const ShaderProperty* findShaderProperty(const Shader& shader, std::string_view name);

// The id of a property name, the same for every material ("_Color" -> a fixed small number).
int propertyToID(std::string_view name);
// The name of a property id (empty for an id never handed out).
const std::string& propertyName(int id);

class Material {
  public:
    explicit Material(const Shader* shader = nullptr); // nullptr: "Unlit/VertexColor"
    explicit Material(std::string_view shaderName);
    Material(const Material& o); // a copy with its own identity (an instance)
    Material& operator=(const Material& o);
    std::string name;

    const Shader& shader() const { return *shader_; }
    void setShader(const Shader* s); // keeps the properties
    // The queue (the shader's unless set) and blending (the shader's unless set).
    int renderQueue() const { return queue_ >= 0 ? queue_ : shader_->queue; }
    void setRenderQueue(int q) { queue_ = q; }
    BlendMode blend() const { return blendSet_ ? blend_ : shader_->blend; }
    void setBlend(BlendMode b) { blend_ = b, blendSet_ = true; }
    bool transparent() const { return renderQueue() >= 2500; }

    // Whether the shader declares the property or it was set on this material.
    bool HasProperty(std::string_view name) const { return HasProperty(propertyToID(name)); }
    bool HasProperty(int id) const;
    // Declares a property with its default (for properties only our scenes' materials carry).
    void declareFloat(std::string_view name, float v) { SetFloat(name, v); }

    void SetFloat(int id, float v);
    void SetColor(int id, const Color& c);
    void SetVector(int id, const glm::vec4& v);
    void SetTexture(int id, std::shared_ptr<Texture> t);
    void SetTextureOffset(int id, glm::vec2 o);
    void SetTextureScale(int id, glm::vec2 s);
    float GetFloat(int id) const;      // 0 when absent
    Color GetColor(int id) const;      // white when absent
    glm::vec4 GetVector(int id) const; // zero when absent
    std::shared_ptr<Texture> GetTexture(int id) const;
    glm::vec2 GetTextureOffset(int id) const;
    glm::vec2 GetTextureScale(int id) const; // (1, 1) when absent
    void SetFloat(std::string_view n, float v) { SetFloat(propertyToID(n), v); }
    void SetColor(std::string_view n, const Color& c) { SetColor(propertyToID(n), c); }
    void SetVector(std::string_view n, const glm::vec4& v) { SetVector(propertyToID(n), v); }
    void SetTexture(std::string_view n, std::shared_ptr<Texture> t) {
        SetTexture(propertyToID(n), std::move(t));
    }
    void SetTextureOffset(std::string_view n, glm::vec2 o) { SetTextureOffset(propertyToID(n), o); }
    void SetTextureScale(std::string_view n, glm::vec2 s) { SetTextureScale(propertyToID(n), s); }
    float GetFloat(std::string_view n) const { return GetFloat(propertyToID(n)); }
    Color GetColor(std::string_view n) const { return GetColor(propertyToID(n)); }
    glm::vec4 GetVector(std::string_view n) const { return GetVector(propertyToID(n)); }
    std::shared_ptr<Texture> GetTexture(std::string_view n) const { return GetTexture(propertyToID(n)); }
    glm::vec2 GetTextureOffset(std::string_view n) const { return GetTextureOffset(propertyToID(n)); }
    glm::vec2 GetTextureScale(std::string_view n) const { return GetTextureScale(propertyToID(n)); }
    // "_Color" and "_MainTex" shortcuts (setMainColor writes "_Color"; SetColor writes any colour property).
    Color color() const;
    void setMainColor(const Color& c);
    std::shared_ptr<Texture> mainTexture() const;
    void setMainTexture(std::shared_ptr<Texture> t);
    glm::vec2 mainTextureOffset() const;
    void setMainTextureOffset(glm::vec2 o);
    glm::vec2 mainTextureScale() const;
    void setMainTextureScale(glm::vec2 s);

    struct Property {
        int id = 0;
        enum class Kind { Float, Vector, Texture } kind = Kind::Float;
        glm::vec4 value{0.0f};                // float in x; colour or vector in xyzw
        std::shared_ptr<Texture> texture;     // textures
        glm::vec4 st{1.0f, 1.0f, 0.0f, 0.0f}; // texture scale (xy) and offset (zw)
    };
    const std::vector<Property>& properties() const { return props_; }
    std::uint32_t id() const { return id_; }

  private:
    Property* find(int id);
    const Property* find(int id) const;
    Property& slot(int id, Property::Kind k);
    const Shader* shader_ = nullptr;
    std::vector<Property> props_;
    int queue_ = -1;
    BlendMode blend_ = BlendMode::Opaque;
    bool blendSet_ = false;
    std::uint32_t id_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Cameras and lights (components).
// ---------------------------------------------------------------------------------------------
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing }; // Skybox clears to the background colour

class Camera : public Behaviour {
  public:
    Camera();
    ~Camera() override;
    float fieldOfView = 60.0f; // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view height in world units
    float nearClipPlane = 0.3f, farClipPlane = 1000.0f;
    float depth = 0.0f;              // lower draws first
    std::uint32_t cullingMask = ~0u; // bit per object layer
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    Rect rect{0, 0, 1, 1};                        // viewport, normalized to the target
    std::shared_ptr<RenderTexture> targetTexture; // nullptr: the screen
    bool depthNormalsTexture = false;             // asked for a depth-and-normals texture (not drawn)

    // The drawing surface in pixels (the target texture, else the screen) and this camera's part.
    int targetWidth() const;
    int targetHeight() const;
    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    float aspect() const;

    glm::mat4 worldToCameraMatrix() const; // the inverse of the camera's placement (no scale)
    glm::mat4 projectionMatrix() const;    // left-handed, depth -1..1
    glm::mat4 viewProjection() const { return projectionMatrix() * worldToCameraMatrix(); }
    // Screen points: pixels from the bottom left of the target, z = distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& p) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& p) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& p) const; // 0..1 across this camera's rect
    glm::vec3 ViewportToWorldPoint(const glm::vec3& p) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& p) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& p) const;
    Ray ScreenPointToRay(const glm::vec3& p) const; // from the near plane through the point
    Ray ViewportPointToRay(const glm::vec3& p) const;
    // Draws this camera now (outside the frame's own camera pass), e.g. into its target texture.
    void Render();
    // Whether a pass of this camera is being drawn right now (its post-render listeners included).
    bool rendering() const { return rendering_; }

    // The first enabled camera tagged "MainCamera" (nullptr when none).
    static Camera* main();
    // Enabled cameras on active objects, by depth.
    static std::vector<Camera*> allCameras();

  private:
    friend void renderCameraNow(Camera& cam);
    bool rendering_ = false;
};

// A component on a camera's object that hears each time the camera has finished drawing a pass
// (the frame's own pass or Camera::Render), while it is enabled on an active object.
class PostRenderListener {
  public:
    virtual ~PostRenderListener() = default;
    virtual void OnPostRender(Camera& camera) = 0;
};

enum class LightType { Directional, Point };

class Light : public Behaviour {
  public:
    Light();
    ~Light() override;
    LightType type = LightType::Directional; // a directional light shines along its +Z
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
    float range = 10.0f; // point lights fade to nothing at this distance
};

// ---------------------------------------------------------------------------------------------
// Renderers (components). A renderer draws when it is enabled on an active object whose layer is in
// the camera's culling mask.
// ---------------------------------------------------------------------------------------------
struct DrawSink; // the frame's collector (internal)

class Renderer : public Behaviour {
  public:
    Renderer();
    ~Renderer() override;
    // The shared materials, one per submesh (the last repeats for extra submeshes).
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void setSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> m);
    // This renderer's own copy of its first material, made on the first call (and then shared no more).
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }
    // Own copies of every material.
    std::vector<std::shared_ptr<Material>> materials();

    // Sorting among transparent renderers: layer by render::sortingLayers order, then order.
    std::string sortingLayerName() const;
    void setSortingLayerName(std::string_view n);
    int sortingLayerID = 0;
    int sortingOrder = 0;
    // Drawn by a camera in the last frame.
    bool isVisible() const { return visibleFrame_ >= lastFrameDrawn(); }
    // World-space bounds of what it draws.
    virtual Bounds bounds() const;

    // Internal: adds this renderer's draws for a camera.
    virtual void collect(DrawSink& sink) = 0;
    void markVisible();
    static std::int64_t lastFrameDrawn();

  protected:
    std::shared_ptr<Material> materialFor(int submesh) const;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
    std::int64_t visibleFrame_ = -2;

  private:
    friend struct RendererList;
    std::uint32_t listIndex_ = 0;
};

// Holds the mesh a MeshRenderer draws.
class MeshFilter : public Component {
  public:
    MeshFilter() { setWantsUpdate(false); }
    std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m), owned_ = false; }
    // This filter's own copy of its mesh, made on the first call (an empty mesh when there was none).
    std::shared_ptr<Mesh> mesh();
    void setMesh(std::shared_ptr<Mesh> m) { setSharedMesh(std::move(m)); }

  private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

class MeshRenderer : public Renderer {
  public:
    MeshRenderer();
    Bounds bounds() const override;
    void collect(DrawSink& sink) override;
};

class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer(); // with the shared "Sprites/Default" material
    std::shared_ptr<Sprite> sprite;
    Color color{1.0f};
    bool flipX = false, flipY = false;
    Bounds bounds() const override;
    void collect(DrawSink& sink) override;
};

enum class LineAlignment { View, TransformZ };

// A strip through points, facing the camera.
class LineRenderer : public Renderer {
  public:
    LineRenderer(); // with the shared "Sprites/Default" material
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f, widthMultiplier = 1.0f;
    AnimationCurve widthCurve; // when it has keys: width over the line (0..1) times widthMultiplier
    Color startColor{1.0f}, endColor{1.0f};
    Gradient colorGradient; // when it has keys: replaces start/end colour
    LineAlignment alignment = LineAlignment::View;
    int positionCount() const { return static_cast<int>(points_.size()); }
    void setPositionCount(int n);
    void SetPosition(int i, const glm::vec3& p);
    glm::vec3 GetPosition(int i) const;
    void SetPositions(std::vector<glm::vec3> p) { points_ = std::move(p); }
    const std::vector<glm::vec3>& positions() const { return points_; }
    Bounds bounds() const override;
    void collect(DrawSink& sink) override;

  private:
    std::vector<glm::vec3> points_;
};

// A fading ribbon behind a moving object (points age on scaled time).
class TrailRenderer : public Renderer {
  public:
    TrailRenderer();
    float time = 1.0f; // seconds a point lives
    float startWidth = 0.2f, endWidth = 0.0f, widthMultiplier = 1.0f;
    Color startColor{1.0f}, endColor{1.0f, 1.0f, 1.0f, 0.0f};
    Gradient colorGradient; // when it has keys: replaces start/end colour (0 = newest)
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false; // destroys its object when no point is left
    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }
    glm::vec3 GetPosition(int i) const; // 0 = oldest
    // Internal: ages points and adds the object's position (called once per frame).
    void advance(float dt);
    Bounds bounds() const override;
    void collect(DrawSink& sink) override;
    void OnEnable() override { Clear(); }
    ~TrailRenderer() override;

  private:
    struct Point {
        glm::vec3 p;
        float age;
    };
    std::vector<Point> points_;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };

// Text in the world from the system font (see render::appendText).
class TextMesh : public Renderer {
  public:
    TextMesh(); // with the shared "Sprites/Default" material (drawn over its font's glyph atlas)
    std::string text;
    int fontSize = 32; // raster size in pixels
    bool bold = false;
    float characterSize = 0.01f; // world units per raster pixel
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    Color color{1.0f};
    Bounds bounds() const override;
    void collect(DrawSink& sink) override;

  private:
    std::string builtText_;
    int builtSize_ = 0, builtAtlas_ = -1;
    bool builtBold_ = false;
    TextAnchor builtAnchor_{};
    TextAlignment builtAlign_{};
    float builtSpacing_ = 0.0f;
    Mesh local_; // quads in raster pixels, origin at the anchor
    Rect extent_;
};

// ---------------------------------------------------------------------------------------------
// The frame: devices, stats, read-back, screenshots and direct draws.
// ---------------------------------------------------------------------------------------------

enum class DeviceKind { Null, GL };

// Starts drawing with a device and hooks the frame (cameras at Hook::Render, presenting at
// Hook::EndOfFrame). GL needs an open window (eng/window.hpp); without one it logs and uses Null.
bool init(DeviceKind kind = DeviceKind::Null);
void shutdown();
DeviceKind deviceKind();

// The sorting layers in drawing order ("Default" is always there; unknown names read as Default).
void setSortingLayers(std::vector<std::string> names);
int sortingLayerIndex(std::string_view name);
const std::string& sortingLayerName(int index);

// Ambient light of the lit shader.
void setAmbientLight(const Color& c);
Color ambientLight();
// Meshes of at most this many vertices that share a material are merged into one draw (default 64;
// larger meshes are drawn from their cached buffers, which costs the CPU nothing per vertex).
void setBatchVertexLimit(int vertices);

struct FrameStats {
    int cameras = 0, drawCalls = 0, batchedItems = 0, vertices = 0, triangles = 0;
    std::int64_t frame = 0;
};
// What the last drawn frame did.
const FrameStats& stats();

// One draw the device was asked for (kept for the last frame).
struct DrawRecord {
    std::string target; // "screen" or the render texture's name
    std::string shader, material;
    int vertices = 0, indices = 0, items = 1; // items: renderers merged into it
    int cameraIndex = 0;                      // pass number in the frame (overlay: -1)
    // The material's named float and vector values as drawn (a registered shader's properties with
    // their defaults where the material sets none, then every other value the material carries).
    std::vector<std::pair<std::string, glm::vec4>> properties;
    // The value of one recorded property (nullptr when the draw had none of that name).
    const glm::vec4* property(std::string_view name) const;
};
const std::vector<DrawRecord>& lastFrameDraws();

// Draws a mesh for this frame only, in world space, as if a renderer on `layer` drew it.
void drawMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat, const glm::mat4& model,
              int layer = 0, int submesh = 0);
// Draws in screen pixels (origin bottom left) after every camera, in call order: the UI's path.
// `clip` (when its size > 0) limits drawing to a screen rectangle.
void drawOverlay(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat,
                 const glm::mat4& model = glm::mat4(1.0f), Rect clip = {});

// Reads what was drawn into a render texture (nullptr: the screen, as drawn so far this frame) into
// `dest` at (destX, destY), then Apply()s it. False (and a log line) when nothing can be read.
bool readPixels(const RenderTexture* source, Rect sourceRect, Texture& dest, int destX = 0, int destY = 0);
// Writes the screen as a PNG after the current frame has been drawn (before it is shown); `done` then
// hears whether it was written (a failure has its log line with the reason). `scale` (>= 1) enlarges
// the picture that many times, each screen pixel a square of pixels.
void requestScreenshot(std::string path, std::function<void(bool written)> done = {}, int scale = 1);
// Writes a texture as a PNG file. False (and a log line) on failure.
bool writePng(const Texture& tex, const std::string& path);

// Text: lays out UTF-8 text into quads appended to `out` (submesh 0), positions in raster pixels times
// `scale`, the first line's baseline at y = 0 and lines going down; returns the extent. Draw the quads
// with glyphMaterial(font) (white glyphs, tinted by vertex colour).
struct TextStyle {
    int pixelSize = 32;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1.0f;
    float scale = 1.0f;
    Color32 color{255, 255, 255, 255};
};
Rect appendText(Mesh& out, std::string_view utf8, const TextStyle& style, glm::vec2 origin = {0.0f, 0.0f});
// Size of laid-out text in raster pixels times scale (width of the widest line, lines * line height).
glm::vec2 measureText(std::string_view utf8, const TextStyle& style);
// The shared glyph atlas of a font and its material ("Sprites/Default" over the atlas).
std::shared_ptr<Texture> glyphAtlas(font::Font f);
std::shared_ptr<Material> glyphMaterial(font::Font f);
// Bumped whenever an atlas grows (laid-out text from before must be laid out again).
int atlasGeneration();

// Shared default materials: vertex colour, sprites, additive particles.
std::shared_ptr<Material> defaultMaterial();
std::shared_ptr<Material> spriteMaterial();
std::shared_ptr<Material> particleMaterial();
// A 1x1 white texture and a soft round particle texture.
std::shared_ptr<Texture> whiteTexture();
std::shared_ptr<Texture> particleTexture();

} // namespace eng::render
