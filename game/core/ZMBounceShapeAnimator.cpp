/*
 * Plays bounce animations by name on the object's animator, chosen at random, by index or by text.
 * The paths meet in PlayAnimationWithIndex, which checks the range. Only PlayRandomAnimation
 * enables the animator, so after StopAnimation the other two do not switch it back on.
 */
#include "game/core/ZMBounceShapeAnimator.hpp"

#include <functional>

#include "eng/log.hpp"
#include "framework/BRVRandom.hpp"

void ZMBounceShapeAnimator::Start() {
    for (const auto& n : animationNames)
        animationHashes.push_back(static_cast<int>(std::hash<std::string>{}(n)));
}

eng::Animator* ZMBounceShapeAnimator::animator() {
    if (!_animator) _animator = eng::Ref<eng::Animator>(GetComponent<eng::Animator>());
    return _animator.get();
}

void ZMBounceShapeAnimator::PlayRandomAnimation() {
    if (animationNames.empty()) return;
    if (eng::Animator* a = animator()) a->setEnabled(true);
    const int count = static_cast<int>(animationNames.size());
    // The index starts at -1, so the first pick excludes nothing; later picks leave out the last
    // random one. Plays by index or name do not change what is excluded.
    const std::optional<int> exclude =
        currentAnimationIndex >= 0 ? std::optional<int>(currentAnimationIndex) : std::nullopt;
    currentAnimationIndex = BRVRandom::RandomIndex(count, 0, exclude);
    PlayAnimationWithIndex(currentAnimationIndex);
}

void ZMBounceShapeAnimator::PlayAnimationWithIndex(int index) {
    if (index < 0 || index >= static_cast<int>(animationNames.size())) return;
    if (eng::Animator* a = animator()) a->Play(animationNames[static_cast<std::size_t>(index)], -1, 0.0f);
}

void ZMBounceShapeAnimator::PlayAnimationWithName(const std::string& name) {
    for (std::size_t i = 0; i < animationNames.size(); ++i)
        if (animationNames[i] == name) {
            PlayAnimationWithIndex(static_cast<int>(i));
            return;
        }
    eng::log::error("No animation found with that name - " + name);
}

void ZMBounceShapeAnimator::StopAnimation() {
    if (eng::Animator* a = animator()) a->setEnabled(false);
}
