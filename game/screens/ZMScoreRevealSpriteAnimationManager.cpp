/*
 * Puts the given frame on the left and right images together, so the two halves stay in step, and
 * carries on with one when the other is missing.
 */
#include "game/screens/ZMScoreRevealSpriteAnimationManager.hpp"

void ZMScoreRevealSpriteAnimationManager::SetSprite(const std::shared_ptr<eng::render::Sprite>& sprite) {
    for (eng::ui::Image* image : {leftImage.get(), rightImage.get()})
        if (image) image->overrideSprite = sprite;
}

void ZMScoreRevealSpriteAnimationManager::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, leftImage.get(), "ZMScoreRevealSpriteAnimationManager::leftImage");
    Require(out, rightImage.get(), "ZMScoreRevealSpriteAnimationManager::rightImage");
}
