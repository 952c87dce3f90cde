/*
 * Decides whether a part of the UI may appear by asking the social components around it. TryShow
 * goes through CanBeMadeVisible, while ShowObject and HideObject switch the object without asking.
 */
#include "services/FBook/FBMono.hpp"

#include "services/FBook/IFBVisible.hpp"

namespace BRV::FBook {

// The list is built once and then reused, so components added to the hierarchy later are not
// asked.
std::vector<eng::Ref<FBMono>>& FBMono::fbMonoComponents() {
    if (foundComponents_) return _fbMonoComponents;
    foundComponents_ = true;
    for (FBMono* m : GetComponentsInChildren<FBMono>(true))
        _fbMonoComponents.emplace_back(m);
    // The walk starts at this object, not its parent, so a component can be listed more than once;
    // that only repeats a question.
    for (const eng::Transform* t = &transform(); t; t = t->parent())
        for (FBMono* m : t->gameObject().GetComponents<FBMono>())
            _fbMonoComponents.emplace_back(m);
    _fbMonoComponents.emplace_back(this);
    return _fbMonoComponents;
}

bool FBMono::CanBeMadeVisible() {
    for (const eng::Ref<FBMono>& ref : fbMonoComponents())
        if (auto* v = dynamic_cast<IFBVisible*>(ref.get()); v && !v->IsVisible()) return false;
    return true;
}

void FBMono::TryShow() {
    if (CanBeMadeVisible()) ShowObject();
}

void FBMono::ShowObject() { gameObject().SetActive(true); }
void FBMono::HideObject() { gameObject().SetActive(false); }

const eng::MessageTable& FBMono::messageTable() const {
    static const eng::MessageTable table(Behaviour::messageTable(), {
                                                                        {"TryShow", &FBMono::TryShow},
                                                                        {"ShowObject", &FBMono::ShowObject},
                                                                        {"HideObject", &FBMono::HideObject},
                                                                    });
    return table;
}

} // namespace BRV::FBook
