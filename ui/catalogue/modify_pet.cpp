#include "modify_pet.h"

#include "family_names.h"
#include "int_conversion.h"
#include "kept_dialog.h"
#include "levels.h"
#include "message_boxes.h"
#include "pet_catalogue.h"
#include "window_font.h"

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
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

QLineEdit* addEdit(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(place);
    return edit;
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

} // namespace

TDlgPet::TDlgPet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgPet"));
    setWindowTitle(QStringLiteral("寵物成長屬性"));
    setFont(WindowFont());
    setFixedSize(383, 186);

    auto* basics = new QGroupBox(QStringLiteral("基本訊息"), this);
    basics->setObjectName(QStringLiteral("GroupBox1"));
    basics->setGeometry(8, 4, 367, 54);
    addLabel(basics, "Label8", QStringLiteral("圖鑑編號"), {8, 24, 50, 14});
    E_ID = addEdit(basics, "E_ID", QStringLiteral("0"), {60, 20, 52, 22});
    addLabel(basics, "Label1", QStringLiteral("系列"), {122, 24, 26, 14});
    CB_Type = new QComboBox(basics);
    CB_Type->setObjectName(QStringLiteral("CB_Type"));
    CB_Type->setGeometry(150, 20, 74, 22);
    CB_Type->addItems(FamilyNames());
    addLabel(basics, "Label2", QStringLiteral("寵物名稱"), {234, 24, 50, 14});
    E_Name = addEdit(basics, "E_Name", QString(), {286, 20, 72, 22});

    auto* grades = new QGroupBox(QStringLiteral("5圍成長檔次"), this);
    grades->setObjectName(QStringLiteral("GroupBox2"));
    grades->setGeometry(8, 62, 367, 86);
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

    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(212, 155, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    cancel->setGeometry(296, 155, 75, 25);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgPet::SetNumberLocked(bool locked) {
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
        E_ID->setText(QString::number(EditedPet->ID));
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
    const std::optional<std::int32_t> id = numberIn(E_ID);
    const std::array<const QLineEdit*, 5> gradeBoxes = {CE_H, CE_A, CE_D, CE_S, CE_M};
    std::array<std::int32_t, 5> grades{};
    bool allNumbers = id.has_value();
    for (std::size_t i = 0; i < gradeBoxes.size(); ++i) {
        const std::optional<std::int32_t> grade = numberIn(gradeBoxes[i]);
        allNumbers = allNumbers && grade.has_value();
        grades[i] = grade.value_or(0);
    }
    ostravo::TPetDefine edited;
    edited.ID = id.value_or(0);
    // config.ini drops the blanks around a name anyway.
    edited.Name = E_Name->text().trimmed().toStdString();
    edited.Family = CB_Type->currentIndex();
    edited.Vit = grades[0];
    edited.Str = grades[1];
    edited.Tgh = grades[2];
    edited.Qui = grades[3];
    edited.Mgc = grades[4];
    // What the file cannot give back as it is would be lost at the next start.
    if (!allNumbers || !ostravo::RecordReadsBack(edited)) {
        ostravo::ShowError("輸入格式有誤, 請檢查!");
        return false;
    }
    EditedPet->CopyFrom(edited);
    return true;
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
