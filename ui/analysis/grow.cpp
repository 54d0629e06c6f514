#include "ui/analysis/grow.h"

#include "catalogue/player_messages.h"
#include "engine/growth_record.h"
#include "engine/int_conversion.h"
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

const char* const DialogCaption = "模擬成長";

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
    setWindowTitle(DialogCaption);
    setFont(RecordFont());
    setFixedSize(522, 448);
    // Single border with the system menu only: no minimise, maximise or help button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    GroupBox2 = Place(new QGroupBox("參數設置", this), "GroupBox2", 8, 8, 505, 81);
    SetTextColour(GroupBox2, colours::Maroon);
    Label1 = MakeLabel(GroupBox2, "Label1", "掉檔選擇", 8, 24);
    CB_Down = Place(new QComboBox(GroupBox2), "CB_Down", 56, 20, 201, 20);
    SetTextColour(CB_Down, colours::Purple);
    Label2 = MakeLabel(GroupBox2, "Label2", "加點選擇", 264, 24);
    CB_Add = Place(new QComboBox(GroupBox2), "CB_Add", 312, 20, 57, 20);
    SetTextColour(CB_Add, colours::Teal);
    Label3 = MakeLabel(GroupBox2, "Label3", "暴點選擇", 376, 24);
    CB_Break = Place(new QComboBox(GroupBox2), "CB_Break", 424, 20, 73, 20);
    SetTextColour(CB_Break, colours::Teal);
    FitChoiceLists();
    Label4 = MakeLabel(GroupBox2, "Label4", "記錄範圍 從 等級", 8, 56);
    E_Level_S = Place(new QLineEdit(GroupBox2), "E_Level_S", 112, 52, 49, 20);
    E_Level_S->setReadOnly(true);
    SetBackground(E_Level_S, palette().color(QPalette::Button));
    SetTextColour(E_Level_S, colours::Red);
    Label5 = MakeLabel(GroupBox2, "Label5", "到 等級", 176, 56);
    E_Level_T = Place(new QLineEdit("120", GroupBox2), "E_Level_T", 224, 52, 49, 20);
    SetTextColour(E_Level_T, colours::Red);
    Button1 = Place(new QPushButton("開始記錄成長", GroupBox2), "Button1", 304, 48, 97, 25);
    Button2 = Place(new QPushButton("關閉", GroupBox2), "Button2", 408, 48, 59, 25);

    GroupBox1 = Place(new QGroupBox("模擬成長記錄", this), "GroupBox1", 8, 96, 505, 345);
    SetTextColour(GroupBox1, colours::Maroon);
    M_Result = Place(new QPlainTextEdit(GroupBox1), "M_Result", 8, 16, 489, 321);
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

void TDlgGrow::FitChoiceLists() {
    // Qt's drop-down arrow is wider than the classic one, so "不加點" and "等下次加" would be cut off.
    // The add-point list grows to the left, taking the room from the drop list, whose texts are
    // short; the break list grows to the right, into the group box's margin.
    const int extra = ChoiceListWidth(*CB_Add, AddChoiceItems()) - CB_Add->width();
    if (extra > 0) {
        CB_Add->setGeometry(CB_Add->x() - extra, CB_Add->y(), CB_Add->width() + extra, CB_Add->height());
        Label2->move(Label2->x() - extra, Label2->y());
        CB_Down->resize(CB_Down->width() - extra, CB_Down->height());
    }
    // Without an add-point choice the break list offers every item.
    const int breakWidth = std::min(ChoiceListWidth(*CB_Break, BreakChoiceItems(0)),
                                    GroupBox2->contentsRect().right() + 1 - CB_Break->x());
    if (breakWidth > CB_Break->width())
        CB_Break->resize(breakWidth, CB_Break->height());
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
        ShowSettingsError(BadSettingsText);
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
    ShowChineseBox(this, QMessageBox::Critical, DialogCaption, text);
}

void ShowGrowth(const TPet& row, const TPetDefine& pet, std::int32_t catchLevel) {
    TDlgGrow dialog(QApplication::activeWindow());
    dialog.GrowRow = &row;
    dialog.GrowPet = &pet;
    dialog.StartLevel = catchLevel;
    dialog.exec();
}
