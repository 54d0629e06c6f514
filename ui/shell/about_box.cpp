#include "ui/shell/about_box.h"

#include "catalogue/config.h"
#include "ui/common/dialog_parts.h"
#include "ui/common/kept_dialog.h"
#include "ui/common/window_style.h"
#include "ui/shell/skin.h"
#include "ui/shell/web_addresses.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// A link's width follows its address: 6 pixels per character.
constexpr int linkPixelsPerCharacter = 6;
// Links keep this far from the panel's inner edge.
constexpr int linkMargin = 6;
// A line edit draws its text this far inside its contents.
constexpr int linkTextMargin = 2;
constexpr const char* linkAddressProperty = "address";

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
    auto* label = Place(new QLabel(text, parent), name, bounds);
    SetTextColour(label, colour);
    // The version comes from config.ini, where an update page may have written it: never markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A read-only, borderless box that looks and acts like a hyperlink.
QLineEdit* addLink(QWidget* parent, const char* name, QRect bounds) {
    auto* link = Place(new QLineEdit(parent), name, bounds);
    link->setReadOnly(true);
    link->setFrame(false);
    SetBackground(link, link->palette().color(QPalette::Button));
    SetTextColour(link, colours::Blue);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    SetUpFixedWindow(this, "AboutBox", tr("關於"), {345, 394});

    Panel1 = Place(new QFrame(this), "Panel1", 8, 8, 329, 378);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);

    ProgramIcon = Place(new QLabel(Panel1), "ProgramIcon", 8, 8, 177, 141);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(ProductPicture(ProgramIcon->size()));

    Label1 = addLabel(Panel1, "Label1", tr("Ostravo 團隊製作"), colours::Teal, QRect(192, 14, 130, 20));
    Label1->setFont(blackFace(16, false));
    ProductName =
        addLabel(Panel1, "ProductName", QStringLiteral("Quillard"), colours::Blue, QRect(192, 40, 130, 26));
    ProductName->setFont(blackFace(19, true));
    Version = addLabel(Panel1, "Version", QStringLiteral("Version 1.00.000"), colours::Maroon,
                       QRect(192, 76, 130, 16));
    Copyright = addLabel(Panel1, "Copyright", tr("版權所有 (C)\nOstravo 團隊"), colours::Maroon,
                         QRect(192, 100, 130, 32));

    Label2 = addLabel(Panel1, "Label2", tr("歡迎光臨作者網站:"), colours::Fuchsia, QRect(8, 160, 108, 16));
    Edit1 = addLink(Panel1, "Edit1", QRect(116, 159, 205, 18));
    Label3 = addLabel(Panel1, "Label3", tr("產品的更新頁面"), colours::Fuchsia, QRect(8, 182, 313, 16));
    Edit2 = addLink(Panel1, "Edit2", QRect(8, 198, 313, 18));
    Label4 = addLabel(Panel1, "Label4", tr("理論基礎來源"), colours::Fuchsia, QRect(8, 220, 313, 16));
    Edit3 = addLink(Panel1, "Edit3", QRect(8, 236, 313, 18));
    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);
    Label4->setBuddy(Edit3);
    for (QLineEdit* link : {Edit1, Edit2, Edit3})
        link->installEventFilter(this);

    Memo1 = Place(new QPlainTextEdit(Panel1), "Memo1", 8, 260, 313, 78);
    Memo1->setReadOnly(true);
    Memo1->setAccessibleName(tr("致謝"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Only the text turns olive: its scroll bars keep the style's colours.
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Button));
    memoPalette.setColor(QPalette::Text, olive);
    Memo1->setPalette(memoPalette);
    Memo1->setPlainText(tr("感謝論壇上每一位提供寵物資料的玩家: 是你們一隻一隻抓寵、"
                           "記錄五圍與成長, 才有了成長檔與掉檔的理論基礎。\n"
                           "感謝幫忙測試與回報問題的朋友, 以及所有使用本程式的玩家。"));

    OKButton = Place(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("確定"), Panel1),
                     "OKButton", 127, 346, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
}

void TAboutBox::FormCreate() {
    const QString productPage = OnMakerServer(QString::fromStdString(ostravo::ConfigInfo().GetUpdateUrl()));
    // The link's width follows its address (6 pixels a character, or what the font needs when that
    // is more), but never past the panel's edge.
    const int panelRight = Panel1->contentsRect().right() - linkMargin;
    const int wanted = std::max(linkPixelsPerCharacter * static_cast<int>(productPage.size()),
                                Edit2->fontMetrics().horizontalAdvance(productPage) + 2 * linkTextMargin + 2);
    Edit2->resize(std::min(wanted, panelRight - Edit2->x()), Edit2->height());
    SetLinkAddress(Edit1, MakerSiteAddress());
    SetLinkAddress(Edit2, productPage);
    SetLinkAddress(Edit3, TheoryForumAddress());
    Version->setText(QStringLiteral("Version ") + QString::fromStdString(ostravo::ConfigInfo().GetVersion()));
}

QString LinkAddress(const QLineEdit* link) {
    return link->property(linkAddressProperty).toString();
}

void SetLinkAddress(QLineEdit* link, const QString& address) {
    link->setProperty(linkAddressProperty, address);
    // An address too long for its box ends in "…", and its tool tip holds the whole of it.
    const QFontMetrics metrics(link->font());
    const int room = link->contentsRect().width() - 2 * linkTextMargin;
    const QString shown = metrics.elidedText(address, Qt::ElideRight, room);
    link->setText(shown);
    link->setCursorPosition(0);
    // Marked up, so that the address itself is shown exactly, whatever characters it holds.
    link->setToolTip(
        shown == address
            ? QString()
            : QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(address.toHtmlEscaped()));
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Edit1Click(watched);
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::Edit1Click(QObject* sender) {
    if (const auto* link = qobject_cast<QLineEdit*>(sender))
        OpenWebAddress(LinkAddress(link));
}

void ShowAbout() {
    KeptDialog<TAboutBox>().exec();
}
