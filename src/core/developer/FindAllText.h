#pragma once

#include <algorithm>

#include "core/Game.h"

namespace tibba {

/// Writes each distinct text of the scene's labels to AllTheText.txt in the data folder, for translators.
class FindAllText : public Component {
public:
    void FindText();

protected:
    void Start() override { FindText(); }

private:
    bool IsDuplicate(const std::string& text) const { return std::ranges::count(actualTexts, text) > 0; }

    std::vector<std::string> actualTexts;
};

}  // namespace tibba
