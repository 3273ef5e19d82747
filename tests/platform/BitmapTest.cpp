#include <gmock/gmock.h>

#include "platform/Bitmap.h"

namespace platform {
namespace {

TEST(Bitmap, SurvivesPngAndRefusesWhatIsCutShortOrTooLarge) {
    const Bitmap picture{2, 1, {255, 0, 0, 255, 1, 2, 3, 4}};
    const std::string png = picture.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).pixels, picture.pixels);

    EXPECT_TRUE(Bitmap::Decode(png.substr(0, png.size() / 2)).IsEmpty());
    EXPECT_TRUE(Bitmap::Decode("<html>").IsEmpty());
    const int tooWide = Bitmap::LONGEST_SIDE + 1;
    EXPECT_TRUE(Bitmap::Decode(Bitmap{tooWide, 1, std::vector<std::uint8_t>(tooWide * 4)}.EncodePng()).IsEmpty());
}

TEST(Bitmap, DrawsSvgAtAnyWidthInProportion) {
    const Bitmap picture = Bitmap::RasterizeSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5"><rect width="10" height="5" fill="#0f0"/></svg>)",
        40);
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(40, 20));
    EXPECT_THAT(std::span(picture.pixels).last(4), testing::ElementsAre(0, 255, 0, 255));
}

}  // namespace
}  // namespace platform
