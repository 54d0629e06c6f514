// How the main window is built and laid out: its controls in their designed places, the connections
// of their signals, the window's first state, and the moves, captions and Tab order of each mode.
#include "ui/analysis/main_window.h"

#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "ui/analysis/background_task.h"
#include "ui/analysis/captions.h"
#include "ui/analysis/diagnosis_panel.h"
#include "ui/analysis/main_window_parts.h"
#include "ui/analysis/result_odds.h"
#include "ui/analysis/typed_boxes.h"
#include "ui/common/open_keys.h"
#include "ui/common/window_style.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

using namespace ostravo;

namespace {

// The species the window opens on: the one players look up most.
constexpr std::int32_t StartSpeciesID = 64;

constexpr int WindowWidth = 566;
// Designed heights of the window per mode; the analysis layout is 24 pixels taller.
constexpr int PredictionHeight = 418;
constexpr int AnalysisHeight = 442;
constexpr int ModeHeightChange = AnalysisHeight - PredictionHeight;

// F5 and Ctrl+Enter (either Enter key) run the calculation.
const QKeySequence RunKeys[] = {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_Return),
                                QKeySequence(Qt::CTRL | Qt::Key_Enter)};

QString RunKeysText() {
    return RunKeys[0].toString(QKeySequence::NativeText) + " / " +
           RunKeys[1].toString(QKeySequence::NativeText);
}

constexpr int ColumnWidths[13] = {30, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 45, 45};

QLineEdit* MakeNumberBox(QWidget* parent, const char* name, int left, int top, int width) {
    auto* box = Place(new QLineEdit(parent), name, left, top, width, 20);
    SetTextColour(box, colours::Red);
    return box;
}

// The designed width fits the designed face and words; a wider fallback face, a longer translation or the
// rounding of a scale factor gets the room up to the panel's inner edge, moving left when that is not
// enough.
void FitCheckBox(QCheckBox* box, int left, int width) {
    const int wanted = std::max(width, box->sizeHint().width());
    const int right = box->parentWidget()->contentsRect().right() + 1;
    box->setGeometry(std::min(left, right - wanted), box->y(), wanted, box->height());
}

// Moves a box right of its caption when a longer caption (a wider face, a translation) would reach it,
// keeping the box's designed right edge.
void KeepClearOfCaption(const QLabel& caption, QWidget& box, int left, int width) {
    constexpr int Gap = 4;
    const int clearLeft = std::max(left, caption.x() + caption.width() + Gap);
    box.setGeometry(clearLeft, box.y(), left + width - clearLeft, box.height());
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                        bool checked) {
    auto* box = Place(new QCheckBox(text, parent), name, left, top, width, 17);
    box->setChecked(checked);
    SetTextColour(box, colours::Green);
    FitCheckBox(box, left, width);
    return box;
}

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& text, const QString& hint,
                             int left, int width) {
    auto* button = Place(new QToolButton(parent), name, left, 360, width, 25);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // Tab reaches the speed buttons, but a click never takes the focus away from the box being typed
    // into.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The caption of a typed box in a mode, in the player's language.
QString TypedText(const TTypedBox& box, std::int32_t mode) {
    return QCoreApplication::translate("TFrmPet", mode == 1 ? box.analysisText : box.predictionText);
}

// A panel's column of the five stats from top to bottom, each caption beside its box.
struct TStatColumn {
    std::array<QLabel*, 5> captions;
    std::array<QLineEdit*, 5> boxes;
};
TStatColumn MakeStatColumn(QWidget* panel, TBoxColumn column) {
    TStatColumn made{};
    for (const TTypedBox* typed : StatBoxes(column)) {
        const auto row = static_cast<std::size_t>(typed->row);
        made.boxes[row] = MakeNumberBox(panel, typed->name, 64, 28 + 24 * typed->row, 65);
        made.captions[row] = MakeCaption(panel, typed->caption, TypedText(*typed, 1), made.boxes[row], 24,
                                         32 + 24 * typed->row);
    }
    return made;
}

QFrame* MakePanel(QWidget* parent, const char* name, int left, int width) {
    auto* panel = Place(new QFrame(parent), name, left, 12, width, 181);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

// Moves a control into another panel; it shows there as it did before.
void Reparent(QWidget* control, QWidget* panel, int left, int top) {
    control->setParent(panel);
    control->move(left, top);
    control->show();
}

// Copies one box into another and clears the source.
void MoveText(QLineEdit* target, QLineEdit* source) {
    target->setText(source->text());
    source->clear();
}

} // namespace

void TFrmPet::CreateControls() {
    resize(WindowWidth, AnalysisHeight);

    Button1 = MakeSpeedButton(this, "Button1", tr("分析結果", "button"), tr("根據資料分析結果"), 24, 73);
    Button2 = MakeSpeedButton(this, "Button2", tr("二次分析"), tr("選取一項結果進行分析"), 104, 73);
    Button5 = MakeSpeedButton(this, "Button5", tr("模擬成長"), tr("選取一項結果模擬成長"), 184, 75);
    Button6 = MakeSpeedButton(this, "Button6", tr("精靈變身"), tr("切換預測程式和分析程式"), 264, 73);
    Button4 = MakeSpeedButton(this, "Button4", tr("程式說明"), tr("顯示程式的說明"), 344, 73);
    Button3 = MakeSpeedButton(this, "Button3", tr("離開程式"), tr("離開程式"), 424, 73);

    // The buttons keep their designed places unless a longer text pushes them to the right.
    int right = 0;
    for (QToolButton* button : {Button1, Button2, Button5, Button6, Button4, Button3}) {
        const int width = std::max(button->width(), button->sizeHint().width());
        button->setGeometry(std::max(button->x(), right + 5), button->y(), width, button->height());
        right = button->geometry().right() + 1;
    }

    CreateInputBoxes();
    CreateResultGrid();
    CreateRunKeys();
    ConnectControls();
}

// The boxes and choices of the original data: the species panel, the current stats, the catch stats.
void TFrmPet::CreateInputBoxes() {
    GroupBox1 = Place(new QGroupBox(tr("原始資料"), this), "GroupBox1", 8, 8, 553, 201);

    Panel1 = MakePanel(GroupBox1, "Panel1", 8, 185);
    CB_SelectPet = MakeCheckBox(Panel1, "CB_SelectPet", tr("指定已有最高成長的寵物"), 16, 12, 161, true);
    CE_Pet = Place(new QLineEdit(Panel1), "CE_Pet", 16, 32, 121, 20);
    CE_Pet->setReadOnly(true);
    SetBackground(CE_Pet, colours::MoneyGreen);
    SpeedButton1 = Place(new QToolButton(Panel1), "SpeedButton1", 136, 31, 23, 22);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    SpeedButton1->setAutoRaise(true);
    // The species box itself takes the keys that open the selection, as a drop-down list does.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    const QString selectHint =
        QString("%1 (%2)").arg(tr("選擇寵物"), OpenKeysText(TOpenKeys::ListEnterAndSpace));
    SpeedButton1->setToolTip(selectHint);
    SpeedButton1->setAccessibleName(tr("選擇寵物"));
    CE_Pet->setToolTip(selectHint);
    CE_Pet->setAccessibleName(tr("寵物"));
    E_MaxBP = Place(new QLineEdit(Panel1), "E_MaxBP", 104, 60, 57, 20);
    Label1 = MakeCaption(Panel1, "Label1", TypedText(*BoxOf(TFormBox::MaxGradeSum), 1), E_MaxBP, 16, 64);
    CB_BPList = MakeCheckBox(Panel1, "CB_BPList", tr("已知入手五圍資料"), 16, 88, 161, true);
    CB_Special = MakeCheckBox(Panel1, "CB_Special", tr("小蝙蝠和使魔或牛鬼寵"), 16, 112, 153, false);
    CB_AddPoint = Place(new QComboBox(Panel1), "CB_AddPoint", 72, 133, 57, 20);
    Label16 = MakeCaption(Panel1, "Label16", tr("加點模式"), CB_AddPoint, 16, 137);
    for (const char* choice : AddPointChoices)
        CB_AddPoint->addItem(tr(choice));
    SetTextColour(CB_AddPoint, colours::Navy);
    CB_NoQuestion =
        MakeCheckBox(Panel1, "CB_NoQuestion", tr("分析模式(成長檔不足選用)"), 16, 160, 161, false);

    Panel2 = MakePanel(GroupBox1, "Panel2", 193, 152);
    Label2 = MakeCaption(Panel2, "Label2", tr("目前五圍資料"), nullptr, 24, 8, colours::Fuchsia);
    const TStatColumn current = MakeStatColumn(Panel2, TBoxColumn::Current);
    std::tie(Label3, Label4, Label5, Label6, Label7) = std::tuple_cat(current.captions);
    std::tie(E_HP, E_MP, E_AT, E_DF, E_SP) = std::tuple_cat(current.boxes);
    E_Level_N = MakeNumberBox(Panel2, "E_Level_N", 87, 152, 57);
    Label15 =
        MakeCaption(Panel2, "Label15", TypedText(*BoxOf(TFormBox::CurrentLevelBox), 1), E_Level_N, 8, 156);

    Panel3 = MakePanel(GroupBox1, "Panel3", 345, 152);
    Label8 = MakeCaption(Panel3, "Label8", tr("入手五圍資料"), nullptr, 16, 8, colours::Fuchsia);
    const TStatColumn third = MakeStatColumn(Panel3, TBoxColumn::Third);
    std::tie(Label9, Label10, Label11, Label12, Label13) = std::tuple_cat(third.captions);
    std::tie(E_HP_B, E_AT_B, E_DF_B, E_SP_B, E_MP_B) = std::tuple_cat(third.boxes);
    E_Level = MakeNumberBox(Panel3, "E_Level", 87, 152, 57);
    Label14 = MakeCaption(Panel3, "Label14", TypedText(*BoxOf(TFormBox::CatchLevelBox), 1), E_Level, 8, 156);
    E_Level->setText("1");
}

// The result grid with the status bar over its first row, and its popup menu.
void TFrmPet::CreateResultGrid() {
    GroupBox2 = Place(new QGroupBox(tr("分析結果"), this), "GroupBox2", 8, 212, 553, 145);
    Panel4 = Place(new QFrame(GroupBox2), "Panel4", 8, 16, 537, 121);
    Panel4->setFrameStyle(QFrame::Box | QFrame::Plain);
    const QRect inside = Panel4->contentsRect();
    // Two rows of the grid's height go to the summary of the rows' odds beneath it.
    const int summaryHeight = 2 * GridRowHeight;
    LB_result = Place(new QTableWidget(2 - 1, 13, Panel4), "LB_result", inside.left(), inside.top(),
                      inside.width(), inside.height() - summaryHeight);
    dropSummary_ = Place(new TDropSummaryView(Panel4), "DropSummary", inside.left() + 2,
                         inside.bottom() + 1 - summaryHeight, inside.width() - 4, summaryHeight);
    LB_result->setFrameShape(QFrame::NoFrame);
    QStringList titles;
    for (const char* title : GridColumnTitles)
        titles.append(QCoreApplication::translate("ResultGrid", title));
    LB_result->setHorizontalHeaderLabels(titles);
    // A screen reader names the grid by its group and each cell by its column title.
    LB_result->setAccessibleName(GroupBox2->title());
    LB_result->verticalHeader()->hide();
    LB_result->verticalHeader()->setDefaultSectionSize(GridRowHeight);
    LB_result->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = LB_result->horizontalHeader();
    header->setFixedHeight(GridRowHeight);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    SortOnHeaderClick(LB_result);
    header->setStyleSheet("QHeaderView::section { background-color: rgb(200, 204, 200); border: none;"
                          " border-right: 1px solid gray; border-bottom: 1px solid gray; }");
    for (int column = 0; column < 13; ++column)
        LB_result->setColumnWidth(column, ColumnWidths[column]);
    // Titles longer than their designed columns (in a translation) get the room they need at once.
    const QFontMetrics metrics(LB_result->font());
    for (int column = 0; column < 13; ++column)
        if (metrics.horizontalAdvance(titles[column]) + GridTextMargin(LB_result) > ColumnWidths[column]) {
            FitColumns();
            break;
        }
    LB_result->setSelectionBehavior(QAbstractItemView::SelectRows);
    LB_result->setSelectionMode(QAbstractItemView::SingleSelection);
    LB_result->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control; the arrow keys move between its rows.
    LB_result->setTabKeyNavigation(false);
    // No ellipsis, no clipping: a column too narrow for its texts widens after the run (FitColumns)
    // and the player may widen any column; the grid then scrolls sideways.
    LB_result->setTextElideMode(Qt::ElideNone);
    LB_result->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LB_result->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LB_result->setContextMenuPolicy(Qt::CustomContextMenu);

    // The status bar lies exactly over the first data row.
    InfoPanel = Place(
        new QLabel(
            tr("看清各個輸入框或其他控制框的標題正確輸入, 計算結果會顯示在這裡       請點擊左上角小老鼠"),
            Panel4),
        "InfoPanel", inside.left(), inside.top() + GridRowHeight, 533, 21);
    InfoPanel->setAlignment(Qt::AlignCenter);
    SetBackground(InfoPanel, colours::StatusGrey);
    SetTextColour(InfoPanel, colours::Blue);
    InfoPanel->setContextMenuPolicy(Qt::CustomContextMenu);
    InfoPanel->installEventFilter(this);
    const int belowStatus = GridRowHeight + InfoPanel->height();
    diagnosisPanel_ = Place(new TDiagnosisPanel(Panel4), "DiagnosisPanel", inside.left(),
                            inside.top() + belowStatus, inside.width(), inside.height() - belowStatus);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    C1 = PopupMenu1->addAction(tr("複製(&C)"));
    C1->setObjectName("C1");
    N1 = PopupMenu1->addAction(tr("全部複製(&A)"));
    N1->setObjectName("N1");
}

// The run's progress, its cancel key and the keys that start it, and the count of rows found.
void TFrmPet::CreateRunKeys() {
    runTask_ = new TBackgroundTask(this);
    // Enter moves between the boxes, so the run has keys of its own.
    for (const QKeySequence& keys : RunKeys) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (Button1->isEnabled() && Button1->isVisible())
                Button1Click();
        });
    }
    Button1->setToolTip(tr("根據資料分析結果 (%1)").arg(RunKeysText()));

    // How many rows the last run found, beside the buttons.
    rowsFoundLabel_ =
        MakeLabel(this, "RowsFoundLabel", "", std::max(504, Button3->geometry().right() + 9), 365);
    rowsFoundLabel_->setToolTip(tr("上次分析找到的結果數"));
}

// The controls' event filters and signals.
void TFrmPet::ConnectControls() {
    for (QLineEdit* box : {E_HP, E_MP, E_AT, E_DF, E_SP, E_HP_B, E_AT_B, E_DF_B, E_SP_B, E_MP_B})
        box->installEventFilter(this);
    CE_Pet->installEventFilter(this);
    OpenOnKeys(CE_Pet, TOpenKeys::ListEnterAndSpace, [this] { SelectPetClick(); });
    for (QToolButton* button : {Button1, Button2, Button5, Button6, Button4, Button3})
        button->installEventFilter(this);
    // The grid shows where the focus is even when it holds no row.
    connect(qApp, &QApplication::focusChanged, this, [this] { ShowGridFocus(LB_result->hasFocus()); });

    connect(Button1, &QToolButton::clicked, this, &TFrmPet::Button1Click);
    connect(Button2, &QToolButton::clicked, this, &TFrmPet::Button2Click);
    connect(Button5, &QToolButton::clicked, this, &TFrmPet::Button5Click);
    connect(Button6, &QToolButton::clicked, this, &TFrmPet::Button6Click);
    connect(Button4, &QToolButton::clicked, this, &TFrmPet::Button4Click);
    connect(Button3, &QToolButton::clicked, this, &TFrmPet::Button3Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFrmPet::SelectPetClick);
    connect(CB_SelectPet, &QCheckBox::toggled, this, &TFrmPet::CB_SelectPetClick);
    connect(CB_BPList, &QCheckBox::toggled, this, &TFrmPet::CB_BPListClick);
    connect(CB_Special, &QCheckBox::toggled, this, &TFrmPet::CB_SpecialClick);
    connect(C1, &QAction::triggered, this, &TFrmPet::C1Click);
    connect(N1, &QAction::triggered, this, &TFrmPet::N1Click);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TFrmPet::PopupMenu1Popup);
    const auto popupOver = [this](QWidget* area) {
        return [this, area](const QPoint& at) { PopupMenu1->popup(area->mapToGlobal(at)); };
    };
    connect(LB_result, &QWidget::customContextMenuRequested, this, popupOver(LB_result->viewport()));
    connect(InfoPanel, &QWidget::customContextMenuRequested, this, popupOver(InfoPanel));
    connect(runTask_, &TBackgroundTask::progressed, this, &TFrmPet::ShowRunProgress);
    connect(runTask_, &TBackgroundTask::finished, this, &TFrmPet::FinishCalculation);
    connect(diagnosisPanel_, &TDiagnosisPanel::suggestionChosen, this, &TFrmPet::ApplySuggestion);
    // A species changed in another window (the species editor, an update) shows here as soon as that
    // window goes; a grade sum typed for an unchanged species stays.
    connect(qApp, &QApplication::focusChanged, this, &TFrmPet::RefreshSelectedPet);
}

void TFrmPet::FormCreate() {
    NavigationHost = this;
    TAllPetList& catalogue = ConfigInfo().Pets;
    // Without species 64 the catalogue's first species stands in; an empty catalogue leaves the
    // species box empty and a run says that no species is chosen.
    selectedPet_ = catalogue.FindByID(StartSpeciesID);
    if (!selectedPet_ && catalogue.List.Count() > 0)
        selectedPet_ = &catalogue.List.Items(0);
    ShowSelectedPet();
    CB_AddPoint->setCurrentIndex(3);
    mode_ = 1;
    SwitchMode(0);
    LB_result->setCurrentCell(0, 0);
    // The window opens with the focus on the first control of its Tab order, where it shows. Not in a
    // box: Qt's Wayland plugin fails when a window whose focus is in a box becomes active on a
    // compositor without a seat (weston's headless one, which the frame's tests use).
    CB_SelectPet->setFocus(Qt::OtherFocusReason);
    // The style draws a focus frame only once the keyboard has moved the focus in a window: the
    // window's first activation counts as such a move.
    window()->installEventFilter(this);
}

void TFrmPet::SwitchMode(std::int32_t m) {
    if (m == mode_)
        return;
    diagnosisPanel_->Discard();
    dropSummary_->Clear();
    mode_ = m;
    CurrentMode = m;
    if (OnModeSwitching)
        OnModeSwitching(this);
    // The host resizes itself by the change, so it must hear of the switch even when the layout
    // failed halfway (reading the version can fail on a broken config.ini).
    struct NotifyHost {
        TFrmPet* window;
        std::int32_t mode;
        ~NotifyHost() {
            if (window->OnModeSwitched) {
                QPoint change(0, mode == 1 ? ModeHeightChange : -ModeHeightChange);
                window->OnModeSwitched(window, change);
            }
        }
    } notifyHost{this, m};
    ApplyModeLayout(m);
}

void TFrmPet::ApplyModeLayout(std::int32_t m) {
    const bool analysis = m == 1;
    for (QWidget* control :
         std::initializer_list<QWidget*>{Label15, E_Level_N, Label16, CB_AddPoint, CB_NoQuestion})
        control->setVisible(analysis);
    if (analysis) {
        Reparent(Label14, Panel3, 8, 156);
        Reparent(E_Level, Panel3, 87, 152);
    } else {
        Reparent(Label14, Panel1, 16, 88);
        Reparent(E_Level, Panel1, 103, 84);
    }
    CB_BPList->move(16, analysis ? 88 : 108);
    CB_Special->move(16, analysis ? 112 : 128);
    const int panelHeight = analysis ? 181 : 157;
    for (QFrame* panel : {Panel1, Panel2, Panel3})
        panel->resize(panel->width(), panelHeight);
    GroupBox1->resize(GroupBox1->width(), analysis ? 201 : 177);
    GroupBox2->move(GroupBox2->x(), analysis ? 212 : 188);
    for (QToolButton* button : {Button1, Button2, Button3, Button4, Button5, Button6})
        button->move(button->x(), analysis ? 360 : 336);
    rowsFoundLabel_->move(rowsFoundLabel_->x(), (analysis ? 360 : 336) + 5);
    resize(width(), analysis ? AnalysisHeight : PredictionHeight);
    const QString version = GetProgramVersion();
    const QString program = (analysis ? "Corvane Version " : "Tavrel Version ") + version;

    SetCaptionText(Label2, analysis ? tr("目前五圍資料") : tr("入手五圍資料"));
    SetCaptionText(Label8, analysis ? tr("入手五圍資料") : tr("寵物BP分佈"));
    CB_BPList->setText(analysis ? tr("已知入手五圍資料") : tr("已知寵物BP分佈"));
    FitCheckBox(CB_BPList, 16, 161);
    for (const TTypedBox* typed : StatBoxes(TBoxColumn::Third))
        SetCaptionText(findChild<QLabel*>(typed->caption), TypedText(*typed, m));
    KeepBoxesClearOfCaptions();
    CB_SelectPet->setEnabled(!analysis);
    E_MaxBP->setReadOnly(analysis);
    if (analysis)
        ShowSelectedPet();
    Button2->setVisible(!analysis);
    Button5->setVisible(!analysis);

    // The stats at the catch travel with the mode: third column in analysis, second in prediction.
    const auto current = StatBoxes(TBoxColumn::Current);
    const auto third = StatBoxes(TBoxColumn::Third);
    for (std::size_t row = 0; row < 5; ++row)
        if (analysis)
            MoveText(Box(*third[row]), Box(*current[row]));
        else
            MoveText(Box(*current[row]), Box(*third[row]));
    setWindowTitle(tr("%1 - Ostravo 團隊製作").arg(program));
    UpdateTabOrder();
}

void TFrmPet::KeepBoxesClearOfCaptions() {
    // A column's five boxes stay in line, clear of its widest caption.
    for (TBoxColumn column : {TBoxColumn::Current, TBoxColumn::Third}) {
        const QLabel* widest = nullptr;
        for (const TTypedBox* typed : StatBoxes(column)) {
            const auto* caption = findChild<QLabel*>(typed->caption);
            if (!widest || caption->geometry().right() > widest->geometry().right())
                widest = caption;
        }
        for (const TTypedBox* typed : StatBoxes(column))
            KeepClearOfCaption(*widest, *Box(*typed), 64, 65);
    }
    KeepClearOfCaption(*Label1, *E_MaxBP, 104, 57);
    KeepClearOfCaption(*Label15, *E_Level_N, 87, 57);
    KeepClearOfCaption(*Label14, *E_Level, mode_ == 1 ? 87 : 103, 57);
    // The add-point list shows its widest item whole as far as the panel allows.
    const int listLeft = std::max(72, Label16->x() + Label16->width() + 4);
    const int listWidth = std::min(std::max(57, CB_AddPoint->sizeHint().width()),
                                   Panel1->contentsRect().right() + 1 - listLeft);
    CB_AddPoint->setGeometry(listLeft, CB_AddPoint->y(), listWidth, CB_AddPoint->height());
}

void TFrmPet::UpdateTabOrder() {
    // Panel by panel, each from top to bottom as it shows; the catch level box stands under the grade
    // sum in prediction and last in the third panel in analysis. Then the grid, the suggestions under
    // it and the buttons from left to right.
    std::vector<QWidget*> order = {CB_SelectPet, CE_Pet, E_MaxBP};
    if (mode_ == 0)
        order.push_back(E_Level);
    order.insert(order.end(), {CB_BPList, CB_Special, CB_AddPoint, CB_NoQuestion, E_HP, E_MP, E_AT, E_DF,
                               E_SP, E_Level_N, E_HP_B, E_AT_B, E_DF_B, E_SP_B, E_MP_B});
    if (mode_ == 1)
        order.push_back(E_Level);
    order.push_back(LB_result);
    order.push_back(dropSummary_);
    for (QWidget* suggestion : diagnosisPanel_->findChildren<QPushButton*>())
        order.push_back(suggestion);
    order.insert(order.end(), {Button1, Button2, Button5, Button6, Button4, Button3});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
