/*
 * Takes the name of the sprite the image holds at the moment, strips the "-hd" marks and asks
 * BRVLanguage for the matching sprite. After one swap, the next lookup therefore starts from the
 * replacement's name.
 */
#include "services/Localization/BRVLocalizedAsset.hpp"

#include <typeinfo>

#include "eng/log.hpp"
#include "eng/render.hpp"
#include "services/Localization/BRVLanguage.hpp"

namespace {
std::string withoutHd(std::string name) {
    const std::string hd = "-hd";
    // The search resumes where the last match was erased, so repeated marks go too: "a-hd-hd"
    // becomes "a-hd", then "a".
    for (std::size_t at = name.find(hd); at != std::string::npos; at = name.find(hd, at))
        name.erase(at, hd.size());
    return name;
}
} // namespace

void BRVLocalizedAsset::LocalizeAsset(eng::Component* target) {
    if (!target) {
        eng::log::error("LocalizedAsset target is null");
        return;
    }
    // typeid compares the exact type, so a class derived from Image is refused as well. The
    // static_cast below relies on this check.
    if (typeid(*target) != typeid(eng::ui::Image)) {
        eng::log::error("Could not localize this object type: " + target->typeName());
        return;
    }
    auto* image = static_cast<eng::ui::Image*>(target);
    if (!image->sprite) return;
    std::shared_ptr<eng::render::Sprite> sprite =
        BRVLanguage::GetAsset<eng::render::Sprite>(withoutHd(image->sprite->name));
    if (sprite)
        image->sprite = sprite;
    else
        eng::log::info("sprite null: ");
}

void BRVLocalizedAsset::LocalizeAsset() { LocalizeAsset(localizeTarget.get()); }
