/*
 * Keeps one slot per remote value, indexed by its enum number, with the service's key and the
 * value last read. A reader asks the service, writes the answer into the slot and returns it, so
 * Default follows the latest read. Lists are also kept in parsed form, and only the costume order
 * is parsed again, through ReloadData.
 */
#include "content/RemoteConfigData.h"

#include "services/AnalyticsManager.h"

namespace tibba {

namespace {

using Type = RemoteConfigType;

RemoteConfigDataFile Current(Type type) {
    return PluginInterface::AnalyticsManager::Instance().RemoteConfig.GetValue(type);
}

std::optional<std::vector<int>> ParseList(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, ',')) {
        const std::optional<int> number = ParseInt(piece);
        // One bad piece rejects the whole list: "3,x,5" gives nothing, not 3 and 5.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

// The enum expands from the same table, so slot and number agree; a retired value keeps an empty
// slot to hold its place.
RemoteConfigData::RemoteConfigData()
    : m_slots{
#define SLOT(Member, Reader, Kind, defaultValue) {#Member, defaultValue},
#define EMPTY_SLOT(Member) {},
          TIBBA_REMOTE_VALUES(SLOT, EMPTY_SLOT)
#undef EMPTY_SLOT
#undef SLOT
      } {
    // The service holds these two under other names than their members'.
    m_slots[static_cast<std::size_t>(Type::TEST)].key = "test";
    m_slots[static_cast<std::size_t>(Type::WeekendNotificationTitle)].key = "Go to the Sale!";
}

RemoteConfigData::Slot& RemoteConfigData::SlotOf(Type type) {
    Slot& slot = Instance().m_slots.at(static_cast<std::size_t>(type));
    if (slot.key.empty()) throw std::out_of_range(fmt::format("Remote value {} has no key", static_cast<int>(type)));
    return slot;
}

std::string_view RemoteConfigData::ConfigKey(Type type) {
    return SlotOf(type).key;
}

RemoteConfigDataFile RemoteConfigData::Default(Type type) {
    const Value& value = SlotOf(type).value;
    // TEST is reported as false whatever its slot holds, and ConfigDefaults does the same.
    if (const auto* flag = std::get_if<bool>(&value)) return {.BooleanValue = *flag && type != Type::TEST};
    if (const auto* number = std::get_if<int>(&value)) return {.DoubleValue = static_cast<double>(*number)};
    return {.StringValue = std::get<std::string>(value)};
}

std::map<std::string, RemoteConfigData::Value> RemoteConfigData::ConfigDefaults() {
    std::map<std::string, Value> defaults;
    for (const Slot& slot : Instance().m_slots) {
        if (!slot.key.empty()) defaults.emplace(slot.key, slot.value);
    }
    defaults[std::string(ConfigKey(Type::TEST))] = false;
    return defaults;
}

void RemoteConfigData::ReloadData() {
    LoadList(Type::CharacterOrder);
}

int RemoteConfigData::ReadInt(Type type) {
    const int value = ToInt(Current(type).DoubleValue);
    if (type == Type::SlideTargetBronze) Log::Info("SlideAward:: serverValue = {}", value);
    return SlotOf(type).value.emplace<int>(value);
}

bool RemoteConfigData::ReadFlag(Type type) {
    return SlotOf(type).value.emplace<bool>(Current(type).BooleanValue);
}

const std::string& RemoteConfigData::ReadText(Type type) {
    auto& text = std::get<std::string>(SlotOf(type).value);
    text = Current(type).StringValue;
    // The service's text may carry quotation marks, which would spoil the parsing of a list.
    std::erase(text, '"');
    return text;
}

TenMissionReward RemoteConfigData::ReadMissionReward(Type type) {
    const int kind = ReadInt(type);
    // Rejects fractions: 1.5 must not pass for a 1 or a 2 after conversion.
    const bool isWhole = Current(type).DoubleValue == kind;
    return isWhole && (kind == 1 || kind == 2) ? static_cast<TenMissionReward>(kind) : TenMissionReward::Gacha;
}

AwardRewardType RemoteConfigData::ReadAwardReward(Type type) {
    const int kind = ReadInt(type);
    // The numbers differ from the mission reward's: 2 is Gacha here but Coins there.
    return kind == 1 || kind == 2 ? static_cast<AwardRewardType>(kind) : AwardRewardType::Coins;
}

const std::vector<int>& RemoteConfigData::ReadList(Type type) {
    if (SlotOf(type).list.empty()) LoadList(type);
    return SlotOf(type).list;
}

const std::vector<int>& RemoteConfigData::ReadAdReward(Type type) {
    const std::vector<int>& list = ReadList(type);
    // The second element exists even for a list of one, because LoadList appends a 0: "5" is kept
    // as 5, 0.
    Log::Debug("AdRewardChar:: RCValue = {}, {}", list[0], list[1]);
    return list;
}

void RemoteConfigData::LoadList(Type type) {
    Slot& slot = SlotOf(type);
    auto& text = std::get<std::string>(slot.value);
    // Copied first, because ReadText overwrites the slot's text, and a malformed list has to be
    // undone.
    const std::string before = text;
    const std::string current = ReadText(type);
    if (!ParseList(current)) {
        Log::Error("RemoteConfig: {} is not a list of integers: {}", slot.key, current);
        text = before;
    }
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the text read, or else the one kept before, is a list
    slot.list = ParseList(text).value();

    // The order gets no padding, since an extra 0 would count as one more entry.
    if (type == Type::CharacterOrder) {
        Log::Info("iCloud:: CharacterOrder RC Value = {}", current);
        Log::Info("iCloud:: Default Value before = {}", before);
        Log::Info("iCloud:: Default Value after = {}", text);
    } else {
        slot.list.push_back(0);  // so that a second element always exists
    }
}

}  // namespace tibba
