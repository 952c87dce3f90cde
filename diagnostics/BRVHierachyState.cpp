/*
 * Gathers the live objects of the scenes into a flat list of transforms and turns that list into
 * text. The steps build on one another: roots, the walk below them, the text, the file. Nothing is
 * cached, so a new call walks the scenes again, and the raw pointers handed out are good for as
 * long as their objects live.
 */
#include "diagnostics/BRVHierachyState.hpp"

#include <deque>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/scene.hpp"
#include "framework/BRVExtensions.hpp"

namespace {
// Skipping a root that is being destroyed leaves out its whole subtree too, because the walk
// reaches children through their root. A null scene adds nothing.
void addRoots(const eng::Scene* s, std::vector<eng::Transform*>& out) {
    if (!s) return;
    for (eng::GameObject* go : s->rootObjects())
        if (go && !go->isDestroying()) out.push_back(&go->transform());
}
} // namespace

std::vector<eng::Transform*> BRVHierachyState::SceneRoots() {
    std::vector<eng::Transform*> roots;
    for (int i = 0; i < eng::scene::count(); ++i)
        addRoots(eng::scene::at(i), roots);
    addRoots(eng::scene::persistent(), roots);
    return roots;
}

std::vector<eng::Transform*> BRVHierachyState::AllSceneObjects() {
    std::vector<eng::Transform*> out;
    std::deque<eng::Transform*> queue;
    for (eng::Transform* root : SceneRoots()) {
        out.push_back(root);
        queue.push_back(root);
    }
    // A transform enters the list at the moment it is queued, so the list has the queue's order:
    // roots A and B, with C under A and D under C, give A, B, C, D.
    while (!queue.empty()) {
        eng::Transform* t = queue.front();
        queue.pop_front();
        for (eng::Transform* child : t->children()) {
            out.push_back(child);
            queue.push_back(child);
        }
    }
    return out;
}

std::string BRVHierachyState::GetAllComponents() {
    using BRV::Extensions::SceneObject_::BRVSceneObjectExtensions;
    std::string text = "[Begin]\n\n";
    for (eng::Transform* t : AllSceneObjects()) {
        const eng::GameObject& go = t->gameObject();
        for (eng::Component* c : BRVSceneObjectExtensions::GetAddedComponents(go)) {
            // Behaviours (renderers among them) carry an enabled flag; other components do not.
            if (const auto* b = dynamic_cast<const eng::Behaviour*>(c))
                text += fmt::format("{0}<{1}>.enabled = {2}\n", go.name, c->typeName(),
                                    b->enabled() ? "True" : "False");
            else
                text += fmt::format("{0}<{1}>\n", go.name, c->typeName());
        }
    }
    return text + "\n[End]";
}

std::string BRVHierachyState::PathOf(const std::string& filepath) {
    // The path operator lets an absolute `filepath` replace the data folder entirely.
    return (std::filesystem::path(eng::app::dataFolder()) / filepath).string();
}

void BRVHierachyState::WriteAllComponentsToFile(const std::string& filepath) {
    // The text is complete before the file is opened, since opening truncates what was there.
    const std::string text = GetAllComponents();
    const std::string path = PathOf(filepath);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot create " + path);
    file << text << '\n';
    // Closing flushes the buffered text, so a write that fails late still shows in the check
    // below.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);
    eng::log::info("Write complete to " + path);
}
