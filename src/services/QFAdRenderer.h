#pragma once

#include <string>

#include "services/QFHouseAd.h"

namespace tibba {

/// Shows the next advert of a slot each time it appears. Its object also has an Image and a Button.
class QFAdRenderer : public Component {
public:
    std::string slotName;

    void SetAdvert(HouseAdPtr newAdvert);
    void Click() const;

protected:
    void OnEnable() override;

private:
    HouseAdPtr advert;
    Ref<Image> myImage;
    bool hasSetUpComponents = false;
};

/// Gives its rectangle the canvas's reference width, or as much of it as the screen's height allows, in proportion.
class HouseAdResizer : public Component {
public:
    void ResizeAd() const;
};

}  // namespace tibba
