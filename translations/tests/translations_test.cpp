#include "engine/words.h"
#include "translations/shown_words.h"
#include "translations/translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <ostream>

#include <set>

namespace ostravo {
namespace {

// The place holders %1..%9 a text uses.
std::set<QString> PlaceHolders(const QString& text) {
    std::set<QString> found;
    static const QRegularExpression placeHolder(QStringLiteral("%[1-9]"));
    for (auto match = placeHolder.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured());
    return found;
}

// Every message of every .ts file has a finished translation that keeps the source's place holders:
// a message left unfinished shows the source text, Traditional Chinese, to an English reader.
TEST(TranslationFiles, EveryMessageIsTranslatedWithItsPlaceHolders) {
    const QStringList files =
        QDir(QStringLiteral(OSTRAVO_TRANSLATIONS_DIR)).entryList({QStringLiteral("*.ts")});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(QStringLiteral(OSTRAVO_TRANSLATIONS_DIR "/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader xml(&file);
        QString source;
        bool translated = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                translated = false;
            } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
                source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type")).toString();
                const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                EXPECT_TRUE(type.isEmpty() && !translation.isEmpty())
                    << name.toStdString() << ": " << source.toStdString() << " is " << type.toStdString();
                EXPECT_EQ(PlaceHolders(translation), PlaceHolders(source))
                    << name.toStdString() << ": " << source.toStdString();
                translated = true;
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                EXPECT_TRUE(translated) << name.toStdString() << ": " << source.toStdString() << " has none";
            }
        }
        EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
    }
}

struct TShownWords {
    ELanguage language;
    const char* noSolution; // NoDropExplainedWords
    const char* suggestion; // SuggestionWords with its four values
};

// Names the case by its language (test names stay the same from run to run).
void PrintTo(const TShownWords& words, std::ostream* out) {
    *out << LanguageCode(words.language);
}

class ShownWords : public testing::TestWithParam<TShownWords> {
  protected:
    void TearDown() override { UseWordsIn(ELanguage::TraditionalChinese); }
};

// The built-in translations are found and used, by the table of the command line and by Qt's
// translators of the windows alike.
TEST_P(ShownWords, AreThoseOfTheLanguage) {
    const TShownWords& expected = GetParam();
    UseWordsIn(expected.language);
    EXPECT_EQ(Say({NoDropExplainedWords}), expected.noSolution);
    EXPECT_EQ(Say({SuggestionWords, {"HP", "462", "459–460", "2"}}), expected.suggestion);
    // The source whatever the language, for output that scripts read.
    EXPECT_EQ(SayInSource({NoDropsWords, {"%2"}}), "該組資料對於[%2]無解!");

    int argc = 1;
    char name[] = "translations_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    InstallTranslations(expected.language);
    EXPECT_EQ(QCoreApplication::translate("Words", NoDropExplainedWords).toStdString(), expected.noSolution);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShownWords,
                         testing::Values(TShownWords{ELanguage::TraditionalChinese, "無解!",
                                                     "HP 可能輸錯: 輸入 462, 459–460 有解 (2 組)"},
                                         TShownWords{
                                             ELanguage::English, "No solution!",
                                             "HP may be mistyped: typed 462, 459–460 has solutions (2 rows)"},
                                         TShownWords{ELanguage::SimplifiedChinese, "无解!",
                                                     "HP 可能输错: 输入 462, 459–460 有解 (2 组)"}),
                         [](const testing::TestParamInfo<TShownWords>& param) {
                             return std::string(LanguageCode(param.param.language));
                         });

// A value is put in once: a "%1" in a species' name stays as typed.
TEST(Words, ValuesAreFilledInOnce) {
    EXPECT_EQ(FillPlaceHolders("[%1] %2 100%", {"%2", "x"}), "[%2] x 100%");
    EXPECT_EQ(FillPlaceHolders("%3 %1", {"a"}), "%3 a");
}

} // namespace
} // namespace ostravo
