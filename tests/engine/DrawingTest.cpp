/*
 * Judges rendering by the colour of a single pixel. The fixture opens a small window with a camera
 * under a plain blue sky, Triangle puts flat-coloured shapes into the view, and Middle captures
 * the picture and returns the colour at its centre.
 */
#include "platform/Window.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Color RED = Rgb(0xFF0000);
constexpr Color GREEN = Rgb(0x00FF00);
constexpr Color BLUE = Rgb(0x0000FF);

class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        device.windowSize = {64, 96};
        Spawn<Camera>();
        Graphics::SetSky({.top = BLUE, .horizon = BLUE});
    }
    // The window is a member of this class and would be destroyed before the base's app, so the
    // app has to go first.
    ~DrawingTest() override { app.reset(); }

    /// Faces a camera at the origin, and is large enough to cover the middle of its view.
    static GameObject& Triangle(Color color, Vec3 position, float size, Transform* parent = nullptr) {
        GameObject& object = GameObject::Create("", parent);
        object.AddComponent<MeshRenderer>(Mesh::FromTriangles("", {{-1, -1, 0}, UP, {1, -1, 0}}, {}, {0, 1, 2}),
                                          std::make_shared<Material>(Material{Material::Shading::Unlit, color}));
        object.transform().SetLocalPosition(position);
        object.transform().SetLocalScale(size);
        return object;
    }

    static Color Middle() {
        const platform::Bitmap shot = Graphics::Capture();
        // Each pixel takes four bytes. In a 64 by 96 shot the middle one starts at (48 * 64 + 32)
        // * 4 = 12416.
        const std::uint8_t* pixel = &shot.pixels.at((shot.height / 2 * shot.width + shot.width / 2) * 4UL);
        // Rounding every channel to 0 or 1 lets a slightly different shade still equal the pure
        // constants.
        return glm::round(Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f);
    }

    platform::Window window{platform::PixelSize{64, 96}};
};

TEST_F(DrawingTest, NearerHidesFurtherBackFacesAreDroppedAndFogSwallowsTheDistance) {
    GameObject& nearer = Triangle(RED, FORWARD * 2.0f, 1);
    GameObject& further = Triangle(GREEN, FORWARD * 3.0f, 4);
    EXPECT_EQ(Middle(), RED);
    // Half a turn shows the camera the back of the red triangle, which is not drawn, so the green
    // one behind it appears.
    nearer.transform().SetLocalRotation(Euler(0, 180, 0));
    EXPECT_EQ(Middle(), GREEN);
    further.transform().SetLocalPosition(FORWARD * Sky().fogEnd);
    EXPECT_EQ(Middle(), BLUE);
}

TEST_F(DrawingTest, AModelAmongTheWidgetsIsDrawnInTheirOrder) {
    Transform& canvas = Canvas::Create().transform();
    GameObject& model = Triangle(RED, {}, 200, &canvas);
    EXPECT_EQ(Middle(), RED);
    GameObject::CreateWidget("", &canvas, {.sizeDelta = Vec2(200)}).AddComponent<Image>().color = GREEN;
    EXPECT_EQ(Middle(), GREEN);
    // Later siblings cover earlier ones, so moving the model behind the image in the list brings
    // it to the front.
    model.transform().SetSiblingIndex(1);
    EXPECT_EQ(Middle(), RED);
}

}  // namespace
}  // namespace engine
