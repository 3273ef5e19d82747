/*
 * Turns comma-separated text sheets into the mystery box's prize tables. Start reads the sheet of
 * fixed first boxes, which also carries the weights of the random tables, and then one sheet for
 * each random table. Both loaders skip the heading, convert the leading fields of each line to
 * integers and append a row, stopping with a log entry at the first bad line. Rows read before it
 * are kept.
 */
#include "events/MysterySpreadsheet.h"

#include <array>
#include <optional>

namespace tibba {
namespace {

using Fields = std::vector<std::string>;

constexpr std::size_t WEIGHT_OF_TABLE_COLUMN = 3;

std::optional<std::string> LoadSheet(std::string_view name) {
    return Resources::LoadText(fmt::format("MysteryBoxes/{}", name));
}

/// The lines below the heading.
std::vector<Fields> Rows(std::string_view sheet) {
    const std::vector<std::string> lines = Split(sheet, '\n');
    std::vector<Fields> rows;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) rows.push_back(Split(*line, ','));
    return rows;
}

/// The first N fields, unless one is missing or not an integer.
template <std::size_t N>
std::optional<std::array<int, N>> Integers(const Fields& fields) {
    // Fields after the first N are ignored, which lets the first sheet carry a weight in its
    // fourth column while only three integers are asked for.
    std::array<int, N> values;
    for (std::size_t i = 0; i < N; ++i) {
        const std::optional<int> value = i < fields.size() ? ParseInt(fields[i]) : std::nullopt;
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    return values;
}

/// The weight is optional: false only for one that is there and is not an integer.
bool ReadWeightOfTable(const Fields& fields, std::vector<int>& weights) {
    if (fields.size() <= WEIGHT_OF_TABLE_COLUMN || Trim(fields[WEIGHT_OF_TABLE_COLUMN]).empty()) return true;
    const std::optional<int> weight = ParseInt(fields[WEIGHT_OF_TABLE_COLUMN]);
    if (weight) weights.push_back(*weight);
    return weight.has_value();
}

}  // namespace

void MysterySpreadsheet::Start() {
    const std::optional<std::string> fixedBoxes = LoadSheet("InitalBoxes");
    // A missing sheet ends the loading here or in the loop below, and the tables that would have
    // come after it stay empty.
    if (!fixedBoxes) return;
    LoadSpreadsheetInital(*fixedBoxes);

    // The pairs hold references, so the loop fills the member tables themselves and not copies.
    const std::pair<std::string_view, Table&> tables[] = {
        {"Common", common}, {"UnCommon", uncommon}, {"Rare", rare}, {"Jackpot", jackPot}};
    for (const auto& [name, table] : tables) {
        const std::optional<std::string> sheet = LoadSheet(name);
        if (!sheet) return;
        LoadSpreadsheetRandom(*sheet, table);
    }
}

void MysterySpreadsheet::LoadSpreadsheetInital(std::string_view spreadsheetData) {
    for (const Fields& fields : Rows(spreadsheetData)) {
        const auto row = Integers<3>(fields);
        if (row) {
            const auto [kind, amount, token] = *row;
            inital.push_back({.objectType = kind, .objectValue = amount, .characterID = token});
        }
        // The row was stored before its weight is read, so a line with three good integers and a
        // bad weight still adds its prize, and then the reading stops.
        if (!row || !ReadWeightOfTable(fields, boxChances)) {
            Log::Info("MysterySpreadsheet: Can't Parse Inital Spreadsheet");
            return;
        }
    }
}

void MysterySpreadsheet::LoadSpreadsheetRandom(std::string_view spreadsheetData, Table& table) {
    for (const Fields& fields : Rows(spreadsheetData)) {
        const auto row = Integers<4>(fields);
        if (!row) {
            Log::Info("MysterySpreadsheet: Can't Parse Random Spreadsheet");
            return;
        }
        // The weight comes before the amount in the sheet, but after it in Prize: "2,30,5,1" gives
        // type 2, chance 30, value 5 and character 1.
        const auto [kind, weight, amount, token] = *row;
        table.push_back({.objectType = kind, .objectValue = amount, .objectChance = weight, .characterID = token});
    }
}

void MysterySpreadsheet::LoadNewCommon() {
    // The loader appends, so without this the old common prizes would stay in the draw beside the
    // new ones.
    common.clear();
    if (const auto sheet = LoadSheet("CommonUnlocked")) LoadSpreadsheetRandom(*sheet, common);
}

}  // namespace tibba
