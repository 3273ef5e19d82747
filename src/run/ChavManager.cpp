/*
 * Moves robots between two lists, Chavs in play and InactiveChavs waiting for reuse. AddChav
 * prefers a waiting robot to a new one, and UpdateChav parks a robot on a later update than the
 * one that cleared its ChavActive.
 */
#include "run/ChavManager.h"

#include "core/GameData.h"
#include "core/PoolingManager.h"

namespace tibba {

void ChavManager::AddChav(const stCell& cell, int slot) {
    // A waiting robot needs no template, so this fails only when both lists are empty.
    if (InactiveChavs.empty() && ChavTemplates.empty()) return Log::Error("ChavManager: there are no robot models");
    Chav& chav = InactiveChavs.empty() ? InstantiateNewChav(Random::Range(0, static_cast<int>(ChavTemplates.size())))
                                       : ReuseChav();
    Chavs.push_back(chav);
    chav.OnStart(cell.CellPosition, cell.CellDirection, slot);
    ++GameData::ChavsSpawned();
}

Chav& ChavManager::InstantiateNewChav(int index) {
    Chav& chav = PoolingManager::Create(ChavTemplates.at(static_cast<std::size_t>(index))).AddComponent<Chav>();
    chav.index = index;
    chav.transform().SetParent(&transform());
    chav.ShadowTemplate = ShadowTemplate;
    return chav;
}

Chav& ChavManager::ReuseChav() {
    // The one parked longest, whichever model it has.
    Chav& chav = *InactiveChavs.front();
    InactiveChavs.erase(InactiveChavs.begin());
    chav.SetObjectActive();
    return chav;
}

void ChavManager::OnUpdate() {
    // Goes by index because Park erases from Chavs during the loop, which would invalidate an
    // iterator.
    for (std::size_t i = 0; i < Chavs.size(); ++i) UpdateChav(i);
}

void ChavManager::UpdateChav(std::size_t index) {
    if (Chavs[index]->ChavActive) {
        Chavs[index]->OnUpdate(Time::Delta());
    } else {
        Park(index);
    }
}

// Parks from the back, so that no erase has to shift the robots behind it.
void ChavManager::DestroyAll() {
    while (!Chavs.empty()) Park(Chavs.size() - 1);
}

void ChavManager::Park(std::size_t index) {
    // Refers to the robot itself, not to its list entry, so it can still be used after the erase.
    Chav& chav = *Chavs[index];
    chav.SetShadowOffscreen();
    chav.ChavActive = false;
    chav.SetObjectInactive();
    Chavs.erase(Chavs.begin() + static_cast<std::ptrdiff_t>(index));
    InactiveChavs.push_back(chav);
}

}  // namespace tibba
