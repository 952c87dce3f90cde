// The running scenes as text: every scene object's components with their enabled flags, breadth-first
// from the roots of the loaded scenes, as a string or written to a file in the data folder.
// Depends on: eng core and scene, BRVExtensions.
#pragma once

#include <string>
#include <vector>

#include "eng/core.hpp"

class BRVHierachyState {
  public:
    // The root objects' transforms of every loaded scene in scene order, the objects kept across scene
    // loads last, each scene's roots in creation order.
    static std::vector<eng::Transform*> SceneRoots();
    // The roots, then all their children, then all grandchildren, ... (breadth-first, child order).
    static std::vector<eng::Transform*> AllSceneObjects();
    // "[Begin]\n\n", one line per component, "\n[End]".
    static std::string GetAllComponents();
    // Writes the dump and a line end to the data folder's `filepath` (created or overwritten) and logs
    // "Write complete to <path>"; a file that cannot be written throws std::runtime_error (nothing is
    // logged then).
    static void WriteAllComponentsToFile(const std::string& filepath);
    // The full path WriteAllComponentsToFile writes to.
    static std::string PathOf(const std::string& filepath);
};
