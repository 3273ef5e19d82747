#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/InputFeed.h"
#include "playtest/VirtualDevice.h"

/// A running application with an empty scene, a virtual device and a data folder of its own.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        std::string folder = std::filesystem::temp_directory_path() / "tibba-test-XXXXXX";
        config.dataDir = mkdtemp(folder.data());
        config.assetDir = TIBBA_ASSET_DIR;
        config.sound = false;
        Restart();
    }
    ~EngineTest() override {
        app.reset();
        std::filesystem::remove_all(config.dataDir);
    }

    /// An orderly exit and a new launch, which takes up changes to `config`.
    void Restart() {
        app.reset();
        app.emplace(config, device);
        engine::Log::Messages().Add([this](engine::LogType, const std::string& line) { log.push_back(line); });
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            device.Advance(engine::Time::FIXED_STEP);
            app->Tick(engine::Time::FIXED_STEP);
        }
    }
    void RunFor(float seconds) { Step(engine::RoundToInt(seconds / engine::Time::FIXED_STEP)); }

    /// A real touch on the middle of the widget.
    void Tap(const engine::GameObject& widget) {
        const engine::Vec2 pixel = engine::Canvas::ToScreen(widget.rectTransform().WorldRect().Centre());
        engine::InputFeed::TouchDown(0, pixel);
        engine::InputFeed::TouchUp(0, pixel);
        Step(2);
    }

    /// A component on a new object.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        return engine::GameObject::Create().AddComponent<T>(std::forward<Args>(args)...);
    }

    bool Logged(std::string_view text) const {
        return std::ranges::any_of(log, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    playtest::VirtualDevice device;
    engine::ApplicationConfig config;
    std::vector<std::string> log;
    std::optional<engine::Application> app;
};
