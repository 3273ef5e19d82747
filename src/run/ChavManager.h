#pragma once

#include <vector>

#include "core/Singleton.h"
#include "run/Chav.h"
#include "run/stCell.h"

namespace tibba {

/// Places the street robots, moves them, and keeps the ones out of play for reuse.
class ChavManager : public Singleton<ChavManager> {
public:
    std::vector<Template> ChavTemplates;
    Template ShadowTemplate;
    std::vector<Ref<Chav>> Chavs;  // in play, in the order placed
    std::vector<Ref<Chav>> InactiveChavs;

    void AddChav(const stCell& cell, int slot);
    void OnUpdate();
    void DestroyAll();

private:
    Chav& InstantiateNewChav(int index);
    Chav& ReuseChav();
    void UpdateChav(std::size_t index);
    void Park(std::size_t index);
};

}  // namespace tibba
