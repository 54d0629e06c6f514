#include "ui/catalogue/modify_pet.h"

#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "catalogue/pet_catalogue.h"
#include "catalogue/player_messages.h"
#include "catalogue/species_rules.h"
#include "engine/int_conversion.h"
#include "ui/catalogue/family_names.h"
#include "ui/catalogue/levels.h"
#include "ui/common/dialog_parts.h"
#include "ui/common/kept_dialog.h"
#include "ui/common/open_keys.h"
#include "ui/common/window_style.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    return Place(new QLabel(text, parent), name, place);
}

QLineEdit* addEdit(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    return Place(new QLineEdit(text, parent), name, place);
}

// The glyph of the button at the right end of a grade box: an ellipsis, "pick from a list".
QIcon pickGlyph() {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int dot = 0; dot < 3; ++dot)
        painter.drawRect(1 + dot * 4, 8, 2, 2);
    return QIcon(pixmap);
}

std::optional<std::int32_t> numberIn(const QLineEdit* box) {
    return ostravo::TryStrToInt(box->text().toStdString());
}

QString caption(ostravo::TSpeciesField field) {
    return QString::fromUtf8(ostravo::SpeciesFieldCaption(field));
}

QString familyName(std::int32_t family) {
    return family >= 0 && family < FamilyCount ? FamilyNames()[family] : TDlgPet::tr("系列 %1").arg(family);
}

} // namespace

TDlgPet::TDlgPet(QWidget* parent) : QDialog(parent) {
    // The name has a line of its own, wide enough for a long name.
    SetUpFixedWindow(this, "DlgPet", tr("寵物成長屬性"), {383, 214});

    // A caption in another language may be longer than the Chinese the window was drawn for: its
    // column widens, the boxes beside it move over and the window grows by what the rows need.
    using ostravo::TSpeciesField;
    const auto widening = [this](std::initializer_list<TSpeciesField> fields, int designed) {
        int widest = designed;
        for (const TSpeciesField field : fields)
            widest = std::max(widest, fontMetrics().horizontalAdvance(caption(field)));
        return widest - designed;
    };
    const int numberMore = widening({TSpeciesField::ID, TSpeciesField::Name}, 50);
    const int familyMore = widening({TSpeciesField::Family}, 26);
    const int gradeMore = widening(
        {TSpeciesField::Vit, TSpeciesField::Str, TSpeciesField::Tgh, TSpeciesField::Qui, TSpeciesField::Mgc},
        26);
    const int wider = std::max(3 * gradeMore, numberMore + familyMore - 82);
    if (wider > 0)
        setFixedWidth(width() + wider);

    auto* basics = Place(new QGroupBox(tr("基本訊息"), this), "GroupBox1", 8, 4, 367 + wider, 82);
    // Each box is named by its caption, for a screen reader too.
    QLabel* idCaption = addLabel(basics, "Label8", caption(TSpeciesField::ID), {8, 24, 50 + numberMore, 14});
    E_ID = addEdit(basics, "E_ID", QStringLiteral("0"), {60 + numberMore, 20, 80, 22});
    idCaption->setBuddy(E_ID);
    QLabel* familyCaption = addLabel(basics, "Label1", caption(TSpeciesField::Family),
                                     {158 + numberMore, 24, 26 + familyMore, 14});
    CB_Type = Place(new QComboBox(basics), "CB_Type", 186 + numberMore + familyMore, 20, 90, 22);
    CB_Type->addItems(FamilyNames());
    familyCaption->setBuddy(CB_Type);
    QLabel* nameCaption =
        addLabel(basics, "Label2", caption(TSpeciesField::Name), {8, 52, 50 + numberMore, 14});
    E_Name = addEdit(basics, "E_Name", QString(), {60 + numberMore, 48, 298 + wider - numberMore, 22});
    nameCaption->setBuddy(E_Name);

    auto* grades = Place(new QGroupBox(tr("5圍成長檔次"), this), "GroupBox2", 8, 90, 367 + wider, 86);
    const auto addGradeBox = [&](const char* labelName, TSpeciesField field, const char* name, int column,
                                 int y) {
        const int x = 8 + column * (120 + gradeMore);
        QLabel* gradeCaption = addLabel(grades, labelName, caption(field), {x, y + 4, 26 + gradeMore, 14});
        QLineEdit* box = addEdit(grades, name, QStringLiteral("0"), {x + 28 + gradeMore, y, 80, 22});
        gradeCaption->setBuddy(box);
        QAction* pick = box->addAction(pickGlyph(), QLineEdit::TrailingPosition);
        pick->setObjectName(QString::fromLatin1(name) + QStringLiteral("_Button"));
        pick->setToolTip(tr("選擇檔次 (%1)").arg(OpenKeysText(TOpenKeys::ListKeys)));
        connect(pick, &QAction::triggered, this, [this, box] { CE_ButtonClick(box); });
        OpenOnKeys(box, TOpenKeys::ListKeys, [this, box] { CE_ButtonClick(box); });
        return box;
    };
    CE_H = addGradeBox("Label3", TSpeciesField::Vit, "CE_H", 0, 22);
    CE_A = addGradeBox("Label4", TSpeciesField::Str, "CE_A", 1, 22);
    CE_D = addGradeBox("Label5", TSpeciesField::Tgh, "CE_D", 2, 22);
    CE_S = addGradeBox("Label6", TSpeciesField::Qui, "CE_S", 0, 54);
    CE_M = addGradeBox("Label7", TSpeciesField::Mgc, "CE_M", 1, 54);

    AddOkCancel(this, {212 + wider, 183, 75, 25}, {296 + wider, 183, 75, 25});
}

void TDlgPet::SetNumberLocked(bool locked) {
    numberLocked_ = locked;
    E_ID->setEnabled(!locked);
    // A locked number box is painted like a button face, an open one like any other edit box.
    QPalette colours = E_ID->palette();
    const QColor base = locked ? palette().color(QPalette::Button) : palette().color(QPalette::Base);
    colours.setColor(QPalette::Disabled, QPalette::Base, base);
    colours.setColor(QPalette::Active, QPalette::Base, base);
    colours.setColor(QPalette::Inactive, QPalette::Base, base);
    E_ID->setPalette(colours);
}

void TDlgPet::showEvent(QShowEvent* event) {
    if (EditedPet) {
        // A new species has no number yet: a box left empty cannot save species 0 by mistake.
        E_ID->setText(numberLocked_ ? QString::number(EditedPet->ID) : QString());
        // A family without an item (outside 0 to 9) shows no family.
        CB_Type->setCurrentIndex(
            EditedPet->Family >= 0 && EditedPet->Family < CB_Type->count() ? EditedPet->Family : -1);
        E_Name->setText(QString::fromStdString(EditedPet->Name));
        CE_H->setText(QString::number(EditedPet->Vit));
        CE_A->setText(QString::number(EditedPet->Str));
        CE_D->setText(QString::number(EditedPet->Tgh));
        CE_S->setText(QString::number(EditedPet->Qui));
        CE_M->setText(QString::number(EditedPet->Mgc));
    }
    // Adding starts with the number, editing with the name; never on a button that Enter would press.
    QLineEdit* first = numberLocked_ ? E_Name : E_ID;
    first->setFocus();
    first->selectAll();
    QDialog::showEvent(event);
}

void TDlgPet::CE_ButtonClick(QLineEdit* gradeBox) {
    // A box that holds no number opens the table at its first grade.
    std::int32_t grade = numberIn(gradeBox).value_or(0);
    if (PickGrade(grade))
        gradeBox->setText(QString::number(grade));
}

bool TDlgPet::FormCloseQuery() {
    using ostravo::TSpeciesField;
    // All six numbers are converted before anything is checked or stored.
    const std::array<std::pair<QLineEdit*, TSpeciesField>, 6> numberBoxes = {{{E_ID, TSpeciesField::ID},
                                                                              {CE_H, TSpeciesField::Vit},
                                                                              {CE_A, TSpeciesField::Str},
                                                                              {CE_D, TSpeciesField::Tgh},
                                                                              {CE_S, TSpeciesField::Qui},
                                                                              {CE_M, TSpeciesField::Mgc}}};
    std::array<std::int32_t, 6> numbers{};
    for (std::size_t i = 0; i < numberBoxes.size(); ++i) {
        const std::optional<std::int32_t> number = numberIn(numberBoxes[i].first);
        if (!number)
            return refuse(numberBoxes[i].first, tr("「%1」必須是整數").arg(caption(numberBoxes[i].second)));
        numbers[i] = *number;
    }
    if (CB_Type->currentIndex() < 0)
        return refuse(CB_Type, tr("請選擇「%1」").arg(caption(TSpeciesField::Family)));

    ostravo::TPetDefine edited;
    edited.ID = numbers[0];
    edited.Name = ostravo::TrimmedName(E_Name->text().toStdString());
    edited.Family = CB_Type->currentIndex();
    edited.SetFive({numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]});

    // The rules every species obeys, however it arrives, and what the file at hand could not give
    // back as it is at the next start.
    ostravo::TConfigInfo& config = ostravo::ConfigInfo();
    if (const ostravo::TSpeciesFault fault = config.SaveFault(edited)) {
        QWidget* box = fault.Field == TSpeciesField::Name     ? E_Name
                       : fault.Field == TSpeciesField::Family ? static_cast<QWidget*>(CB_Type)
                                                              : nullptr;
        for (const auto& [numberBox, field] : numberBoxes)
            if (field == fault.Field)
                box = numberBox;
        return refuse(box, QString::fromStdString(fault.Text));
    }

    // A new species given a number that is taken would silently overwrite that species.
    if (!numberLocked_) {
        if (const ostravo::TPetDefine* taken = config.Pets.FindByID(edited.ID)) {
            const QString question = tr("圖鑑編號 %1 已是「%2」(%3), 要以輸入的資料取代它嗎?")
                                         .arg(edited.ID)
                                         .arg(QString::fromStdString(taken->Name), familyName(taken->Family));
            if (!ostravo::AskYesNo(question.toStdString())) {
                E_ID->setFocus();
                E_ID->selectAll();
                return false;
            }
        }
    }
    // A write the system refuses keeps the editor open on what was typed, so that nothing is retyped.
    try {
        config.SavePet(edited);
    } catch (const ostravo::EWriteError& failure) {
        ostravo::ShowError(failure.what());
        return false;
    }
    *EditedPet = edited;
    return true;
}

bool TDlgPet::refuse(QWidget* box, const QString& rule) {
    ostravo::ShowError(ostravo::Say({ostravo::InputErrorText}) + "\n" + rule.toStdString());
    box->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    return false;
}

void TDlgPet::done(int result) {
    if (result == Accepted && EditedPet && !FormCloseQuery())
        return;
    QDialog::done(result);
}

namespace {

bool openEditor(ostravo::TPetDefine& pet, bool numberLocked) {
    auto& dialog = KeptDialog<TDlgPet>();
    dialog.SetNumberLocked(numberLocked);
    dialog.EditedPet = &pet;
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool EditPet(ostravo::TPetDefine& pet) {
    return openEditor(pet, true);
}

bool NewPet(ostravo::TPetDefine& pet) {
    return openEditor(pet, false);
}
