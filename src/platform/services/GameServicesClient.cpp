/*
 * Plays the part of a game-services platform with plain files in a folder. Each public request is
 * put on m_queue as a job that does the file work and returns its callback bound to the resulting
 * status; DeliverAnswers later runs the callbacks. Apart from Authenticate, the jobs go through Do
 * and Attempt, which check the sign-in and turn exceptions into a status. Tally updates meet in
 * Change, and loads in Fetch.
 */
#include "platform/services/GameServicesClient.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/services/RequestQueue.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Thrown inside a job to end it with a particular status; Attempt catches it. Other standard
// exceptions become InternalError.
struct Refusal {
    ServiceStatus status;
};

void Require(bool condition, ServiceStatus otherwise) {
    if (!condition) throw Refusal{otherwise};
}

/// None for a file that does not exist; one that cannot be read is a failure.
std::optional<std::string> ReadIfPresent(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    std::optional<std::string> bytes = ReadFile(file);
    Require(bytes.has_value(), ServiceStatus::InternalError);
    return bytes;
}

void Write(const fs::path& file, std::string_view bytes) {
    Require(WriteFile(file, bytes), ServiceStatus::InternalError);
}

/// The folder holds one JSON object for each tally, and saves/<name> with its description beside it.
class FolderGameServices : public GameServicesClient {
public:
    explicit FolderGameServices(fs::path folder) : m_folder(std::move(folder)) {}

    void DeliverAnswers(bool waitForRequests) override { m_queue.DeliverAnswers(waitForRequests); }

    void Authenticate(Answer answer) override {
        // Goes to the queue directly, since Do would refuse it for want of a sign-in. A folder
        // that exists already is no error, so signing in again succeeds.
        m_queue.Add([this, answer] {
            std::error_code error;
            fs::create_directories(m_folder, error);
            m_isSignedIn = !error;
            return std::bind(answer, m_isSignedIn ? ServiceStatus::Success : ServiceStatus::AuthenticationError);
        });
    }

    void SignOut() override {
        // Queued like the rest, so requests made earlier still run signed in.
        Do([this] { m_isSignedIn = false; }, [](ServiceStatus) {});
    }

    void IncrementAchievement(const std::string& id, int steps, Answer answer) override {
        // Steps are tallied in a file of their own, which LoadAchievements does not read.
        Change(
            STEPS_FILE, id, [steps](std::int64_t old) { return old + steps; }, answer);
    }

    void ReportProgress(const std::string& id, double percent, Answer answer) override {
        // The fraction is cut off: 99.9 is kept as 99, so only a full 100 counts as 100.
        KeepHighest(ACHIEVEMENTS_FILE, id, static_cast<std::int64_t>(percent), answer);
    }

    void LoadAchievements(AnswerWith<Tally> answer) override {
        Fetch<Tally>([this] { return ReadTally(ACHIEVEMENTS_FILE); }, answer);
    }

    void PostScore(const std::string& id, std::int64_t score, Answer answer) override {
        KeepHighest(SCORES_FILE, id, score, answer);
    }

    void LoadScores(AnswerWith<Tally> answer) override {
        Fetch<Tally>([this] { return ReadTally(SCORES_FILE); }, answer);
    }

    void OpenSavedGame(const std::string& name, Answer answer) override {
        Do([this, name] { fs::create_directories(SavedGameFile(name).parent_path()); }, answer);
    }

    void ReadSavedGame(const std::string& name, AnswerWith<std::string> answer) override {
        Fetch<std::string>([this, name] { return ReadIfPresent(SavedGameFile(name)).value_or(""); }, answer);
    }

    void CommitSavedGame(const std::string& name, SavedGameUpdate update, Answer answer) override {
        const auto commit = [this, name, update] {
            const nlohmann::json details{{"description", update.description}, {"playedSeconds", update.playedSeconds}};
            Write(SavedGameFile(name), update.bytes);
            Write(DetailsFile(name), details.dump(2));
        };
        Do(commit, answer);
    }

    void DeleteSavedGame(const std::string& name, Answer answer) override {
        const auto remove = [this, name] {
            // Removing a file that does not exist is no error, so deleting twice succeeds.
            fs::remove(SavedGameFile(name));
            fs::remove(DetailsFile(name));
        };
        Do(remove, answer);
    }

private:
    static constexpr const char* ACHIEVEMENTS_FILE = "achievements.json";
    static constexpr const char* STEPS_FILE = "achievementSteps.json";
    static constexpr const char* SCORES_FILE = "scores.json";

    fs::path SavedGameFile(const std::string& name) const {
        // Without "/" a name cannot lead out of the saves folder. Without "." it cannot clash with
        // a description: "slot1" owns both slot1 and slot1.json. This throws, so it must be called
        // inside a job.
        Require(!name.empty() && name.find_first_of("/.") == name.npos, ServiceStatus::BadInputError);
        return m_folder / "saves" / name;
    }

    fs::path DetailsFile(const std::string& name) const { return SavedGameFile(name) += ".json"; }

    Tally ReadTally(const char* file) const {
        // A missing file reads as an empty tally. One that does not parse throws, which ends the
        // request before Change can write over it.
        return nlohmann::json::parse(ReadIfPresent(m_folder / file).value_or("{}")).get<Tally>();
    }

    void KeepHighest(const char* file, const std::string& id, std::int64_t value, Answer answer) {
        Change(
            file, id, [value](std::int64_t old) { return std::max(old, value); }, answer);
    }

    void Change(const char* file, const std::string& id, std::function<std::int64_t(std::int64_t)> change,
                Answer answer) {
        const auto rewrite = [this, file, id, change] {
            Tally tally = ReadTally(file);
            // An id not seen before starts at 0. With 40 stored, a report of 25 yields 40 again,
            // so nothing is written; 60 replaces it and the file is rewritten whole.
            const std::int64_t old = std::exchange(tally[id], change(tally[id]));
            if (tally[id] != old) Write(m_folder / file, nlohmann::json(tally).dump(2));
        };
        Do(rewrite, answer);
    }

    template <class Value>
    void Fetch(std::function<Value()> work, AnswerWith<Value> answer) {
        // The work and the answer run at different times, so they share the value through this
        // pointer. When the work fails, the answer gets a default-made Value along with the
        // status.
        const auto value = std::make_shared<Value>();
        Do([=] { *value = work(); }, [=](ServiceStatus status) { answer(status, *value); });
    }

    void Do(std::function<void()> work, Answer answer) {
        // Attempt runs within the job, while the answer is only bound to its result here and
        // called later.
        m_queue.Add([this, work, answer] { return std::bind(answer, Attempt(work)); });
    }

    ServiceStatus Attempt(const std::function<void()>& work) const {
        try {
            // Checked when the job runs and not when the request is made, so a request queued
            // right behind Authenticate passes once that succeeds.
            Require(m_isSignedIn, ServiceStatus::AuthenticationError);
            work();
            return ServiceStatus::Success;
        } catch (const Refusal& refusal) {
            return refusal.status;
        } catch (const std::exception&) {
            return ServiceStatus::InternalError;
        }
    }

    const fs::path m_folder;
    bool m_isSignedIn = false;  // the queue's thread only
    RequestQueue m_queue;       // last, so that it stops first
};

}  // namespace

std::unique_ptr<GameServicesClient> GameServicesClient::InFolder(std::filesystem::path folder) {
    return std::make_unique<FolderGameServices>(std::move(folder));
}

std::string_view StatusName(ServiceStatus status) {
    // Indexed by the enum's value, so the names must keep the order of ServiceStatus; the overload
    // below depends on SelectionStatus in the same way.
    constexpr std::string_view NAMES[] = {"Success", "AuthenticationError", "BadInputError", "InternalError"};
    return NAMES[static_cast<int>(status)];
}

std::string_view StatusName(SelectionStatus status) {
    constexpr std::string_view NAMES[] = {"SavedGameSelected", "UserClosedUI", "InternalError"};
    return NAMES[static_cast<int>(status)];
}

}  // namespace platform
