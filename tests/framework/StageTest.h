#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/Test.h"

// A test that begins in the fixture scene "Stage", with the framework started.
class StageTest : public testing::Test {
protected:
    void SetUp() override { test::LoadScene("Stage"); }

    // What happened, in order.
    std::vector<std::string> trace;
};
