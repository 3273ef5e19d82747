#pragma once

#include <optional>

#include "core/Singleton.h"
#include "core/prefs/LocalPrefs.h"

namespace tibba {

class CharacterData;

enum class TTEventType {
    CharacterMultiplierOffset,   // Monday
    DoubleGachaCharacterTokens,  // Tuesday
    JackpotChanceIncrease,       // Wednesday
    PastCharacterPurchase,       // Thursday
    IncreaseGachaTokenChance,    // Friday
    IAPSale,                     // the weekend
};

struct TTEvent {
    int ID = 0;  // the costume's, on Monday and Thursday
    int AmountOffset = 0;
    float Multiplier = 1;
    std::string Name, Subtitle, Desc;
    TTEventType Type = TTEventType::CharacterMultiplierOffset;
    int DayOfWeekStarted = 0;  // Sunday is 0
};

/// One themed event for each day of the week, chosen by the device's clock.
class TTDailyEvents : public Singleton<TTDailyEvents> {
public:
    /// Sunday is 0.
    static int GetCurrentDay() { return static_cast<int>(DateTime::Now().Weekday()); }
    static int WeekInYear(DateTime date) { return date.WeekOfYear(); }
    /// Until midnight.
    static TimeSpan GetTimeRemaining();

    /// Today's event, or null before the first frame. Do not keep it: it is replaced after midnight.
    const TTEvent* CurrentEvent();
    bool IsEventActive() const { return m_CurrentEvent.has_value(); }
    /// Whether today's event is of that type.
    bool IsToday(TTEventType type);

    /// These give the invalid costume before the first frame.
    const CharacterData& GetMondayCharacterOffer() const { return GetMondayCharacterOfferFromDate(DateTime::Now()); }
    const CharacterData& GetThursdayCharacterOffer() const { return GetThursdayCharacterFromDate(DateTime::Now()); }
    const CharacterData& GetMondayCharacterOfferFromDate(DateTime date) const;
    const CharacterData& GetThursdayCharacterFromDate(DateTime date) const;

    /// Presents the event's popup, at most once a day.
    void DisplayDailyEvent();
    bool IsDialogPending() const { return m_PendingDialog; }
    void SetDialogShown();
    void SetDialogPendingIfNotShownToday();

    void SetEvent(std::string name, std::string subTitle, std::string desc, TTEventType type, float multiplier = 1,
                  int id = -1, int amountOffset = 0);
    void CancelEvent() { m_CurrentEvent.reset(); }

    void Init();
    void InitFromLocal();
    void InitMondayOfferCharacters();
    void InitThursdayOfferCharacters();
    /// On a Thursday, marks the week's throwback costume as on offer.
    void SetCharacterForDailyEvent() const;
    void CheckForDayChange();

protected:
    void Start() override;

private:
    /// By the week of the year, from 0. The catalogue owns the costumes.
    using WeeklyCostumes = std::vector<CharacterData*>;

    /// The costume of the date's week, or null while the table is not built.
    static CharacterData* OfWeek(const WeeklyCostumes& costumes, DateTime date);

    bool m_PendingDialog = false;
    std::optional<TTEvent> m_CurrentEvent;
    WeeklyCostumes m_OfferCharacters, m_MultiplierCharacters;
    LocalPrefsString PendingDialogDateStamp{"Key_PendingDialogDateStamp", DateTime(2000, 1, 1).ToString(), true};
};

}  // namespace tibba
