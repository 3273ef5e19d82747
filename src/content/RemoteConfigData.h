#pragma once

#include <array>
#include <map>
#include <variant>

#include "content/RemoteConfigTable.h"
#include "core/Game.h"

namespace tibba {

enum class TenMissionReward { Gacha, Gems, Coins };
enum class AwardRewardType { Coins, Gems, Gacha };

enum class RemoteConfigType {
#define MEMBER(Member, ...) Member,
    TIBBA_REMOTE_VALUES(MEMBER, MEMBER)
#undef MEMBER
};

/// One value seen four ways; a view that does not fit it stays zero. The text is good until the value changes.
struct RemoteConfigDataFile {
    bool BooleanValue = false;
    double DoubleValue = 0;
    std::int64_t LongValue = 0;
    std::string_view StringValue;
};

/// The values that the remote-configuration service can change, each with a reader named in RemoteConfigTable.h:
/// `RemoteConfigData::ObstacleChance()`. A read asks the client anew and allocates nothing.
class RemoteConfigData : public Store<RemoteConfigData> {
    static int ReadInt(RemoteConfigType type);
    static bool ReadFlag(RemoteConfigType type);
    static const std::string& ReadText(RemoteConfigType type);
    /// A list is parsed on its first read and kept. A malformed one is logged, and the last good one stays.
    static const std::vector<int>& ReadList(RemoteConfigType type);
    static const std::vector<int>& ReadAdReward(RemoteConfigType type);
    static std::vector<int> ReadOrder(RemoteConfigType type) { return ReadList(type); }
    static TenMissionReward ReadMissionReward(RemoteConfigType type);
    static AwardRewardType ReadAwardReward(RemoteConfigType type);

public:
    using Value = std::variant<bool, int, std::string>;

    RemoteConfigData();

#define READER(Member, Reader, Kind, defaultValue)   \
    static decltype(auto) Reader() {                 \
        return Read##Kind(RemoteConfigType::Member); \
    }
#define NO_READER(Member)
    TIBBA_REMOTE_VALUES(READER, NO_READER)
#undef NO_READER
#undef READER

    /// The id of the costume that videos unlock, and how many videos it takes.
    static int AdRewardCharacter() {
        return AdRewardCharacterArray()[0];
    }
    static int TotalAdForRewardCharacter() {
        return AdRewardCharacterArray()[1];
    }

    /// The service's key for a value. Throws std::out_of_range for a retired one, as does Default.
    static std::string_view ConfigKey(RemoteConfigType type);
    /// The built-in default until the value has been read, and then what was read last.
    static RemoteConfigDataFile Default(RemoteConfigType type);
    /// Every Default, by key.
    static std::map<std::string, Value> ConfigDefaults();
    /// Takes up a newly activated costume order.
    static void ReloadData();

private:
    struct Slot {
        std::string_view key;  // empty for a retired value
        Value value;
        std::vector<int> list;  // empty until parsed
    };

    static Slot& SlotOf(RemoteConfigType type);
    static void LoadList(RemoteConfigType type);

    std::vector<Slot> m_slots;
};

}  // namespace tibba
