/*
 * Builds the shell tests' fixture, a config of the given sections followed by the test data's
 * pets.ini, and checks whether a label draws its text unformatted.
 */
#include "ui/shell/tests/shell_fixture.h"

#include "catalogue/message_boxes.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>

#include <stdexcept>

namespace {

QByteArray ConfigWith(const QString& sections) {
    QFile pets(QStringLiteral(SHELL_TEST_DATA "/pets.ini"));
    if (!pets.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing test data pets.ini");
    return sections.toUtf8() + "\n" + pets.readAll();
}

} // namespace

TShellFixture::TShellFixture(const QString& sections) : config_(ConfigWith(sections)) {
    ostravo::CurrentMode = 0;
}

bool ShownAsPlainText(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QSize shown = label.sizeHint();
    // Example: with a 16-pixel line, the label must be under 24 pixels tall and at least as wide
    // as its text.
    return shown.height() < metrics.height() * 3 / 2 &&
           shown.width() >= metrics.horizontalAdvance(label.text());
}
