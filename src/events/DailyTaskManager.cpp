/*
 * Keeps a word whose letters are collected one by one, pays for finishing it and tracks a streak
 * of finished days. CheckForWordReset decides when a new word is due, and AwardLetter leads to
 * CompleteDay when the last letter is in. Both go through ResetWord, and so through
 * CheckForStreakReset, which settles whether letters may appear. CurrentDay counts finished days
 * and is stored; DaysSinceStarting is today's place in the streak and is worked out again by
 * Initialise.
 */
#include "events/DailyTaskManager.h"

#include <algorithm>

#include "core/PlayerData.h"
#include "core/PoolingManager.h"
#include "core/StaticField.h"
#include "events/PopupMissedDailyTask.h"
#include "events/RorirBearEvent.h"
#include "menus/NMenuManager.h"
#include "menus/NotificationDropdown.h"
#include "progression/AwardManager.h"
#include "progression/Mission.h"
#include "run/Heading.h"
#include "run/stCell.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

// A word that is listed twice comes twice as often.
constexpr std::string_view WORDS[] = {
    "tibba", "stick", "whack", "tovi",  "tibbany", "alien", "fish",  "truck", "mania", "goose", "fen",   "board",
    "tree",  "wood",  "seed",  "leaf",  "wrath",   "boost", "pizza", "party", "cars",  "snow",  "rain",  "moon",
    "star",  "dwarf", "giant", "epic",  "troll",   "tiara", "blimp", "star",  "ship",  "doom",  "sword", "wand",
    "mango", "punch", "kick",  "power", "rock",    "mouse", "comet", "moose", "nose",  "king",  "queen", "white",
    "snake", "pearl", "dark",  "side",  "fill",    "gloss", "silk",  "water", "cliff", "field", "fail",  "phone",
    "surf",  "nile",  "fish",  "camp",  "face",    "plane", "plain", "blame", "logs",  "merge", "webs",  "stir",
    "fire",  "fire",  "happy", "rock",  "juice",   "sugar", "hand",  "dogs",  "throw", "haste", "truth", "laugh",
    "great", "thief", "never", "first", "soft",    "water", "best",  "game",  "child", "speak", "loved", "heart",
    "young", "round", "trick", "grind", "stunt",   "glide", "boost", "wheel", "score", "chain", "combo", "blast",
    "wild",  "rail",  "jump",  "spin",  "cool",    "coin",  "park",  "city"};

constexpr double SECONDS_BETWEEN_CHECKS = 10;
constexpr float LETTER_SCALE = 0.3f;
constexpr float MISSED_DAY_POPUP_DELAY = 2;
constexpr double HOURS_SINCE_ABANDONED_STREAK = 72;

bool IsToday(DateTime moment) {
    return moment.Date() == DateTime::Today();
}

}  // namespace

std::span<const std::string_view> DailyTaskManager::Words() {
    return WORDS;
}

bool& DailyTaskManager::SpawningLetters() {
    return StaticField([] { return true; });
}

Ref<GameObject>& DailyTaskManager::LetterObject() {
    return StaticField([] { return Ref<GameObject>(); });
}

void DailyTaskManager::Initialise() {
    char letter = 'a';
    // Filled first, because the checks below can reach ShowNextLetter, which looks letters up
    // here.
    for (const Sprite& texture : letterTextures) letterToTextureDictionary[letter++] = texture;

    CheckForWordReset();
    const DateTime now = DateTime::Now();
    // Counts back from the last completion: 3 days done, the last on the 10th, puts the start on
    // the 8th. On the 11th that makes DaysSinceStarting 3, the place of the fourth day.
    const DateTime firstCompletion = DateOfMostRecentTaskComplete.Value().AddDays(1.0 - CurrentDay.Value());
    DateOfStartingTaskStreak.SetValue(CurrentDay != 0 ? firstCompletion : now);
    DaysSinceStarting = (now - DateOfStartingTaskStreak.Value()).Days();
    CheckForStreakReset();
    CheckForVersionUpdate();
}

void DailyTaskManager::Start() {
    Log::Info("DailyTaskManager Start");
    // The hero's first frame may have checked already; the time of that check is not taken back.
    TimeOfLastCheck.SetValue(std::max(TimeOfLastCheck.Value(), DateTime::Today()));
}

void DailyTaskManager::CheckForWordReset() {
    if (CurrentWord.Value().empty()) {
        ResetWord();
        return;
    }
    if ((DateTime::Now() - TimeOfLastCheck.Value()).TotalSeconds() <= SECONDS_BETWEEN_CHECKS) return;

    // TimeOfLastCheck also tells which day the word belongs to, so it is compared before it is
    // overwritten.
    if (!IsToday(TimeOfLastCheck.Value())) {
        ResetWord();
        CheckForStreakReset();
    }
    TimeOfLastCheck.SetValue(DateTime::Now());
}

void DailyTaskManager::ResetWord() {
    Log::Info("ffsDailyWord:: ResetWord");
    PlayerData::ShowingNewDailyMissionTag().SetValue(true);
    CurrentWord.SetValue(std::string(WORDS[m_wordDraws.Range(0, static_cast<int>(std::size(WORDS)))]));
    // The progress is a prefix of the word with this length, so a new word has to start from zero.
    WordLetterIndex.SetValue(0);
    CheckForStreakReset();
}

void DailyTaskManager::CheckForStreakReset() {
    LogState();
    if (DaysSinceStarting < 0) BeginStreak();  // the clock has been set back

    // Missed days cost nothing: the streak goes on from the last day completed.
    DaysSinceStarting = std::min(DaysSinceStarting, std::max(CurrentDay.Value(), 0));
    // A place behind the count means that a day was finished. With CurrentDay 2 and place 1,
    // letters stay away for the rest of that date; on a later date they return and the place moves
    // up to 2.
    if (DaysSinceStarting < CurrentDay) {
        SpawningLetters() = !IsToday(DateOfMostRecentTaskComplete.Value());
        if (SpawningLetters()) DaysSinceStarting = CurrentDay.Value();
    }
    // Reached on a date after the fifth completion, when both are 5. BeginStreak calls back into
    // this method through ResetWord, but with both at 0 it does not come here again.
    if (DaysSinceStarting == CurrentDay && DaysSinceStarting >= MAX_STREAK) BeginStreak();

    Log::Info("ffsDailyWord:: Hit");
    Save();
    RefreshLetter();
}

// The street behind the menu is laid before the day's word is known, and may stand there past midnight.
void DailyTaskManager::RefreshLetter() {
    if (!SpawningLetters()) KillLetter();
    if (LetterObject()) ShowNextLetter(*LetterObject());
}

void DailyTaskManager::BeginStreak() {
    CurrentDay.SetValue(0);
    DateOfStartingTaskStreak.SetValue(DateTime::Now());
    DaysSinceStarting = 0;
    ResetWord();
}

void DailyTaskManager::CheckForVersionUpdate() {
    if (lastVersionChecked == Application::Version()) return;
    lastVersionChecked.SetValue(Application::Version());
    Save();
    // A word still in the list keeps its collected letters across an update.
    if (std::ranges::find(WORDS, GetCurrentWord()) == std::end(WORDS)) ResetWord();
}

std::string DailyTaskManager::GetCurrentProgress() const {
    // As an unsigned length a negative count would give the whole word.
    return GetCurrentWord().substr(0, std::max(GetNumLettersCollected(), 0));
}

void DailyTaskManager::SpawnLetter(stCell& cell, Vec3 position) {
    if (LetterObject()) return;

    GameObject& letter = PoolingManager::Create(SweetPrefab, position);
    LetterObject() = letter;
    letter.transform().SetLocalScale(LETTER_SCALE);
    ShowNextLetter(letter);
    cell.PowerUp = PowerUpObject{letter, PowerUpType::DailyTaskLetter};
    if (IsHeading(cell.CellDirection)) letter.transform().SetRotation(Facing(cell.CellDirection));
}

void DailyTaskManager::ShowNextLetter(GameObject& letter) {
    // The textures are keyed by lower-case letters. With 2 letters of "moon" collected, "on" is
    // left and the o is shown.
    const std::string missing = ToLower(GetCurrentWord()).substr(GetCurrentProgress().size());
    if (missing.empty()) return;

    const auto found = letterToTextureDictionary.find(missing.front());
    if (found != letterToTextureDictionary.end()) m_CurrentTexture = found->second;
    auto* renderer = letter.GetComponentInChildren<MeshRenderer>();
    if (renderer && m_CurrentTexture) renderer->SetTexture(m_CurrentTexture);
}

void DailyTaskManager::KillLetter() {
    // Emptying the handle as well lets SpawnLetter lay the next letter.
    PoolingManager::Recycle(std::exchange(LetterObject(), nullptr));
}

void DailyTaskManager::AwardLetter() {
    KillLetter();
    ++WordLetterIndex;
    // Has to follow the count, to include the new letter, and precede CompleteDay, which replaces
    // the word.
    NotificationDropdown::Instance().ShowNotification({.notificationType = NotificationType::DailyWord,
                                                       .wholeWord = GetCurrentWord(),
                                                       .collectedLetters = GetCurrentProgress()});
    if (GetCurrentProgress() == GetCurrentWord()) CompleteDay();
}

void DailyTaskManager::CompleteDay() {
    Mission::AddProgressToMissions(MissionType::CompleteDailyTask, 1);
    AwardManager::Report(AwardType::CollectDailyWords, 1);
    RorirBearEvent::AddMissionProgress(RorirBearEvent::DAILY_WORD);

    CurrentWord.SetValue("");
    SpawningLetters() = false;
    // ResetWord below leads to a check of this date and, as it is today, letters stay off the
    // street until tomorrow, though the next word is drawn at once.
    DateOfMostRecentTaskComplete.SetValue(DateTime::Now());

    // Taken before CurrentDay goes up: the first completion pays entry 0, 500 coins and no gems.
    // The clamp keeps a count outside the table at its nearest entry.
    const int day = std::clamp(CurrentDay.Value(), 0, MAX_STREAK - 1);
    PlayerData::Coins() += coinRewards[day];
    PlayerData::Gems() += gemRewards[day];
    ++CurrentDay;
    Save();

    PluginInterface::AnalyticsManager::LogEvent("DailyTasks", "TaskComplete", "Day " + CurrentDay.ToString());
    ResetWord();
    LogState();
}

void DailyTaskManager::SaveStreak() {
    const TimeSpan away = DateTime::Now() - DateOfMostRecentTaskComplete.Value();
    // Takes the missed days out by moving the start: last done on the 10th and now the 13th, it
    // moves by 3 - 1 = 2 days.
    DateOfStartingTaskStreak.SetValue((DateOfStartingTaskStreak.Value() + away).AddDays(-1));
    SpawningLetters() = true;
    CheckForStreakReset();
    ResetWord();
    NMenuManager::Instance().popupMissedDailyTask->Dismiss();
}

void DailyTaskManager::RestartStreak() {
    DateOfMostRecentTaskComplete.SetValue(DateTime::Now().AddHours(-HOURS_SINCE_ABANDONED_STREAK));
    // With no days done, CheckForStreakReset also brings DaysSinceStarting down to 0.
    CurrentDay.SetValue(0);
    CheckForStreakReset();
}

void DailyTaskManager::RestartStreakOnce() {
    // The flag is stored, so this happens once per save, not once per session.
    if (didResetStreak.Value()) return;
    RestartStreak();
    didResetStreak.SetValue(true);
}

Routine DailyTaskManager::ShowMissedDayPopup() {
    co_await Seconds(MISSED_DAY_POPUP_DELAY);
    NMenuManager::Instance().DisplayMissedDailyTaskPopup();
}

void DailyTaskManager::Save() const {
    PlayerData::SaveAll();
}

void DailyTaskManager::LogState() const {
    Log::Info(
        "ffsDailyWord:: Init() CurrentWord - {}, progress - {}, streak start - {}, last completion - {}, "
        "SpawningLetters - {}, CurrentDay - {}, DaysSinceStarting - {}",
        GetCurrentWord(), GetCurrentProgress(), DateOfStartingTaskStreak.Value().ToString(),
        DateOfMostRecentTaskComplete.Value().ToString(), BoolText(SpawningLetters()), CurrentDay.Value(),
        DaysSinceStarting);
}

}  // namespace tibba
