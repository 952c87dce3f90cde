/*
 * Builds a small scene from the game just ended and turns it into a picture. Set-up copies the
 * sky's gradient onto the background quad, puts the template matching the ball's shape under the
 * holder and switches the camera on. A capture runs as two chained routines: the first has a frame
 * drawn and reads it back, the second waits and then announces the picture. winningType ties the
 * set-up steps together, while ShareTexture and the completion event carry the result out. Set-up
 * has to come before the capture for the picture to show that game.
 */
#include "game/screens/ZMShareImageSceneManager.hpp"

#include <algorithm>

#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/world/QXBackground.hpp"
#include "render/RenderOnceCamera.hpp"

namespace render = eng::render;

// Dropping the texture releases this class's static hold on the picture, and clearing the event
// removes its listeners, so neither carries over into another run.
void ZMShareImageSceneManager::ResetStatics() {
    ShareTexture.reset();
    OnShareImageProcessingComplete.clear();
}

// ----- set-up -------------------------------------------------------------------------------------

ZMShareImageSceneManager* ZMShareImageSceneManager::Stage() { return Exists() ? Instance() : nullptr; }

void ZMShareImageSceneManager::Setup(ZMShareImageSceneManager* stage) {
    if (!stage) stage = Stage();
    if (!stage) {
        eng::log::warning("ZMShareImageSceneManager - no stage to set up, no share picture this game");
        return;
    }
    stage->Instance_Setup();
}

// Without a game manager the type falls back to Red and the quad keeps its colours. With a manager
// but no current ball shape, winningType keeps the value it had. The type must be settled before
// LoadShape, which searches by it.
void ZMShareImageSceneManager::Instance_Setup() {
    if (QXGameManager::Exists()) {
        QXGameManager* gm = QXGameManager::Instance();
        QXBounceShape* ball = QXGameManager::Ball();
        if (QXShape* shape = ball ? ball->CurrentShape() : nullptr)
            winningType = shape->type;
        else
            eng::log::warning("ZMShareImageSceneManager - the ball has no shape, showing " +
                              std::string(toString(winningType)));
        if (auto* sky = gm ? dynamic_cast<QXBackground*>(gm->background.get()) : nullptr)
            SetupBackgroundColors(*sky);
        else
            eng::log::warning("ZMShareImageSceneManager - the game has no sky to copy");
    } else {
        winningType = QXMatchType::Red;
    }
    LoadShape();
    if (render::Camera* cam = renderCamera.get())
        cam->setEnabled(true);
    else
        eng::log::warning("ZMShareImageSceneManager - no render camera to switch on");
}

void ZMShareImageSceneManager::SetupBackgroundColors(const QXBackground& background) {
    render::MeshFilter* filter = backgroundMeshFilter.get();
    std::shared_ptr<render::Mesh> mesh = filter ? filter->mesh() : nullptr;
    if (!mesh) {
        eng::log::warning("ZMShareImageSceneManager - no background mesh to colour");
        return;
    }
    // This is a one-time copy of what the sky shows now, so later theme blends or flashes do not
    // reach the stage. Colours go across by index, which needs the quad's vertices in the sky's
    // order: bottom, top, bottom, top. Vertices beyond the gradient stay white and surplus
    // gradient entries are ignored.
    const std::vector<glm::vec4>& gradient = background.GradientColors();
    std::vector<eng::Color> colors(static_cast<std::size_t>(mesh->vertexCount()), glm::vec4(1.0f));
    for (std::size_t i = 0; i < colors.size() && i < gradient.size(); ++i)
        colors[i] = gradient[i];
    mesh->setColors(std::move(colors));
}

void ZMShareImageSceneManager::LoadShape() {
    auto match = std::find_if(shapes.begin(), shapes.end(),
                              [this](const ShapeTemplate& s) { return s.type == winningType; });
    // With no match the method leaves before touching the holder, so a shape from an earlier
    // set-up stays on show.
    if (match == shapes.end()) {
        eng::log::warning("ZMShareImageSceneManager - no shape template of type " +
                          std::string(toString(winningType)));
        return;
    }
    LoadShapeWithTemplate(match->path);
}

void ZMShareImageSceneManager::LoadShapeWithTemplate(const std::string& templatePath) {
    eng::Transform* wrapper = shapeWrapper.get();
    // Both conditions are checked before anything is destroyed, so a bad path cannot empty the
    // holder.
    if (!wrapper || !eng::resources::hasTemplate(templatePath)) {
        eng::log::warning("ZMShareImageSceneManager - cannot show '" + templatePath +
                          (wrapper ? "': no such template" : "': no shape wrapper"));
        return;
    }
    // The loop walks a local copy of the list, because destroying a child at once changes the
    // holder's own children.
    const std::vector<eng::Transform*> shown = wrapper->children();
    for (eng::Transform* child : shown)
        eng::DestroyImmediate(&child->gameObject());
    // Made under the holder, so that the template's own rotation is its local rotation there.
    if (eng::GameObject* shape = eng::resources::instantiate(templatePath, wrapper))
        shape->transform().localPosition = glm::vec3(0.0f);
}

// ----- capture ------------------------------------------------------------------------------------

void ZMShareImageSceneManager::Trigger() {
    if (ZMShareImageSceneManager* stage = Stage())
        stage->TriggerCapture();
    else
        eng::log::warning("ZMShareImageSceneManager - no stage to capture, nothing is shared");
}

void ZMShareImageSceneManager::TriggerCapture() {
    eng::startRoutine(*this, DisableCameraAfterRender(), "DisableCameraAfterRender");
}

// First half of a capture: wait, arm the camera for one drawing, let the frame finish, read the
// pixels, then hand the picture to the second routine.
eng::Routine ZMShareImageSceneManager::DisableCameraAfterRender() {
    co_await eng::seconds(0.1f);
    // The camera's aspect follows its square target; one more frame is drawn, then it switches off.
    if (render::Camera* cam = renderCamera.get()) {
        // The component is added on the first capture and found again on later ones, so captures
        // do not pile up copies of it on the camera.
        auto* once = cam->GetComponent<RenderOnceCamera>();
        if (!once) once = cam->gameObject().AddComponent<RenderOnceCamera>();
        once->active = true;
    } else {
        eng::log::warning(
            "ZMShareImageSceneManager - no render camera, the picture is what the texture held");
    }
    // The pixels may be read only after this frame has been drawn; reading sooner would return
    // what the texture held before.
    co_await eng::endOfFrame();
    std::shared_ptr<render::Texture> texture = OnRenderTextureUpdated();
    eng::startRoutine(*this, TriggerCompleteWithDelay(0.1f, std::move(texture)), "TriggerCompleteWithDelay");
}

// The result is never null: with no render texture, or when the read fails, the caller still gets
// a picture, which started out opaque black.
std::shared_ptr<render::Texture> ZMShareImageSceneManager::OnRenderTextureUpdated() {
    eng::log::info("OnRenderTextureUpdated");
    // A size of zero or less becomes 1, so the texture always has at least one pixel.
    const int size = std::max(1, imageSize);
    auto picture = std::make_shared<render::Texture>(size, size, eng::Color32{0, 0, 0, 255});
    picture->name = "ShareImage";
    shareImageTexture = picture;
    if (!textureOutput) {
        eng::log::warning("ZMShareImageSceneManager - no render texture to read, the picture stays black");
        return picture;
    }
    if (render::readPixels(textureOutput.get(),
                           {0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)}, *picture, 0,
                           0)) {
        // Three colour channels, no alpha: every pixel opaque.
        for (eng::Color32& p : picture->pixels())
            p.a = 255;
    }
    return picture;
}

// The texture is taken by value, so the routine itself keeps the picture alive during the wait,
// even if another capture replaces shareImageTexture meanwhile.
eng::Routine ZMShareImageSceneManager::TriggerCompleteWithDelay(float delay,
                                                                std::shared_ptr<render::Texture> texture) {
    co_await eng::seconds(delay);
    TriggerOnShareImageProcessingComplete(std::move(texture));
}

void ZMShareImageSceneManager::TriggerOnShareImageProcessingComplete(
    std::shared_ptr<render::Texture> texture) {
    const bool none = OnShareImageProcessingComplete.empty();
    eng::log::info(std::string("TriggerOnShareImageProcessingComplete") + (none ? "True" : "False"));
    // The static is set before the event is raised, so a listener that reads ShareTexture already
    // finds the new picture. With no listeners it is still stored for later readers, and the log
    // line ends in "True".
    ShareTexture = texture;
    if (!none) OnShareImageProcessingComplete.raise(texture);
}

// Names the references the scene has to supply; the shape list counts as set once it holds one
// entry. shareImageTexture is left out because a capture fills it.
void ZMShareImageSceneManager::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, renderCamera.get(), "ZMShareImageSceneManager::renderCamera");
    Require(out, textureOutput != nullptr, "ZMShareImageSceneManager::textureOutput");
    Require(out, shapeWrapper.get(), "ZMShareImageSceneManager::shapeWrapper");
    Require(out, backgroundMeshFilter.get(), "ZMShareImageSceneManager::backgroundMeshFilter");
    Require(out, !shapes.empty(), "ZMShareImageSceneManager::shapes");
}
