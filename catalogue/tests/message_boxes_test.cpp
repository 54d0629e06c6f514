/*
 * Tests the routines that show message boxes. The fixture installs a handler that records each
 * box's text, caption and flags and returns `answer` in place of the user's choice, so each test
 * reads back what each routine asked for. TearDown puts back the default handler and mode 0, which
 * the last test relies on: it runs with no fixture and sees the default, which prints to standard
 * error and gives no consent.
 */
#include "catalogue/message_boxes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ostravo;

namespace {

struct TShownBox {
    std::string text;
    std::string caption;
    unsigned flags;
};

// Records every box and answers with `answer`; restores the default handler and the mode afterwards.
class MessageBoxes : public ::testing::Test {
  protected:
    void SetUp() override {
        // The lambda captures the fixture, so `shown` and `answer` are read when each box opens;
        // changing `answer` between calls changes what AskYesNo returns next.
        SetMessageBoxHandler([this](const std::string& text, const std::string& caption, unsigned flags) {
            shown.push_back({text, caption, flags});
            return answer;
        });
    }
    void TearDown() override {
        SetMessageBoxHandler(nullptr);
        // Mode 0 is the "Tavrel" caption that the default-handler test expects, so a mode left
        // over from another test would break it.
        CurrentMode = 0;
    }

    std::vector<TShownBox> shown;
    int answer = IDOK;
};

} // namespace

TEST_F(MessageBoxes, CaptionFollowsTheModeWhenEachBoxOpens) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "Tavrel"}, {1, "Corvane"}, {2, "Mistrow"}, {-1, "Mistrow"}};
    for (auto [mode, caption] : cases) {
        CurrentMode = mode;
        EXPECT_EQ(MessageCaption(), caption);
        ShowInfo("text");
        EXPECT_EQ(shown.back().caption, caption) << "mode " << mode;
    }
}

TEST_F(MessageBoxes, EachRoutineShowsItsIconAndButtons) {
    ShowInfo("資訊");
    ShowWarning("警告");
    ShowError("錯誤");
    answer = IDYES;
    EXPECT_TRUE(AskYesNo("是否?"));
    answer = IDNO;
    EXPECT_FALSE(AskYesNo("是否?"));
    // ASSERT stops here if the count is wrong, before the loop indexes `expected` past its five
    // entries.
    ASSERT_EQ(shown.size(), 5u);
    const std::pair<const char*, unsigned> expected[] = {
        {"資訊", 0x40}, {"警告", 0x30}, {"錯誤", 0x10}, {"是否?", 0x44}, {"是否?", 0x44}};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].text, expected[i].first);
        EXPECT_EQ(shown[i].flags, expected[i].second) << shown[i].text;
    }
}

// TEST rather than TEST_F: no fixture handler is installed, so the default handler answers.
TEST(MessageBoxDefault, WritesToStandardErrorAndNeverAgrees) {
    ::testing::internal::CaptureStderr();
    bool agreed = AskYesNo("更新?");
    std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(agreed);
    EXPECT_EQ(written, "Tavrel: 更新?\n");
}
