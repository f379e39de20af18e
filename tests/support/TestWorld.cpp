/*
 * Sets up the worlds that tests run in and the checks that make them fail. A test's YAML is laid
 * over one shared copy of the game's content, a content error throws before an engine exists, and
 * frames then advance in steps of frameSeconds. Errors logged meanwhile gather in a LogWatch,
 * which reports those left over when it is destroyed.
 */
#include "support/TestWorld.h"

#include <cstdlib>

#include "Game.h"
#include "engine/base/Files.h"

namespace {

ContentSources OverGameContent(std::string_view yaml) {
    return {.files = {{"test.yaml", std::string(yaml)}}, .base = &GameContent()};
}

const Content& WithoutErrors(const Content& content) {
    std::string report;
    for (const ContentError& error : content.Errors()) report += error.ToString() + "\n";
    if (!report.empty()) throw std::runtime_error("broken content:\n" + report);
    return content;
}

}  // namespace

const Content& GameContent() {
    RegisterGameTypes();
    // Built on the first call, after the types are registered, and then kept; the errors are
    // checked again on every call.
    static const Content content({.folder = DataFolder() / "content"});
    return WithoutErrors(content);
}

std::vector<std::string> ContentErrors(std::string_view yaml) {
    const Content content(OverGameContent(yaml));
    std::vector<std::string> lines;
    for (const ContentError& error : content.Errors())
        lines.push_back(fmt::format("{}: {}", error.line, error.message));
    return lines;
}

LogWatch::LogWatch() {
    Log::Messages().Subscribe<&LogWatch::Note>(*this, subscription);
}

// TestWorld declares its log before content and engine, so this runs after both are destroyed and
// their last errors count too.
LogWatch::~LogWatch() {
    for (const std::string& error : errors) ADD_FAILURE() << "logged error: " << error;
}

void LogWatch::Note(Log::Level level, std::string_view message) {
    if (level == Log::Level::Warning) warnings.emplace_back(message);
    if (level == Log::Level::Error) errors.emplace_back(message);
}

TestWorld::TestWorld(std::string_view yaml, const EngineOptions& options)
    : content(OverGameContent(yaml)), engine(WithoutErrors(content), options) {
    if (content.Find<SceneTemplate>("test")) engine.Open("test");
}

void TestWorld::RunFrames(int count, Engine::Draw draw) {
    for (int i = 0; i < count; ++i) engine.RunFrame(frameSeconds, draw);
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and again after the last: 10 seconds allow
    // 600 frames.
    for (int framesLeft = RoundToInt(seconds / frameSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        RunFrames();
    }
    return true;
}

SceneObject& TestWorld::Spawn(std::string_view templateName, Vec2 position) {
    return Instantiate(Find<Template>(templateName), position);
}

SceneObject& TestWorld::Object(std::string_view name) const {
    SceneObject* found = nullptr;
    for (SceneObject* root : SceneRoots()) {
        if (!found) found = root->name == name ? root : root->Find(name);
    }
    return Require(found, name);
}

TempFolder::TempFolder() {
    // mkdtemp writes the unique name over the six X in place.
    std::string pattern = std::filesystem::temp_directory_path() / "vantrel-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    // The overload with an error code keeps a failed removal from throwing out of the destructor,
    // which would end the process.
    std::filesystem::remove_all(path, error);
}
