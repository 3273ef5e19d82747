/*
 * Runs each frame and the work queued for it. Draw first writes the requested screenshots, then
 * has the Renderer clear, warm up preloads, draw the world through the first camera and lay the
 * canvas over it. Capture sends the same Renderer into an offscreen target and reads the pixels
 * back. Preload and RequestScreenshot merely add to Requests, which the next Draw works off.
 */
#include "engine/graphics/Graphics.h"

#include <algorithm>
#include <chrono>
#include <deque>

#include "engine/Device.h"
#include "engine/base/Log.h"
#include "engine/graphics/Stage.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/WorldPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "platform/Files.h"

namespace engine::Graphics {
namespace {

constexpr Color SIDE_BARS = Rgb(0x14122B);
constexpr int CAPTURE_SAMPLES = 4;
constexpr std::chrono::milliseconds PRELOAD_TIME_PER_FRAME{4};

/// What waits for the next drawn frame. It needs no GL context.
struct Requests : Store<Requests> {
    struct Preload {
        // Weak, so that waiting does not keep a mesh alive; WarmUp skips one that is gone.
        std::weak_ptr<const Mesh> mesh;
        MaterialPtr material;
        // With 0 the mesh pass picks its unskinned shader, so this must match the later real draw
        // for the right one to be compiled.
        std::size_t bones = 0;
    };

    std::deque<Preload> preloads;
    std::vector<std::filesystem::path> screenshots;
    // A texture is preloaded by drawing this triangle with it. It is owned here because the queue
    // holds meshes only weakly.
    MeshPtr triangle = Mesh::FromTriangles("Triangle", {{}, UP, RIGHT}, {}, {0, 1, 2});

    void Add(const Preload& preload) {
        const bool isWaiting = std::ranges::any_of(preloads, [&](const Preload& other) {
            return other.mesh.lock() == preload.mesh.lock() && other.material == preload.material;
        });
        // Dead entries go at each Add, so the queue does not fill up with them while no frame is
        // drawn.
        std::erase_if(preloads, [](const Preload& other) { return other.mesh.expired(); });
        if (!isWaiting) preloads.push_back(preload);
    }
};

Painter PaintCanvas() {
    Painter painter;
    if (!Canvas::Current()) return painter;
    Canvas::Current()->Visit([&](GameObject& object, const WidgetStyle& style) {
        if (style.tint.a <= 0 || style.clip.IsEmpty()) return;
        // An object that is no widget is recorded as a model, which CanvasPass later draws from
        // its mesh renderers.
        if (!object.IsWidget()) return painter.AddModel(style, object);
        ForEachWidget(object, [&](const Widget& widget) { widget.Paint(painter, style); });
    });
    return painter;
}

class Renderer : public Store<Renderer> {
public:
    /// Into the bound framebuffer, in which the screen starts at `left`.
    FrameStats Draw(int left) {
        m_textures.Sweep(Screen::Size());
        m_meshes.Sweep();
        glViewport(left, 0, Screen::Width(), Screen::Height());
        // Colours are expected to be multiplied by alpha already: half-clear white is 0.5 in all
        // four channels, and half of what lies below is added to it.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
        glClearColor(SIDE_BARS.r, SIDE_BARS.g, SIDE_BARS.b, 1);
        // Clearing ignores the viewport, so this colours the bars beside the screen too.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        WarmUp();

        // Reset after WarmUp, so the draws made for preloading are not counted.
        m_stats = {};
        // Recorded before the world is drawn, though shown after it, because a canvas that covers
        // the screen spares the world pass.
        const Painter painter = PaintCanvas();
        const std::vector<const Camera*>& cameras = Stage::Instance().cameras;
        if (!cameras.empty() && !painter.IsScreenCovered()) {
            m_world.Draw(*cameras.front(), Screen::Size().x / Screen::Size().y);
        }
        m_canvas.Draw(painter, left);
        return m_stats;
    }

private:
    /// Drawing a mesh out of sight uploads it, and makes the driver compile what it needs for it.
    void WarmUp() {
        // A letter takes a millisecond or two to make, so the common ones are made one a frame, ahead of need.
        if (m_nextLetter <= '~') Font::Instance().GetGlyph(m_nextLetter++);
        const auto deadline = std::chrono::steady_clock::now() + PRELOAD_TIME_PER_FRAME;
        // A scale of 0 gathers every vertex at (2, 2, 2), outside the clip range of -1 to 1, so
        // nothing shows.
        const MeshPass::View nowhere{.toClip = Compose(Vec3(2), {}, Vec3(0)), .light = &GetSky()};
        auto& preloads = Requests::Instance().preloads;
        // The time is checked between meshes, so a single slow one can overrun; the rest wait for
        // the next frame.
        for (; !preloads.empty() && std::chrono::steady_clock::now() < deadline; preloads.pop_front()) {
            const Requests::Preload& preload = preloads.front();
            // Only the number of bones matters for choosing the shader, so identity matrices will
            // do.
            const MeshDraw draw{.mesh = preload.mesh.lock(),
                                .material = preload.material.get(),
                                .skin = std::vector(preload.bones, Mat4(1))};
            if (!draw.mesh) continue;
            // Each call takes only the sections of its own shading, so both are needed to reach
            // them all.
            m_meshes.DrawSolid(nowhere, {&draw, 1});
            m_meshes.DrawBlended(nowhere, {&draw, 1});
        }
    }

    char32_t m_nextLetter = '!';
    // The passes below keep references to the stats, the textures and each other, so the members
    // must stay in this order.
    FrameStats m_stats;
    TextureCache m_textures;
    MeshPass m_meshes{m_textures, m_stats};
    WorldPass m_world{m_meshes};
    CanvasPass m_canvas{m_textures, m_meshes, m_stats};
};

/// A framebuffer of the screen's size, bound when it is made.
struct Target {
    explicit Target(int samples) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
        Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    }

    // All attachments of a framebuffer need the same sample count, or it is incomplete. A count of
    // 0 gives a plain buffer.
    static void Attach(const gl::Renderbuffer& buffer, GLenum attachment, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Screen::Width(), Screen::Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    gl::Framebuffer framebuffer;
    gl::Renderbuffer color;
    gl::Renderbuffer depth;
};

}  // namespace

void SetSky(Sky sky) {
    Stage::Instance().sky = std::move(sky);
}

const Sky& GetSky() {
    return Stage::Instance().sky;
}

void Preload(GameObject& object) {
    for (const GameObject* part : object.SelfAndDescendants()) {
        for (const auto& component : part->Components()) {
            if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
                Requests::Instance().Add({renderer->mesh, renderer->material, renderer->SkinMatrices().size()});
            } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
                Preload(particles->settings.sprite);
            }
        }
    }
}

void Preload(Sprite texture) {
    Requests& requests = Requests::Instance();
    // Add compares materials by pointer and would miss a repeat here, as each call makes a new
    // material; hence the search by texture.
    const bool isWaiting = std::ranges::any_of(requests.preloads, [&](const Requests::Preload& other) {
        return other.material && other.material->texture == texture;
    });
    if (isWaiting) return;
    requests.Add(
        {requests.triangle, std::make_shared<Material>(Material::Shading::Blended, WHITE, std::move(texture))});
}

FrameStats Draw() {
    // The list is emptied first, so a file that cannot be written is logged once and not tried
    // again every frame.
    for (const std::filesystem::path& file : std::exchange(Requests::Instance().screenshots, {})) {
        if (!platform::WriteFile(file, Capture().EncodePng())) Log::Error("Could not write {}", file.string());
    }
    // Capture's targets are deleted by now, and deleting a bound framebuffer brings back the
    // default one, so this draws to the window.
    return Renderer::Instance().Draw(Screen::Left());
}

void Finish() {
    glFinish();
}

platform::Bitmap Capture() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    const Target sampled(CAPTURE_SAMPLES);
    Renderer::Instance().Draw(0);

    const Target resolved(0);
    // Multisampled pixels cannot be read directly, so they are first blitted into a plain target.
    // Making that target bound it for reading as well, so the reading side is pointed back at the
    // sampled one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled.framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved.framebuffer);
    const std::size_t rowSize = static_cast<std::size_t>(width) * 4;
    platform::Bitmap bitmap{width, height, std::vector<std::uint8_t>(rowSize * height)};
    for (int row = 0; row < height; ++row) {
        glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.pixels[rowSize * row]);
    }
    // Makes the picture opaque, whatever alpha the drawing left behind.
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return bitmap;
}

void RequestScreenshot(std::filesystem::path file) {
    Requests::Instance().screenshots.push_back(std::move(file));
}

}  // namespace engine::Graphics
