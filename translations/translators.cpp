#include "translations/translators.h"

#include "translations/shown_words.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace ostravo {
namespace {

bool Install(std::unique_ptr<QTranslator> translator) {
    // Owned by the application, so it goes with it.
    translator->setParent(QCoreApplication::instance());
    return QCoreApplication::installTranslator(translator.release());
}

} // namespace

bool InstallTranslations(ELanguage language) {
    // The words of the growth model and the catalogue, said outside Qt's classes.
    UseWordsIn(language);
    const QString code = QString::fromLatin1(LanguageCode(language));
    if (language != ELanguage::TraditionalChinese) {
        const QStringList ours =
            QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*_%1.qm").arg(code)}, QDir::Files);
        for (const QString& file : ours) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(file, QStringLiteral(":/i18n")))
                Install(std::move(translator));
        }
    }
    auto qt = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The base module holds the texts of Qt's dialogs; "qt" is the older catalogue of all modules.
    if (!qt->load(QStringLiteral("qtbase_") + code, folder) &&
        !qt->load(QStringLiteral("qt_") + code, folder))
        return language == ELanguage::English; // Qt's own texts are English already
    return Install(std::move(qt));
}

} // namespace ostravo
