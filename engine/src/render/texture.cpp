// Textures with CPU pixels, render textures, sprites and PNG encoding.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "eng/log.hpp"
#include "render/render_internal.hpp"

namespace eng::render {

// Keeps textures as CPU pixels in bottom-first rows, with pixel (x, y) at index y * width_ + x,
// and builds sampling, PNG output, sprites and two shared built-in textures on them. Negative
// sizes become 0, so empty textures can exist and the sampling and encoding code tests for them. A
// texture takes a resource id when it is made and reports that id when it is destroyed.
// EncodeToPNG turns the rows over for the file format, and writePng puts its result on disk.
Texture::Texture(int width, int height, Color32 fill) : id_(nextResourceId()) {
    width_ = std::max(0, width), height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, fill);
}

Texture::~Texture() { released(ResourceKind::Texture, id_); }

Color32 Texture::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        log::warning("Texture.GetPixel: (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside '" +
                     name + "'");
        return {0, 0, 0, 0};
    }
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

// Writes outside the texture are dropped without a message, while GetPixel32 warns and returns
// transparent black.
void Texture::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

Color Texture::GetPixelBilinear(float u, float v) const {
    // Without pixels, the wrapping below would divide by zero or clamp to an inverted range.
    if (width_ == 0 || height_ == 0) return Color(0.0f);
    auto wrap = [this](int i, int n) {
        // The remainder of a negative number is negative in C++, so n is added: for i = -1 and n =
        // 4, -1 + 4 gives column 3.
        if (wrapMode == TextureWrapMode::Repeat) return ((i % n) + n) % n;
        return std::clamp(i, 0, n - 1);
    };
    // Pixel centres lie at half positions. With width 4 and u = 0.5, fx is 1.5, so columns 1 and 2
    // are mixed equally.
    const float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    // floor, not a plain cast, which would round -0.5 to 0 and make the blend weight negative.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    auto at = [&](int x, int y) {
        return toColor(pixels_[static_cast<std::size_t>(wrap(y, height_)) * width_ + wrap(x, width_)]);
    };
    const Color a = glm::mix(at(x0, y0), at(x0 + 1, y0), tx),
                b = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return glm::mix(a, b, ty);
}

// The count must match the current size exactly; otherwise the old pixels stay.
void Texture::SetPixels32(std::vector<Color32> px) {
    if (px.size() != pixels_.size()) {
        log::error("Texture.SetPixels32: " + std::to_string(px.size()) + " pixels given for " +
                   std::to_string(width_) + " x " + std::to_string(height_) + " on '" + name + "'");
        return;
    }
    pixels_ = std::move(px);
}

// Discards the picture and leaves transparent black, so a caller that wants to keep pixels must
// copy them first.
void Texture::Resize(int width, int height) {
    width_ = std::max(0, width), height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32{0, 0, 0, 0});
    Apply();
}

namespace {
// stb's write callback; ctx is the output vector. It appends, so the data may arrive in several
// pieces.
void appendBytes(void* ctx, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(ctx);
    const auto* p = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}
} // namespace

// An empty result means failure, and writePng relies on that.
std::vector<std::uint8_t> Texture::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    if (width_ == 0 || height_ == 0) {
        log::error("Texture.EncodeToPNG: '" + name + "' has no pixels");
        return out;
    }
    // Unfiltered rows (stb's per-row filter search costs several times the rest of the encode), the
    // lightest compression (our pictures are flat colours and gradients: a deeper search saves almost
    // nothing and takes half the time again), and an opaque picture without its alpha channel, which
    // holds nothing.
    stbi_write_force_png_filter = 0;
    stbi_write_png_compression_level = 1;
    const bool opaque =
        std::all_of(pixels_.begin(), pixels_.end(), [](const Color32& p) { return p.a == 255; });
    // Our rows run bottom first; PNG rows top first: hand stb the last row with a negative stride.
    const std::size_t lastRow = static_cast<std::size_t>(height_ - 1) * width_;
    // For 4 x 3 pixels lastRow is 8, so stb starts at byte 24 and steps back 12 bytes a row: 24,
    // 12, 0.
    if (opaque) {
        std::vector<std::uint8_t> rgb(pixels_.size() * 3);
        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            rgb[i * 3] = pixels_[i].r;
            rgb[i * 3 + 1] = pixels_[i].g;
            rgb[i * 3 + 2] = pixels_[i].b;
        }
        if (!stbi_write_png_to_func(appendBytes, &out, width_, height_, 3, rgb.data() + lastRow * 3,
                                    -width_ * 3))
            out.clear();
        return out;
    }
    // Hands over the pixels as raw bytes, so Color32 must stay four bytes in the order r, g, b, a.
    const auto* last = reinterpret_cast<const std::uint8_t*>(pixels_.data() + lastRow);
    // A failed write may leave part of a file in out; clearing it keeps the rule that empty means
    // failure.
    if (!stbi_write_png_to_func(appendBytes, &out, width_, height_, 4, last, -width_ * 4)) out.clear();
    return out;
}

bool writePng(const Texture& tex, const std::string& path) {
    const auto bytes = tex.EncodeToPNG();
    if (bytes.empty()) {
        log::error("render: could not encode a PNG for '" + path + "'");
        return false;
    }
    // Cleared so that the message below can't show an error left by an earlier call.
    errno = 0;
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (f) f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failure such as a full disk shows up before the check and
    // not unseen in the destructor.
    if (f) f.close();
    if (!f) {
        log::error("render: could not write '" + path +
                   "': " + (errno ? std::strerror(errno) : "the write failed"));
        return false;
    }
    return true;
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), depth_(depthBits) {
    // clear alone would keep the capacity that the base constructor allocated.
    pixels_.clear(); // its pixels live on the device; readPixels copies them out
    pixels_.shrink_to_fit();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> tex, Rect rect, glm::vec2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // An empty rect stands for the whole texture. Without a texture the rect is kept as given.
    if (tex && (rect.width <= 0 || rect.height <= 0))
        rect = Rect{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    // The name must be read before tex is moved from on the next line.
    s->name = tex ? tex->name : std::string();
    s->texture = std::move(tex);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
}

namespace {
std::shared_ptr<Texture> makeParticleTexture() {
    const int n = 64;
    auto t = std::make_shared<Texture>(n, n);
    t->name = "Default-Particle";
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Maps pixel centres to -1..1, symmetric about the middle: column 0 gives -0.984 and
            // column 63 gives 0.984.
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Falls from 1 at the centre to 0 at distance 1; the corners lie further out and are
            // clamped. The smoothstep below flattens both ends: a = 0.5 gives 0.5, stored as alpha
            // 128.
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            t->SetPixel32(x, y,
                          {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * a * (3 - 2 * a) * 255))});
        }
    t->Apply();
    return t;
}
} // namespace

// Made on first use and shared by all callers, so a change to its pixels shows wherever it is
// used.
std::shared_ptr<Texture> whiteTexture() {
    static auto t = [] {
        auto w = std::make_shared<Texture>(1, 1, Color32{255, 255, 255, 255});
        w->name = "White";
        return w;
    }();
    return t;
}

std::shared_ptr<Texture> particleTexture() {
    static auto t = makeParticleTexture();
    return t;
}

} // namespace eng::render
