/*
 * Turns a constant table of twelve rows into the Theme records and finds them by enumerator. The
 * records are filled once, either on waking or at the first GetTheme call, and filling them
 * reaches into the costume catalogue for each prize. CurrentTheme goes from the run controller's
 * monthly art to its enumerator and then through GetTheme, so it follows the loaded art and not
 * the calendar. Bad enumerators and absent art both end in invalidTheme.
 */
#include "content/TTTheme.h"

#include <algorithm>

#include "content/MonthlyUpdateContainer.h"
#include "content/TTCharacterData.h"
#include "run/csTibbaRun.h"

namespace tibba {

namespace {

// The member pointer tells PopulateAllThemes which named Theme a row fills. Rows must stand in
// ThemeEnum order, since RowOf indexes by enumerator and the month number is counted from the
// position. A missing row would still compile, leaving a last entry of null pointers.
struct ThemeRow {
    Theme TTTheme::*field;
    const char* artName;
    const char* name;
    const char* collectableName;
    const char* prizeName;
    const char* saveKey;
    CharacterNames prize;
};

// clang-format off
constexpr std::array<ThemeRow, TTTheme::COUNT> THEMES{{
    {&TTTheme::Russia, "Russia", "Russia", "Red Ushankas", "MARIA", "Russia_Hat", CharacterNames::RussiaGirl},
    {&TTTheme::Paris, "Paris", "Paris", "Hearts", "CUPID", "Paris_Heart", CharacterNames::Cupid},
    {&TTTheme::Mexico, "Mexico", "Mexico", "Pinatas", "CARLOS", "Mexico_Pinata", CharacterNames::Mexican},
    {&TTTheme::London, "London", "London", "Crowns", "HARRY", "London_Pinata", CharacterNames::Guardian},
    {&TTTheme::Brazil, "Brazil", "Brazil", "Pinatas", "JESS", "Brazil_Pinata", CharacterNames::BrazilianGirl},
    {&TTTheme::Miami, "Miami", "Miami", "Roller Blades", "CHAD", "Miami_Collectable_1",
     CharacterNames::RollerSkater},
    {&TTTheme::Turkey, "Turkey", "Turkey", "Fezes", "ALI", "Turkey_Collectable",
     CharacterNames::CarpetMan},
    {&TTTheme::Australia, "Australia", "Australia", "Hats", "ROO", "Australia_Collectable",
     CharacterNames::Kangoroo},
    {&TTTheme::Tokyo, "Tokyo", "Japan", "Rocks", "GOLEM", "Japan_Rock", CharacterNames::Golem},
    {&TTTheme::Halloween, "Halloween", "Halloween", "Skulls", "BONES", "HALLOWEEN_SKULLS",
     CharacterNames::Skeleton},
    {&TTTheme::India, "India", "India", "Watches", "RAJ", "India_Watch", CharacterNames::Slumboy},
    {&TTTheme::Xmas, "Xmas", "Christmas", "Candy Canes", "SANTA", "Xmas_Cane", CharacterNames::Santa},
}};
// clang-format on

const ThemeRow* RowOf(TTTheme::ThemeEnum theme) {
    // The unsigned cast lets one comparison reject both ends: month 0 becomes enumerator -1 and
    // wraps to a huge index, and month 13 becomes 12, which is the size of the table.
    const auto index = static_cast<std::size_t>(theme);
    return index < THEMES.size() ? &THEMES[index] : nullptr;
}

/// Whatever the remote order says, and before the catalogue's first population.
CharacterData* Costume(CharacterNames member) {
    // Every prize must have a row in the costume table, because the search result is dereferenced
    // at once. Themes keep the address, so the records must stay where they are.
    std::deque<CharacterData>& records = TTCharacterData::Instance().Records();
    return &*std::ranges::find(records, member, &CharacterData::CharacterEnum);
}

}  // namespace

void TTTheme::Awake() {
    Log::Info("TTTheme awake");
    EnsurePopulated();
}

// The run controller and the screens may ask for a theme before this manager has woken.
void TTTheme::EnsurePopulated() {
    // After an early request has filled the records, the call from Awake does nothing.
    if (!m_populated) PopulateAllThemes();
}

void TTTheme::PopulateAllThemes() {
    int month = 1;
    for (const ThemeRow& row : THEMES) {
        // Replaces the whole record in place, so references handed out earlier stay valid. The
        // leaderboard key is built from the name, not the art name: Tokyo's row gives "Japan
        // Distance", so changing a name also changes its leaderboard.
        this->*row.field = {
            .Name = row.name,
            .ArtName = row.artName,
            .MonthNumber = month++,
            .CollectableName = row.collectableName,
            .CollectableCharacterName = row.prizeName,
            .CollectableSaveDataKey = row.saveKey,
            .CollectableCharacterID = row.prize,
            .CollectableCharacter = Costume(row.prize),
            .LeaderboardID = QFLeaderboardID::FromKeys(fmt::format("{} Distance", row.name)),
        };
    }
    m_populated = true;
}

// Reads only the constant table, so it needs neither the instance nor filled records.
std::string TTTheme::ArtName(ThemeEnum theme) {
    const ThemeRow* row = RowOf(theme);
    return row ? row->artName : "";
}

// Check a result that may be the invalid theme before using its CollectableCharacter, which is
// null there.
const Theme& TTTheme::GetTheme(ThemeEnum theme) {
    EnsurePopulated();
    const ThemeRow* row = RowOf(theme);
    return row ? this->*row->field : invalidTheme;
}

const Theme& TTTheme::CurrentTheme() {
    const Ref<MonthlyUpdateContainer> art = csTibbaRun::Instance().monthlyArt;
    return art ? GetTheme(art->theme) : invalidTheme;
}

}  // namespace tibba
