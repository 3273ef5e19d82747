#pragma once

#include "content/CharacterData.h"
#include "content/QFLeaderboardID.h"
#include "core/Singleton.h"

namespace tibba {

/// A month's city, and the hunt that goes with it.
struct Theme {
    std::string Name;
    /// Names its art: models/cities/<ArtName>.glb and portraits/collectables/<ArtName>.png.
    std::string ArtName;
    int MonthNumber = 0;
    std::string CollectableName;  // plural
    std::string CollectableCharacterName;
    std::string CollectableSaveDataKey;
    CharacterNames CollectableCharacterID = CharacterNames::TibbaOriginal;
    /// The hunt's prize. Null only in the invalid theme.
    CharacterData* CollectableCharacter = nullptr;
    QFLeaderboardID LeaderboardID;

    bool operator==(const Theme& other) const { return Name == other.Name; }
};

class TTTheme : public Singleton<TTTheme> {
public:
    /// In the order of the months.
    enum class ThemeEnum {
        RUSSIA,
        PARIS,
        MEXICO,
        LONDON,
        BRAZIL,
        MIAMI,
        TURKEY,
        AUSTRALIA,
        TOKYO,
        HALLOWEEN,
        INDIA,
        XMAS
    };

    static constexpr int COUNT = 12;

    Theme invalidTheme, Russia, Paris, Mexico, London, Brazil, Miami, Turkey, Australia, Tokyo, Halloween, India, Xmas;

    /// January is 1.
    static ThemeEnum ThemeOfMonth(int month) { return static_cast<ThemeEnum>(month - 1); }
    /// Empty for a value that is no theme.
    static std::string ArtName(ThemeEnum theme);

    void PopulateAllThemes();
    /// These two make the records first when this manager has not woken yet.
    const Theme& GetTheme(ThemeEnum theme);
    /// That of the art which the run controller holds.
    const Theme& CurrentTheme();

protected:
    void Awake() override;

private:
    void EnsurePopulated();

    bool m_populated = false;
};

}  // namespace tibba
