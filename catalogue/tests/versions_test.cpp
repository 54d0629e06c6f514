#include "catalogue/versions.h"

#include <gtest/gtest.h>

using ostravo::CompareVersions;

TEST(CompareVersions, AnswersWhichPartIsNewer) {
    struct Case {
        const char* first;
        const char* second;
        int result;
    };
    const Case cases[] = {
        {"2.0.0", "1.9.9", 9},   {"1.2.0", "1.1.9", 2},      {"1.1.10", "1.1.9", 1},
        {"1.1.9", "1.1.9", 0},   {"1.1.9", "1.2.0", -1},     {"1.9.9", "2.0.0", -1},
        {"1.1.8", "1.1.9", -1},  {"1.10.0", "1.9.0", 2},     {"1.00.000", "1.0.0", 0},
        {"1.2.0.7", "1.2.0", 0}, {"1.2.0", "1.2.0.x", 0},    {"-1.0.0", "0.0.0", -1},
        {"1.2.1", "1.3.0", -1},  {"1.2", "1.1.9", -1},       {"1.2.0", "abc", 1},
        {"", "1.0.0", -1},       {"1.0.0", "", 1},           {"1..0", "1.0.0", -1},
        {"1.0.", "1.0.0", -1},   {"1.0.0", "1.0", 1},        {"a.b.c", "x.y.z", -1},
        {"1.0.0a", "1.0.0", -1}, {"1.0.0", "1.0.0 beta", 1}, {"99999999999.0.0", "1.0.0", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareVersions(c.first, c.second), c.result) << c.first << " vs " << c.second;
}
