/*
 * Folds the name of the running test, letter by letter, into the number from the environment, so
 * that tests with different names draw different sequences from one number. It needs a running
 * test, as there is no current test info otherwise.
 */
#include "tests/soak/Seed.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/data/Numbers.h"

std::uint64_t soak::AnnounceSeed() {
    const testing::TestInfo& running = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = fmt::format("{}.{}", running.test_suite_name(), running.name());
    const char* chosen = std::getenv("BRASKLET_SEED");
    const int number = chosen ? Numbers::Parse<int>(chosen) : 0;
    fmt::print("To repeat: BRASKLET_SEED={} {} --gtest_filter={}\n", number, program_invocation_name, name);
    // Flushed at once, so that the command is out even if the test then crashes.
    std::fflush(stdout);

    std::uint64_t seed = number;
    for (const char letter : name) seed = RandomGenerator(seed + letter).Next();
    Random::Seed(seed);
    return seed;
}
