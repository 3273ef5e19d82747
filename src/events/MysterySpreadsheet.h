#pragma once

#include "core/Game.h"

namespace tibba {

/// The mystery box's prize tables, read from assets/text/MysteryBoxes on the first frame.
class MysterySpreadsheet : public Component {
public:
    /// A row as it was read: nothing says that its numbers are in range.
    struct Prize {
        int objectType = 0;    // a MenuMysteryBox::RewardType
        int objectValue = 0;   // the amount
        int objectChance = 0;  // the row's weight in its table
        int characterID = 0;   // of a token prize: the token costume, from 1
    };
    using Table = std::vector<Prize>;

    /// The first boxes a player opens, in order.
    Table inital;
    /// The weights of the four tables below.
    std::vector<int> boxChances;
    Table common, uncommon, rare, jackPot;

    /// Both skip the heading and append rows up to the first line that cannot be read.
    /// Columns: kind, amount, token costume and, on any four lines, the weight of a table.
    void LoadSpreadsheetInital(std::string_view spreadsheetData);
    /// Columns: kind, weight, amount, token costume.
    static void LoadSpreadsheetRandom(std::string_view spreadsheetData, Table& table);
    /// Replaces the common table by the one for a player who owns every token costume.
    void LoadNewCommon();

protected:
    void Start() override;
};

}  // namespace tibba
