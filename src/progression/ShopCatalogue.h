#pragma once

#include <span>

#include "core/Game.h"
#include "core/PlayerData.h"
#include "progression/MenuBoosts.h"

/// What the boosts shop sells, row by row.
namespace tibba::shop {

using Row = MenuBoosts::StoreProduct MenuBoosts::*;
using Stored = LocalPrefsInt& (*)();

/// A power-up that is unlocked by its first level and grows stronger with each further one.
struct Upgrade {
    Row row;
    Stored level;
    const PlayerData::UpgradeTable<int>& prices;
    std::string_view analyticsName;
    /// Empty for a level that has no text.
    std::string (*describe)(const LocalPrefsInt& level);

    int NextPrice() const { return PlayerData::AtLevel(prices, level()); }
};

/// Something that is used up, or its permanent counterpart.
struct Item {
    Row row;
    Stored owned;
    int price;
    /// Once this is owned the item cannot be bought. A permanent item names itself; null for one that is always sold.
    Stored permanent = nullptr;

    bool IsPermanent() const { return owned == permanent; }
    bool IsOwnedForGood() const { return permanent && permanent().Value() != 0; }
};

struct TokenPack {
    Row row;
    int count;
    int price;
};

std::span<const Upgrade> Upgrades();
std::span<const Item> Items();
std::span<const TokenPack> TokenPacks();

}  // namespace tibba::shop
