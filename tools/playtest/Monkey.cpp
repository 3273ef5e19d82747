/*
 * Plays the game at random for a given time, then finds its own way back to the main menu, and
 * reports what it did last if either part fails. Each turn of both loops first answers a quit
 * question if one is up, otherwise makes one move, and then pauses; the pause is where frames run
 * and where new exceptions or a quit request turn into a Failure. The moves share one random
 * generator, so the number and order of draws decide the whole run. They also write to one short
 * list of deeds, which is added to the message when a Failure passes through.
 */
#include "playtest/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "playtest/Failure.h"
#include "playtest/Probes.h"
#include "playtest/Widgets.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float WAY_HOME_SECONDS = 600;
/// Long enough for a transition to end.
constexpr float CAREFUL_PAUSE_SECONDS = 0.7f;
// Older deeds are dropped, so a failure message stays short however long the run was.
constexpr std::size_t DEEDS_REMEMBERED = 12;
constexpr std::string_view QUIT_QUESTION = "ARE YOU SURE?";
constexpr std::array WINDOW_SIZES{glm::ivec2{540, 960}, glm::ivec2{360, 780}, glm::ivec2{768, 1024},
                                  glm::ivec2{1280, 720}};

// Matches any part of the name, in any case: "HomeButton" counts by "home", and so does "Feedback"
// by "back". A wrong guess costs only a tap, as the way home is tried again until it succeeds.
bool LooksLikeWayOut(const Pressable& button) {
    const std::string name = ToLower(button.widget->name);
    return std::ranges::any_of(std::array{"home", "menu", "quit", "close", "back"},
                               [&](const char* word) { return name.find(word) != name.npos; });
}

class Monkey {
public:
    // The frame number is added to the seed, so two monkeys started at different frames of one
    // script make different moves, while a rerun of the same script repeats both.
    explicit Monkey(Session& session)
        : m_session(session),
          m_chance(session.config.seed + Time::Frame()),
          m_oldExceptions(session.exceptions.size()) {}

    void Rampage(float seconds) {
        // A copy, not a reference, since the moves change the device itself. Connection and window
        // size are put back from it afterwards; the clock stays where the moves left it.
        const VirtualDevice before = m_session.device;
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
            // The quit question goes first because a random tap could accept it, and Pause would
            // then fail the run.
            if (!DeclineToQuit()) DoMischief();
            Pause(Between(0.05f, 0.6f));
        }
        m_session.SetOnline(before.online);
        m_session.Resize(before.windowSize);
        m_session.gestures.Tilt(0);
    }

    void GoHome() {
        // The tutorial cannot be left before it has been played.
        const bool hadAutopilot = m_session.HasAutopilot();
        m_session.SetAutopilot(true);
        // The pause is the loop's last step, so IsHome is asked again only when the previous input
        // has ended and a transition has had time to finish.
        for (const double end = Time::RealNow() + WAY_HOME_SECONDS; !IsHome(); Pause(CAREFUL_PAUSE_SECONDS)) {
            if (Time::RealNow() > end) {
                throw Failure(
                    "expected a way to the main menu, found none from menu {}, popup {}, dialog {}, buttons {}",
                    Probe("menu"), Probe("popup"), Probe("dialog"), Probe("buttons"));
            }
            if (!DeclineToQuit()) TryWayOut();
        }
        // Reached only on arrival, so a failed search leaves the autopilot on.
        m_session.SetAutopilot(hadAutopilot);
    }

    std::string LastDeeds() const { return fmt::format("{}", fmt::join(m_deeds, "; ")); }

private:
    std::string Probe(std::string_view probe) const { return ReadProbe(m_session, probe); }
    float Between(float least, float most) { return std::uniform_real_distribution(least, most)(m_chance); }
    // Gives 0 to count - 1. The count must not be zero, as the remainder would be undefined.
    std::size_t Below(std::size_t count) { return m_chance() % count; }
    // Braces evaluate from left to right, so x takes the first draw and y the second on every
    // compiler, which a repeatable run needs.
    Vec2 Anywhere() { return Vec2{Between(0, 1), Between(0, 1)} * Screen::Size(); }

    void Note(std::string deed) {
        if (m_deeds.size() == DEEDS_REMEMBERED) m_deeds.pop_front();
        m_deeds.push_back(std::move(deed));
    }

    // Gestures end first, so that the next move does not begin while the finger is still down. The
    // checks follow the frames, because only those can bring out what the last move caused.
    void Pause(float seconds) {
        m_session.FinishGestures();
        m_session.RunFor(seconds);
        m_session.RequireNoExceptions(m_oldExceptions);
        if (Application::Current().IsQuitRequested()) throw Failure("expected the game to go on, found it quitting");
    }

    // The menu's name alone is not enough: the play button must also be among the pressable
    // widgets, so a menu that is up but cannot be used yet does not count.
    bool IsHome() const {
        const GameObject* playButton = FindWidget("MenuMain.playButton");
        return Probe("menu") == "MenuMain" && Probe("popup") == "none" &&
               std::ranges::count(PressableWidgets(), playButton, &Pressable::widget) > 0;
    }

    // True means that this turn is used up and the caller should make no other move.
    bool DeclineToQuit() {
        if (Probe("dialog") != QUIT_QUESTION) return false;
        Note("decline to quit");
        TapWidget(m_session, "QFMsgBox.ButtonNo");
        return true;
    }

    void TryWayOut() {
        std::vector<Pressable> exits = PressableWidgets();
        std::erase_if(exits, std::not_fn(LooksLikeWayOut));
        // With exits on screen, three turns in four tap one of them, and the rest split evenly
        // between Back and any button, one in eight each. The leftover keeps the monkey from
        // circling among misleading names. Without exits, it is half and half.
        if (!exits.empty() && Below(4) != 0) return TapOneOf(exits);
        Below(2) == 0 ? Back() : TapButton();
    }

    void DoMischief() {
        // clang-format off
        constexpr std::pair<int, void (Monkey::*)()> DEEDS[] = {
            {50, &Monkey::TapButton}, {8, &Monkey::TapAnywhere}, {14, &Monkey::Swipe}, {5, &Monkey::Drag},
            {3, &Monkey::DoubleTap},  {8, &Monkey::Back},        {3, &Monkey::Tilt},   {3, &Monkey::LeaveAndReturn},
            {2, &Monkey::FlipNetwork}, {2, &Monkey::Resize},     {2, &Monkey::MoveClock},
        };
        // clang-format on
        auto percent = static_cast<int>(Below(100));
        // Walks down the shares until the draw is used up: 60 becomes 10 after TapButton, 2 after
        // TapAnywhere and -12 at Swipe, which is done. The shares must add up to 100; with less,
        // some draws would do nothing, and with more, the last deeds would lose part of their
        // share.
        for (const auto& [share, deed] : DEEDS) {
            percent -= share;
            if (percent < 0) return (this->*deed)();
        }
    }

    void TapOneOf(const std::vector<Pressable>& buttons) {
        // Also keeps Below from being called with zero.
        if (buttons.empty()) return TapAnywhere();
        const Pressable& button = buttons[Below(buttons.size())];
        Note("tap " + PathOf(*button.widget));
        m_session.gestures.Tap(button.spot);
    }

    void TapButton() { TapOneOf(PressableWidgets()); }

    void TapAnywhere() {
        const Vec2 spot = Anywhere();
        Note(fmt::format("touch {:.0f},{:.0f}", spot.x, spot.y));
        m_session.gestures.Tap(spot);
    }

    void Swipe() {
        Note("swipe");
        // Relies on Direction having the values 0 to 3.
        m_session.gestures.Swipe(static_cast<Direction>(Below(4)));
    }

    void Drag() {
        Note("drag");
        // Drawn in its own statement, because the order in which function arguments are evaluated
        // is not fixed and the two ends could swap between compilers.
        const Vec2 from = Anywhere();
        m_session.gestures.Drag(from, Anywhere(), 12);
    }

    void DoubleTap() {
        Note("doubletap");
        m_session.gestures.DoubleTap();
    }

    void Back() {
        Note("back");
        m_session.Press(Key::Escape);
    }

    void Tilt() {
        Note("tilt");
        m_session.gestures.Tilt(Between(-0.6f, 0.6f));
    }

    void LeaveAndReturn() {
        Note("background, foreground");
        m_session.SetInBackground(true);
        // Up to ten minutes pass on the device's clock without a single frame, as for a player who
        // comes back later.
        m_session.device.Advance(Between(1, 600));
        m_session.SetInBackground(false);
    }

    void FlipNetwork() {
        // Noted before the change, since the text depends on the old state.
        Note(m_session.device.online ? "online off" : "online on");
        m_session.SetOnline(!m_session.device.online);
    }

    void Resize() {
        const glm::ivec2& size = WINDOW_SIZES[Below(WINDOW_SIZES.size())];
        Note(fmt::format("resize {}x{}", size.x, size.y));
        m_session.Resize(size);
    }

    void MoveClock() {
        // Goes back by up to half a day or forward by up to three, so the game also meets a clock
        // that runs backwards.
        m_session.device.now = m_session.device.now.AddHours(Between(-12, 72));
        Note("date " + m_session.device.now.ToString());
    }

    Session& m_session;
    /// Its own, so that the game's chance is left alone.
    std::mt19937_64 m_chance;
    // Exceptions logged before the monkey began are not held against it; this is also the index of
    // the first one that is.
    std::size_t m_oldExceptions;
    std::deque<std::string> m_deeds;
};

}  // namespace

void RunMonkey(Session& session, float seconds) {
    // Lives outside the try block, so that its deeds can still be read in the handler.
    Monkey monkey(session);
    try {
        monkey.Rampage(seconds);
        monkey.GoHome();
    } catch (const Failure& failure) {
        throw Failure("{}; the monkey's last deeds: {}", failure.what(), monkey.LastDeeds());
    }
}

}  // namespace playtest
