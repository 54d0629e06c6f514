/*
 * Checks CompareVersions against a table of pairs and IsVersionText against accepted and refused
 * texts. The expected results show the scale of CompareVersions: 9, 2 or 1 when the first is
 * newer, and -1 for any older. They also show how an unreadable text on either side is ranked.
 */
#include "catalogue/versions.h"

#include <gtest/gtest.h>

#include <string>

using ostravo::CompareVersions;

TEST(CompareVersions, AnswersWhichPartIsNewer) {
    struct Case {
        const char* first;
        const char* second;
        int result;
    };
    const Case cases[] = {
        {"2.0.0", "1.9.9", 9},    {"1.2.0", "1.1.9", 2},      {"1.1.10", "1.1.9", 1},
        {"1.1.9", "1.1.9", 0},    {"1.1.9", "1.2.0", -1},     {"1.9.9", "2.0.0", -1},
        {"1.1.8", "1.1.9", -1},   {"1.10.0", "1.9.0", 2},     {"1.00.000", "1.0.0", 0},
        {"1.2.0.7", "1.2.0", -1}, {"1.2.0", "1.2.0.x", 1},    {"-1.0.0", "0.0.0", -1},
        {"1.2.1", "1.3.0", -1},   {"1.2", "1.1.9", -1},       {"1.2.0", "abc", 1},
        {"", "1.0.0", -1},        {"1.0.0", "", 1},           {"1..0", "1.0.0", -1},
        {"1.0.", "1.0.0", -1},    {"1.0.0", "1.0", 1},        {"a.b.c", "x.y.z", -1},
        {"1.0.0a", "1.0.0", -1},  {"1.0.0", "1.0.0 beta", 1}, {"99999999999.0.0", "1.0.0", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareVersions(c.first, c.second), c.result) << c.first << " vs " << c.second;
}

// Three decimal numbers of one to five digits and nothing else: no other text reads as a version.
TEST(IsVersionText, AcceptsOnlyThreeDecimalNumbers) {
    for (const char* version : {"1.00.000", "0.0.0", "99999.99999.99999", "1.2.10"})
        EXPECT_TRUE(ostravo::IsVersionText(version)) << version;
    for (const char* text : {"1.00.0x10", "1.0.$10", "1. 0. 5", "+1.+0.+7", "1.0.5 ", "1.0.-5", "1.0",
                             "1.0.5.", "1.0.5.1", "1..5", "100000.0.0", "", "a.b.c", "1.0.５"})
        EXPECT_FALSE(ostravo::IsVersionText(text)) << text;
    // A third part far beyond MaxVersionDigits must be refused, not read as a number.
    EXPECT_FALSE(ostravo::IsVersionText("1.2." + std::string(2000, '4')));
}
