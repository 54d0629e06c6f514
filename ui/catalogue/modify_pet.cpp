#include "ui/catalogue/modify_pet.h"

#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "catalogue/pet_catalogue.h"
#include "engine/int_conversion.h"
#include "ui/catalogue/family_names.h"
#include "ui/catalogue/levels.h"
#include "ui/common/dialog_parts.h"
#include "ui/common/kept_dialog.h"
#include "ui/common/window_style.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <array>
#include <optional>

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

QString familyName(std::int32_t family) {
    return family >= 0 && family < FamilyCount ? FamilyNames()[family]
                                               : QStringLiteral("系列 %1").arg(family);
}

} // namespace

TDlgPet::TDlgPet(QWidget* parent) : QDialog(parent) {
    // The name has a line of its own, wide enough for a long name.
    SetUpFixedWindow(this, "DlgPet", QStringLiteral("寵物成長屬性"), {383, 214});

    auto* basics = Place(new QGroupBox(QStringLiteral("基本訊息"), this), "GroupBox1", 8, 4, 367, 82);
    addLabel(basics, "Label8", QStringLiteral("圖鑑編號"), {8, 24, 50, 14});
    E_ID = addEdit(basics, "E_ID", QStringLiteral("0"), {60, 20, 80, 22});
    addLabel(basics, "Label1", QStringLiteral("系列"), {158, 24, 26, 14});
    CB_Type = Place(new QComboBox(basics), "CB_Type", 186, 20, 90, 22);
    CB_Type->addItems(FamilyNames());
    addLabel(basics, "Label2", QStringLiteral("寵物名稱"), {8, 52, 50, 14});
    E_Name = addEdit(basics, "E_Name", QString(), {60, 48, 298, 22});

    auto* grades = Place(new QGroupBox(QStringLiteral("5圍成長檔次"), this), "GroupBox2", 8, 90, 367, 86);
    const auto addGradeBox = [&](const char* labelName, const QString& caption, const char* name, int x,
                                 int y) {
        addLabel(grades, labelName, caption, {x, y + 4, 26, 14});
        QLineEdit* box = addEdit(grades, name, QStringLiteral("0"), {x + 28, y, 80, 22});
        QAction* pick = box->addAction(pickGlyph(), QLineEdit::TrailingPosition);
        pick->setObjectName(QString::fromLatin1(name) + QStringLiteral("_Button"));
        connect(pick, &QAction::triggered, this, [this, box] { CE_ButtonClick(box); });
        return box;
    };
    CE_H = addGradeBox("Label3", QStringLiteral("體力"), "CE_H", 8, 22);
    CE_A = addGradeBox("Label4", QStringLiteral("力量"), "CE_A", 128, 22);
    CE_D = addGradeBox("Label5", QStringLiteral("強度"), "CE_D", 248, 22);
    CE_S = addGradeBox("Label6", QStringLiteral("速度"), "CE_S", 8, 54);
    CE_M = addGradeBox("Label7", QStringLiteral("魔法"), "CE_M", 128, 54);

    AddOkCancel(this, {212, 183, 75, 25}, {296, 183, 75, 25});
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
    // All six numbers are converted before anything is stored.
    struct TNumberBox {
        QLineEdit* box;
        const char* caption;
    };
    const std::array<TNumberBox, 6> numberBoxes = {
        {{E_ID, "圖鑑編號"}, {CE_H, "體力"}, {CE_A, "力量"}, {CE_D, "強度"}, {CE_S, "速度"}, {CE_M, "魔法"}}};
    std::array<std::int32_t, 6> numbers{};
    for (std::size_t i = 0; i < numberBoxes.size(); ++i) {
        const std::optional<std::int32_t> number = numberIn(numberBoxes[i].box);
        if (!number)
            return refuse(numberBoxes[i].box,
                          QStringLiteral("「%1」必須是整數").arg(QString::fromUtf8(numberBoxes[i].caption)));
        numbers[i] = *number;
    }
    if (CB_Type->currentIndex() < 0)
        return refuse(CB_Type, QStringLiteral("請選擇「系列」"));
    // A stored grade is read back without its sign, so the next start would drop the species.
    for (std::size_t i = 1; i < numberBoxes.size(); ++i)
        if (numbers[i] < 0)
            return refuse(numberBoxes[i].box,
                          QStringLiteral("「%1」不可為負數").arg(QString::fromUtf8(numberBoxes[i].caption)));

    ostravo::TPetDefine edited;
    edited.ID = numbers[0];
    // config.ini drops the blanks around a name anyway.
    edited.Name = E_Name->text().trimmed().toStdString();
    edited.Family = CB_Type->currentIndex();
    edited.Vit = numbers[1];
    edited.Str = numbers[2];
    edited.Tgh = numbers[3];
    edited.Qui = numbers[4];
    edited.Mgc = numbers[5];

    // What the file at hand cannot give back as it is would be lost at the next start.
    ostravo::TConfigInfo& config = ostravo::ConfigInfo();
    const ostravo::TRecordFault fault = config.SaveFault(edited);
    switch (fault) {
    case ostravo::TRecordFault::None:
        break;
    case ostravo::TRecordFault::SeparatorInName:
        return refuse(E_Name, QStringLiteral("「寵物名稱」不可含有「;」"));
    case ostravo::TRecordFault::LineBreakInName:
        return refuse(E_Name, QStringLiteral("「寵物名稱」不可換行"));
    case ostravo::TRecordFault::NameNotInEncoding:
        return refuse(E_Name, QStringLiteral("「寵物名稱」中的「%1」無法存入設定檔 (檔案的編碼沒有這個字)")
                                  .arg(QString::fromStdString(
                                      ostravo::FirstCharacterNotHeld(edited.Name, config.FileText()))));
    case ostravo::TRecordFault::RecordTooLong:
        return refuse(E_Name, QStringLiteral("「寵物名稱」太長, 設定檔最多只能保存 %1 個字")
                                  .arg(ostravo::LongestNameKept(edited)));
    default:
        return refuse(E_Name, QStringLiteral("這筆資料存入設定檔後無法原樣讀回: %1")
                                  .arg(QString::fromStdString(ostravo::RecordFaultText(fault))));
    }

    // A new species given a number that is taken would silently overwrite that species.
    if (!numberLocked_) {
        if (const ostravo::TPetDefine* taken = config.Pets.FindByID(edited.ID)) {
            const QString question = QStringLiteral("圖鑑編號 %1 已是「%2」(%3), 要以輸入的資料取代它嗎?")
                                         .arg(edited.ID)
                                         .arg(QString::fromStdString(taken->Name), familyName(taken->Family));
            if (!ostravo::AskYesNo(question.toStdString())) {
                E_ID->setFocus();
                E_ID->selectAll();
                return false;
            }
        }
    }
    EditedPet->CopyFrom(edited);
    return true;
}

bool TDlgPet::refuse(QWidget* box, const QString& rule) {
    ostravo::ShowError("輸入格式有誤, 請檢查!\n" + rule.toStdString());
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
