/*
 * Shows the lives as a text rewritten by a routine and as hearts redrawn on OnLifeCountChanged.
 * Both ask ZMLifeManager for their values and keep no count themselves.
 */
#include "services/Lives/ZMLifeUI.hpp"

#include "services/Lives/ZMLifeManager.hpp"

void ZMLifeUI::Start() {
    ZMLifeManager::Initialise();
    eng::startRoutine(*this, UpdateMessageLoop(), "UpdateMessageLoop");
}

eng::Routine ZMLifeUI::UpdateMessageLoop() {
    while (true) {
        if (eng::ui::Text* t = Text()) t->text = ZMLifeManager::GetSimpleMessage();
        co_await eng::seconds(1.0f);
    }
}

void ZMLifeUIHeart::SetFilled(bool filled) {
    if (eng::ui::Image* i = contentImage.get()) i->setEnabled(filled);
}

void ZMLifeUIPanel::Awake() {
    onLifeCountChanged_ = eng::subscribe(ZMLifeManager::OnLifeCountChanged, [this] { UpdateHearts(); });
}

// The event reports later changes only, so the first state is drawn here.
void ZMLifeUIPanel::Start() { UpdateHearts(); }

// The handler captures this, so the subscription must not outlast the panel.
void ZMLifeUIPanel::OnDestroy() { onLifeCountChanged_ = {}; }

void ZMLifeUIPanel::UpdateHearts() {
    const int count = ZMLifeManager::Count();
    for (std::size_t i = 0; i < heartContainers.size(); ++i) {
        ZMLifeUIHeart* heart = heartContainers[i].get();
        eng::ui::Image* image = heart ? heart->contentImage.get() : nullptr;
        // An empty slot is skipped but still uses up its position.
        if (image) image->setEnabled(static_cast<int>(i) < count);
    }
}
