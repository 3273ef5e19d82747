/*
 * Lists what the boosts menu sells, as three constant tables: upgrades with levels, items and
 * token packs. Each row ties a MenuBoosts member to the player data and price behind it. Upgrade
 * rows also carry a function that writes their description from the level it is given, so the text
 * can follow the level while the table stays constant. Callers get read-only views of the tables.
 */
#include "progression/ShopCatalogue.h"

namespace tibba::shop {
namespace {

using Player = PlayerData;

// Level 0 or below means not yet unlocked. Returning here also keeps such a level out of the
// AtLevel lookup; the next four functions follow the same pattern.
std::string DescribeSlowTime(const LocalPrefsInt& level) {
    if (level <= 0) return "Unlock the Slow Time powerup.\nSlows time when picked up.";
    return fmt::format("Slows time when picked up.\nSlows time for {} seconds.",
                       ToInt(Player::AtLevel(Player::TimeSlowLengths, level)));
}

std::string DescribeSprint(const LocalPrefsInt& level) {
    if (level <= 0) return "Unlock the Sprint pickup.\nBe invincible and move quickly.";
    return fmt::format("Sprint on pickup.\nLasts for {} meters.", Player::AtLevel(Player::SprintDistances, level));
}

std::string DescribeInvincibility(const LocalPrefsInt& level) {
    if (level <= 0) return "Unlock the Invincibility pickup.\nBypass any obstacle while in use.";
    return fmt::format("Become invincible on pickup.\nLasts for {} meters.",
                       Player::AtLevel(Player::InvincibilityDistances, level));
}

std::string DescribeCoinMultiplier(const LocalPrefsInt& level) {
    if (level <= 0) return "Unlock the Coin Multiplier pickup.\nMultiplies current coins when used.";
    // The table holds fractions, so 0.5 reads as 50%. Rounding matters because a product can land
    // just below the whole number, as 0.29 * 100 does in double precision.
    return fmt::format("Multiply coins on pickup.\nMultiplies by {}%.",
                       RoundToInt(Player::AtLevel(Player::CoinMultiplierAmounts, level) * 100));
}

std::string DescribeMagnet(const LocalPrefsInt& level) {
    if (level <= 0) return "Unlock the Magnet powerup.\nDraws coins towards you.";
    return fmt::format("Draws coins to you when picked up.\nActive for {} seconds.",
                       ToInt(Player::AtLevel(Player::MagnetLengths, level)));
}

// Has no unlock text: level 0 already describes an effect. The distances sit here, while the other
// descriptions read theirs from PlayerData. Levels 0 to 2 say "double" and 3 upwards "triple".
std::string DescribeMultiCoins(const LocalPrefsInt& level) {
    constexpr int FIRST_TRIPLE_LEVEL = 3;
    constexpr Player::UpgradeTable<int> METRES{2000, 2000, 1500, 2000, 1500, 1000, 750, 500, 1000, 1000, 1000};
    // Checked before the lookup, so a level beyond the table gives an empty text.
    if (level >= static_cast<int>(METRES.size())) return {};
    return fmt::format("Adds {} value coins\nafter {}m.", level < FIRST_TRIPLE_LEVEL ? "double" : "triple",
                       Grouped(Player::AtLevel(METRES, level)));
}

// Nothing checks that the parts of a row belong together. A new row needs its own level, prices
// and description, or it would show or charge for another upgrade.
constexpr Upgrade UPGRADES[] = {
    {&MenuBoosts::SlowTimeUpgrade, Player::TimeSlow, Player::TimeSlowPrices, "SlowTime", DescribeSlowTime},
    {&MenuBoosts::SprintUpgrade, Player::Sprint, Player::SprintPrices, "Sprint", DescribeSprint},
    {&MenuBoosts::InvincibilityUpgrade, Player::Invincibility, Player::InvincibilityPrices, "Invincibility",
     DescribeInvincibility},
    {&MenuBoosts::CoinMultiplierUpgrade, Player::CoinMultiplier, Player::CoinMultiplierPrices, "CoinMultiplier",
     DescribeCoinMultiplier},
    {&MenuBoosts::MagnetUpgrade, Player::Magnet, Player::MagnetPrices, "Magnet", DescribeMagnet},
    {&MenuBoosts::MultiCoinUpgrade, Player::TripleValue, Player::TripleValuePrices, "MultiCoins", DescribeMultiCoins},
};

// The fourth entry names the permanent counterpart. Permanent items name themselves there, and the
// two resurrections leave it at its default.
constexpr Item ITEMS[] = {
    {&MenuBoosts::DoubleJumpConsumable, Player::DoubleJump, Player::DoubleJumpPrice, Player::PermaDoubleJump},
    {&MenuBoosts::ResurrectionConsumable, Player::Resurrection, Player::ResurrectionPrice},
    {&MenuBoosts::SuperResurrectionConsumable, Player::SuperResurrection, Player::SuperResurrectionPrice},
    {&MenuBoosts::BoostConsumable, Player::Boost, Player::BoostPrice, Player::PermaBoost},
    {&MenuBoosts::SuperBoostConsumable, Player::SuperBoost, Player::SuperBoostPrice, Player::PermaSuperBoost},
    {&MenuBoosts::PermaDoubleJumpConsumable, Player::PermaDoubleJump, Player::PermaDoubleJumpPrice,
     Player::PermaDoubleJump},
    {&MenuBoosts::PermaBoostConsumable, Player::PermaBoost, Player::PermaBoostPrice, Player::PermaBoost},
    {&MenuBoosts::PermaSuperBoostConsumable, Player::PermaSuperBoost, Player::PermaSuperBoostPrice,
     Player::PermaSuperBoost},
};

// Each pack size names its own price, so the pack of 10 is not computed from the single one.
constexpr TokenPack TOKEN_PACKS[] = {
    {&MenuBoosts::MysteryBoxConsumable, 1, Player::MysteryBoxPrice},
    {&MenuBoosts::MysteryBoxMoreConsumable, 10, Player::MysteryBoxMorePrice},
};

}  // namespace

// This view and the two below refer to static arrays, so callers may keep them.
std::span<const Upgrade> Upgrades() {
    return UPGRADES;
}

std::span<const Item> Items() {
    return ITEMS;
}

std::span<const TokenPack> TokenPacks() {
    return TOKEN_PACKS;
}

}  // namespace tibba::shop
