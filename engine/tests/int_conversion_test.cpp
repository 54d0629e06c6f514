/*
 * Checks the integer parser: TryStrToInt yields the 32-bit value of decimal text, or of
 * hexadecimal text with a $, x or 0x prefix, and yields nothing for any other text. StrToInt
 * returns the same value or throws EConvertError naming the text.
 */
#include "engine/errors.h"
#include "engine/int_conversion.h"

#include <gtest/gtest.h>

#include <optional>

using ostravo::StrToInt;
using ostravo::TryStrToInt;

TEST(IntConversion, AcceptsDecimalAndHexadecimalForms) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Hex is read as 32 unsigned bits, so $FFFFFFFF is -1, and a leading minus negates that:
    // -$FFFFFFFF is 1. Nine hex digits pass when the value fits.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+7", 7},
        {"   15", 15},
        {"  -3", -3},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"$FF", 255},
        {"x1f", 31},
        {"X1F", 31},
        {"0x10", 16},
        {"0X10", 16},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"-$10", -16},
        {"$000000001", 1},
        {"-$FFFFFFFF", 1},
        {" +$7fffffff", INT32_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TryStrToInt(c.text), std::optional<std::int32_t>(c.value)) << '"' << c.text << '"';
}

TEST(IntConversion, RefusesEverythingElse) {
    // Refused are trailing spaces, a leading tab, values past 32 bits, doubled signs, fractions,
    // binary prefixes and full-width digits.
    const char* texts[] = {
        "",    " ",   "+",          "-",           "$",           "0x",         "x",           "12 ",
        "1 2", "12a", "2147483648", "-2147483649", "99999999999", "$100000000", "0x1FFFFFFFF", "--1",
        "+-1", "1.5", "\t5",        "$G",          "0b101",       "１２"};
    for (const char* text : texts)
        EXPECT_EQ(TryStrToInt(text), std::nullopt) << '"' << text << '"';
}

TEST(IntConversion, StrToIntRaisesConvertErrorNamingTheText) {
    EXPECT_EQ(StrToInt("-12"), -12);
    try {
        StrToInt("abc");
        FAIL() << "no exception";
    } catch (const ostravo::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
}
