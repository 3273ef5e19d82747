#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/InputFeed.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/VirtualDevice.h"

/// A running application with an empty scene, a virtual device and a data folder of its own.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        config.dataDir = dataFolder.Path();
        config.assetDir = TIBBA_ASSET_DIR;
        config.sound = false;
        config.logListener = [this](engine::LogType, const std::string& line) { log.push_back(line); };
        Restart();
    }

    /// An orderly exit and a new launch, which takes up changes to `config`.
    void Restart() {
        app.reset();
        app.emplace(config, device);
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

    playtest::TemporaryFolder dataFolder;
    playtest::VirtualDevice device;
    engine::ApplicationConfig config;
    std::vector<std::string> log;
    std::optional<engine::Application> app;
};
