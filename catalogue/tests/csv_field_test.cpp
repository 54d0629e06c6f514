#include "catalogue/csv_field.h"

#include <gtest/gtest.h>

// A spreadsheet program splits a line at every comma outside quotes and ends a record at a line
// break outside them; a quote inside a quoted field is written twice.
TEST(CsvField, QuotesExactlyTheFieldsThatWouldSplitOrEndTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"-3", "-3"},
        {"12.50%", "12.50%"},
        {"石背狼 (64)", "石背狼 (64)"},
        {"4,-1", "\"4,-1\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& [text, field] : cases)
        EXPECT_EQ(ostravo::CsvField(text), field) << text;
}
