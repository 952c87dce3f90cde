// Sharing through the device's share sheet: a text, a picture, or a picture with a caption. The desktop
// is the editor: a picture is written to the data folder as "<name>.png" (its caption beside it as
// "<name>.txt"), the path is logged, and the share completes at once as the editor does. The request's
// callback is kept until the next request, so a late completion reaches the newest caller. Depends on:
// eng core and render (textures), PersistentInstance.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "framework/PersistentInstance.hpp"

class BRVShare : public PersistentInstance<BRVShare> {
  public:
    // Whether the share was completed, and through which activity.
    using BRVShareCallback = std::function<void(bool complete, const std::string& activityType)>;
    // The activity the editor reports for its own completions.
    static constexpr const char* kEditorActivity = "editor";

    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { shareCallback = nullptr; }

    // The optional screen position places the share sheet's popover on tablets; the desktop ignores it.
    static void ShareText(const std::string& text, const std::string& title, BRVShareCallback callback,
                          std::optional<glm::vec2> position = std::nullopt);
    static void ShareImage(const eng::render::Texture* image, BRVShareCallback callback,
                           std::optional<glm::vec2> position, const std::string& imageName);
    static void ShareImageAndCaption(const eng::render::Texture* image, const std::string& caption,
                                     BRVShareCallback callback, std::optional<glm::vec2> position,
                                     const std::string& imageName);

    // The platform's completion message: "<1 when completed>&<activity type>".
    void OnShareComplete(std::string shareDataString);

    // The path of a share picture named `imageName` in the data folder.
    static std::string ImagePath(const std::string& imageName);
    // Writes the picture as a PNG (replacing an older file of that name); the path, or empty when the
    // picture is missing or cannot be written (with its log line).
    static std::string WriteImage(const eng::render::Texture* image, const std::string& imageName);

    const eng::MessageTable& messageTable() const override;

    // The callback of the last request; it stays after it has been called.
    static inline BRVShareCallback shareCallback;

  private:
    // The editor's completion: success through the editor's activity.
    static void CompleteInEditor();
};
