/*
 * Feeds damaged samples to each fuzz target in a child process and fails when the parser crashes
 * or throws. The child writes every input to a file before it is read, so the parent can print the
 * last one after the child has died. Inputs that were accepted go back to the mutator as a base
 * for further damage. The seed is announced in the parent and handed to the child.
 */
#include <fmt/core.h>

#include <chrono>
#include <fstream>

#include "engine/core/Console.h"
#include "engine/data/Files.h"
#include "tests/soak/FuzzTargets.h"
#include "tests/soak/Mutator.h"
#include "tests/soak/Seed.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Test.h"

using namespace std::chrono_literals;

namespace {

constexpr int kLeastInputs = 1000;

// It goes on for that long after the least number of inputs.
using Fuzzing = std::tuple<soak::FuzzTarget, std::chrono::seconds>;

class Fuzz : public testing::TestWithParam<Fuzzing> {
protected:
    bool Try(const std::string& input) const {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the parser sees the input.
        std::ofstream(lastInput, std::ios::binary) << input;
        return target.read(input);
    }

    int Run(std::uint64_t seed) const {
        // Logging an error is how some of the parsers refuse.
        Console::SetSink([](auto, auto) {});
        const std::vector<std::string> samples = target.samples();
        // The samples are tried unharmed first; they are not counted, and whether they are
        // accepted is not checked.
        for (const std::string& sample : samples) Try(sample);

        soak::Mutator mutator(samples, seed);
        const auto end = std::chrono::steady_clock::now() + std::get<std::chrono::seconds>(GetParam());
        int tried = 0;
        int accepted = 0;
        // With a time of 0 s the end has already come, so exactly 1000 inputs are tried. With 3
        // minutes the clock decides once those are done.
        for (; tried < kLeastInputs || std::chrono::steady_clock::now() < end; ++tried) {
            std::string input = mutator.Next();
            if (!Try(input)) continue;
            ++accepted;
            mutator.Keep(std::move(input));
        }
        fmt::print("{} inputs, {} accepted\n", tried, accepted);
        // If nothing was accepted, the code behind the first check never ran; if everything was,
        // no refusal was tested.
        if (accepted == 0 || accepted == tried) throw std::runtime_error("the inputs do not test the parser");
        return 0;
    }

    const soak::FuzzTarget& target = std::get<soak::FuzzTarget>(GetParam());
    // In a file, so that it outlives a crash.
    const std::string lastInput = test::TempFolder() + "/input";
};

TEST_P(Fuzz, FindsNothing) {
    const std::uint64_t seed = soak::AnnounceSeed();
    EXPECT_EQ(test::RunInChild([&] { return Run(seed); }), 0)
        << "The input was " << testing::PrintToString(Files::Read(lastInput).value_or(""));
}

auto EveryTargetFor(std::chrono::seconds time) {
    const std::span targets = soak::FuzzTargets();
    return testing::Combine(testing::ValuesIn(targets.begin(), targets.end()), testing::Values(time));
}

std::string NameOf(const testing::TestParamInfo<Fuzzing>& info) {
    return std::get<soak::FuzzTarget>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Short, Fuzz, EveryTargetFor(0s), NameOf);
INSTANTIATE_TEST_SUITE_P(Long, Fuzz, EveryTargetFor(3min), NameOf);

}  // namespace
