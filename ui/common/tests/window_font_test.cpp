#include "ui/common/window_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// `text` drawn in black on white in the first face of `faces` that has its glyphs.
QImage Drawn(const QStringList& faces, const QString& text) {
    QFont font;
    font.setFamilies(faces);
    font.setPixelSize(32);
    QImage image(96, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

class WindowFont : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "window_font_test";
        static char* argv[] = {name, nullptr};
        application_ = new QGuiApplication(argc, argv);
    }
    static void TearDownTestSuite() { delete application_; }

  private:
    static inline QGuiApplication* application_ = nullptr;
};

// 骨 and 直 are one character each in both scripts, drawn with other strokes in Simplified and in
// Traditional shapes: each language's faces draw its own, whatever faces come later as fallbacks.
TEST_F(WindowFont, FacesDrawTheShapesOfTheShownScript) {
    const QString shared = QStringLiteral("骨直");
    const QImage simplified = Drawn({QStringLiteral("Noto Sans CJK SC")}, shared);
    const QImage traditional = Drawn({QStringLiteral("Noto Sans CJK TC")}, shared);
    if (!QFontDatabase::hasFamily(QStringLiteral("Noto Sans CJK SC")) || simplified == traditional)
        GTEST_SKIP() << "needs Noto Sans CJK SC and TC (fonts-noto-cjk)";
    EXPECT_EQ(Drawn(WindowFaces(ostravo::ELanguage::SimplifiedChinese), shared), simplified);
    EXPECT_NE(Drawn(WindowFaces(ostravo::ELanguage::TraditionalChinese), shared), simplified);
    // English draws the species names, Traditional Chinese, in the source's faces rather than in
    // whatever face the system falls back to.
    EXPECT_EQ(Drawn(WindowFaces(ostravo::ELanguage::English), shared),
              Drawn(WindowFaces(ostravo::ELanguage::TraditionalChinese), shared));
}

} // namespace
