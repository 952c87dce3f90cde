// Reading PNG files back in tests: the pixels of a screenshot, rows from the top.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace testing_support {

// An RGBA picture; at(x, yFromTop) gives the colour as 0..255 values.
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    glm::ivec3 at(int x, int yTop) const {
        const auto* p = &px[(static_cast<std::size_t>(yTop) * w + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

// The picture in a PNG file (empty when it cannot be read).
inline Picture loadPng(const std::string& path) {
    Picture pic;
    int n = 0;
    unsigned char* data = stbi_load(path.c_str(), &pic.w, &pic.h, &n, 4);
    if (!data) return pic;
    pic.px.assign(data, data + static_cast<std::size_t>(pic.w) * pic.h * 4);
    stbi_image_free(data);
    return pic;
}

} // namespace testing_support
