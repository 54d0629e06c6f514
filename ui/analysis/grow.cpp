#include "ui/analysis/grow.h"

#include "catalogue/player_messages.h"
#include "engine/growth_record.h"
#include "engine/int_conversion.h"
#include "ui/analysis/captions.h"
#include "ui/analysis/growth_chart.h"
#include "ui/common/chinese_qt.h"
#include "ui/common/window_style.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyleOptionComboBox>
#include <QTextBlock>

#include <algorithm>

using namespace ostravo;

namespace {

// The width the style draws `list` at around the widest of `items`: frame, margins and arrow included.
int ChoiceListWidth(const QComboBox& list, const std::vector<std::string>& items) {
    int widest = 0;
    for (const auto& item : items)
        widest = std::max(widest, list.fontMetrics().horizontalAdvance(QString::fromStdString(item)));
    QStyleOptionComboBox option;
    option.initFrom(&list);
    return list.style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, list.fontMetrics().height()), &list)
        .width();
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

TDlgGrow::TDlgGrow(QWidget* parent) : QDialog(parent) {
    setObjectName("DlgGrow");
    setWindowTitle(tr("模擬成長"));
    setFont(RecordFont());
    setFixedSize(522, 448);
    // Single border with the system menu only: no minimise, maximise or help button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    GroupBox2 = Place(new QGroupBox(tr("參數設置"), this), "GroupBox2", 8, 8, 505, 81);
    SetTextColour(GroupBox2, colours::Maroon);
    CB_Down = Place(new QComboBox(GroupBox2), "CB_Down", 56, 20, 201, 20);
    Label1 = MakeCaption(GroupBox2, "Label1", tr("掉檔選擇"), CB_Down, 8, 24);
    SetTextColour(CB_Down, colours::Purple);
    CB_Add = Place(new QComboBox(GroupBox2), "CB_Add", 312, 20, 57, 20);
    Label2 = MakeCaption(GroupBox2, "Label2", tr("加點選擇"), CB_Add, 264, 24);
    SetTextColour(CB_Add, colours::Teal);
    CB_Break = Place(new QComboBox(GroupBox2), "CB_Break", 424, 20, 73, 20);
    Label3 = MakeCaption(GroupBox2, "Label3", tr("暴點選擇"), CB_Break, 376, 24);
    SetTextColour(CB_Break, colours::Teal);
    E_Level_S = Place(new QLineEdit(GroupBox2), "E_Level_S", 112, 52, 49, 20);
    Label4 = MakeCaption(GroupBox2, "Label4", tr("記錄範圍 從 等級"), E_Level_S, 8, 56);
    E_Level_S->setReadOnly(true);
    SetBackground(E_Level_S, palette().color(QPalette::Button));
    SetTextColour(E_Level_S, colours::Red);
    E_Level_T = Place(new QLineEdit("120", GroupBox2), "E_Level_T", 224, 52, 49, 20);
    Label5 = MakeCaption(GroupBox2, "Label5", tr("到 等級"), E_Level_T, 176, 56);
    SetTextColour(E_Level_T, colours::Red);
    Button1 = Place(new QPushButton(tr("開始記錄成長"), GroupBox2), "Button1", 304, 48, 97, 25);
    Button2 = Place(new QPushButton(tr("關閉"), GroupBox2), "Button2", 408, 48, 59, 25);
    FitSettings();

    GroupBox1 = Place(new QGroupBox(tr("模擬成長記錄"), this), "GroupBox1", 8, 96, GroupBox2->width(), 345);
    SetTextColour(GroupBox1, colours::Maroon);
    M_Result = Place(new QPlainTextEdit(GroupBox1), "M_Result", 8, 16, GroupBox1->width() - 16, 321);
    M_Result->setAccessibleName(GroupBox1->title());
    M_Result->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    M_Result->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the chart's buttons instead of typing a tab into the record.
    M_Result->setTabChangesFocus(true);
    SetTextColour(M_Result, colours::Blue);
    Label6 = new QLabel(M_Result->viewport());
    Label6->setObjectName("Label6");
    Label6->setAutoFillBackground(true);
    Label6->setPalette(M_Result->palette());
    Label6->setBackgroundRole(QPalette::Base);
    Label6->setForegroundRole(QPalette::Text);
    Label6->setMargin(0);
    Label6->hide();
    connect(M_Result->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdateColumnHeader(); });
    connect(M_Result->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { UpdateColumnHeader(); });

    setTabOrder(CB_Down, CB_Add);
    setTabOrder(CB_Add, CB_Break);
    setTabOrder(CB_Break, E_Level_S);
    setTabOrder(E_Level_S, E_Level_T);
    setTabOrder(E_Level_T, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, M_Result);

    connect(CB_Add, &QComboBox::currentIndexChanged, this, [this] { CB_AddChange(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    // The chart and the export of the record.
    new TGrowthTools(*this);
}

void TDlgGrow::FitSettings() {
    // Each row of the settings goes from left to right, every caption a little apart from its control,
    // every control at least as wide as its designed width and its texts (Qt's drop-down arrow is
    // wider than the classic one; translated captions and buttons are longer). The drop list takes
    // what the first row leaves, and the dialog widens when the rows need more than it has.
    constexpr int Margin = 8;
    constexpr int Gap = 4;
    constexpr int Spacing = 8;
    // The longest drop item names a drop of every attribute.
    ostravo::TDropRecord everyAttribute;
    everyAttribute.GradeDrops = {4, 4, 4, 4, 4};
    const int dropListLeast = std::max(121, ChoiceListWidth(*CB_Down, {ostravo::DropText(everyAttribute)}));
    const auto textWidth = [](const QPushButton* button) {
        return std::max(button->width(), button->sizeHint().width());
    };
    const int addWidth = std::max(CB_Add->width(), ChoiceListWidth(*CB_Add, AddChoiceItems()));
    // Without an add-point choice the break list offers every item.
    const int breakWidth = std::max(CB_Break->width(), ChoiceListWidth(*CB_Break, BreakChoiceItems(0)));
    const int firstRow = Margin + Label1->width() + Gap + dropListLeast + Spacing + Label2->width() + Gap +
                         addWidth + Spacing + Label3->width() + Gap + breakWidth + Margin;
    const int secondRow = Margin + Label4->width() + Gap + E_Level_S->width() + Spacing + Label5->width() +
                          Gap + E_Level_T->width() + Spacing + textWidth(Button1) + Spacing +
                          textWidth(Button2) + Margin;
    const int boxWidth = std::max({GroupBox2->width(), firstRow, secondRow});
    GroupBox2->resize(boxWidth, GroupBox2->height());
    setFixedSize(width() + boxWidth - 505, height());

    // Right to left, so that the drop list gets the rest.
    int right = boxWidth - Margin;
    const auto placeLeft = [&right](QWidget* control, int width, int top, int gap) {
        right -= width;
        control->setGeometry(right, top, width, control->height());
        right -= gap;
    };
    placeLeft(CB_Break, breakWidth, 20, Gap);
    placeLeft(Label3, Label3->width(), 24, Spacing);
    placeLeft(CB_Add, addWidth, 20, Gap);
    placeLeft(Label2, Label2->width(), 24, Spacing);
    const int dropLeft = Margin + Label1->width() + Gap;
    CB_Down->setGeometry(dropLeft, 20, right - dropLeft, CB_Down->height());

    int left = Margin;
    for (QWidget* control :
         std::initializer_list<QWidget*>{Label4, E_Level_S, Label5, E_Level_T, Button1, Button2}) {
        const auto* button = qobject_cast<QPushButton*>(control);
        const int controlWidth = button ? textWidth(button) : control->width();
        const bool caption = qobject_cast<QLabel*>(control) != nullptr;
        control->setGeometry(left,
                             caption                                    ? 56
                             : control == Button1 || control == Button2 ? 48
                                                                        : 52,
                             controlWidth, control->height());
        left += controlWidth + (caption ? Gap : Spacing);
    }
}

void TDlgGrow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TDlgGrow::FormShow() {
    // Qt's combo boxes are drop-down lists already: nothing can be typed into them.
    E_Level_S->setText(QString::number(StartLevel));
    CB_Down->clear();
    if (GrowRow && GrowRow->ExistingDrops())
        for (const auto& record : *GrowRow->ExistingDrops())
            CB_Down->addItem(Text(DropText(*record)));
    CB_Down->setCurrentIndex(CB_Down->count() > 0 ? 0 : -1);

    const QSignalBlocker quiet(CB_Add);
    CB_Add->clear();
    for (const auto& item : AddChoiceItems())
        CB_Add->addItem(Text(item));
    CB_Add->setCurrentIndex(0);
    CB_AddChange();
    if (CB_Break->count() > 0)
        CB_Break->setCurrentIndex(0);
}

void TDlgGrow::CB_AddChange() {
    const int addIndex = CB_Add->currentIndex();
    if (addIndex <= 0) {
        // "不加點": the break choice stays as it was, only greyed out.
        CB_Break->setEnabled(false);
        return;
    }
    CB_Break->setEnabled(true);
    CB_Break->clear();
    for (const auto& item : BreakChoiceItems(addIndex))
        CB_Break->addItem(Text(item));
    CB_Break->setCurrentIndex(0);
}

void TDlgGrow::Button1Click() {
    const auto endLevel = TryStrToInt(E_Level_T->text().toStdString());
    if (!endLevel) {
        ShowSettingsError(QString::fromStdString(ostravo::Say({BadSettingsText})));
        return;
    }
    EndLevel = *endLevel;
    if (!GrowRow || !GrowPet)
        return;
    TGrowthChoice choice;
    choice.dropIndex = CB_Down->currentIndex();
    choice.addIndex = std::max(CB_Add->currentIndex(), 0);
    // Without an add target there is no break choice: the greyed list only keeps the last one shown.
    if (choice.addIndex > 0) {
        choice.breakIndex = CB_Break->currentIndex();
        choice.breakText = CB_Break->currentText().toStdString();
    }
    const TGrowthRecord record = GrowthRecord(*GrowRow, *GrowPet, StartLevel, EndLevel, choice);
    if (record.outcome != TGrowthOutcome::Recorded) {
        // The memo keeps the last record.
        const std::string refusal = GrowthRefusalText(record.outcome, StartLevel);
        if (!refusal.empty())
            ShowSettingsError(Text(refusal));
        return;
    }
    record_ = record;
    QStringList text;
    text.reserve(static_cast<qsizetype>(record.lines.size()));
    for (const auto& line : record.lines)
        text.append(Text(line));
    // One replacement of the whole text: a long record repaints once, not per line.
    M_Result->setPlainText(text.join('\n'));
    headerLine_ = static_cast<int>(record.headerLine);
    UpdateColumnHeader();
    emit recordMade();
}

void TDlgGrow::UpdateColumnHeader() {
    const QTextBlock header = M_Result->document()->findBlockByNumber(headerLine_);
    const int topLine = M_Result->cursorForPosition(QPoint(0, 0)).blockNumber();
    if (headerLine_ < 0 || !header.isValid() || topLine <= headerLine_) {
        Label6->hide();
        return;
    }
    // Exactly where the header line would be drawn, moved up to the top of the memo.
    const QRect lineRect = M_Result->cursorRect(QTextCursor(header));
    Label6->setText(header.text());
    Label6->setGeometry(lineRect.x(), 0, M_Result->viewport()->width() - std::min(lineRect.x(), 0),
                        QFontMetrics(M_Result->font()).lineSpacing() + 1);
    Label6->show();
    Label6->raise();
}

void TDlgGrow::Button2Click() {
    reject();
}

void TDlgGrow::ShowSettingsError(const QString& text) {
    ShowChineseBox(this, QMessageBox::Critical, windowTitle(), text);
}

void ShowGrowth(const TPet& row, const TPetDefine& pet, std::int32_t catchLevel) {
    TDlgGrow dialog(QApplication::activeWindow());
    dialog.GrowRow = &row;
    dialog.GrowPet = &pet;
    dialog.StartLevel = catchLevel;
    dialog.exec();
}
