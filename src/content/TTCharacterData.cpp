/*
 * Builds one record per row of the costume table, and serves lookups and the carousel from lists
 * of pointers to those records. The records exist from construction, but prices and allCharacters
 * are filled only when PopulateAllCharacterData runs, normally by raising CharPopulationAction;
 * until then the lookups by id, name and type find nothing. That method and GetOrderedCharacters
 * both pass their list through AddCharactersInRemoteOrder, which gathers the result in the shared
 * tempCharList. Since the lists hold pointers, a change made to a record through one of them shows
 * in the others.
 */
#include "content/TTCharacterData.h"

#include <algorithm>

#include "content/CostumeTable.h"
#include "content/RemoteConfigData.h"
#include "content/TTTheme.h"
#include "core/PlayerData.h"
#include "events/AstrotibbaEvent.h"
#include "events/RorirBearEvent.h"
#include "events/TTDailyEvents.h"
#include "menus/NMenuManager.h"

namespace tibba {

namespace {

// Copies everything but the price, which PopulateAllCharacterData sets. One row can carry several
// flags at once, and each test picks out its own. HasGender is true for every row, so a row
// without the MALE flag means IsMale is false, not unknown.
void Fill(CharacterData& record, const CostumeRow& row) {
    record.ID = row.id;
    record.ArtName = row.artName;
    record.CharacterEnum = row.member;
    record.Name = row.name;
    record.Description = row.description;
    record.m_SaveType = row.saveType;
    record.IsFree = row.flags & CostumeRow::FREE;
    record.IsSpecial = row.flags & CostumeRow::SPECIAL;
    record.IsMonthlyCollectable = row.flags & CostumeRow::MONTHLY;
    record.NeedsTokensToUnlock = row.flags & CostumeRow::TOKENS;
    record.UsingV2AnimationNames = row.flags & CostumeRow::V2_CLIPS;
    record.HasGender = true;
    record.IsMale = row.flags & CostumeRow::MALE;
    record.selectMenuScaleMultiplier = row.menuScale;
    record.WingsPositionOffset = row.wingsOffset;
    record.ShieldPositionOffset = row.shieldOffset;
    // The optional itself switches the override on: a row that states a rotation of zero still
    // overrides, while a row without one gets the zero vector and no override.
    record.UseWingRotationOverride = row.wingsRotation.has_value();
    record.WingsRotation = row.wingsRotation.value_or(Vec3(0));
}

// The member pointer serves as the projection, so the search compares that field of each
// pointed-to record with the value. The first match wins, and null means none.
template <class Field, class Value>
CharacterData* FindBy(const TTCharacterData::List& list, Field CharacterData::*field, const Value& value) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : *found;
}

// The day is tested first, so the offer is looked up only on a Thursday. An offer id below 1
// counts as no offer, which also means that a costume with id 0 can never be the throwback.
bool IsTodaysThrowback(const CharacterData& record) {
    if (TTDailyEvents::GetCurrentDay() != static_cast<int>(DayOfWeek::Thursday)) return false;
    const int id = TTDailyEvents::Instance().GetThursdayCharacterOffer().ID;
    return id >= 1 && id == record.ID;
}

}  // namespace

// The member initialisers have already built the records and bound the named costumes by now, so
// only the placeholder is left to fill. It lies outside m_records, and all failed lookups by id or
// name share this one object, so check for id -1 before writing to a result.
TTCharacterData::TTCharacterData() {
    invalidCharacterData.ID = -1;
    invalidCharacterData.Name = "INVALID";
    invalidCharacterData.Description = "INVALID";
}

// Everything but the price is there from the start, so that nothing depends on who wakes first.
std::deque<CharacterData> TTCharacterData::MakeRecords() {
    // A deque constructs each record in place and does not move the earlier ones as it grows.
    std::deque<CharacterData> records;
    for (const CostumeRow& row : CostumeTable()) Fill(records.emplace_back(row.unlockKey), row);
    return records;
}

// A name that is not in the table makes the search end at end(), so the index equals the size and
// at() throws std::out_of_range. A misspelt name in a member initialiser thus fails during
// construction instead of binding a bad reference.
CharacterData& TTCharacterData::Record(std::string_view artName) {
    return m_records.at(std::ranges::find(m_records, artName, &CharacterData::ArtName) - m_records.begin());
}

// Only subscribes. Prices and allCharacters stay unset until the event is raised.
void TTCharacterData::Awake() {
    Log::Info("TTCharacterData awake");
    CharPopulationAction.Add(this, &TTCharacterData::PopulateAllCharacterData);
}

// May run many times. Clearing first keeps costumes from being listed twice, and taking the
// pointers from m_records again undoes any replacement made by SetDataForID.
void TTCharacterData::PopulateAllCharacterData() {
    allCharacters.clear();
    for (const CostumeRow& row : CostumeTable()) {
        CharacterData& record = Record(row.artName);
        // The price is asked for again on each run, which is how a changed remote price reaches a
        // record that already exists.
        record.Price = row.price();
        allCharacters.push_back(&record);
    }
    // This filters as well as sorts. A costume whose id the order omits disappears from
    // allCharacters, so GetDataForID gives the invalid record for it and GetPriceForType gives -1,
    // although its named member still works.
    AddCharactersInRemoteOrder(allCharacters);
}

CharacterData& TTCharacterData::Selected() {
    return WornAs(PlayerData::SkinSelected().Value());
}

// Falls back to Tibba in three cases: an unknown id, a costume that the remote order leaves out,
// and a call before the first population.
CharacterData& TTCharacterData::WornAs(int id) {
    TTCharacterData& catalogue = Instance();
    CharacterData* record = FindBy(catalogue.allCharacters, &CharacterData::ID, id);
    return record ? *record : catalogue.Tibba;
}

std::vector<std::string> TTCharacterData::ArtNames() {
    std::vector<std::string> names;
    for (const CostumeRow& row : CostumeTable()) names.emplace_back(row.artName);
    return names;
}

// Searches allCharacters and not m_records, so for the type lookups built on it a costume dropped
// by the remote order does not exist.
CharacterData* TTCharacterData::Find(CharacterNames type) const {
    return FindBy(allCharacters, &CharacterData::CharacterEnum, type);
}

CharacterData& TTCharacterData::GetDataForType(CharacterNames type) const {
    if (CharacterData* record = Find(type)) return *record;
    throw std::out_of_range("TTCharacterData.Instance.GetDataForType Exception: " + ToString(type));
}

CharacterData& TTCharacterData::GetDataForID(int id) {
    CharacterData* record = FindBy(allCharacters, &CharacterData::ID, id);
    return record ? *record : invalidCharacterData;
}

CharacterData& TTCharacterData::GetDataForName(std::string_view name) {
    CharacterData* record = FindBy(allCharacters, &CharacterData::Name, name);
    return record ? *record : invalidCharacterData;
}

// A costume that is not found is reported as not locked, so false alone does not prove that the
// player owns it.
bool TTCharacterData::GetIsLockedForType(CharacterNames type) const {
    const CharacterData* record = Find(type);
    return record && !record->IsUnlocked();
}

int TTCharacterData::GetPriceForType(CharacterNames type) const {
    const CharacterData* record = Find(type);
    return record ? record->Price : -1;
}

bool TTCharacterData::GetIsSpecialCostume(CharacterNames type) const {
    const CharacterData* record = Find(type);
    return record && record->IsSpecial;
}

// Swaps the pointer and copies nothing, so the given record must outlive its place in the list.
// The named members and Records() still lead to the old record, and an id that is not listed
// changes nothing.
void TTCharacterData::SetDataForID(int id, CharacterData& record) {
    std::ranges::replace_if(
        allCharacters, [id](const CharacterData* old) { return old->ID == id; }, &record);
}

// Takes the named records directly, so it does not depend on allCharacters. The first twenty are
// candidates every day, and the rest must qualify below. The sequence written here does not set
// the carousel's order, because the list is sorted at the end.
TTCharacterData::List TTCharacterData::GetOrderedCharacters() {
    List list{&Tibba,          &Wonder, &Zombie,     &Hippy,  &Banana,    &Dino,           &Penguin,
              &Superhero,      &Panda,  &SkaterGirl, &Ninja,  &Barbarian, &CaptainCuddles, &ArabPrince,
              &GingerbreadMan, &Alien,  &JudoGirl,   &Hotdog, &Gokart,    &Cricket};
    for (CharacterData* offer : {&Snowman, &EasterBunny, &Footballer, &Heart}) AddIfUnlockedOrOnOffer(list, *offer);
    // Months run from 1 to 12, and each contributes at most its own prize costume.
    for (int month = 1; month <= TTTheme::COUNT; ++month) {
        AddMonthlyCharacter(list, TTTheme::Instance().GetTheme(TTTheme::ThemeOfMonth(month)));
    }

    // Either popup may be absent, which counts as no event; an unlocked costume is shown
    // regardless. The conditions differ: Astrotibba needs its event to be active, while Bear needs
    // only the flag that its countdown has triggered.
    const Ref<AstrotibbaEvent> spaceEvent = NMenuManager::Instance().popupAstrotibbaEvent;
    const Ref<RorirBearEvent> bearEvent = NMenuManager::Instance().popupRorirBearEvent;
    if (Astrotibba.IsUnlocked() || (spaceEvent && spaceEvent->IsEventActive())) list.push_back(&Astrotibba);
    if (Bear.IsUnlocked() || (bearEvent && bearEvent->countdownToEventStartTriggered.Value())) list.push_back(&Bear);

    AddCharactersInRemoteOrder(list);
    // The order may name only costumes that are not on show today.
    if (list.empty()) list.push_back(&Tibba);
    return list;
}

void TTCharacterData::AddCharactersInRemoteOrder(List& list) {
    const std::vector<int> order = RemoteConfigData::CharacterOrder();
    // Compares the order with all the records, not with the given list. An order that names real
    // costumes, none of them in this list, is therefore valid and leaves the list empty; only one
    // that matches no record at all falls back to sorting by id.
    if (std::ranges::find_first_of(m_records, order, {}, &CharacterData::ID) == m_records.end()) {
        Log::Error("The remote costume order names no costume, and is ignored");
        std::ranges::stable_sort(list, {}, &CharacterData::ID);
        return;
    }
    // The outer loop over the order sets the sequence, and ids without a match add nothing. With
    // costumes 0, 1 and 2 in the list and the order 2,0,7, the result is 2, 0. An id repeated in
    // the order would add its costume again.
    for (const int id : order) {
        std::ranges::copy_if(list, std::back_inserter(tempCharList),
                             [id](const CharacterData* record) { return record->ID == id; });
    }
    // Also empties tempCharList, which the next call relies on, since the loop above only appends.
    ClearAndAddCharList(list);
}

// Any one of the three reasons is enough, so an owned costume stays on show after its offer has
// ended.
void TTCharacterData::AddIfUnlockedOrOnOffer(List& list, CharacterData& record) {
    if (record.IsUnlocked() || record.IsOnOfferToday || IsTodaysThrowback(record)) list.push_back(&record);
}

// The theme must be a real month's, because its prize pointer is dereferenced and the invalid
// theme has none.
void TTCharacterData::AddMonthlyCharacter(List& list, const Theme& theme) {
    // Themes compare by name. The current month's prize is listed even while locked, so that the
    // player can see it; other months' prizes must be unlocked or on offer. Without monthly art
    // the current theme is the invalid one, and every month takes the second branch.
    if (TTTheme::Instance().CurrentTheme() == theme) {
        list.push_back(theme.CollectableCharacter);
    } else {
        AddIfUnlockedOrOnOffer(list, *theme.CollectableCharacter);
    }
}

}  // namespace tibba
