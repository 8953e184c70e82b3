#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "tests/support/Frames.h"

// Every test runs in its own process, with a fresh data folder, a seeded generator, and tests/fixtures laid over the
// game's content. A logged error fails the test unless it was expected.
namespace test {

// Like RunUntil, for what happens outside the process: it waits a little between frames and gives up by the real clock.
bool AwaitInRealTime(const std::function<bool()>& condition, float seconds = 20);

// Loads a scene and runs its first frame.
void LoadScene(std::string_view name);
// Writes a file into a private content folder that lies over all others ("Resources/Prefabs/Thing.xml").
void WriteContent(const std::string& path, std::string_view text);
// Instantiates template text under a canvas named "Canvas", which is made if there is none.
Ref<Node> Build(std::string_view xml);
// A folder of this test's own.
const std::string& TempFolder();

// Runs a part of the test in a child process, whose changes to memory are lost. Its failures and logged errors fail the
// test.
void InChildProcess(const std::function<void()>& body);

// Errors containing this text no longer fail the test, but the test fails unless one is logged.
void ExpectError(std::string text);
const std::vector<std::string>& LogLines();
// The number of logged lines that contain the text.
int Logged(std::string_view text);

}  // namespace test
