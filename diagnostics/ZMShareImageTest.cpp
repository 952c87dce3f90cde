/*
 * Subscribes in Awake and unsubscribes in OnDestroy, using the listener id kept between the two.
 */
#include "diagnostics/ZMShareImageTest.hpp"

#include "game/screens/ZMShareImageSceneManager.hpp"

void ZMShareImageTest::Awake() {
    // The callback holds a Ref and tests it, so a call that finds the component gone does nothing.
    listener_ = ZMShareImageSceneManager::OnShareImageProcessingComplete.add(
        [self = eng::Ref<ZMShareImageTest>(this)](const std::shared_ptr<eng::render::Texture>& texture) {
            if (ZMShareImageTest* t = self.get()) t->HandleOnShareImageProcessingComplete(texture);
        });
}

void ZMShareImageTest::OnDestroy() {
    ZMShareImageSceneManager::OnShareImageProcessingComplete.remove(listener_);
    listener_ = 0;
}

void ZMShareImageTest::HandleOnShareImageProcessingComplete(const std::shared_ptr<eng::render::Texture>&) {}
