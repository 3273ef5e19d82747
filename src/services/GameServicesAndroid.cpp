/*
 * Passes sign-in, achievements, scores and saved games to the platform's client, whose queued
 * answers Update delivers to the callbacks given here. Saved games follow one rule: WriteSavedGame
 * commits only to a name in m_safeToWrite. A successful read adds the name, a new load removes it,
 * and a brand-new save is added directly. Progress read from the cloud goes into GameSaveData, and
 * a failed step sets cloudSaveError there.
 */
#include "services/GameServicesAndroid.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/prefs/GameSaveData.h"
#include "core/prefs/SaveBlob.h"
#include "services/GameServicesPopup.h"
#include "services/QFAchievementManager.h"

namespace tibba {

using platform::GameServicesClient;
using platform::ServiceStatus;
using Services = PluginInterface::GameServicesAndroid;

namespace {

// The callback keeps only the two pointers, so the texts must outlive it, as string literals do.
GameServicesClient::Answer LogOutcome(const char* success, const char* failure) {
    return [=](ServiceStatus status) {
        status == ServiceStatus::Success ? Log::Info("{}", success) : Log::Warning("{}", failure);
    };
}

/// Any failed step of a saved game is logged and marks the cloud save as unreliable.
bool SavedGameStepSucceeded(ServiceStatus status, const char* failure) {
    if (status == ServiceStatus::Success) return true;
    GameSaveData::Instance().cloudSaveError = true;
    Log::Info("{}: {}", failure, StatusName(status));
    return false;
}

bool HasOpened(ServiceStatus status) {
    return SavedGameStepSucceeded(status, "Error opening saved game");
}

/// A saved game that does not exist yet reads as empty. Any other blob has to begin with a count of its entries, or it
/// is damaged, and reading it as no entries would let the next save replace it.
bool HasReadableCount(std::string_view bytes) {
    if (bytes.empty()) return true;
    // No readable count and a negative count both mean damage; a count of 0 is a valid save
    // without entries.
    const std::optional<int> count = SaveBlob::Reader(bytes, {}).ReadCount();
    return count && *count >= 0;
}

// Called when the commit is queued, so a save that had to wait for its file to open carries the
// progress of that later moment. It may also fill the record itself, not just a copy.
GameServicesClient::SavedGameUpdate CurrentProgress() {
    GameSaveData& record = GameSaveData::Instance();
    // The record holds only what was written since cloud saving came on; a first upload needs the rest too.
    if (record.cloudSavesEnabled && !record.hasCloudData) record.PopulateAllWithLocalData();
    return {.bytes = record.SerializeData(),
            .description = "Saved game at " + DateTime::Now().Format("%A, %d %B %Y"),
            .playedSeconds = GameData::Instance().totalPlayTime.Value()};
}

}  // namespace

bool Services::GameServicesSupported() const {
    return !Settings::Text("gameServicesDir").empty();
}

GameServicesClient& Services::Client() {
    // Made on first use. Callers check GameServicesSupported first, because the folder setting may
    // be empty.
    if (!m_client) m_client = GameServicesClient::InFolder(Settings::Text("gameServicesDir"));
    return *m_client;
}

void Services::OnStart() {
    if (GameServicesSupported()) Client();
}

void Services::Update() {
    // Tests the pointer instead of calling Client(), which would create a client even where the
    // services are not supported.
    if (m_client) m_client->DeliverAnswers(!Device::Current().IsRealTime());
}

void Services::SignIn() {
    if (!GameServicesSupported()) {
        // Nothing will answer here, so sign-in counts as finished at once; otherwise code waiting
        // for signInFinished would wait forever.
        signInFinished = true;
        return;
    }
    Client().Authenticate([this](ServiceStatus status) {
        isSignedIn = status == ServiceStatus::Success;
        signInFinished = true;
        Log::Info("GameServices - succeeded?: {}", BoolText(isSignedIn));
    });
}

void Services::SignOut() {
    if (!GameServicesSupported()) return;
    Client().SignOut();
    isSignedIn = false;
}

void Services::IncrementAchievement(const QFAchievementID& id, int value) {
    if (!GameServicesSupported()) return;
    Client().IncrementAchievement(
        id.AndroidID, value, LogOutcome("Achievement increment successful", "Achievement increment was unsuccessful"));
}

bool Services::UnlockAchievement(const QFAchievementID& id) {
    if (!IsSignedIn()) return false;
    // Shared with the callback, which may run after this method has returned and its locals are
    // gone. A result of false therefore means "not confirmed yet" as well as "failed".
    const auto confirmed = std::make_shared<bool>(false);
    Client().ReportProgress(id.AndroidID, GameServicesClient::UNLOCKED_PERCENT,
                            [confirmed](ServiceStatus status) { *confirmed = status == ServiceStatus::Success; });
    return *confirmed;
}

void Services::ShowAchievements() {
    if (!IsSignedIn()) return;
    Client().LoadAchievements([](ServiceStatus status, GameServicesClient::Tally percentages) {
        std::vector<GameServicesPopup::Row> rows;
        for (const QFAchievementID& achievement : QFAchievementManager::Instance().AchievementList) {
            // The tally is taken by value because the lookup adds a missing id to it. Such an id
            // reads as 0 and is left out of the list.
            if (percentages[achievement.AndroidID] >= GameServicesClient::UNLOCKED_PERCENT) {
                rows.push_back({achievement.Title, "Unlocked"});
            }
        }
        GameServicesPopup::Show("Achievements", rows, status == ServiceStatus::Success);
    });
}

void Services::UpdateLeaderboard(const QFLeaderboardID& id, std::int64_t score) {
    if (!IsSignedIn()) return;
    Client().PostScore(id.AndroidID, score,
                       LogOutcome("Score posted to leaderboard successfully", "Score not posted to leaderboard"));
}

void Services::ShowLeaderboard(const QFLeaderboardID& id) {
    // The listed board is preferred because its Name labels the row; an id that is not listed is
    // shown as the caller gave it.
    const auto named = std::ranges::find(leaderBoardList, id.AndroidID, &QFLeaderboardID::AndroidID);
    ShowScores({named != leaderBoardList.end() ? *named : id});
}

void Services::ShowLeaderboards() {
    ShowScores(leaderBoardList);
}

void Services::ShowScores(std::vector<QFLeaderboardID> boards) {
    if (!IsSignedIn()) return;
    // The boards move into the callback, since the answer may come after this method has returned.
    Client().LoadScores([boards = std::move(boards)](ServiceStatus status, const GameServicesClient::Tally& scores) {
        std::vector<GameServicesPopup::Row> rows;
        for (const QFLeaderboardID& board : boards) {
            const auto best = scores.find(board.AndroidID);
            // Rows keep the order of the boards, and a board without a score gets no row.
            if (best != scores.end()) rows.push_back({board.Name, Grouped(static_cast<double>(best->second))});
        }
        GameServicesPopup::Show("Leaderboards", rows, status == ServiceStatus::Success);
    });
}

void Services::LoadCloudData(const std::string& filename) {
    if (!GameServicesSupported()) return;
    GameSaveData::Instance().cloudSavesLoaded = false;
    // Withdraws the permission to write until this read succeeds. A save of "mysave" requested
    // meanwhile does not find the name and queues an open behind the read; when that open is
    // answered, the name is back if the read went well, and WriteSavedGame refuses if it did not.
    m_safeToWrite.erase(filename);
    // Both steps are queued now, so that a save requested meanwhile comes after the read.
    const auto isOpen = std::make_shared<bool>(false);
    Client().OpenSavedGame(filename, [isOpen](ServiceStatus status) { *isOpen = HasOpened(status); });
    Client().ReadSavedGame(filename, [this, filename, isOpen](ServiceStatus status, const std::string& bytes) {
        // After a failed open the read's answer is ignored, because HasOpened has already logged
        // the failure and set cloudSaveError.
        if (*isOpen) OnSavedGameRead(filename, status, bytes);
    });
}

void Services::OnSavedGameRead(const std::string& filename, ServiceStatus status, const std::string& bytes) {
    // Needed again when two loads overlap: the first read may have added the name after both loads
    // removed it, and a failure of the second must not leave it there.
    m_safeToWrite.erase(filename);
    if (!SavedGameStepSucceeded(status, "Error reading from game save")) return;
    try {
        if (!HasReadableCount(bytes)) throw std::runtime_error("The saved game does not begin with a count");
        GameSaveData::Instance().DeserializeData(bytes);
    } catch (const std::exception& error) {
        GameSaveData::Instance().cloudSaveError = true;
        Log::Error("Error reading from game save: {}", error.what());
        return;
    }
    // Reached only after the bytes have been decoded. A damaged save leaves through the catch
    // above, so its name stays out and the next save cannot replace it.
    m_safeToWrite.insert(filename);
    Log::Info("Data successfully loaded (I hope)");
}

void Services::SaveCloudData(const std::string& filename, std::function<void(bool)> onDone) {
    // Gives the paths below something to call, so none of them has to test for an empty callback.
    if (!onDone) onDone = [](bool) {};
    if (!GameServicesSupported()) return onDone(false);
    // What has been read is open already. Waiting for an answer would lose the save made on the way to the background,
    // where no frame runs.
    if (m_safeToWrite.contains(filename)) return WriteSavedGame(filename, onDone);
    // Opening alone does not permit writing; WriteSavedGame still looks for the name once the
    // answer is here.
    Client().OpenSavedGame(filename, [this, filename, onDone](ServiceStatus opened) {
        HasOpened(opened) ? WriteSavedGame(filename, onDone) : onDone(false);
    });
}

void Services::WriteSavedGame(const std::string& filename, std::function<void(bool)> onDone) {
    // Checked at this point because a read may have added or removed the name while the open was
    // pending.
    if (!m_safeToWrite.contains(filename)) {
        Log::Info("CLOUD SAVES: Not saving, because {} has not been read", filename);
        return onDone(false);
    }
    Log::Info("CLOUD SAVES: Saving data");
    Client().CommitSavedGame(filename, CurrentProgress(), [onDone](ServiceStatus status) {
        const bool written = SavedGameStepSucceeded(status, "Error writting to game save");
        if (written) Log::Info("Data saved successfully (I hope)");
        onDone(written);
    });
}

void Services::DeleteSaveData(const std::string& filename) {
    if (!GameServicesSupported()) return;
    Client().DeleteSavedGame(filename, [](ServiceStatus status) {
        if (!SavedGameStepSucceeded(status, "Error deleting game save")) return;
        Log::Info("Game data deleted: {}", StatusName(status));
        // The record is cleared only once the deletion is confirmed; after a failure it stays as
        // it was.
        GameSaveData::Instance().ClearData();
    });
}

void Services::OnSavedGameSelected(platform::SelectionStatus status, const std::string& name, SaveMode purpose) {
    if (status == platform::SelectionStatus::UserClosedUI) return Log::Info("User closed popup - all is good");
    // Neither a closed nor a failed selection sets cloudSaveError, since no saved game has been
    // touched yet.
    if (status != platform::SelectionStatus::SavedGameSelected) {
        return Log::Info("Error selecting saved game: {}", StatusName(status));
    }
    std::string filename = name;
    if (name.empty()) {
        // An empty name asks for a new save. It is named after the milliseconds since the earliest
        // DateTime, so saves made at different moments get different names.
        filename = fmt::format("Save{}", (DateTime::Now() - DateTime::Min()).TotalMilliseconds());
        m_safeToWrite.insert(filename);  // brand new, so there is nothing to lose
    }
    purpose == SaveMode::LOADING ? LoadCloudData(filename) : SaveCloudData(filename);
}

}  // namespace tibba
