/*
 * Chooses the day's event by weekday and holds it until the day changes. Start builds two tables
 * of costumes by week, from which the Monday and Thursday events take theirs, and InitFromLocal
 * fills the event through SetEvent. No timer watches for midnight: CurrentEvent, IsToday and
 * DisplayDailyEvent check the day when called and replace an outdated event first. Setting an
 * event also decides whether its popup is still due, using a stored date so that a restart does
 * not show it twice in a day.
 */
#include "events/TTDailyEvents.h"

#include "content/TTCharacterData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"

namespace tibba {
namespace {

constexpr int MONDAY_MULTIPLIER_BONUS = 5;
constexpr float WEDNESDAY_JACKPOT_FACTOR = 1.1f;
constexpr float FRIDAY_TOKEN_FACTOR = 1.5f;
constexpr const char* SALE_SUBTITLE = "All of the discounts!";
constexpr const char* SALE_DESCRIPTION = "Take advantage of our\nSALE on Coins and Gems!";

std::string_view Pronoun(const CharacterData& costume) {
    if (!costume.HasGender) return "They";
    return costume.IsMale ? "He" : "She";
}

std::size_t RowFor(DateTime date) {
    // Week 1 is row 0 and week 53 is row 52. A week of 0 would wrap round to a huge row, which the
    // bounds check in OfWeek rejects.
    return TTDailyEvents::WeekInYear(date) - 1;
}

}  // namespace

void TTDailyEvents::Start() {
    Init();
    // Has to follow Init, since it reads the Thursday table built there.
    SetCharacterForDailyEvent();
}

void TTDailyEvents::Init() {
    InitMondayOfferCharacters();
    InitThursdayOfferCharacters();
    Log::Info("Throwback:: Init after characters init");
    // An event already set is left alone, so a caller that wants a new one must cancel it first,
    // as CheckForDayChange does.
    if (!m_CurrentEvent) {
        Log::Info("Throwback:: Init InitFromLocal");
        InitFromLocal();
    }
    Log::Info("Throwback:: Init after if");
}

void TTDailyEvents::InitMondayOfferCharacters() {
    TTCharacterData& c = TTCharacterData::Instance();
    // The position is the week, so inserting or removing an entry moves the costume of every later
    // week. There are 53 entries, enough for a year with a week 53, and week 2 gives Hotdog.
    // Costumes may repeat.
    m_MultiplierCharacters = {
        &c.Alien,          &c.Hotdog,         &c.Penguin,    &c.ArabPrince,     &c.Zombie,         &c.Barbarian,
        &c.Tibba,          &c.JudoGirl,       &c.Hippy,      &c.Ninja,          &c.Alien,          &c.Banana,
        &c.SkaterGirl,     &c.CaptainCuddles, &c.Wonder,     &c.Gokart,         &c.GingerbreadMan, &c.Barbarian,
        &c.Dino,           &c.Hippy,          &c.Hotdog,     &c.Zombie,         &c.Tibba,          &c.JudoGirl,
        &c.Ninja,          &c.ArabPrince,     &c.Alien,      &c.Banana,         &c.Penguin,        &c.SkaterGirl,
        &c.CaptainCuddles, &c.Wonder,         &c.Gokart,     &c.Dino,           &c.GingerbreadMan, &c.Barbarian,
        &c.Tibba,          &c.Hotdog,         &c.Ninja,      &c.ArabPrince,     &c.Alien,          &c.Banana,
        &c.Penguin,        &c.Zombie,         &c.SkaterGirl, &c.CaptainCuddles, &c.Wonder,         &c.Gokart,
        &c.GingerbreadMan, &c.JudoGirl,       &c.Dino,       &c.Hippy,          &c.Hippy};
}

void TTDailyEvents::InitThursdayOfferCharacters() {
    TTCharacterData& c = TTCharacterData::Instance();
    // Also 53 entries in week order: week 20 reads row 19, the EasterBunny.
    m_OfferCharacters = {
        &c.Heart,         &c.CarpetMan,    &c.Guardian,      &c.Golem,        &c.RollerSkater,  &c.Footballer,
        &c.Kangaroo,      &c.Skeleton,     &c.Slumboy,       &c.Snowman,      &c.RollerSkater,  &c.Golem,
        &c.Santa,         &c.Kangaroo,     &c.RussianGirl,   &c.CarpetMan,    &c.Footballer,    &c.Skeleton,
        &c.Slumboy,       &c.EasterBunny,  &c.Cupid,         &c.Mexican,      &c.Golem,         &c.RussianGirl,
        &c.Santa,         &c.Guardian,     &c.Snowman,       &c.Footballer,   &c.BrazilianGirl, &c.Mexican,
        &c.Skeleton,      &c.Slumboy,      &c.Heart,         &c.EasterBunny,  &c.Santa,         &c.Guardian,
        &c.BrazilianGirl, &c.RollerSkater, &c.CarpetMan,     &c.Footballer,   &c.Santa,         &c.EasterBunny,
        &c.Cupid,         &c.Snowman,      &c.Heart,         &c.RollerSkater, &c.Footballer,    &c.RussianGirl,
        &c.Mexican,       &c.Kangaroo,     &c.BrazilianGirl, &c.Skeleton,     &c.Cupid};
}

void TTDailyEvents::InitFromLocal() {
    using enum TTEventType;
    // Both offers are looked up whatever the day, though only the Monday and Thursday cases use
    // them. The tables must be built by now, or the names and ids would be those of the invalid
    // costume.
    const CharacterData& monday = GetMondayCharacterOffer();
    const CharacterData& thursday = GetThursdayCharacterOffer();

    switch (DateTime::Now().Weekday()) {
        case DayOfWeek::Monday:
            // The bonus is an amount to add, so it travels in AmountOffset while Multiplier stays
            // at 1. The id tells which costume gets it.
            return SetEvent("Manic Monday!", "Multiplier Madness!",
                            fmt::format(" +{} Multiplier to...\n{}!", MONDAY_MULTIPLIER_BONUS, ToUpper(monday.Name)),
                            CharacterMultiplierOffset, 1, monday.ID, MONDAY_MULTIPLIER_BONUS);
        case DayOfWeek::Tuesday:
            // No id is passed, so the event carries the default of -1, where the other days
            // without a costume pass 0.
            return SetEvent("Top-Notch Tuesday!", "2 For Tuesday!", "Double character tokens from\nthe Gacha Machine!",
                            DoubleGachaCharacterTokens);
        case DayOfWeek::Wednesday:
            // Here the number is a factor, so it goes into Multiplier and the offset stays 0.
            return SetEvent("Wacky Wednesday!", "Jackpot Joy!", "Increased JACKPOT chance\nfrom the Gacha Machine!",
                            JackpotChanceIncrease, WEDNESDAY_JACKPOT_FACTOR, 0);
        case DayOfWeek::Thursday:
            Log::Info("Throwback:: ThursChar name = {}, ThursChar ID = {}", thursday.Name, thursday.ID);
            return SetEvent(
                "Throwback Thursday!", ToUpper(thursday.Name) + " HAS RETURNED!",
                fmt::format("Grab {} today.\n{} won't be around for long!", ToUpper(thursday.Name), Pronoun(thursday)),
                PastCharacterPurchase, 1, thursday.ID);
        case DayOfWeek::Friday:
            return SetEvent("Funky Friday!", "Mega Mystery!", "Increased chance of\nGacha Tokens while running!",
                            IncreaseGachaTokenChance, FRIDAY_TOKEN_FACTOR, 0);
        case DayOfWeek::Saturday:
            // Saturday and Sunday share the IAPSale type, so IsToday answers the same on both, but
            // Sunday still gets a new event with its own name and its own popup.
            return SetEvent("Super Saturday!", SALE_SUBTITLE, SALE_DESCRIPTION, IAPSale, 1, 0);
        case DayOfWeek::Sunday:
            return SetEvent("Super Sunday!", SALE_SUBTITLE, SALE_DESCRIPTION, IAPSale, 1, 0);
    }
}

void TTDailyEvents::SetEvent(std::string name, std::string subTitle, std::string desc, TTEventType type,
                             float multiplier, int id, int amountOffset) {
    // Replaces the whole event and stamps it with today's weekday, which CheckForDayChange later
    // compares with the clock.
    m_CurrentEvent = TTEvent{.ID = id,
                             .AmountOffset = amountOffset,
                             .Multiplier = multiplier,
                             .Name = std::move(name),
                             .Subtitle = std::move(subTitle),
                             .Desc = std::move(desc),
                             .Type = type,
                             .DayOfWeekStarted = GetCurrentDay()};
    SetDialogPendingIfNotShownToday();
}

void TTDailyEvents::SetCharacterForDailyEvent() const {
    // The offer getter returns a const costume, good enough for reading the id; setting the flag
    // needs the table's own pointer, fetched below.
    const int id = GetThursdayCharacterOffer().ID;
    if (id < 1 || DateTime::Now().Weekday() != DayOfWeek::Thursday) return;
    // The table holds the catalogue's own record. Looking it up by id would search only the costumes populated so far,
    // which are none until the run controller's first frame.
    OfWeek(m_OfferCharacters, DateTime::Now())->IsCurrentlyOnDailyEvent = true;
}

void TTDailyEvents::CheckForDayChange() {
    // Without an event there is nothing to outdate, so a call before Start does not build one.
    if (!m_CurrentEvent || m_CurrentEvent->DayOfWeekStarted == GetCurrentDay()) return;
    // Init would keep the old event if it were still set.
    CancelEvent();
    Init();
}

const TTEvent* TTDailyEvents::CurrentEvent() {
    CheckForDayChange();
    // The pointer leads into the optional itself, so cancelling the event leaves it dangling.
    return m_CurrentEvent ? &*m_CurrentEvent : nullptr;
}

bool TTDailyEvents::IsToday(TTEventType type) {
    const TTEvent* event = CurrentEvent();
    return event && event->Type == type;
}

TimeSpan TTDailyEvents::GetTimeRemaining() {
    const DateTime now = DateTime::Now();
    // Counts to the start of tomorrow: at 21:15 the result is 2 hours 45 minutes.
    return now.Date().AddDays(1) - now;
}

CharacterData* TTDailyEvents::OfWeek(const WeeklyCostumes& costumes, DateTime date) {
    const std::size_t row = RowFor(date);
    // Covers both an empty table and a week beyond its end.
    return row < costumes.size() ? costumes[row] : nullptr;
}

const CharacterData& TTDailyEvents::GetMondayCharacterOfferFromDate(DateTime date) const {
    const CharacterData* costume = OfWeek(m_MultiplierCharacters, date);
    return costume ? *costume : TTCharacterData::Instance().invalidCharacterData;
}

const CharacterData& TTDailyEvents::GetThursdayCharacterFromDate(DateTime date) const {
    // The logged number is the row, which is one less than the week of the year.
    Log::Info("Throwback:: Week in year = {}", RowFor(date));
    const CharacterData* costume = OfWeek(m_OfferCharacters, date);
    if (!costume) {
        Log::Info("Throwback:: Got invalid character");
        return TTCharacterData::Instance().invalidCharacterData;
    }
    Log::Info("Throwback:: ContainsKey({}) Char Name = {}", RowFor(date), costume->Name);
    return *costume;
}

void TTDailyEvents::DisplayDailyEvent() {
    // Comes before the pending test, because a new day's event may make a popup due that was not
    // due before.
    CheckForDayChange();
    if (!m_PendingDialog) return;
    NMenuManager::Instance().DisplayDailyEventPopup();
    SetDialogShown();
}

void TTDailyEvents::SetDialogShown() {
    m_PendingDialog = false;
    // Only the date is stored, and it is saved at once so that closing the game does not bring the
    // popup back the same day.
    PendingDialogDateStamp.SetValue(DateTime::Today().ToString());
    PlayerData::SaveAll();
}

void TTDailyEvents::SetDialogPendingIfNotShownToday() {
    // A stamp that cannot be parsed counts as the earliest date, so the popup is treated as not
    // yet shown.
    const DateTime lastShown = DateTime::Parse(PendingDialogDateStamp.Value()).value_or(DateTime::Min());
    // This can only raise the flag. Clearing it is left to SetDialogShown, so a popup still due
    // from an earlier event stays due.
    if (lastShown.Date() != DateTime::Today()) m_PendingDialog = true;
}

}  // namespace tibba
