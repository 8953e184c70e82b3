/*
 * Runs the engine for one test inside a temporary folder and judges what it logs. Harness installs
 * a sink that keeps the log lines, and the errors among them a second time; at teardown these are
 * matched against what ExpectError announced. WriteContent fills the topmost content folder, and
 * Build goes through it to turn XML text into nodes. InChildProcess repeats the matching in the
 * child, because the parent cannot see the child's lists.
 */
#include "tests/support/Test.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "tests/support/ChildProcess.h"

namespace fs = std::filesystem;

namespace test {
namespace {

constexpr std::size_t kLogLinesShownOnFailure = 25;

std::string tempFolder;
std::vector<std::string> logLines;
std::vector<std::string> errors;
std::vector<std::string> expectedErrors;

bool Contains(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

// Matches in both directions: an expectation needs at least one error containing it, and an error
// needs at least one expectation. One expectation may therefore cover many errors.
void CheckErrors() {
    for (const std::string& expected : expectedErrors) {
        if (std::ranges::none_of(errors, [&](const auto& error) { return Contains(error, expected); })) {
            ADD_FAILURE() << "No such error was logged: " << expected;
        }
    }
    // Drops neighbouring repeats only, as the list is not sorted: A A B A is reported as A B A.
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    for (const std::string& error : errors) {
        if (std::ranges::none_of(expectedErrors, [&](const auto& expected) { return Contains(error, expected); })) {
            ADD_FAILURE() << "Logged error: " << error;
        }
    }
}

void PrintEndOfLog() {
    // The min keeps the unsigned subtraction from wrapping: 100 lines start at 75, and 10 lines
    // start at 0.
    const std::size_t first = logLines.size() - std::min(logLines.size(), kLogLinesShownOnFailure);
    for (std::size_t i = first; i < logLines.size(); ++i) std::printf("log: %.300s\n", logLines[i].c_str());
}

// Sets the engine up around the one test that the process runs.
class Harness : public testing::Environment {
    void SetUp() override {
        ASSERT_LE(testing::UnitTest::GetInstance()->test_to_run_count(), 1) << "Run one test a process; CTest does.";
        tempFolder = fs::temp_directory_path() / "brasklet-test-XXXXXX";
        // mkdtemp overwrites the X's in place, so tempFolder holds the real name from here on.
        ASSERT_NE(mkdtemp(tempFolder.data()), nullptr);
        Console::SetSink([](Console::Severity severity, std::string_view text) {
            logLines.emplace_back(text);
            if (severity == Console::Severity::Error) errors.emplace_back(text);
        });
        Resources::Locate();
        Resources::Overlay(fs::path(Resources::ContentFolder()).parent_path() / "fixtures");
        // Laid last, and so over the fixtures and the game's own content.
        Resources::Overlay(tempFolder + "/content");
        Application::OpenDataFolder(tempFolder + "/data");
        Random::Seed(1);
    }

    void TearDown() override {
        // Still empty when SetUp stopped at the number of tests, before there was an engine to
        // shut down.
        if (tempFolder.empty()) return;
        // Comes before the check, so that errors logged while shutting down count too.
        Application::Shutdown();
        CheckErrors();
        Console::SetSink([](auto, auto) {});
        if (testing::UnitTest::GetInstance()->Failed()) PrintEndOfLog();
        std::error_code ignored;
        fs::remove_all(tempFolder, ignored);
    }
};

}  // namespace

bool AwaitInRealTime(const std::function<bool()>& condition, float seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!condition()) {
        // The condition is tested before the clock, so one that already holds succeeds even with
        // no time left.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        RunFrames();
    }
    return true;
}

void LoadScene(std::string_view name) {
    Scenes::Load(name);
    RunFrames(2);
}

void WriteContent(const std::string& path, std::string_view text) {
    const fs::path file = fs::path(tempFolder) / "content" / path;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything loads it.
    std::ofstream(file, std::ios::binary) << text;
}

Ref<Node> Build(std::string_view xml) {
    static int built = 0;
    // A new number for each call, so that a later template does not overwrite an earlier one:
    // Built1, Built2.
    const std::string path = "Built" + std::to_string(++built);
    WriteContent("Resources/" + path + ".xml", xml);
    Ref<Node> canvas = Scenes::FindActive("Canvas");
    if (!canvas) {
        canvas = Node::Create("Canvas");
        canvas->Add<Canvas>();
    }
    return Template::Load(path).Instantiate(canvas);
}

const std::string& TempFolder() {
    return tempFolder;
}

void InChildProcess(const std::function<void()>& body) {
    const int status = RunInChild([&] {
        // The child starts with copies of the parent's lists. Left in, they would make it answer
        // for errors and expectations that the parent checks itself.
        errors.clear();
        expectedErrors.clear();
        EXPECT_NO_THROW(body());
        CheckErrors();
        if (testing::Test::HasFailure()) PrintEndOfLog();
        // Failures recorded in the child vanish with its memory; the exit status is what carries
        // them to the parent.
        return testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(status, 0) << "The child process failed.";
}

void ExpectError(std::string text) {
    expectedErrors.push_back(std::move(text));
}

const std::vector<std::string>& LogLines() {
    return logLines;
}

int Logged(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(logLines, [&](const auto& line) { return Contains(line, text); }));
}

}  // namespace test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the environment and deletes it.
    testing::AddGlobalTestEnvironment(new test::Harness);
    return RUN_ALL_TESTS();
}
