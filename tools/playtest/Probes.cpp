/*
 * Turns the state of the running game into text that scripts and the monkey can compare. ReadProbe
 * looks a name up in three tables: probes of the game alone, probes that need the session, and
 * prefixes followed by a subject such as a widget's path. The tables hold functions, so a value is
 * worked out anew at each reading. Several probes answer "none" when there is nothing to report,
 * while an unknown probe or a missing widget throws Failure.
 */
#include "playtest/Probes.h"

#include "core/GameData.h"
#include "core/QFMsgBox.h"
#include "core/QFUtility.h"
#include "events/MenuMysteryBox.h"
#include "menus/NMenuManager.h"
#include "playtest/Existing.h"
#include "playtest/Failure.h"
#include "playtest/Widgets.h"
#include "run/GamePlayer.h"

namespace playtest {
namespace {

using namespace tibba;

constexpr const char* NONE = "none";

// Indexed by the value of GameState, so the order must follow the enumeration. The assertion below
// notices a different count, but not two names that have changed places.
constexpr std::array GAME_STATES{"MainMenu",      "MenuStatistics", "MenuOptions", "MenuStore", "MenuCharacterSelect",
                                 "MenuMoreCoins", "Playing",        "Pause",       "Death"};
static_assert(GAME_STATES.size() == static_cast<std::size_t>(GameState::Death) + 1);

// Indexed by the value of enCellType, under the same rule of order.
constexpr std::array CELL_TYPES{"Run",      "NonJump",  "JumpObstacle", "DuckObstacle", "LedgeLeft",   "LedgeRight",
                                "DuckJump", "ChavBash", "Corner",       "CornerLeft",   "CornerRight", "Transition"};
static_assert(CELL_TYPES.size() == static_cast<std::size_t>(enCellType::Transition) + 1);

// The unary plus promotes small types to int, so a bool reads as "1" or "0".
std::string Number(auto value) {
    return std::to_string(+value);
}

// An empty list gives empty text, not "none".
std::string Joined(const auto& items) {
    return fmt::format("{}", fmt::join(items, " | "));
}

std::string ClassOf(const Component& component) {
    return ClassName(typeid(component));
}

// A script's value is a single line, so "ARE YOU\nSURE?" must read as "ARE YOU SURE?" to be
// matched.
std::string OnOneLine(const Text& label) {
    return ReplaceAll(label.GetText(), "\n", " ");
}

// Lets the probes with a path use the widget without a null check; a mistyped path ends in a
// Failure that names it.
const GameObject& WidgetAt(std::string_view path) {
    const GameObject* widget = FindWidget(path);
    if (!widget) throw Failure("expected the widget {}, found no such widget", path);
    return *widget;
}

// Answers "none" during a transition, so waiting for a menu's name also waits until it has
// arrived. Otherwise it is the class of the menu on top of the stack.
std::string Menu() {
    const auto* menus = Existing<NMenuManager>();
    return menus && !menus->isTransitioning && !menus->MenuStack.empty() ? ClassOf(*menus->MenuStack.back()) : NONE;
}

// The front of the queue is reported, whether or not the menus are in transition.
std::string Popup() {
    const auto* menus = Existing<NMenuManager>();
    return menus && !menus->PopupQueue.empty() ? ClassOf(*menus->PopupQueue.front()) : NONE;
}

// Gives the title of the box rather than a class, as different questions share the one box.
std::string Dialog() {
    const auto* box = Existing<QFMsgBox>();
    return box && QFMsgBox::IsShowingDialog() ? OnOneLine(*box->TitleLabel) : NONE;
}

std::string Cell() {
    const CellPtr& cell = GameData::PlayerCurrentCell();
    return cell ? CELL_TYPES.at(static_cast<std::size_t>(cell->CellType)) : NONE;
}

/// Per ten thousand boxes, measured by drawing their rarities.
std::string Jackpots() {
    // A million boxes are drawn and the count is divided by 100, which steadies the result: 2,550
    // jackpots read as 25, the fraction being cut off.
    constexpr int ROUNDS = 100;
    const std::vector<int>& weights = NMenuManager::Instance().menuMysteryBox->mysterySheet->boxChances;
    int jackpots = 0;
    for (int box = 0; box < ROUNDS * 10'000; ++box) {
        jackpots += MenuMysteryBox::RandomValue(weights) == static_cast<int>(MenuMysteryBox::Rarity::Jackpot);
    }
    return Number(jackpots / ROUNDS);
}

std::string Texts() {
    std::vector<std::string> texts;
    for (const Text* label : VisibleLabels()) texts.push_back(OnOneLine(*label));
    return Joined(texts);
}

std::string Buttons() {
    std::vector<std::string> paths;
    for (const Pressable& pressable : PressableWidgets()) paths.push_back(PathOf(*pressable.widget));
    return Joined(paths);
}

// Each entry has path and text, so a failed expectation shows where to look. With nothing clipped
// it says "none", which a script can compare with.
std::string Clipped() {
    std::vector<std::string> labels;
    for (const Text* label : VisibleLabels()) {
        if (IsClipped(*label)) labels.push_back(PathOf(label->gameObject()) + ": " + OnOneLine(*label));
    }
    return labels.empty() ? NONE : Joined(labels);
}

/// A button stands for its label.
std::string TextOf(std::string_view path) {
    const Text* label = WidgetAt(path).GetComponentInChildren<Text>();
    if (!label) throw Failure("expected {} to be a label, found no text in it", path);
    return OnOneLine(*label);
}

// Screen pixels count upwards from the bottom and the result counts downwards from the top: at a
// height of 960, a y of 900 becomes 60. The left edge of the screen is added to x.
std::string PlaceOf(std::string_view path) {
    const Vec2 pixel = Canvas::ToScreen(WidgetAt(path).rectTransform().WorldRect().Centre());
    return fmt::format("{} {}", Screen::Left() + ToInt(pixel.x), Screen::Height() - ToInt(pixel.y));
}

// Needs an exact name. The lambdas capture nothing, which lets them convert to plain function
// pointers.
const std::map<std::string_view, std::string (*)()> GAME_PROBES{
    {"menu", Menu},
    {"popup", Popup},
    {"dialog", Dialog},
    {"state", [] { return std::string(GAME_STATES.at(static_cast<std::size_t>(GameData::GameState()))); }},
    {"dead", [] { return Number(Existing<GamePlayer>() && Existing<GamePlayer>()->IsDead); }},
    {"cell", Cell},
    {"distance", [] { return Number(GameData::DistanceThisRun()); }},
    {"score", [] { return Number(ToInt(GameData::ScoreThisRun())); }},
    {"coins", [] { return Number(GameData::CoinsCollectedOnRun()); }},
    {"multiplier", [] { return Number(GameData::GetCurrentInGameMultiplier()); }},
    {"nexttoken", [] { return Number(GameData::mysteryTokenDistance()); }},
    {"jackpots", Jackpots},
    {"texts", Texts},
    {"buttons", Buttons},
    {"clipped", Clipped},
    {"quit", [] { return Number(Application::Current().IsQuitRequested()); }},
};

// For what the session gathers itself; these values outlast a relaunch of the game.
const std::map<std::string_view, std::string (*)(const Session&)> SESSION_PROBES{
    {"log", [](const Session& session) { return fmt::format("{}", fmt::join(session.log, "\n")); }},
    {"exceptions", [](const Session& session) { return Number(session.exceptions.size()); }},
    {"links", [](const Session& session) { return Joined(session.device.openedLinks); }},
    {"sounds", [](const Session& session) { return Joined(session.sounds); }},
};

// The colon belongs to the key. No prefix is the beginning of another, so the order of the search
// does not matter.
const std::map<std::string_view, std::string (*)(std::string_view)> PROBES_WITH_SUBJECT{
    {"pref:", [](std::string_view key) { return Preferences::Describe(PreferenceKey(key)).value_or(NONE); }},
    {"text:", TextOf},
    {"place:", PlaceOf},
    {"visible:", [](std::string_view path) { return Number(IsVisible(WidgetAt(path))); }},
};

}  // namespace

// Exact names are tried before prefixes. "text:MenuMain.scoreText" is in neither of the first two
// tables, matches "text:" and calls TextOf with "MenuMain.scoreText".
std::string ReadProbe(const Session& session, std::string_view probe) {
    if (GAME_PROBES.contains(probe)) return GAME_PROBES.at(probe)();
    if (SESSION_PROBES.contains(probe)) return SESSION_PROBES.at(probe)(session);
    for (const auto& [prefix, read] : PROBES_WITH_SUBJECT) {
        if (probe.starts_with(prefix)) return read(probe.substr(prefix.size()));
    }
    throw Failure("there is no probe \"{}\"", probe);
}

// Shared by the pref command and the "pref:" probe, so that both reach the same entry for the same
// spelling. Only the part after the prefix is scrambled.
std::string PreferenceKey(std::string_view key) {
    constexpr std::string_view SCRAMBLED = "scrambled:";
    return key.starts_with(SCRAMBLED) ? QFUtility::ScrambleStringFlip(key.substr(SCRAMBLED.size())) : std::string(key);
}

}  // namespace playtest
