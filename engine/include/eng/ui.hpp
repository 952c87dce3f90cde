// The UI toolkit: canvases, rect transforms, images, texts with shadows, buttons, toggles, scroll views,
// canvas groups, layout groups, pointer events raycast per canvas and through cameras into the 3D physics
// world, event triggers, and an immediate-mode GUI for developer screens. Depends on: core, input, font,
// render (drawing and cameras), physics (3D colliders for the physics raycaster), time.
//
// Sections: 1 rectangles and canvases - 2 graphics (image, raw image, text, shadow) - 3 pointer events
// and raycasting - 4 selectables (button, toggle), scroll view, canvas group, layout groups - 5 the
// event system - 6 drawing and the developer GUI.
//
// Canvas units: a screen-space canvas is laid out in canvas units; one canvas unit is scaleFactor() screen
// pixels. Screen pixels have their origin at the bottom left (as eng::input). Layout is the same with and
// without a window: text metrics come from the real font in both.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"

namespace eng::ui {

class BaseRaycaster;
class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class LayoutGroup;
class Shadow;

// ================================================================================================
// 1. Rectangles and canvases
// ================================================================================================

// An axis-aligned rectangle: x, y are its minimum corner.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 size() const { return {width, height}; }
    bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

enum class Axis { Horizontal, Vertical };
enum class Edge { Left, Right, Top, Bottom };

// The rectangle of a UI element, placed by anchors in its parent's rectangle. Added next to the object's
// Transform; it keeps transform().localPosition (x, y) in step with the anchored layout, and a change made
// to localPosition directly is taken back into anchoredPosition at the next read or layout pass.
class RectTransform : public Component {
  public:
    RectTransform() { setWantsUpdate(false); }

    // The element's rectangle, adding one to the object when it has none.
    static RectTransform* of(GameObject& go);

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    // The pivot's offset from the anchors' reference point, canvas units.
    glm::vec2 anchoredPosition() const;
    void setAnchorMin(glm::vec2 v);
    void setAnchorMax(glm::vec2 v);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setPivot(glm::vec2 v);
    void setSizeDelta(glm::vec2 v);
    void setAnchoredPosition(glm::vec2 v);

    // The rectangle in the element's own space, relative to its pivot.
    Rect rect() const;
    // Corners in local and world space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // Sets the size along an axis, keeping the anchors (sizeDelta changes).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one parent edge at `inset` from it with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rectangle (none at a root), and the nearest canvas up the hierarchy.
    RectTransform* parentRect() const;
    Canvas* canvas() const;
    // Writes transform().localPosition from the layout for this element and its ancestors.
    void syncTransform() const;
    // The element's local-to-world matrix, after placing it and its ancestors.
    glm::mat4 worldMatrix() const;

    // Internal: while a layout pass or a raycast runs (no game code runs inside either), rectangles,
    // placements and world matrices are worked out once per element and kept; a change to an element
    // drops what it kept. Outside such a scope nothing is kept.
    class CacheScope {
      public:
        CacheScope();
        ~CacheScope();
        CacheScope(const CacheScope&) = delete;
        CacheScope& operator=(const CacheScope&) = delete;

      private:
        bool owner_ = false;
    };
    // Internal: the components of the element's object that the layout pass and the drawing look for,
    // kept while the object's component list is unchanged.
    struct NodeParts {
        Canvas* canvas = nullptr;
        std::vector<LayoutGroup*> groups;
        std::vector<Graphic*> graphics;
        std::vector<CanvasGroup*> canvasGroups;
        std::vector<Shadow*> shadows;
    };
    const NodeParts& nodeParts() const;

  private:
    friend class Canvas;
    glm::vec2 parentSize() const;
    glm::vec2 anchorReference() const;
    void absorbExternalMove() const;
    void writeLocal() const;
    void invalidate() const { rectEpoch_ = syncEpoch_ = worldEpoch_ = parentEpoch_ = 0; }
    Canvas* drivingCanvas() const;

    mutable std::uint64_t rectEpoch_ = 0, syncEpoch_ = 0, worldEpoch_ = 0, parentEpoch_ = 0;
    mutable Rect rect_;
    mutable RectTransform* parentRect_ = nullptr;
    mutable glm::mat4 world_{1.0f};
    mutable NodeParts parts_;
    mutable std::size_t partsCount_ = static_cast<std::size_t>(-1);
    mutable const Component* partsLast_ = nullptr;

    glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{100.0f};
    mutable glm::vec2 anchoredPosition_{0.0f};
    mutable glm::vec2 written_{0.0f};
    mutable bool hasWritten_ = false;
};

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The root of a UI: lays out its rectangle over the screen and draws its graphics, in hierarchy order, on
// top of the cameras (overlay) or on a plane in front of `worldCamera` (camera space). Canvases are drawn
// by sortingOrder, lower first. A canvas under another canvas is part of the outer one.
class Canvas : public Behaviour {
  public:
    Canvas();
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<render::Camera> worldCamera; // camera space: the camera whose view the canvas fills
    float planeDistance = 100.0f;    // camera space: distance of the canvas plane from the camera
    int sortingOrder = 0;
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float constantScaleFactor = 1.0f;              // ConstantPixelSize: screen pixels per canvas unit
    glm::vec2 referenceResolution{800.0f, 600.0f}; // ScaleWithScreenSize: the layout's design size
    float matchWidthOrHeight = 0.0f;               // 0 = match width, 1 = match height (logarithmic)

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas size in canvas units (the screen size / scaleFactor).
    glm::vec2 size() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The camera pointer events and drawing go through: none for an overlay canvas.
    render::Camera* eventCamera() const;
    // Places the canvas object over the screen (overlay) or in front of its camera, and runs the layout
    // of its groups and rectangles. Called before raycasting and drawing; may be called any time.
    void updateLayout();
    // The graphics that draw, in drawing order (later ones on top), after a layout pass. Without
    // `nested`, graphics under a nested canvas are left out (they belong to that canvas's raycaster).
    std::vector<Graphic*> graphicsInOrder(bool nested = true);

    void OnEnable() override;
    void OnDisable() override;

    // Every enabled canvas (nested ones too), in enabling order.
    static std::vector<Canvas*> enabledCanvases();

  private:
    friend class RectTransform;
    void place();
    void walk(Transform& t, std::vector<Graphic*>* out, bool nested, bool layout);
};

// Runs the layout groups and rectangles under `rt` now (a rebuild that would otherwise come before the
// next raycast or drawing).
void rebuildLayout(RectTransform& rt);

// Converts a screen point to the element's local plane. False when the ray misses the plane.
bool screenPointToLocalPoint(const RectTransform& rt, glm::vec2 screenPoint, const render::Camera* cam,
                             glm::vec2& local);
// Whether a screen point lies inside the element's rectangle.
bool rectangleContainsScreenPoint(const RectTransform& rt, glm::vec2 screenPoint, const render::Camera* cam);
// The screen point of a world point through a camera (an overlay canvas: the point itself).
glm::vec2 worldToScreenPoint(const render::Camera* cam, const glm::vec3& world);

// ================================================================================================
// 2. Graphics
// ================================================================================================

// One vertex of UI geometry, in the graphic's local space.
struct UIVertex {
    glm::vec3 position{0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
};
// The geometry of one graphic: triangles over one texture (none = white). Text graphics fill `alphaOnly`.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    void addQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br);
    void clear() {
        vertices.clear();
        indices.clear();
    }
};

// Something a layout group can ask for a preferred size.
class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual float preferredWidth() = 0;
    virtual float preferredHeight() = 0;
};

// The base of everything drawn on a canvas: a colour, a rectangle and pointer-hit testing.
class Graphic : public Behaviour {
  public:
    Graphic();
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    // The material drawn with (none: the UI's default); its main texture is the graphic's when unset.
    std::shared_ptr<render::Material> material;

    RectTransform& rectTransform();
    // The nearest canvas up the hierarchy (none when the element is not under one).
    Canvas* canvas();
    // A transition tint (set by buttons) and a fade alpha (a toggle's mark), applied when drawing.
    glm::vec4 tint{1.0f};
    float crossFadeAlpha = 1.0f;
    // What drawing multiplies the graphic's vertex colours by: tint, fade alpha and the canvas groups' alpha.
    glm::vec4 renderMultiplier();
    // Whether a screen point hits this graphic: inside its rectangle and accepted by every raycast filter
    // and canvas group on it and its ancestors up to its canvas.
    virtual bool Raycast(glm::vec2 screenPoint, const render::Camera* cam);
    // Fills the graphic's geometry (local space) and names its texture; the base draws its rectangle.
    virtual void populateMesh(UIMesh& mesh);
    virtual std::shared_ptr<render::Texture> mainTexture() const { return nullptr; }
    // Drawing index within its canvas from the last layout pass (-1 = not drawn).
    int depth() const { return depth_; }

  private:
    friend class Canvas;
    int depth_ = -1;
    Ref<RectTransform> rect_;
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain colour) in the element's rectangle, optionally filled in part.
class Image : public Graphic, public ILayoutElement {
  public:
    std::shared_ptr<render::Sprite> sprite;
    // Shown in place of `sprite` while set (a pressed look); clearing it shows `sprite` again.
    std::shared_ptr<render::Sprite> overrideSprite;
    // The sprite that draws: overrideSprite when set, else sprite.
    const std::shared_ptr<render::Sprite>& activeSprite() const {
        return overrideSprite ? overrideSprite : sprite;
    }
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f; // 0..1
    int fillOrigin =
        0; // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();
    float preferredWidth() override;
    float preferredHeight() override;
    void populateMesh(UIMesh& mesh) override;
    std::shared_ptr<render::Texture> mainTexture() const override;
};

// A texture shown through a uv rectangle.
class RawImage : public Graphic {
  public:
    std::shared_ptr<render::Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    void SetNativeSize();
    void populateMesh(UIMesh& mesh) override;
    std::shared_ptr<render::Texture> mainTexture() const override;
};

// Text placement in its rectangle.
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
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// One glyph placed by the text layout: its pen origin on the baseline (local space) and colour.
struct PlacedGlyph {
    char32_t codePoint = 0;
    glm::vec2 pen{0.0f};
    glm::vec4 color{1.0f};
    bool bold = false;
    int line = 0;
};
// The result of laying a text out in a rectangle.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    float width = 0.0f, height = 0.0f; // of the laid-out block
};

// A label in the system font. Rich text understands <color=#rrggbb[aa]> or <color=name> ... </color> and
// <b> ... </b>; other text is shown as written.
class Text : public Graphic, public ILayoutElement {
  public:
    std::string text;
    int fontSize = 14; // canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;

    // The width of the widest line without wrapping, and the height when wrapped to the current width.
    float preferredWidth() override;
    float preferredHeight() override;
    // Lays the text out in its rectangle (cached until the text, size, rectangle or flags change).
    const TextLayout& layout();
    // Lays out any text: maxWidth < 0 means no wrapping.
    static TextLayout layoutText(std::string_view text, int fontSize, bool bold, bool richText,
                                 float maxWidth, float lineSpacing, glm::vec4 baseColor);
    void populateMesh(UIMesh& mesh) override;
    std::shared_ptr<render::Texture> mainTexture() const override;

  private:
    float prefWidth_ = 0.0f;
    std::string prefText_;
    int prefSize_ = -1;
    bool prefBold_ = false, prefRich_ = true;
    TextLayout cached_;
    std::string cachedText_;
    int cachedSize_ = -1;
    float cachedWidth_ = -1.0f;
    bool cachedBold_ = false, cachedRich_ = true, cachedWrap_ = true;
    float cachedSpacing_ = 1.0f;
    glm::vec4 cachedColor_{-1.0f};
};

// A shadow under a graphic: a copy of its geometry moved by effectDistance in effectColor. Several shadows
// on one object all copy the graphic itself; the later ones are drawn below the earlier ones.
class Shadow : public Behaviour {
  public:
    Shadow() { setWantsUpdate(false); }
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;
};

// Parses a colour name ("red", "white"...) or "#rrggbb[aa]". False when it is neither.
bool parseColor(std::string_view s, glm::vec4& out);

// ================================================================================================
// 3. Pointer events and raycasting
// ================================================================================================

// One hit of a raycaster: a canvas graphic (graphic set) or a 3D collider (graphic empty). Canvas hits come
// before every collider hit; collider hits are ordered by their camera's depth, then nearest first.
struct RaycastResult {
    ObjectRef gameObject;
    Ref<Graphic> graphic;
    Ref<BaseRaycaster> module; // the raycaster that found it
    int sortingOrder = 0;
    int depth = 0;
    bool overlay = true;
    float cameraDepth = 0.0f;
    float distance = 0.0f; // collider hits: along the camera's ray, from its near plane
    glm::vec2 screenPosition{0.0f};
    glm::vec3 worldPosition{0.0f};
    glm::vec3 worldNormal{0.0f}; // collider hits: the surface normal at worldPosition
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// One pointer (a touch; touch 0 is the mouse in a window) as the event system tracks it.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f}, delta{0.0f}, pressPosition{0.0f};
    ObjectRef pointerEnter;    // the object under the pointer that got the enter call
    ObjectRef pointerPress;    // the object that got the down call (its click receiver)
    ObjectRef rawPointerPress; // the object hit at the press
    ObjectRef pointerDrag;     // the object receiving drag calls
    RaycastResult pointerCurrentRaycast, pointerPressRaycast;
    std::vector<ObjectRef> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;
    render::Camera* pressEventCamera = nullptr;
};

// Receivers: a component implements the interfaces of the calls it wants. A call goes to the first object
// from the hit object up its parents that has an enabled component taking it, and then to every such
// component on that object.
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

// A component that can refuse a pointer hit on its object or its children (a custom hit shape).
class ICanvasRaycastFilter {
  public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint, const render::Camera* eventCamera) = 0;
};

// What the event system asks for the objects under a screen point.
class BaseRaycaster : public Behaviour {
  public:
    // Appends the hits at a screen point, topmost (nearest) first.
    virtual void Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& out) = 0;
};

// The pointer-input switch of one canvas: while enabled, its graphics can be hit. Sits on the canvas's
// object.
class GraphicRaycaster : public BaseRaycaster {
  public:
    GraphicRaycaster();
    bool ignoreReversedGraphics = true; // graphics turned away from the camera are not hit
    // Appends the hits at a screen point, topmost first.
    void Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& out) override;
    Canvas* canvas() const;
    void OnEnable() override;
    void OnDisable() override;
    // Every enabled raycaster, in enabling order.
    static std::vector<GraphicRaycaster*> enabledRaycasters();
};

// The pointer-input switch of the 3D world seen by one camera: while enabled, a screen point inside the
// camera's viewport becomes a ray from the camera that hits the 3D colliders (eng/physics.hpp) on the
// layers the camera draws and eventMask lets through, up to the far plane. Each hit collider's object is
// a result (not overlay; behind every canvas hit, nearest first), so pointer calls reach components on 3D
// objects as they reach UI elements. Sits on the camera's object.
class PhysicsRaycaster : public BaseRaycaster {
  public:
    PhysicsRaycaster();
    // Layers that can be hit (bit n for layer n); the camera's culling mask narrows them further.
    int eventMask = kDefaultRaycastLayers;
    // The camera on this object (none: nothing is hit).
    render::Camera* eventCamera() const;
    // eventMask limited to the layers the camera draws.
    int finalEventMask() const;
    void Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& out) override;
    void OnEnable() override;
    void OnDisable() override;
    // Every enabled physics raycaster, in enabling order.
    static std::vector<PhysicsRaycaster*> enabledRaycasters();
};

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag
};

// Calls its listeners for the pointer calls listed in its entries.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        std::shared_ptr<Event<PointerEventData&>> callback = std::make_shared<Event<PointerEventData&>>();
    };
    std::vector<Entry> triggers;
    // The listeners of one kind of call (an entry is made when there is none).
    Event<PointerEventData&>& on(EventTriggerType type);

    void OnPointerEnter(PointerEventData& e) override { run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { run(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        run(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { run(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { run(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { run(EventTriggerType::EndDrag, e); }

  private:
    void run(EventTriggerType type, PointerEventData& e);
};

// ================================================================================================
// 4. Selectables, scroll view, canvas group and layout groups
// ================================================================================================

enum class Transition { None, ColorTint, SpriteSwap };
struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f; // real seconds
};
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// The base of buttons and toggles: the interactable switch and the visual transition of its target graphic.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic; // defaults to the graphic on the same object
    std::shared_ptr<render::Sprite> highlightedSprite, pressedSprite, disabledSprite;

    bool interactable() const { return interactable_; }
    void setInteractable(bool v);
    // Interactable and not switched off by a canvas group above it.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  protected:
    void applyTransition(bool instant);

  private:
    Graphic* target();
    bool interactable_ = true, pressed_ = false, inside_ = false, spriteTaken_ = false;
    std::shared_ptr<render::Sprite> normalSprite_;
    glm::vec4 fadeFrom_{1.0f}, fadeTo_{1.0f};
    float fadeTime_ = 0.0f, fadeLeft_ = 0.0f;
    SelectionState shownState_ = SelectionState::Normal;
    bool shown_ = false;
};

// A clickable button: onClick runs when a press is released over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    // Runs the click as if pressed (nothing when not interactable).
    void Press();
};

// An on/off switch: a click flips isOn; onValueChanged tells of every change.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Ref<Graphic> graphic; // shown while on
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state; a change shows or hides the graphic and raises onValueChanged.
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;

  private:
    void showGraphic();
    bool isOn_ = true;
};

// Fades and switches pointer input for everything under its object.
class CanvasGroup : public Behaviour {
  public:
    CanvasGroup() { setWantsUpdate(false); }
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

enum class MovementType { Unrestricted, Elastic, Clamped };

// A view that scrolls its content by dragging.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // none: its own rectangle
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    glm::vec2 velocity{0.0f};
    Event<glm::vec2> onValueChanged;

    // 0..1 per axis: (0, 0) shows the content's bottom left, (1, 1) its top right.
    glm::vec2 normalizedPosition();
    void setNormalizedPosition(glm::vec2 p);
    void StopMovement() { velocity = glm::vec2(0.0f); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;

  private:
    RectTransform& viewRect();
    Rect contentBoundsInView();
    glm::vec2 offsetToBounds(glm::vec2 delta);
    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f}, contentStart_{0.0f}, prevPosition_{0.0f};
};

struct RectOffset {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// Places the active children of its object; layout runs before raycasting and drawing.
class LayoutGroup : public Behaviour {
  public:
    LayoutGroup() { setWantsUpdate(false); }
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Places the children now.
    virtual void setLayout() = 0;

  protected:
    std::vector<RectTransform*> layoutChildren();
    static void placeChild(RectTransform& child, float left, float top, float width, float height,
                           const Rect& parent);
};

// Children in a row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.0f;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    void setLayout() override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    bool vertical_;
};
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in a grid of equal cells, filled row by row (Horizontal) or column by column (Vertical).
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void setLayout() override;
};

// ================================================================================================
// 5. The event system
// ================================================================================================

// Reads eng::input touches each frame, raycasts them through every enabled GraphicRaycaster and
// PhysicsRaycaster and delivers enter, exit, down, up, click and drag calls. One lives for the whole run
// (made on first use, kept across scene loads); its Update runs with the other components.
class EventSystem : public Behaviour {
  public:
    // The event system, made on a persistent object "EventSystem" when there is none.
    static EventSystem* current();
    // Pixels a press must move before a drag begins.
    float pixelDragThreshold = 10.0f;

    // Every hit at a screen point over all enabled raycasters, topmost first.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
    // Whether a pointer (any pointer with -1) is over a UI element or a raycast 3D object now.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Delivers this frame's pointer input now (Update calls it).
    void Process();
    void Update() override { Process(); }
    void OnDestroy() override;

  private:
    void processPress(PointerEventData& p, bool pressed, bool released);
    void processDrag(PointerEventData& p);
    void enterExit(PointerEventData& p, GameObject* newEnter);
    std::vector<std::unique_ptr<PointerEventData>> pointers_;
    std::int64_t processedFrame_ = -1;
};

// Sends a pointer call to the receiver found from `target` up its parents. Returns that receiver.
GameObject* executeHierarchy(GameObject* target, EventTriggerType type, PointerEventData& e);
// The object that would receive `type` from `target` (itself or a parent), or none.
GameObject* eventHandler(GameObject* target, EventTriggerType type);

// ================================================================================================
// 6. Drawing and the developer GUI
// ================================================================================================

// Draws every enabled canvas by sortingOrder (the render hook calls it after the cameras). Also lays the
// canvases out; headless runs lay out and count what they would draw.
void drawCanvases();
// Graphics drawn by the last drawCanvases (tests and benchmarks).
int lastDrawnGraphicCount();
// Builds the geometry of one graphic with its shadows, in its local space (tests, drawing).
void buildGraphicMesh(Graphic& g, UIMesh& mesh);
// Installs the ui module's frame hook (drawing after the cameras, the developer GUI). Idempotent; the
// engine calls it on init.
void install();
// Forgets every canvas, raycaster and the event system (tests, engine reset).
void reset();

// An immediate-mode GUI for developer screens (Dear ImGui over SDL and GL in a window; headless a frame
// that draws nothing). Listeners of guiPass() run once a frame, inside the GUI frame.
namespace devgui {
Event<>& guiPass();
// Connects the GUI to the window (an SDL_Window* and its GL context); false when it cannot.
bool attachWindow(void* sdlWindow, void* glContext);
void detachWindow();
// Hands one SDL event (an SDL_Event*) to the GUI; true when the GUI wants the input.
bool processEvent(const void* sdlEvent);
// Runs one GUI frame: begins it, raises guiPass, ends and draws it.
void frame();
// Simple widgets for listeners of guiPass. Positions in screen pixels from the top left.
void label(const Rect& r, std::string_view text, float fontSize = 13.0f);
bool button(const Rect& r, std::string_view text);
void box(const Rect& r, std::string_view text, float fontSize = 13.0f);
// A one-line text field bound to `text`; true when the user changed it in this pass. A text that the
// caller changes while the field is being edited shows at once.
bool textField(const Rect& r, std::string& text);
// A scroll view at r: the widgets called until endScrollView are placed in its content, their rects
// measured from the content's top left, and clipped to the view. Takes the caller's scroll position
// (pixels from the content's top left) and returns it as the user left it (wheel, bar).
glm::vec2 beginScrollView(const Rect& r, glm::vec2 scroll);
void endScrollView();
// What the last pass drew, in call order, with screen rects (tests read the panels back headless).
struct Widget {
    std::string kind; // "label", "button", "box", "textField", "scrollView", "scrollBox"
    Rect rect;
    std::string text;
};
const std::vector<Widget>& lastPassWidgets();
// Headless runs: text typed into the field being edited, handed to the GUI at its next frame (the
// window's keyboard does this in a window). The mouse of eng::input drives the GUI headless.
void typeText(std::string_view utf8);
// A box at r whose text scrolls; `scroll` is the scroll offset in pixels, read and written back when the
// user scrolls. The text is rich text as the ui Text reads it (<color=#rrggbb[aa]>, <b>: shown plain).
void scrollBox(const Rect& r, glm::vec2& scroll, std::string_view text, float fontSize = 13.0f);
// The size of a line of text at that font size, in pixels (an estimate before the first GUI frame).
glm::vec2 textSize(std::string_view text, float fontSize = 13.0f);
// The texts of the widgets drawn by the last GUI frame, in drawing order (tests).
const std::vector<std::string>& lastFrameTexts();
// Frames drawn since start (tests).
long long frameCount();
void shutdown();
} // namespace devgui

} // namespace eng::ui
