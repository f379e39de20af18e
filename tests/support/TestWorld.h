#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

inline constexpr float frameSeconds = 1.0f / 60;

/// The game's own content, loaded once.
const Content& GameContent();

/// The errors of some YAML laid over the game's content, each as "line: message".
std::vector<std::string> ContentErrors(std::string_view yaml);

/// Collects the log while it lives. An error that the test does not take fails it.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    std::vector<std::string> warnings;

private:
    void Note(Log::Level level, std::string_view message);

    std::vector<std::string> errors;
    Subscription subscription;
};

/// A running engine on the game's content plus a test's own YAML, whose names come first.
/// If that YAML has a scene called `test` it is opened; otherwise the world starts empty.
class TestWorld {
public:
    explicit TestWorld(std::string_view yaml = {}, const EngineOptions& options = {});

    void RunFrames(int count = 1, Engine::Draw draw = Engine::Draw::No);
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / frameSeconds)); }

    /// Runs frames until the condition holds; false when it still does not after that many real seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    SceneObject& Spawn(std::string_view templateName, Vec2 position = {});

    /// The first object of that name in the scene, active or not. Without one the test ends.
    SceneObject& Object(std::string_view name) const;

    template <class T>
    T& Get(std::string_view objectName) const {
        return Require(Object(objectName).Get<T>(), objectName);
    }

    template <class T>
    const T& Find(std::string_view assetName) const {
        return Require(content.Find<T>(assetName), assetName);
    }

    LogWatch log;
    Content content;
    Engine engine;

private:
    template <class T>
    static T& Require(T* found, std::string_view name) {
        if (!found) throw std::runtime_error(fmt::format("the test found nothing fitting called '{}'", name));
        return *found;
    }
};

/// A folder of the test's own, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    std::filesystem::path path;
};
