#include "catalogue/species_rules.h"

#include "catalogue/pet_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostravo {
namespace {

// A valid record whose fields, in the order Name, Vit, Str, Tgh, Qui, Mgc, Family, ID, serialise
// as "64=石背狼;0;20;24;23;25;8".
TPetDefine Wolf() {
    return TPetDefine{"石背狼", 20, 24, 23, 25, 8, 0, 64};
}

// Every rule, checked against the file a species would go into; the fault names the rule and the
// field, and says it in the player's words.
TEST(SpeciesRules, NameTheRuleAndTheFieldARecordBreaks) {
    const TIniDocument utf8 = TIniDocument::FromBytes("[PETS]\n64=石背狼;0;20;24;23;25;8\n");
    // Stops the test if this document is not read as code page 950, because the Big5 cases below
    // depend on that encoding.
    const TIniDocument big5 = TIniDocument::FromBytes("[PETS]\n7=\xB3\x5C;1;1;2;3;4;5\n");
    ASSERT_EQ(big5.Encoding(), TTextEncoding::Cp950);
    // A line's value is read up to 2047 bytes.
    const std::string longest(2047 - std::string(";0;20;24;23;25;8").size(), 'x');
    // The file decides which encoding a name must fit; the field is ignored when the rule is None.
    struct TCase {
        const char* what;
        TPetDefine pet;
        TSpeciesRule rule;
        TSpeciesField field;
        const TIniDocument* file;
    };
    // Only the name differs from Wolf, so any fault must come from the name.
    const auto named = [](const std::string& name) {
        TPetDefine pet = Wolf();
        pet.Name = name;
        return pet;
    };
    // Sets one integer field through a pointer to member, leaving every other field valid.
    const auto with = [](TPetDefine pet, std::int32_t TPetDefine::*field, std::int32_t value) {
        pet.*field = value;
        return pet;
    };
    using R = TSpeciesRule;
    using F = TSpeciesField;
    const std::vector<TCase> cases = {
        {"a plain species", Wolf(), R::None, F::Name, &utf8},
        {"the highest number, family and grades", TPetDefine{"狼", 60, 60, 60, 60, 60, 9, 99999}, R::None,
         F::Name, &utf8},
        {"an empty name", named(""), R::None, F::Name, &utf8},
        {"blanks inside a name", named("小 狼\u3000王"), R::None, F::Name, &utf8},
        {"the longest name read whole", named(longest), R::None, F::Name, &utf8},
        {"a name Big5 holds", named("石背狼"), R::None, F::Name, &big5},
        {"number 100000", with(Wolf(), &TPetDefine::ID, 100000), R::OutOfRange, F::ID, &utf8},
        {"a negative number", with(Wolf(), &TPetDefine::ID, -1), R::OutOfRange, F::ID, &utf8},
        {"family 10", with(Wolf(), &TPetDefine::Family, 10), R::OutOfRange, F::Family, &utf8},
        {"a negative family", with(Wolf(), &TPetDefine::Family, -1), R::OutOfRange, F::Family, &utf8},
        {"grade 61", with(Wolf(), &TPetDefine::Vit, 61), R::OutOfRange, F::Vit, &utf8},
        {"a negative grade", with(Wolf(), &TPetDefine::Mgc, -1), R::OutOfRange, F::Mgc, &utf8},
        {"grade 2147483647", with(Wolf(), &TPetDefine::Tgh, 2147483647), R::OutOfRange, F::Tgh, &utf8},
        {"\";\"", named("狼;0;1;1;1;1;1"), R::SeparatorInName, F::Name, &utf8},
        {"LF", named("狼\n65=b"), R::LineBreakInName, F::Name, &utf8},
        {"CR", named("狼\r"), R::LineBreakInName, F::Name, &utf8},
        {"U+0085", named("狼\u0085王"), R::LineBreakInName, F::Name, &utf8},
        {"U+2028", named("狼\u2028王"), R::LineBreakInName, F::Name, &utf8},
        {"U+2029", named("狼\u2029王"), R::LineBreakInName, F::Name, &utf8},
        {"0x01", named("狼\x01"), R::ControlInName, F::Name, &utf8},
        {"ESC [31m", named("\x1b[31m狼"), R::ControlInName, F::Name, &utf8},
        {"DEL", named("狼\x7f王"), R::ControlInName, F::Name, &utf8},
        {"a tab inside", named("狼\t王"), R::ControlInName, F::Name, &utf8},
        {"C1 U+009B", named("狼\u009b31m"), R::ControlInName, F::Name, &utf8},
        {"right-to-left override", named("狼\u202e王"), R::ControlInName, F::Name, &utf8},
        {"right-to-left isolate", named("狼\u2067王"), R::ControlInName, F::Name, &utf8},
        {"right-to-left mark", named("狼\u200f"), R::ControlInName, F::Name, &utf8},
        {"a trailing blank", named("狼 "), R::BlanksAroundName, F::Name, &utf8},
        {"a leading blank", named(" 狼"), R::BlanksAroundName, F::Name, &utf8},
        {"a leading U+00A0", named("\u00a0狼"), R::BlanksAroundName, F::Name, &utf8},
        {"a leading U+3000", named("\u3000狼"), R::BlanksAroundName, F::Name, &utf8},
        {"a trailing zero-width space", named("狼\u200b"), R::BlanksAroundName, F::Name, &utf8},
        {"a leading byte order mark", named("\ufeff狼"), R::BlanksAroundName, F::Name, &utf8},
        {"only blanks", named("\u2003"), R::BlanksAroundName, F::Name, &utf8},
        {"an emoji in Big5", named("狼😀"), R::NameNotInEncoding, F::Name, &big5},
        {"bytes that are no UTF-8", named("狼\xff"), R::NameNotInEncoding, F::Name, &utf8},
        {"one character too long", named(longest + "x"), R::RecordTooLong, F::Name, &utf8},
    };
    for (const TCase& c : cases) {
        // A fault whose rule is None has no meaningful field or text, so those are checked only
        // for real faults.
        const TSpeciesFault fault = SpeciesFault(c.pet, *c.file);
        EXPECT_EQ(fault.Rule, c.rule) << c.what;
        if (c.rule == R::None)
            continue;
        EXPECT_EQ(fault.Field, c.field) << c.what;
        // rfind from position 0 matches only at the start, so this is a starts-with check on
        // 「caption」.
        EXPECT_EQ(fault.Text.rfind(std::string("「") + SpeciesFieldCaption(c.field) + "」", 0), 0u)
            << c.what << ": " << fault.Text;
    }
    // Exact texts fix the wording of each message kind: range, control character shown as U+XXXX,
    // the character the encoding lacks, and the length limit.
    EXPECT_EQ(SpeciesFault(with(Wolf(), &TPetDefine::Str, 61), utf8).Text, "「力量」必須是 0 到 60 的整數");
    EXPECT_EQ(SpeciesFault(named("\x1b[31m"), utf8).Text, "「寵物名稱」不可含有控制字元 U+001B");
    EXPECT_EQ(SpeciesFault(named("狼😀"), big5).Text,
              "「寵物名稱」中的「😀」無法存入設定檔 (檔案的編碼沒有這個字)");
    EXPECT_EQ(SpeciesFault(named(longest + "x"), utf8).Text,
              "「寵物名稱」太長, 設定檔最多只能保存 2031 個字");
}

// Beyond the rules, a save must come back from the file: under a key that a later key of the same
// number hides, it would not.
TEST(SpeciesRules, ReadBackFaultChecksTheKeyTheNextStartReads) {
    // "07" comes after "7" with the same number, so the file is read from "07" and an edit saved
    // under "7" would be hidden.
    const auto twoKeys = TIniDocument::FromBytes("[PETS]\n7=early;1;1;1;1;1;1\n07=late;1;1;1;1;1;1\n");
    TPetDefine edited = Wolf();
    edited.ID = 7;
    // A fault converts to false when no rule is broken; StoredKey gives the key that actually
    // wins.
    EXPECT_FALSE(ReadBackFault(edited, twoKeys, StoredKey(twoKeys, 7)));
    EXPECT_EQ(ReadBackFault(edited, twoKeys, "7").Rule, TSpeciesRule::NotReadBack);
    edited.Vit = 61;
    // On the winning key the ordinary rules still apply, so a bad grade is reported as OutOfRange.
    EXPECT_EQ(ReadBackFault(edited, twoKeys, "07").Rule, TSpeciesRule::OutOfRange);
}

TEST(SpeciesRules, TrimmedNameDropsEveryKindOfBlankAround) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" 狼 ", "狼"},
        {"\t\u00a0\u3000狼\u2003\u0085", "狼"},
        {"\u200b\ufeff小 狼\u2028", "小 狼"},
        {"小\u3000狼", "小\u3000狼"},
        {"\u3000 \u00a0", ""},
        {"", ""},
        {"\xff ", "\xff "}, // no UTF-8: left for the encoding's rule to refuse
    };
    for (const auto& [name, trimmed] : cases) {
        EXPECT_EQ(TrimmedName(name), trimmed) << name;
        TPetDefine pet = Wolf();
        pet.Name = TrimmedName(name);
        // Whatever the trim leaves, empty names included, must never break the blanks rule.
        EXPECT_NE(SpeciesFault(pet, TIniDocument()).Rule, TSpeciesRule::BlanksAroundName) << name;
    }
}

// What a terminal would take as a command, or what would split a tab-separated line, is written as
// an escape; every other character stays.
TEST(SpeciesRules, PrintableNameEscapesWhatATerminalWouldObey) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"石背狼 小\u3000狼", "石背狼 小\u3000狼"},
        {"\x1b[31m紅\x7f", "\\u001B[31m紅\\u007F"},
        {"a\tb\nc", "a\\u0009b\\u000Ac"},
        {"狼\u009b\u202e\u2028", "狼\\u009B\\u202E\\u2028"},
        {"a\xff\x9b\x1b狼", "a\\xFF\\x9B\\x1B\\xE7\\x8B\\xBC"}, // no UTF-8: every byte outside ASCII escaped
    };
    for (const auto& [name, printable] : cases)
        EXPECT_EQ(PrintableName(name), printable) << name;
}

} // namespace
} // namespace ostravo
