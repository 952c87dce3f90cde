// The null drawing device: draws nothing, keeps what it was given (meshes and textures by version,
// the passes and draws of the frame) and answers read-backs with each target's clear colour.
#include <map>

#include "render/render_internal.hpp"

namespace eng::render {
namespace {

// Stands in for a GPU by keeping books: beginPass remembers a clear colour per render target or
// for the screen, draw notes mesh and texture versions, and readPixels fills its answer with the
// remembered colour. Reads of the screen are checked against the size given to beginFrame, so that
// call has to come first.
class NullDevice final : public Device {
  public:
    DeviceKind kind() const override { return DeviceKind::Null; }

    void beginFrame(int w, int h) override {
        width_ = w, height_ = h;
        draws_ = 0;
    }

    void beginPass(const PassInfo& p) override {
        // Other clear modes keep the colour of the earlier pass, so a second camera drawn over the
        // first does not change what is read back.
        if (p.clear != CameraClearFlags::SolidColor && p.clear != CameraClearFlags::Skybox) return;
        const Color32 c = toColor32(p.clearColor);
        if (p.target)
            targets_[p.target->id()] = c;
        else
            screen_ = c;
    }

    void draw(const DrawCall& call) override {
        ++draws_;
        if (call.mesh) meshes_[call.mesh->id()] = call.mesh->version();
        const Texture* t = call.texture ? call.texture : call.material->mainTexture().get();
        if (t && !t->isRenderTarget()) textures_[t->id()] = t->version();
    }

    bool readPixels(const RenderTexture* src, int x, int y, int w, int h,
                    std::vector<Color32>& out) override {
        const int tw = src ? src->width() : width_, th = src ? src->height() : height_;
        // An area that sticks out is refused, not clipped: on a target 100 wide, x = 90 with w =
        // 20 fails because 110 > 100. `out` is then left untouched.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > tw || y + h > th) return false;
        Color32 c = screen_;
        if (src) {
            auto it = targets_.find(src->id());
            // A target that no pass has cleared to a colour reads as transparent black, while the
            // screen starts as opaque black.
            c = it == targets_.end() ? Color32{0, 0, 0, 0} : it->second;
        }
        out.assign(static_cast<std::size_t>(w) * h, c);
        return true;
    }

    void endFrame() override {}

    void release(ResourceKind kind, std::uint32_t id) override {
        if (kind == ResourceKind::Mesh)
            meshes_.erase(id);
        else
            textures_.erase(id), targets_.erase(id);
    }

  private:
    int width_ = 0, height_ = 0, draws_ = 0;
    Color32 screen_{0, 0, 0, 255};
    std::map<std::uint32_t, std::uint64_t> meshes_, textures_;
    std::map<std::uint32_t, Color32> targets_;
};

} // namespace

std::unique_ptr<Device> makeNullDevice() { return std::make_unique<NullDevice>(); }

} // namespace eng::render
