#include "translations/language.h"

#include <gtest/gtest.h>

namespace ostravo {
namespace {

struct TChoice {
    TLocaleEnvironment environment;
    ELanguage expected;
};

class LanguageChoice : public testing::TestWithParam<TChoice> {};

TEST_P(LanguageChoice, FollowsTheLocaleAsGettextReadsIt) {
    EXPECT_EQ(ChooseLanguage(GetParam().environment), GetParam().expected);
}

constexpr auto Traditional = ELanguage::TraditionalChinese;
constexpr auto English = ELanguage::English;
constexpr auto Simplified = ELanguage::SimplifiedChinese;

INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageChoice,
    testing::Values(
        // {LANGUAGE, LC_ALL, LC_MESSAGES, LANG}
        TChoice{{"", "", "", "en_US.UTF-8"}, English}, TChoice{{"", "", "", "en_GB"}, English},
        TChoice{{"", "", "", "zh_CN.UTF-8"}, Simplified}, TChoice{{"", "", "", "zh_SG.UTF-8"}, Simplified},
        TChoice{{"", "", "", "zh_TW.UTF-8"}, Traditional}, TChoice{{"", "", "", "zh_HK.UTF-8"}, Traditional},
        // No translation: the source.
        TChoice{{"", "", "", "fr_FR.UTF-8"}, Traditional}, TChoice{{"", "", "", ""}, Traditional},
        // Scripts: C and POSIX read the source whatever LANGUAGE says.
        TChoice{{"en", "", "", "C.UTF-8"}, Traditional},
        TChoice{{"zh_CN", "POSIX", "", "en_US.UTF-8"}, Traditional},
        // LC_ALL before LC_MESSAGES before LANG.
        TChoice{{"", "zh_CN.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"}, Simplified},
        TChoice{{"", "", "en_US.UTF-8", "zh_CN.UTF-8"}, English},
        // LANGUAGE's first preference with a translation wins; an explicit Traditional choice too.
        TChoice{{"fr:zh_CN:en", "", "", "de_DE.UTF-8"}, Simplified},
        TChoice{{"zh_TW:en", "", "", "en_US.UTF-8"}, Traditional},
        TChoice{{"fr:de", "", "", "en_US.UTF-8"}, English}));

} // namespace
} // namespace ostravo
