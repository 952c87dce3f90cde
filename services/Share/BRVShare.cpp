/*
 * Shares text or a picture by logging it or writing it to the data folder, then reports completion
 * at once through the same handler that takes the completion message. The callback sits in one
 * static slot, so each new share replaces the one before. Pictures are encoded as PNG, and a
 * caption goes into a text file beside its picture.
 */
#include "services/Share/BRVShare.hpp"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"

namespace {
bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}
} // namespace

void BRVShare::ShareText(const std::string& text, const std::string& title, BRVShareCallback callback,
                         std::optional<glm::vec2>) {
    // Stored before completing, because CompleteInEditor runs the callback before this method
    // returns.
    shareCallback = std::move(callback);
    eng::log::info(fmt::format("Share Text: '{0}' - '{1}'", text, title));
    CompleteInEditor();
}

void BRVShare::ShareImage(const eng::render::Texture* image, BRVShareCallback callback,
                          std::optional<glm::vec2>, const std::string& imageName) {
    shareCallback = std::move(callback);
    // An empty path means the picture was not written; the share ends here and the callback is not
    // run.
    if (WriteImage(image, imageName).empty()) return;
    CompleteInEditor();
}

void BRVShare::ShareImageAndCaption(const eng::render::Texture* image, const std::string& caption,
                                    BRVShareCallback callback, std::optional<glm::vec2>,
                                    const std::string& imageName) {
    shareCallback = std::move(callback);
    const std::string path = WriteImage(image, imageName);
    if (path.empty()) return;
    // Only the last extension is swapped, so "v1.2.png" gives "v1.2.txt" in the same folder.
    const std::string captionPath = (std::filesystem::path(path).replace_extension(".txt")).string();
    // A caption that cannot be written is logged, but the share still completes because the
    // picture is already on disk.
    if (!writeText(captionPath, caption))
        eng::log::error("BRVShare: the caption could not be written to " + captionPath);
    CompleteInEditor();
}

std::string BRVShare::ImagePath(const std::string& imageName) {
    return (std::filesystem::path(eng::app::dataFolder()) / fmt::format("{0}.png", imageName)).string();
}

// Returns the path of the written file, or an empty string on failure, which callers test for.
std::string BRVShare::WriteImage(const eng::render::Texture* image, const std::string& imageName) {
    if (!image) {
        eng::log::error("BRVShare: there is no picture to share");
        return {};
    }
    const std::vector<std::uint8_t> png = image->EncodeToPNG();
    const std::string path = ImagePath(imageName);
    eng::log::info("Writing image to disk..." + path);
    // With an error code, create_directories does not throw. If the folder is missing afterwards,
    // the stream fails to open and the write check below reports it.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // An empty encoding counts as a failure, and so does a file that did not open, since writing
    // to a failed stream fails too.
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()))) {
        eng::log::error("BRVShare: the picture could not be written to " + path);
        return {};
    }
    eng::log::info("Image written to disk");
    return path;
}

void BRVShare::CompleteInEditor() { LazyInstance()->OnShareComplete(fmt::format("1&{0}", kEditorActivity)); }

// Expects "flag&activity", where "1" means completed. "1&mail&x" gives completed with activity
// "mail", as text after a second "&" is ignored, and "0&mail" gives not completed. An empty text
// ends here without running the callback.
void BRVShare::OnShareComplete(std::string shareDataString) {
    eng::log::info("ShareComplete: " + shareDataString);
    if (shareDataString.empty()) return;
    const auto amp = shareDataString.find('&');
    if (amp == std::string::npos)
        eng::log::warning("BRVShare: the completion names no activity: \"" + shareDataString + "\"");
    // Without an "&" the whole text is the flag, so a bare "1" still counts as completed, with an
    // empty activity.
    const bool completed = shareDataString.substr(0, amp) == "1";
    std::string activity;
    if (amp != std::string::npos) {
        const auto end = shareDataString.find('&', amp + 1);
        activity =
            shareDataString.substr(amp + 1, end == std::string::npos ? std::string::npos : end - amp - 1);
    }
    eng::log::info(fmt::format("ShareCallback(?{0}) [{1}@{2}]", bool(shareCallback) ? "True" : "False",
                               completed ? "True" : "False", activity));
    if (shareCallback) shareCallback(completed, activity);
}

const eng::MessageTable& BRVShare::messageTable() const {
    // Adds the completion handler to the inherited messages, so it can be reached by name as well
    // as by the direct call above.
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {{"OnShareComplete", &BRVShare::OnShareComplete}});
    return table;
}
