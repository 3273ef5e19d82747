/*
 * Checks that pictures keep their pixels and proportions when encoded, decoded, shrunk or drawn
 * from SVG. The inputs are built in memory and sent through EncodePng() and back through Decode(),
 * so no picture files are needed. A refused picture comes back as an empty bitmap.
 */
#include <gmock/gmock.h>

#include "platform/Bitmap.h"

namespace platform {
namespace {

TEST(Bitmap, SurvivesPngAndRefusesWhatIsCutShortOrTooLarge) {
    // The second pixel is nearly transparent, with alpha 4, so its colours would be lost if they
    // were multiplied by alpha on the way.
    const Bitmap picture{2, 1, {255, 0, 0, 255, 1, 2, 3, 4}};
    const std::string png = picture.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).pixels, picture.pixels);

    EXPECT_TRUE(Bitmap::Decode(png.substr(0, png.size() / 2)).IsEmpty());
    EXPECT_TRUE(Bitmap::Decode("<html>").IsEmpty());
    const int tooWide = Bitmap::LONGEST_SIDE + 1;
    // The data is a complete PNG one pixel too wide, so only the size limit can refuse it.
    EXPECT_TRUE(Bitmap::Decode(Bitmap{tooWide, 1, std::vector<std::uint8_t>(tooWide * 4)}.EncodePng()).IsEmpty());
}

TEST(Bitmap, ShrinksWhatIsLargerThanAskedInProportion) {
    struct Case {
        PixelSize picture, largest, decoded;
    };
    // The tighter side sets the scale: 8x4 into 2x2 shrinks by 4 to 2x1, and 3x9 into 10x3 by 3 to
    // 1x3. A side that would round to 0 stays at 1, as with 4096x1, and 5x5 is not enlarged.
    for (const auto& [picture, largest, decoded] :
         {Case{{8, 4}, {2, 2}, {2, 1}}, Case{{3, 9}, {10, 3}, {1, 3}}, Case{{4096, 1}, {608, 820}, {608, 1}},
          Case{{5, 5}, {5, 9}, {5, 5}}}) {
        const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(picture.width) * picture.height * 4, 255);
        const Bitmap bitmap = Bitmap::Decode(Bitmap{picture.width, picture.height, pixels}.EncodePng(), largest);
        EXPECT_EQ(std::pair(bitmap.width, bitmap.height), std::pair(decoded.width, decoded.height)) << picture.width;
    }

    // Columns of black and white, so that a pixel left out would show.
    Bitmap stripes{8, 2, {}};
    for (int i = 0; i < stripes.width * stripes.height; ++i) {
        const std::uint8_t shade = i % 2 == 0 ? 0 : 255;
        stripes.pixels.insert(stripes.pixels.end(), {shade, shade, shade, 255});
    }
    const Bitmap grey = Bitmap::Decode(stripes.EncodePng(), {4, 4});
    ASSERT_EQ(std::pair(grey.width, grey.height), std::pair(4, 1));
    // Each result pixel covers two columns and two rows, half black and half white, so its colours
    // average 127.5. Every fourth byte is alpha and stays 255.
    for (std::size_t i = 0; i < grey.pixels.size(); ++i) EXPECT_NEAR(grey.pixels[i], i % 4 == 3 ? 255 : 128, 1) << i;
}

TEST(Bitmap, DrawsSvgAtAnyWidthInProportion) {
    const Bitmap picture = Bitmap::RasterizeSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5"><rect width="10" height="5" fill="#0f0"/></svg>)",
        40);
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(40, 20));
    // The last pixel lies outside the original 10x5, so it is green only if the drawing was scaled
    // along with the canvas.
    EXPECT_THAT(std::span(picture.pixels).last(4), testing::ElementsAre(0, 255, 0, 255));
}

}  // namespace
}  // namespace platform
