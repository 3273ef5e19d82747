/*
 * Runs a playtest script line by line against a session. Each line loses its comment and outer
 * blanks, its first word picks a function from one of two tables, and the rest goes to that
 * function as a view that is shortened word by word. Commands drive the session by running frames,
 * changing the device or storing settings, and conditions read the game through probes. The first
 * error of any kind stops the script and is thrown again with the number and text of its line.
 */
#include "playtest/Script.h"

#include <algorithm>

#include "engine/input/KeyNames.h"
#include "menus/NMenuManager.h"
#include "playtest/Existing.h"
#include "playtest/Failure.h"
#include "playtest/Monkey.h"
#include "playtest/Probes.h"
#include "playtest/Values.h"
#include "playtest/Widgets.h"
#include "scenes/ScreenTable.h"
#include "services/AdvertCard.h"

namespace playtest {
namespace {

using namespace tibba;
using Rest = std::string_view;

// Game time, as it is counted in frames by RunUntil; the same holds for the patience below.
constexpr float UNTIL_SECONDS = 600;
constexpr float PATIENCE_SECONDS = 3;
constexpr std::size_t LONGEST_QUOTE = 2000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A '#' starts a comment only at the beginning or after a blank, so "a#b" stays whole while "a #b"
// becomes "a ". Quotes make no difference here.
std::string_view WithoutComment(std::string_view line) {
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '#' && (at == 0 || IsBlank(line[at - 1]))) return line.substr(0, at);
    }
    return line;
}

/// Takes the first word off the text. Double quotes keep blanks within a word.
std::string TakeWord(Rest& rest) {
    // From the text "a b" c, with the quotes as shown, the word is a b and c remains. The quotes
    // are dropped, and one that is not closed reaches to the end of the line. The text must not
    // begin with a blank, or the word would be empty and throw.
    std::string word;
    for (bool quoted = false; !rest.empty() && (quoted || !IsBlank(rest.front())); rest.remove_prefix(1)) {
        if (rest.front() == '"') {
            quoted = !quoted;
        } else {
            word += rest.front();
        }
    }
    if (word.empty()) throw Failure("expected another word, found the end of the line");
    // Leaves the next word at the very front, which the next call depends on.
    rest = Trim(rest);
    return word;
}

// ParseChoice gives the position in the list, so "on" is 1.
bool ParseSwitch(std::string_view word) {
    return ParseChoice(word, {"off", "on"}) == 1;
}

/// "PROBE OP VALUE"
class Condition {
public:
    // Members are initialised in the order of their declaration, and each TakeWord shortens the
    // same text, so probe, operator and value must stay declared in this order. The value is all
    // that remains, blanks and quotes included: in "texts contains two words" it is "two words".
    // The call in the body is made only to reject an unknown operator.
    explicit Condition(Rest rest) : m_probe(TakeWord(rest)), m_operator(TakeWord(rest)), m_value(rest) {
        ParseChoice(m_operator, {"==", "!=", "<", "<=", ">", ">=", "contains", "lacks"});
    }

    // The probe is read at each call, so one condition can be asked again frame after frame.
    bool Holds(const Session& session) const {
        const std::string found = ReadProbe(session, m_probe);
        if (m_operator == "contains") return found.find(m_value) != found.npos;
        if (m_operator == "lacks") return found.find(m_value) == found.npos;
        const std::partial_ordering order = Compare(found);
        if (m_operator == "==") return order == 0;
        if (m_operator == "!=") return order != 0;
        // Serves the four ordering operators. For "<=" with 3 found and 5 wanted, the first half
        // fails and the second holds, as 3 is less. Texts without an order fail both halves,
        // though they satisfy "!=".
        return (order == 0 && m_operator.ends_with('=')) || (m_operator.starts_with('<') ? order < 0 : order > 0);
    }

    Failure Disappointment(const Session& session) const {
        const std::string found = ReadProbe(session, m_probe);
        // The end is kept rather than the beginning, because the newest lines of a log come last.
        const bool isLong = found.size() > LONGEST_QUOTE;
        return Failure("expected {} \"{}\", found \"{}\"", m_operator, m_value,
                       isLong ? "..." + found.substr(found.size() - LONGEST_QUOTE) : found);
    }

private:
    /// Only numbers have an order.
    std::partial_ordering Compare(const std::string& found) const {
        const std::optional<double> left = ParseNumber(found);
        const std::optional<double> right = ParseNumber(m_value);
        // Equal texts are equal even when they are not numbers. Otherwise both sides must be
        // numbers, so "1.0" equals "1", but "10" and "abc" have no order.
        if (found == m_value) return std::partial_ordering::equivalent;
        return left && right ? *left <=> *right : std::partial_ordering::unordered;
    }

    std::string m_probe;
    std::string m_operator;
    std::string m_value;
};

// Judges the present moment and runs no frame; Until is the one that waits.
void Expect(Session& session, Rest rest) {
    const Condition condition(rest);
    if (!condition.Holds(session)) throw condition.Disappointment(session);
}

void Until(Session& session, Rest rest) {
    const Condition condition(rest);
    // The condition is tested before the first frame, so one that already holds costs no game
    // time.
    if (!session.RunUntil([&] { return condition.Holds(session); }, UNTIL_SECONDS)) {
        throw condition.Disappointment(session);
    }
}

void StorePreference(Session& /*session*/, Rest rest) {
    const std::string key = PreferenceKey(TakeWord(rest));
    // The look of the value decides its type: 12 is stored as an int, anything that does not parse
    // as one as a string.
    if (const std::optional<int> number = ParseInt(rest)) {
        Preferences::SetInt(key, *number);
    } else {
        Preferences::SetString(key, rest);
    }
    Preferences::Save();
}

/// For "KEY VALUE".
template <void (Session::*set)(const std::string&, const std::string&)>
void SetPair(Session& session, Rest rest) {
    // The setter is a template argument rather than a parameter, so that each instance has the
    // signature the command table asks for.
    const std::string key = TakeWord(rest);
    (session.*set)(key, std::string(rest));
}

void Swipe(Session& session, Rest rest) {
    // The position in the list becomes the Direction, so the words must keep the order of that
    // enumeration.
    session.gestures.Swipe(static_cast<Direction>(ParseChoice(rest, {"up", "down", "left", "right"})));
    // The next command should find the finger lifted and the swipe dealt with.
    session.FinishGestures();
}

void DoubleTap(Session& session) {
    session.gestures.DoubleTap();
    session.FinishGestures();
}

void Press(Session& session, Rest rest) {
    // Brings any spelling to one form, "ESCAPE" to "Escape". For empty text the second part starts
    // at 0, because substr throws when asked to start beyond the end.
    const std::optional<Key> key = KeyNamed(ToUpper(rest.substr(0, 1)) + ToLower(rest.substr(rest.empty() ? 0 : 1)));
    if (!key) throw Failure("expected a key that the game uses, found \"{}\"", rest);
    session.Press(*key);
}

// Waits for the card to open, then closes it at once for "close", or for "finish" only after the
// video has run out.
void Advert(Session& session, Rest rest) {
    const bool watches = ParseChoice(rest, {"close", "finish"}) == 1;
    const auto isOpen = [] { return Existing<AdvertCard>() && Existing<AdvertCard>()->IsOpen(); };
    if (!session.RunUntil(isOpen, PATIENCE_SECONDS)) throw Failure("expected a full-screen advert, found none");
    const AdvertCard& card = *Existing<AdvertCard>();
    // The continue button becoming active is taken as the sign that the video is over.
    const auto hasEnded = [&] { return card.continueButton->gameObject().IsActive(); };
    if (watches && !session.RunUntil(hasEnded, AdvertCard::VIDEO_SECONDS + PATIENCE_SECONDS)) {
        throw Failure("expected the advert to end, found it still playing");
    }
    TapWidget(session, PathOf(card.closeButton->gameObject()));
}

void AwaitTransition(Session& session) {
    // A frame goes first, so that a transition asked for just before can begin and raise the flag.
    // Without it the wait could end before the transition had started. Running out of patience is
    // not an error here.
    session.Step();
    session.RunUntil([] { return !NMenuManager::Instance().isTransitioning; }, PATIENCE_SECONDS);
}

void Open(Session& session, Rest className) {
    const std::span<const ScreenEntry> screens = Screens();
    const auto screen = std::ranges::find(screens, className, &ScreenEntry::className);
    if (screen == screens.end()) throw Failure("expected the class of a menu or popup, found \"{}\"", className);
    // One transition has to end before the next screen is opened, and the second wait covers the
    // one that this opening causes. The name is checked before either, so a wrong one fails
    // without running a frame.
    AwaitTransition(session);
    screen->Open();
    AwaitTransition(session);
    session.RunFor(Session::ENTRANCE_SECONDS);
}

void PrintLine(const std::string& line) {
    fmt::print("{}\n", line);
    // Output to a pipe is buffered, and flushing shows each line while the script is still
    // running.
    std::fflush(stdout);
}

// These take no words, and RunCommand rejects any that follow. "start" and "restart" are the same
// call, since Start ends a running game by itself.
const std::map<std::string_view, void (*)(Session&)> BARE_COMMANDS{
    {"start", [](Session& session) { session.Start(); }},
    {"restart", [](Session& session) { session.Start(); }},
    {"crash", [](Session& session) { session.Crash(); }},
    {"doubletap", DoubleTap},
    {"back", [](Session& session) { session.Press(Key::Escape); }},
    {"background", [](Session& session) { session.SetInBackground(true); }},
    {"foreground", [](Session& session) { session.SetInBackground(false); }},
    {"stats", [](Session& session) { PrintLine(session.meter.TakeReport()); }},
};

// Each function judges its own words, including missing ones. "print" strips the quotes itself,
// because it hands the whole rest to ReadProbe without going through TakeWord.
const std::map<std::string_view, void (*)(Session&, Rest)> COMMANDS{
    {"pref", StorePreference},
    {"remote", SetPair<&Session::SetRemoteValue>},
    {"key", SetPair<&Session::OverrideKey>},
    {"wait", [](Session& session, Rest rest) { session.RunFor(ParseSeconds(rest)); }},
    {"until", Until},
    {"expect", Expect},
    {"print",
     [](Session& session, Rest rest) { PrintLine(ReadProbe(session, ReplaceAll(std::string(rest), "\"", ""))); }},
    {"tap", TapWidget},
    {"swipe", Swipe},
    {"tilt", [](Session& session, Rest rest) { session.gestures.Tilt(static_cast<float>(ParseReal(rest))); }},
    {"press", Press},
    {"online", [](Session& session, Rest rest) { session.SetOnline(ParseSwitch(rest)); }},
    {"date", [](Session& session, Rest rest) { session.device.now = ParseDate(rest); }},
    {"resize", [](Session& session, Rest rest) { session.Resize(ParseSize(rest)); }},
    {"advert", Advert},
    {"open", Open},
    {"autopilot", [](Session& session, Rest rest) { session.SetAutopilot(ParseSwitch(rest)); }},
    {"dodge", [](Session& session, Rest rest) { session.autopilotDodgesRobots = ParseSwitch(rest); }},
    {"monkey", [](Session& session, Rest rest) { RunMonkey(session, ParseSeconds(rest)); }},
    {"shot", [](Session& session, Rest rest) { session.SaveScreenshot(rest); }},
};

void RunCommand(Session& session, Rest rest) {
    // Shortens rest as well, so what is passed on below holds only the command's arguments.
    const std::string name = TakeWord(rest);
    if (COMMANDS.contains(name)) return COMMANDS.at(name)(session, rest);
    if (!BARE_COMMANDS.contains(name)) throw Failure("there is no command \"{}\"", name);
    if (!rest.empty()) throw Failure("expected the end of the line, found \"{}\"", rest);
    BARE_COMMANDS.at(name)(session);
}

}  // namespace

void RunScript(Session& session, std::string_view script) {
    int number = 0;
    for (const std::string& line : Split(script, '\n')) {
        // Counted before blank lines and comments are skipped, so the number agrees with what an
        // editor shows.
        ++number;
        const std::string_view command = Trim(WithoutComment(line));
        try {
            if (!command.empty()) RunCommand(session, command);
        } catch (const std::exception& error) {
            throw Failure("line {}: {}: {}", number, command, error.what());
        }
    }
}

}  // namespace playtest
