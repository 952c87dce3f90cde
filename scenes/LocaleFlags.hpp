// The flags of the language buttons, drawn by the game itself: one small picture per flag name of the
// language modal, served by the resources at "Sprites/UI/Locale Flags/<NAME>" and, twice the size, at
// "Sprites/UI/Locale Flags/<NAME>-hd". Each is drawn on its first load. Depends on: eng render and
// resources.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/render.hpp"

namespace locale_flags {

inline const std::string kFolder = "Sprites/UI/Locale Flags/";
// The picture sizes, in pixels: the standard one and the one of a high-definition screen.
inline constexpr int kWidth = 96, kHeight = 64;
inline constexpr int kHDScale = 2;

// The flag names that have a picture.
const std::vector<std::string>& Names();
// Draws the flag of that name at the given size; none for a name without a flag.
std::shared_ptr<eng::render::Sprite> Draw(const std::string& name, int width, int height);
// Registers both pictures of every flag with the resources (again after a resources reset).
void Register();

} // namespace locale_flags
