#include "ui/catalogue/sel_pet.h"

#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "ui/catalogue/family_names.h"
#include "ui/catalogue/modify_pet.h"
#include "ui/common/dialog_parts.h"
#include "ui/common/kept_dialog.h"
#include "ui/common/window_style.h"

#include <QFrame>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr int GridColumnWidths[] = {59, 111, 40, 40, 40, 40, 40};
constexpr int GridRowHeight = 18;
constexpr int FamilyButtonWidth = 43;

constexpr const char* ChoosePetText = QT_TRANSLATE_NOOP("TDlgSelPet", "請選取一種寵物!");

QToolBar* addToolBar(QWidget* parent, const char* name) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The buttons sit edge to edge, as designed; the ten family buttons fill the bar's width.
    bar->layout()->setSpacing(0);
    return bar;
}

QToolButton* addToolButton(QToolBar* bar, const QString& name, const QString& caption, int width,
                           int height) {
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(caption);
    // A translated caption may be longer than the Chinese the button was drawn for: it then takes
    // the width its text needs inside the style's frame.
    QStyleOptionToolButton option;
    option.initFrom(button);
    const int frame =
        button->style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(0, 0), button).width();
    button->setFixedSize(std::max(width, button->fontMetrics().horizontalAdvance(caption) + frame), height);
    bar->addWidget(button);
    return button;
}

} // namespace

TDlgSelPet::TDlgSelPet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    SetUpFixedWindow(this, "DlgSelPet", tr("選取寵物"), {456, 291});

    auto* frame = Place(new QFrame(this), "Panel1", 4, 4, 448, 250);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* stack = new QVBoxLayout(frame);
    stack->setContentsMargins(1, 1, 1, 1);
    stack->setSpacing(0);

    QToolBar* families = addToolBar(frame, "ToolBar1");
    for (std::int32_t family = 0; family < FamilyCount; ++family) {
        const QString caption = FamilyNames()[family];
        QToolButton* button = addToolButton(families, QStringLiteral("ToolButton%1").arg(family + 1), caption,
                                            FamilyButtonWidth, 20);
        button->setToolTip(caption);
        button->setCheckable(true);
        SetTextColour(button, colours::Teal);
        connect(button, &QToolButton::clicked, this, [this, family] { ToolButtonClick(family); });
        FamilyButtons[family] = button;
    }
    stack->addWidget(families);
    // The window grows by what wider family buttons add to the bar.
    int familiesWidth = 0;
    for (const QToolButton* button : FamilyButtons)
        familiesWidth += button->width();
    const int wider = std::max(0, familiesWidth - FamilyCount * FamilyButtonWidth);
    if (wider > 0) {
        setFixedWidth(width() + wider);
        frame->resize(frame->width() + wider, frame->height());
    }

    auto* gridPanel = new QFrame(frame);
    gridPanel->setObjectName(QStringLiteral("Panel2"));
    auto* fill = new QVBoxLayout(gridPanel);
    fill->setContentsMargins(0, 0, 0, 0);
    LB_Pet = new QTableWidget(0, std::size(GridColumnWidths), gridPanel);
    LB_Pet->setObjectName(QStringLiteral("LB_Pet"));
    LB_Pet->setAccessibleName(tr("寵物列表"));
    fill->addWidget(LB_Pet);
    stack->addWidget(gridPanel, 1);

    LB_Pet->setHorizontalHeaderLabels(
        {tr("寵物編號"), tr("寵物名稱"), tr("體力"), tr("力量"), tr("強度"), tr("速度"), tr("魔法")});
    for (int column = 0; column < int(std::size(GridColumnWidths)); ++column)
        LB_Pet->setColumnWidth(column, GridColumnWidths[column]);
    LB_Pet->horizontalHeader()->setSectionsClickable(false);
    LB_Pet->horizontalHeader()->setHighlightSections(false);
    LB_Pet->horizontalHeader()->setFixedHeight(GridRowHeight + 2);
    LB_Pet->verticalHeader()->hide();
    LB_Pet->verticalHeader()->setMinimumSectionSize(GridRowHeight);
    LB_Pet->verticalHeader()->setDefaultSectionSize(GridRowHeight);
    LB_Pet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the buttons below it; the arrow keys move between species.
    LB_Pet->setTabKeyNavigation(false);
    LB_Pet->setSelectionBehavior(QAbstractItemView::SelectRows);
    LB_Pet->setSelectionMode(QAbstractItemView::SingleSelection);
    LB_Pet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LB_Pet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(LB_Pet, &QTableWidget::currentCellChanged, this, &TDlgSelPet::LB_PetClick);

    QToolBar* actions = addToolBar(frame, "ToolBar2");
    connect(addToolButton(actions, QStringLiteral("ToolButton11"), tr("修改該寵物的最高成長"), 139, 22),
            &QToolButton::clicked, this, &TDlgSelPet::ToolButton11Click);
    connect(addToolButton(actions, QStringLiteral("ToolButton12"), tr("加入新寵物到目前系列"), 139, 22),
            &QToolButton::clicked, this, &TDlgSelPet::ToolButton12Click);
    stack->addWidget(actions);

    QPushButton* ok = AddOkCancel(this, {296 + wider, 262, 75, 23}, {377 + wider, 262, 75, 23});
    connect(LB_Pet, &QTableWidget::cellDoubleClicked, ok, &QPushButton::click);
}

void TDlgSelPet::showEvent(QShowEvent* event) {
    // Opened on no species, the dialog shows the family last shown, at first the first family.
    const std::int32_t family = ChosenPet ? ChosenPet->Family : std::max(CurFamily, 0);
    // The rows are built anew at every opening: an update may have changed species since.
    if (family == CurFamily)
        FillGrid();
    ToolButtonClick(family);
    const auto shown = std::find(ShownPets.begin(), ShownPets.end(), ChosenPet);
    if (ChosenPet && shown != ShownPets.end()) {
        LB_Pet->setCurrentCell(int(shown - ShownPets.begin()), 0);
        CurPet = ChosenPet;
    }
    LB_Pet->setFocus();
    QDialog::showEvent(event);
}

void TDlgSelPet::ToolButtonClick(std::int32_t family) {
    // Clicking the family already shown keeps its rows as they are.
    if (family != CurFamily) {
        CurFamily = family;
        FillGrid();
    }
    holdDownFamilyButton();
}

void TDlgSelPet::holdDownFamilyButton() {
    // Exactly the button of the family shown stays down (a click toggles the button clicked); a family
    // without a button holds none down.
    for (std::int32_t family = 0; family < FamilyCount; ++family)
        FamilyButtons[family]->setChecked(family == CurFamily);
}

void TDlgSelPet::FillGrid() {
    ShownPets.clear();
    const ostravo::TAllPetList& pets = ostravo::ConfigInfo().Pets;
    for (ostravo::TPetDefine* pet = pets.FirstOfFamily(CurFamily); pet; pet = pets.NextOfFamily(*pet))
        ShownPets.push_back(pet);

    const int previousRow = LB_Pet->currentRow();
    LB_Pet->setRowCount(int(ShownPets.size()));
    for (int row = 0; row < int(ShownPets.size()); ++row) {
        const ostravo::TPetDefine& pet = *ShownPets[row];
        const QString cells[] = {QStringLiteral(" ") + QString::number(pet.ID),
                                 QString::fromStdString(pet.Name),
                                 QString::number(pet.Vit),
                                 QString::number(pet.Str),
                                 QString::number(pet.Tgh),
                                 QString::number(pet.Qui),
                                 QString::number(pet.Mgc)};
        for (int column = 0; column < int(std::size(cells)); ++column)
            LB_Pet->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // The current row keeps its place as far as the new rows reach.
    if (!ShownPets.empty())
        LB_Pet->setCurrentCell(std::clamp(previousRow, 0, int(ShownPets.size()) - 1), 0);
    LB_PetClick();
}

void TDlgSelPet::LB_PetClick() {
    const int row = LB_Pet->currentRow();
    CurPet = row >= 0 && row < int(ShownPets.size()) ? ShownPets[row] : nullptr;
}

void TDlgSelPet::ToolButton11Click() {
    if (!CurPet) {
        ostravo::ShowWarning(tr(ChoosePetText).toStdString());
        return;
    }
    // The editor works on a copy and saves it: the catalogue entry, which the main window may hold,
    // changes only once the file holds the new values. The number stays, so the entry keeps its place.
    ostravo::TPetDefine edited = *CurPet;
    if (!EditPet(edited))
        return;
    *CurPet = edited;
    showSpecies(*CurPet);
}

void TDlgSelPet::ToolButton12Click() {
    auto pet = std::make_unique<ostravo::TPetDefine>();
    pet->Family = CurFamily;
    // Only a species the file holds enters the catalogue.
    if (!NewPet(*pet))
        return;
    // A number that is taken hands all values entered, the family included, to that species.
    showSpecies(ostravo::ConfigInfo().Pets.AddOrReplace(std::move(pet)));
}

void TDlgSelPet::showSpecies(const ostravo::TPetDefine& pet) {
    // The family may have changed in the editor: the species is shown where it now is.
    if (pet.Family == CurFamily)
        FillGrid();
    ToolButtonClick(pet.Family);
    const auto shown = std::find(ShownPets.begin(), ShownPets.end(), &pet);
    if (shown != ShownPets.end())
        LB_Pet->setCurrentCell(int(shown - ShownPets.begin()), 0);
}

bool TDlgSelPet::FormCloseQuery() {
    if (!CurPet) {
        ostravo::ShowError(tr(ChoosePetText).toStdString());
        return false;
    }
    ChosenPet = CurPet;
    return true;
}

void TDlgSelPet::done(int result) {
    if (result == Accepted && !FormCloseQuery())
        return;
    QDialog::done(result);
}

bool SelectPet(ostravo::TPetDefine*& pet) {
    return ExchangeInKeptDialog(&TDlgSelPet::ChosenPet, pet);
}
