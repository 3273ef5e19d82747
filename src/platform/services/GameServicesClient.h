#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class ServiceStatus { Success, AuthenticationError, BadInputError, InternalError };
enum class SelectionStatus { SavedGameSelected, UserClosedUI, InternalError };

std::string_view StatusName(ServiceStatus status);
std::string_view StatusName(SelectionStatus status);

/// A game-services platform. Requests are served in the order made, in the background; DeliverAnswers runs their
/// callbacks. All but Authenticate fail while nobody is signed in.
class GameServicesClient {
public:
    /// By achievement or leaderboard id.
    using Tally = std::map<std::string, std::int64_t>;
    using Answer = std::function<void(ServiceStatus)>;
    template <class Value>
    using AnswerWith = std::function<void(ServiceStatus, const Value&)>;

    struct SavedGameUpdate {
        std::string bytes;
        std::string description;
        int playedSeconds = 0;
    };

    static constexpr int UNLOCKED_PERCENT = 100;

    /// A platform that lives in a folder, which several devices may share.
    static std::unique_ptr<GameServicesClient> InFolder(std::filesystem::path folder);

    /// Requests already made are carried out; their answers are dropped.
    virtual ~GameServicesClient() = default;

    /// With `waitForRequests`, first waits for every request made so far.
    virtual void DeliverAnswers(bool waitForRequests) = 0;

    virtual void Authenticate(Answer answer) = 0;
    virtual void SignOut() = 0;

    virtual void IncrementAchievement(const std::string& id, int steps, Answer answer) = 0;
    virtual void ReportProgress(const std::string& id, double percent, Answer answer) = 0;
    /// The percentages reported.
    virtual void LoadAchievements(AnswerWith<Tally> answer) = 0;

    /// A leaderboard keeps the best score.
    virtual void PostScore(const std::string& id, std::int64_t score, Answer answer) = 0;
    virtual void LoadScores(AnswerWith<Tally> answer) = 0;

    /// Of two versions of a saved game the one written last wins. One that does not exist yet opens, and reads as
    /// empty.
    virtual void OpenSavedGame(const std::string& name, Answer answer) = 0;
    virtual void ReadSavedGame(const std::string& name, AnswerWith<std::string> answer) = 0;
    virtual void CommitSavedGame(const std::string& name, SavedGameUpdate update, Answer answer) = 0;
    virtual void DeleteSavedGame(const std::string& name, Answer answer) = 0;
};

}  // namespace platform
