#include "about_box.h"

#include "config.h"
#include "kept_dialog.h"
#include "skin.h"
#include "web_addresses.h"
#include "window_font.h"
#include "window_style.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// A link's width follows its address: 6 pixels per character.
constexpr int linkPixelsPerCharacter = 6;

const QColor olive(0x80, 0x80, 0x00);

QFont blackFace(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("黑體"), QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK TC"),
                      QStringLiteral("AR PL UMing TW")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour, QRect bounds) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(bounds);
    SetTextColour(label, colour);
    return label;
}

// A read-only, borderless box that looks and acts like a hyperlink.
QLineEdit* addLink(QWidget* parent, const char* name, QRect bounds) {
    auto* link = new QLineEdit(parent);
    link->setObjectName(QString::fromLatin1(name));
    link->setGeometry(bounds);
    link->setReadOnly(true);
    link->setFrame(false);
    QPalette palette = link->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::Text, colours::Blue);
    link->setPalette(palette);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("關於"));
    setFont(WindowFont());
    setFixedSize(345, 394);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 329, 378);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 177, 141);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(ProductPicture(ProgramIcon->size()));

    Label1 = addLabel(Panel1, "Label1", QStringLiteral("Ostravo 團隊製作"), colours::Teal,
                      QRect(192, 14, 130, 20));
    Label1->setFont(blackFace(16, false));
    ProductName =
        addLabel(Panel1, "ProductName", QStringLiteral("Quillard"), colours::Blue, QRect(192, 40, 130, 26));
    ProductName->setFont(blackFace(19, true));
    Version = addLabel(Panel1, "Version", QStringLiteral("Version 1.00.000"), colours::Maroon,
                       QRect(192, 76, 130, 16));
    Copyright = addLabel(Panel1, "Copyright", QStringLiteral("版權所有 (C)\nOstravo 團隊"), colours::Maroon,
                         QRect(192, 100, 130, 32));

    Label2 = addLabel(Panel1, "Label2", QStringLiteral("歡迎光臨作者網站:"), colours::Fuchsia,
                      QRect(8, 160, 108, 16));
    Edit1 = addLink(Panel1, "Edit1", QRect(116, 159, 205, 18));
    Label3 = addLabel(Panel1, "Label3", QStringLiteral("產品的更新頁面"), colours::Fuchsia,
                      QRect(8, 182, 120, 16));
    Edit2 = addLink(Panel1, "Edit2", QRect(8, 198, 313, 18));
    Label4 =
        addLabel(Panel1, "Label4", QStringLiteral("理論基礎來源"), colours::Fuchsia, QRect(8, 220, 120, 16));
    Edit3 = addLink(Panel1, "Edit3", QRect(8, 236, 313, 18));
    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);
    Label4->setBuddy(Edit3);
    Edit1->setText(MakerSiteAddress());
    Edit3->setText(TheoryForumAddress());
    for (QLineEdit* link : {Edit1, Edit2, Edit3}) {
        link->installEventFilter(this);
    }

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 260, 313, 78);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Button));
    memoPalette.setColor(QPalette::Text, olive);
    Memo1->setPalette(memoPalette);
    Memo1->setPlainText(QStringLiteral("感謝論壇上每一位提供寵物資料的玩家: 是你們一隻一隻抓寵、"
                                       "記錄五圍與成長, 才有了成長檔與掉檔的理論基礎。\n"
                                       "感謝幫忙測試與回報問題的朋友, 以及所有使用本程式的玩家。"));

    OKButton =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("確定"), Panel1);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(127, 346, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
}

void TAboutBox::FormCreate() {
    Edit2->setText(OnMakerServer(QString::fromStdString(ostravo::ConfigInfo().GetUpdateUrl())));
    Edit2->resize(linkPixelsPerCharacter * static_cast<int>(Edit2->text().size()), Edit2->height());
    // An address too long for its box shows its beginning.
    for (QLineEdit* link : {Edit1, Edit2, Edit3}) {
        link->setCursorPosition(0);
    }
    Version->setText(QStringLiteral("Version ") + QString::fromStdString(ostravo::ConfigInfo().GetVersion()));
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Edit1Click(watched);
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::Edit1Click(QObject* sender) {
    if (const auto* link = qobject_cast<QLineEdit*>(sender)) {
        OpenWebAddress(link->text());
    }
}

void ShowAbout() {
    KeptDialog<TAboutBox>().exec();
}
