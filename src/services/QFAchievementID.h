#pragma once

#include <optional>
#include <string>

#include "core/Game.h"
#include "core/prefs/LocalPrefs.h"

namespace tibba {

/// One achievement, with its stored progress.
class QFAchievementID {
public:
    enum class AchievementType { Distance, Score, Collect, Other };

    /// Also names its preferences, so changing it loses the players' progress.
    std::string Title;
    int index = 0;
    std::string AndroidID;
    std::string iOSID;
    std::string Description;
    bool OneRun = false;
    int Goal = 0;
    AchievementType Type = AchievementType::Other;

    /// Creates its preferences. The four operations below need them.
    void Load();
    // NOLINTBEGIN(bugprone-unchecked-optional-access): made by Load, and value() throws before it
    bool IsComplete() const { return m_isComplete.value().Value(); }
    int Progress() const { return m_progress.value().Value(); }
    // NOLINTEND(bugprone-unchecked-optional-access)
    bool HasReachedGoal() const { return Progress() >= Goal; }
    /// Reaching the goal announces it and completes it for good.
    void SetProgress(int value);

    std::string GetFilename() const;

private:
    std::optional<LocalPrefsBool> m_isComplete;
    std::optional<LocalPrefsInt> m_progress;
};

}  // namespace tibba
