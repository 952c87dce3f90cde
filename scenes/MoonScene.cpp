/*
 * Builds the moon that ends a coin rush: its face, the eclipse that crosses it and the coin label.
 * Build registers the shape templates, creates a root that stays inactive, fills it through
 * buildMoon, buildEclipse and buildLabel, then gives the scene manager references to the parts and
 * activates the root last. The eclipse clip sets the timing, since its curves move and darken the
 * shape and its events throw the star, fire the cloud burst and end the sequence. Clip paths and
 * template keys are plain strings, so they must match the object names and registrations used
 * here.
 */
#include "scenes/MoonScene.hpp"
#include "scenes/SceneParts.hpp"

#include "eng/animation.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/ui.hpp"
#include "framework/BRVAnimation.hpp"
#include "framework/ui/BVUICountingText.hpp"
#include "framework/ui/GradientShadow.hpp"
#include "game/world/ZMMoonSceneManager.hpp"
#include "render/BRVPhysicsSpawner.hpp"
#include "render/SpriteFrameAnimation.hpp"
#include "scenes/CoinRushScene.hpp"
#include "scenes/DebrisScenes.hpp"
#include "scenes/GameMeshes.hpp"

using namespace eng;
using namespace eng::render;

namespace moon_scene {
namespace {

// The moon stands above the rush's picture, where the character rises out of it.
const glm::vec3 kMoonPlace{coin_rush_scene::kRushX, 0.0f, 12.0f};
// Shared by the moon's ball and the shapes that cross it, so both keep the same colour.
const glm::vec4 kMoonColor{0.96f, 0.93f, 0.78f, 1.0f};

using scene_parts::drawn;
using scene_parts::make;

// A moon-coloured copy of a shape: a flat prism with its own see-through material, whose alpha the
// eclipse raises.
GameObject* buildMoonShape(const char* name, int sides, float radius, float startAngle, Transform* parent) {
    // The object stays inactive until the renderer and tint are set, so ZMMoonShape does not start
    // with empty fields.
    auto* go = GameObject::Create(name, parent);
    go->SetActive(false);
    auto* r = drawn(go, game_meshes::Prism(sides, radius * 2.0f, 0.4f, startAngle),
                    game_meshes::Transparent(kMoonColor));
    auto* shape = go->AddComponent<ZMMoonShape>();
    shape->renderer = Ref<Renderer>(r);
    shape->moonTintColor = {0.1f, 0.08f, 0.2f, 1.0f};
    go->SetActive(true);
    return go;
}

// The triangle's key answers for all four, because they are only registered together. A further
// shape belongs after this check and also in the manager's shapes list in Build.
void registerMoonShapes() {
    if (resources::hasTemplate(kMoonTriangle)) return;
    resources::registerTemplate(
        kMoonTriangle, [](Transform* p) { return buildMoonShape("MoonTriangle", 3, 0.72f, 90.0f, p); });
    resources::registerTemplate(
        kMoonSquare, [](Transform* p) { return buildMoonShape("MoonSquare", 4, 0.62f, 45.0f, p); });
    // Thirty-two sides are enough for the prism to pass as a round disc.
    resources::registerTemplate(
        kMoonCircle, [](Transform* p) { return buildMoonShape("MoonCircle", 32, 0.55f, 0.0f, p); });
    resources::registerTemplate(kMoonHexagon,
                                [](Transform* p) { return buildMoonShape("MoonHexagon", 6, 0.6f, 0.0f, p); });
}

// The shooting star: a small glowing ball on a body of its own, falling on the debris layer.
GameObject* buildShootingStar(Transform* parent) {
    auto* go = GameObject::Create("ShootingStar", parent);
    go->layer = debris_scenes::DebrisLayer();
    go->transform().localScale = glm::vec3(0.3f);
    // Made on the first call and shared by every later star, so a throw creates no new material; a
    // change to it would show on all stars.
    static auto glow = game_meshes::Unlit({1.0f, 0.95f, 0.7f, 1.0f});
    drawn(go, game_meshes::Ball(), glow);
    go->AddComponent<SphereCollider>();
    // The spawner's spawnPower is chosen for this mass, so change the two together.
    go->AddComponent<Rigidbody>(RigidbodyDef{.mass = 1.0f});
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->startWidth = 0.15f;
    return go;
}

// The star is thrown once, up and across the sky behind the eclipse, by the animation's event.
BRVPhysicsSpawner* buildShootingStarSpawner(Transform* parent) {
    // The check lets the moon be built again without registering the star a second time.
    if (!resources::hasTemplate(kShootingStar)) resources::registerTemplate(kShootingStar, buildShootingStar);
    auto* go = make("ShootingStarSpawner", parent, {-8.0f, 3.0f, 1.0f});
    // Turned 60 degrees from upright, the up axis is about (0.87, 0.5), so it points more across
    // than up.
    go->transform().setLocalEulerAngles({0.0f, 0.0f, -60.0f}); // its up axis leans towards +x
    auto* spawner = go->AddComponent<BRVPhysicsSpawner>();
    spawner->objectTemplate = kShootingStar;
    spawner->spawnInterval = 0.0f; // thrown on the event only
    spawner->spawnPower = 3.5f;    // mass 1: about 12 units a second
    spawner->spawnRadius = 0.2f;
    // Counted from the throw at 0.4 s, the delay ends at 2.9 s, before the clip's end at 4 s.
    spawner->autoDestroyDelay = 2.5f;
    return spawner;
}

// The mouth's frames, closed to wide open: a dark oval of 1.2 x 0.3 world units growing to 1.2 x 0.6.
std::vector<std::shared_ptr<eng::render::Sprite>> mouthSprites() {
    std::vector<std::shared_ptr<eng::render::Sprite>> frames;
    constexpr int kW = 48, kH = 24, kFrames = 5;
    for (int f = 0; f < kFrames; ++f) {
        auto tex = std::make_shared<eng::render::Texture>(kW, kH);
        tex->name = "MoonMouth" + std::to_string(f);
        // The half-width stays at 24 pixels while the half-height grows from 24 * 0.25 = 6 in
        // frame 0 to 24 * 0.5 = 12 in frame 4.
        const float rx = kW * 0.5f, ry = kH * (0.25f + 0.25f * static_cast<float>(f) / (kFrames - 1));
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Adding 0.5 measures from the pixel's centre, which keeps the oval symmetric:
                // columns 0 and 47 lie at -23.5 and 23.5.
                const float dx = (x + 0.5f - kW * 0.5f) / rx, dy = (y + 0.5f - kH * 0.5f) / ry;
                if (dx * dx + dy * dy <= 1.0f) tex->SetPixel32(x, y, {64, 51, 77, 255});
            }
        tex->Apply();
        // 48 / 1.2 gives 40 pixels per unit, so the 12 and 24 pixel high ovals become 0.3 and 0.6
        // units. The pivot in the middle lets the mouth open evenly up and down.
        frames.push_back(eng::render::Sprite::Create(tex, {}, {0.5f, 0.5f}, kW / 1.2f));
    }
    return frames;
}

// The moon's face: two eyes that blink, a mouth and a glow that swells behind the moon.
ZMMoonFaceAnimationController* buildMoon(Transform* root) {
    // Smaller z is nearer the viewer: the glow lies at 1 behind the moon, the eyes and mouth at
    // -2.2 before it, and the eclipse at -3 passes in front of them all.
    auto* glow = make("Glow", root, {0.0f, 0.0f, 1.0f});
    glow->transform().localScale = glm::vec3(5.5f);
    drawn(glow, game_meshes::Ball(), game_meshes::Transparent({1.0f, 0.95f, 0.7f, 0.3f}));
    auto* moon = make("Moon", root);
    moon->transform().localScale = glm::vec3(4.5f);
    drawn(moon, game_meshes::Ball(), game_meshes::Unlit(kMoonColor));
    moon->AddComponent<ZMMoon>();
    static auto dark = game_meshes::Unlit({0.25f, 0.2f, 0.3f, 1.0f});
    auto eye = [root](const char* name, float x) {
        // The eye is an empty parent at scale 1 holding the ball. A blink scales the parent and
        // multiplies the ball's own 0.5, so at 0.1 the ball measures 0.05 along the scaled axis.
        auto* e = make(name, root, {x, 0.5f, -2.2f});
        auto* ball = make("Ball", &e->transform());
        ball->transform().localScale = glm::vec3(0.5f);
        drawn(ball, game_meshes::Ball(), dark);
        return &e->transform();
    };
    Transform* left = eye("LeftEye", -0.8f);
    Transform* right = eye("RightEye", 0.8f);
    auto* mouth = make("Mouth", root, {0.0f, -0.7f, -2.2f});
    mouth->AddComponent<eng::render::SpriteRenderer>();
    auto* mouthFrames = mouth->AddComponent<SpriteFrameAnimation>();
    mouthFrames->frames = mouthSprites();
    // Needs the frames assigned above; progress 0 stands for the first one, the closed mouth.
    mouthFrames->SetProgress(0.0f);

    auto* faceGo = make("Face", root);
    // Inactive while the references and curves are filled in, so the controller does not wake
    // without them.
    faceGo->SetActive(false);
    auto* face = faceGo->AddComponent<ZMMoonFaceAnimationController>();
    face->leftEye = Ref<Transform>(left);
    face->rightEye = Ref<Transform>(right);
    face->glow = Ref<Transform>(&glow->transform());
    face->mouthSpriteFrameAnimation = mouth->ref();
    // The eye stays open until 0.45, is nearly shut at 0.5 and open again at 0.55, so the blink
    // takes a tenth of the curve.
    face->eyeScaleCurve =
        AnimationCurve{{0.0f, 1.0f}, {0.45f, 1.0f}, {0.5f, 0.1f}, {0.55f, 1.0f}, {1.0f, 1.0f}};
    face->mouthAnimationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Starts and ends at 1, so a repeat joins without a jump.
    face->glowCurve = AnimationCurve{{0.0f, 1.0f}, {0.5f, 1.25f}, {1.0f, 1.0f}};
    faceGo->SetActive(true);
    return face;
}

// The eclipse: the moon shape passes before the moon, darkening as it covers it; a cloud burst at the
// end, and the last event hands the game back.
std::shared_ptr<AnimationClip> eclipseClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "MoonReached";
    // The empty path addresses the animated object itself. The value peaks at 1.6 s, half of the
    // 3.2 s crossing, when the shape's x passes 0 on its way from -7 to 7 and covers the moon's
    // middle.
    clip->SetCurve("", "eclipse", AnimationCurve{{0.0f, 0.0f}, {1.6f, 1.0f}, {3.2f, 0.0f}});
    // The path is the child's name in buildEclipse; renaming that object alone would leave the
    // shape standing still.
    clip->SetCurve("ShapeWrapper", "localPosition.x", AnimationCurve::EaseInOut(0.0f, -7.0f, 3.2f, 7.0f));
    clip->AddEvent({0.4f, "TriggerShootingStar", {}});
    clip->AddEvent({3.2f, "TriggerCloudBurst", {}});
    // Comes 0.8 s after the crossing and the cloud burst at 3.2 s, which leaves the burst time to
    // be seen. The clip's length is the same constant, so the event falls exactly on its end.
    clip->AddEvent({kAnimationLength, "TriggerAnimationComplete", {}});
    clip->setLength(kAnimationLength);
    return clip;
}

// Returns the animator and passes the two wrappers out through the reference parameters, because
// the manager needs all three.
ZMMoonReachedShapeAnimator* buildEclipse(Transform* root, Transform*& shapeWrapper, Transform*& hatWrapper) {
    auto* go = make("Eclipse", root, {0.0f, 0.0f, -3.0f});
    go->SetActive(false);
    auto* wrapper = make("ShapeWrapper", &go->transform(), {-7.0f, 0.0f, 0.0f});
    // A child of the shape's wrapper, so whatever hangs here travels with the shape, 1.3 units
    // above its centre.
    auto* hat = make("ShapeHatWrapper", &wrapper->transform(), {0.0f, 1.3f, 0.0f});
    auto* burst = make("CloudBurst", &go->transform(), {0.0f, -3.0f, 0.0f});
    auto* ps = burst->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    // With no steady rate and no looping, a play gives only the burst of 24 particles at its
    // start.
    ps->rateOverTime = 0.0f;
    ps->bursts = {ParticleBurst{0.0f, 24, 1, 0.01f}};
    ps->startSpeed = MinMax(2.0f, 5.0f);
    ps->startSize = MinMax(0.6f, 1.2f);
    ps->startColor = MinMaxColor(glm::vec4(1.0f));
    auto* animation = go->AddComponent<Animation>();
    animation->clip = eclipseClip();
    animation->AddClip(animation->clip);
    animation->setEnabled(false); // it starts with the moon (the shape animator's EnableAnimator)
    auto* animator = go->AddComponent<ZMMoonReachedShapeAnimator>();
    animator->cloudBurstEffect = Ref<ParticleSystem>(ps);
    // As a child of the eclipse object, the spawner's z of 1 puts it one unit behind the shape's
    // path.
    animator->shootingStarSpawner = Ref<BRVPhysicsSpawner>(buildShootingStarSpawner(&go->transform()));
    go->SetActive(true);
    shapeWrapper = &wrapper->transform();
    hatWrapper = &hat->transform();
    return animator;
}

// The rush's coins, counted up under the moon.
GameObject* buildLabel(GameObject* root, Camera* camera) {
    auto* canvasGo = make("MoonCanvas", &root->transform());
    ui::RectTransform::of(*canvasGo)->setSizeDelta({1080, 1920});
    auto* canvas = canvasGo->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 5;
    canvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Ref<Camera>(camera);
    canvas->planeDistance = 10.0f;
    auto* go = make("TotalCoinsCollected", &canvasGo->transform());
    auto* rt = ui::RectTransform::of(*go);
    rt->setSizeDelta({700, 180});
    rt->setAnchoredPosition({0, -500});
    auto* text = go->AddComponent<ui::Text>();
    text->fontSize = 120;
    text->alignment = ui::TextAnchor::MiddleCenter;
    text->color = Color(1.0f, 0.85f, 0.25f, 1.0f);
    // The label must not catch touches meant for what lies under it.
    text->raycastTarget = false;
    text->text = "";
    return go;
}

} // namespace

void Build(Camera* camera) {
    registerMoonShapes();
    auto* root = make("MoonScene", nullptr, kMoonPlace);
    // Everything below is built under an inactive root. The face and the eclipse switch themselves
    // on while being built, but they only become active in the scene together with the root at the
    // end.
    root->SetActive(false);
    ZMMoonFaceAnimationController* face = buildMoon(&root->transform());
    Transform *shapeWrapper = nullptr, *hatWrapper = nullptr;
    ZMMoonReachedShapeAnimator* animator = buildEclipse(&root->transform(), shapeWrapper, hatWrapper);
    GameObject* label = buildLabel(root, camera);
    auto* counting = label->AddComponent<BVUICountingText>();
    auto* countingAnimator = label->AddComponent<BRVComponentAnimator>();
    // The same two seconds as the effect below, so the particles stop with the count; at 12 a
    // second that makes about 24.
    countingAnimator->duration = 2.0f;
    auto* shadow = label->AddComponent<GradientShadow>();
    shadow->gradient =
        Gradient({{Color(0.6f, 0.3f, 0.1f, 1.0f), 0.0f}, {Color(0.2f, 0.1f, 0.3f, 1.0f), 1.0f}},
                 {{1.0f, 0.0f}, {0.0f, 1.0f}});
    shadow->setEnabled(false);
    auto* effect =
        make("CountingEffect", &root->transform(), {0.0f, -4.0f, -3.0f})->AddComponent<ParticleSystem>();
    effect->playOnAwake = false;
    effect->looping = false;
    effect->rateOverTime = 12.0f;
    effect->duration = 2.0f;
    effect->startColor = MinMaxColor(glm::vec4(1.0f, 0.85f, 0.25f, 1.0f));

    auto* manager = root->AddComponent<ZMMoonSceneManager>();
    manager->shapeAnimator = Ref<ZMMoonReachedShapeAnimator>(animator);
    manager->shapeWrapper = Ref<Transform>(shapeWrapper);
    manager->shapeHatWrapper = Ref<Transform>(hatWrapper);
    manager->moonFaceAnimationController = Ref<ZMMoonFaceAnimationController>(face);
    // These are the keys from registerMoonShapes; the manager gets only the names, so each must
    // have a registered template.
    manager->shapes = {kMoonTriangle, kMoonSquare, kMoonCircle, kMoonHexagon};
    manager->totalCoinsCollectedLabel = Ref<BVUICountingText>(counting);
    manager->totalCoinsCollectedAnimator = Ref<BRVComponentAnimator>(countingAnimator);
    manager->totalCoinsCollectCountingEffect = Ref<ParticleSystem>(effect);
    manager->gradientTextElements = {Ref<GradientShadow>(shadow)};
    // Last, so the manager wakes with every reference in place.
    root->SetActive(true);
}

} // namespace moon_scene
