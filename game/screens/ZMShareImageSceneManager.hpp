// The off-screen stage that renders the share picture: its own camera drawing into a square render
// texture, a background quad wearing the game's sky gradient and a holder for the shape the player lost
// with. The end screen sets the stage up; a tap on the polaroid captures it a moment later into a fresh
// picture, which is announced through OnShareImageProcessingComplete and kept in ShareTexture.
// Depends on: PersistentInstance, RenderOnceCamera, QXGameManager (the ball's shape), QXBackground,
// eng render and routine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/events.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "framework/PersistentInstance.hpp"
#include "framework/ReferenceCensus.hpp"
#include "game/core/QXMatchType.hpp"

class QXBackground;

class ZMShareImageSceneManager : public PersistentInstance<ZMShareImageSceneManager>, public ReferenceCensus {
  public:
    using TextureEvent = eng::Event<std::shared_ptr<eng::render::Texture>>;

    // A display shape: the path of its template and the type its ZMMatchType carries.
    struct ShapeTemplate {
        std::string path;
        QXMatchType type = QXMatchType::Red;
    };

    ZMShareImageSceneManager() { setWantsUpdate(false); }

    eng::Ref<eng::render::Camera> renderCamera;                // renders into textureOutput
    std::shared_ptr<eng::render::RenderTexture> textureOutput; // what the camera draws into
    std::vector<ShapeTemplate> shapes;                         // one per type; the first of a type wins
    eng::Ref<eng::Transform> shapeWrapper;                     // where the shown shape is placed
    eng::Ref<eng::render::MeshFilter> backgroundMeshFilter;    // the quad whose colours carry the sky
    QXMatchType winningType = QXMatchType::Red;
    int imageSize = 640;
    std::shared_ptr<eng::render::Texture> shareImageTexture; // the last captured picture

    // The last picture announced, kept until the next capture.
    static inline std::shared_ptr<eng::render::Texture> ShareTexture;
    // Raised with each captured picture, 0.1 s + one frame + 0.1 s after the tap.
    static inline TextureEvent OnShareImageProcessingComplete;

    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics();

    // Prepares the stage (the single one unless another is given) for the game just ended: the ball's
    // shape on the game's sky, the camera on.
    static void Setup(ZMShareImageSceneManager* stage = nullptr);
    // Captures the single stage; the picture is announced when done.
    static void Trigger();
    void TriggerCapture();

    // The single stage; none (without a line) when the game has none.
    static ZMShareImageSceneManager* Stage();

    // The steps of a set-up and of a capture.
    void Instance_Setup();
    void SetupBackgroundColors(const QXBackground& background);
    void LoadShape();
    void LoadShapeWithTemplate(const std::string& templatePath);
    eng::Routine DisableCameraAfterRender();
    // Reads textureOutput into a fresh picture and keeps it in shareImageTexture (nullptr when there is
    // nothing to read).
    std::shared_ptr<eng::render::Texture> OnRenderTextureUpdated();
    eng::Routine TriggerCompleteWithDelay(float delay, std::shared_ptr<eng::render::Texture> texture);
    static void TriggerOnShareImageProcessingComplete(std::shared_ptr<eng::render::Texture> texture);

    void UnsetReferences(std::vector<std::string>& out) const override;
};
