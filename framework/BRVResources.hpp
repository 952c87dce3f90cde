// Screen measure, resources by path with "-hd" variants, the HD image swap, the visible height in world
// units, the device facts of this build, a renderer list switch and editor-only file helpers.
// Depends on: eng resources/input/render/ui/routine.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/routine.hpp"
#include "eng/ui.hpp"

class BRVScreenData {
  public:
    static long long TotalScreenPixels() {
        return static_cast<long long>(eng::input::screenWidth()) * eng::input::screenHeight();
    }
    // The screen's dots per inch, truncated, at least 1.
    static int DPI();
    // 3 when pixels / dpi > 9000, 1 when <= 1500, else 2.
    static int AssetQuality();
    static bool IsHD() { return AssetQuality() > 2; }
};

// A pending load: done at once here (every resource is in memory), read its asset when done.
template <class T> struct BRVResourceRequest {
    std::shared_ptr<eng::AsyncOperation> operation;
    std::shared_ptr<T> asset;
};

class BRVResources {
  public:
    static inline const std::string HDSuffix = "-hd";

    // Sprites and 2D textures have HD variants.
    template <class T> static constexpr bool CanBeHD() {
        return std::is_same_v<T, eng::render::Sprite> || std::is_same_v<T, eng::render::Texture>;
    }
    // The HD variant when the screen is HD and T can be HD; none when nothing of type T is there.
    template <class T> static std::shared_ptr<T> Load(const std::string& path) {
        return LoadAsset<T>(path, IsHDFor<T>());
    }
    template <class T> static std::shared_ptr<T> Load(const std::string& path, bool hd) {
        return LoadAsset<T>(path, hd);
    }
    template <class T> static std::shared_ptr<T> LoadAsset(const std::string& path, bool isHD) {
        return eng::resources::load<T>(isHD ? path + HDSuffix : path);
    }
    template <class T> static BRVResourceRequest<T> LoadAsync(const std::string& path) {
        return LoadAssetAsync<T>(path, IsHDFor<T>());
    }
    template <class T> static BRVResourceRequest<T> LoadAsync(const std::string& path, bool hd) {
        return LoadAssetAsync<T>(path, hd);
    }
    template <class T> static BRVResourceRequest<T> LoadAssetAsync(const std::string& path, bool isHD) {
        BRVResourceRequest<T> r;
        r.operation = std::make_shared<eng::AsyncOperation>();
        r.asset = LoadAsset<T>(path, isHD);
        r.operation->progress = 1.0f;
        r.operation->isDone = true;
        return r;
    }
    // The path from its eighth character up to the last "." (and the extension after it); a path too
    // short or without such a "." is logged and returned as it is.
    static std::string FormatAssetPath(const std::string& assetPath);
    static std::string FormatAssetPath(const std::string& assetPath, std::string& extension);

  private:
    template <class T> static bool IsHDFor() { return CanBeHD<T>() && BRVScreenData::IsHD(); }
};

// Upgrades its UI image to the HD sprite at start on an HD screen.
class BRVHDAsset : public eng::Behaviour {
  public:
    bool hdExists = false;
    std::string hdAssetResourcePath;

    void Start() override;
    void UpdateAsset() {}

  private:
    eng::Routine LoadHD();
    eng::Ref<eng::ui::Image> _image;
};

class BRVView {
  public:
    // World y of the bottom (viewport (0, 0)) and top (viewport (0, 1)) edges at the depth of the world
    // plane z = 0; camera none: the main camera. 0 (logged) without any camera.
    static float GetScreenTopInWorldSpace(const eng::render::Camera* camera = nullptr);
    static float GetScreenBottomInWorldSpace(const eng::render::Camera* camera = nullptr);
    static float GetScreenHeightInWorldSpace(const eng::render::Camera* camera = nullptr);
};

class BRVDevice {
  public:
    static inline const std::string Name = "ANDROID";
    static bool IsHighPerformanceDevice() { return true; }
    static bool ios_IsHighPerformanceDevice() { return true; }
    static bool IsTablet() { return false; }
};

class BRVRendererManager : public eng::Behaviour {
  public:
    std::vector<eng::Ref<eng::render::Renderer>> renderers;
    // Enables or disables every renderer in the list, in order.
    void SetVisible(bool visible);

  private:
    std::size_t i = 0;
};

namespace BRV::File {
// Editor-time file operations; nothing in a built game.
class Util {
  public:
    static bool FolderExists(const std::string&, const std::string&) { return false; }
    static void CreateFolder(const std::string&, const std::string&) {}
    template <class T> static void CreateHDAsset(const T&, bool& hdExists, std::string& hdAssetResourcePath) {
        hdExists = false;
        hdAssetResourcePath.clear();
    }
};
} // namespace BRV::File
