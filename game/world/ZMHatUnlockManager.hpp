// The hats: five rows, each a hat of one shape colour unlocked for good by ending a game with at least its
// score, stored as one flag under its key. The order of the table decides which hat is next to unlock and
// which hat a colour wears. Depends on: BRVBasicData, ZUMI build flags, eng resources.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/core/QXMatchType.hpp"

// One hat row.
class ZMHatUnlockData {
  public:
    static inline const std::string k_UnlockPrefix = "__zumi_hatunlocked_{0}";

    // The rotation is given as Euler angles in degrees.
    ZMHatUnlockData(int score, std::string name, QXMatchType type, std::string achievementID,
                    glm::vec3 position, glm::vec3 rotation);

    int score = 0;    // the score that unlocks the hat
    std::string name; // the model's resource name and the stored key's name
    QXMatchType type; // the colour of the shapes that wear it
    std::string m_GooglePlayAchievementID;
    glm::vec3 Position{0.0f}; // the pose on its holder
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // "__zumi_hatunlocked_<name>".
    std::string UnlockKey() const;
    // The stored flag (false when missing); setting it stores and saves at once.
    bool IsUnlocked() const;
    void IsUnlocked(bool unlocked) const;
    // The hat model's template path; "" when no such template exists.
    std::string GetTemplate() const;
};

// The hat table and its look-ups (static).
class ZMHatUnlockManager {
  public:
    static inline const std::string k_ResourcePath = "Hats/{0}";

    // The table in its order (set up on first use).
    static const std::vector<ZMHatUnlockData>& hatUnlockData();

    // The last row of the type that is unlocked; nullptr when none is.
    static const ZMHatUnlockData* GetBestUnlockedForType(QXMatchType type);
    // The first row not unlocked; nullptr when all are.
    static const ZMHatUnlockData* GetNextUnlockableHatData();
    // The template path of the row's model; "" for no row or a missing model (logged).
    static std::string GetTemplateWithData(const ZMHatUnlockData* row);
    static std::string GetNextUnlockableHatTemplate();
    // The first row whose score is above the given score; nullptr when none is.
    static const ZMHatUnlockData* GetNextHatUnlockDataWithScore(int score);
    static std::string GetNextHatTemplateWithScore(int score);
    // The best row that the score reaches (the last row, in table order, whose score is at most it).
    static const ZMHatUnlockData* GetHatUnlockDataWithScore(int score);
    static std::string GetHatTemplateWithScore(int score);
    // Stores every row's flag (each saved at once).
    static void SetAllHatsUnlocked(bool unlocked);

    // Puts the class's statics back to their start state (tests, between runs): the set-up runs again.
    static void ResetStatics();

  private:
    static void Setup();
    static inline bool setUp_ = false;
};
