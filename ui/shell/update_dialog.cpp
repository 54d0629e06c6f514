#include "ui/shell/update_dialog.h"

#include "catalogue/config.h"
#include "catalogue/ini_file.h"
#include "catalogue/message_boxes.h"
#include "catalogue/versions.h"
#include "engine/errors.h"
#include "engine/int_conversion.h"
#include "ui/catalogue/wait_form.h"
#include "ui/common/chinese_qt.h"
#include "ui/common/dialog_parts.h"
#include "ui/common/kept_dialog.h"
#include "ui/common/window_style.h"
#include "ui/shell/page_fetch.h"
#include "ui/shell/web_addresses.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>

#include <array>
#include <exception>
#include <optional>
#include <thread>
#include <utility>

namespace {

constexpr const char* MergingText = QT_TRANSLATE_NOOP("TdlgUpdate", "正在寫入更新");

} // namespace

using ostravo::TDocumentElements;
using ostravo::TPetDefine;
using ostravo::TUpdateOffer;

QString UpdatePageAddress(const std::string& version) {
    return MakerServer() + QStringLiteral("/halden/product/pet/update/get.php?curversion=") +
           QString::fromStdString(version);
}

QString NewsItemText(const TPetDefine& species) {
    // U+200E starts the line left to right; U+2068 and U+2069 enclose the name as text of its own.
    return QStringLiteral("\u200E\u2068%1\u2069[%2,%3](%4 %5 %6 %7 %8)")
        .arg(QString::fromStdString(species.Name))
        .arg(species.ID)
        .arg(species.Family)
        .arg(species.Vit)
        .arg(species.Str)
        .arg(species.Tgh)
        .arg(species.Qui)
        .arg(species.Mgc);
}

namespace {

std::optional<TPetDefine> ReplacedBy(const TPetDefine& offered, const TPetDefine* present) {
    return present && *present != offered ? std::optional<TPetDefine>(*present) : std::nullopt;
}

} // namespace

TNewsItem::TNewsItem(std::unique_ptr<TPetDefine> species, const TPetDefine* present)
    : Species(std::move(species)), Replaced(ReplacedBy(*Species, present)) {
    setText(Replaced ? NewsItemText(*Species) + QStringLiteral(" ") +
                           QCoreApplication::translate("TdlgUpdate", ReplacesText) + QStringLiteral(" ") +
                           NewsItemText(*Replaced)
                     : NewsItemText(*Species));
    setFlags(flags() | Qt::ItemIsUserCheckable);
    setCheckState(Replaced ? Qt::Unchecked : Qt::Checked);
}

TdlgUpdate::TdlgUpdate() {
    SetUpFixedWindow(this, "dlgUpdate", tr(UpdateCaption), {241, 229});

    BitBtn1 = Place(new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), tr("更新"), this),
                    "BitBtn1", 32, 200, 75, 25);
    BitBtn1->setEnabled(false);
    SetTextColour(BitBtn1, colours::Teal);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    BitBtn2 = Place(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("取消"), this),
                    "BitBtn2", 120, 200, 75, 25);
    SetTextColour(BitBtn2, colours::Teal);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    Panel1 = Place(new QFrame(this), "Panel1", 4, 4, 233, 193);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

    SpeedButton1 = Place(new QToolButton(Panel1), "SpeedButton1", 8, 3, 217, 22);
    SpeedButton1->setText(tr("點擊這裡重整可用的更新訊息"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton1->setAutoRaise(true);
    SetTextColour(SpeedButton1, colours::Green);
    connect(SpeedButton1, &QToolButton::clicked, this, &TdlgUpdate::SpeedButton1Click);

    CLB_News = Place(new QListWidget(Panel1), "CLB_News", 8, 48, 217, 137);
    CLB_News->setUniformItemSizes(true);
    SetTextColour(CLB_News, colours::Navy);

    Label1 = MakeLabel(Panel1, "Label1", tr("可用的更新項目"), 16, 32, colours::Fuchsia);
    Label1->setBuddy(CLB_News);
    CLB_News->setAccessibleName(Label1->text());

    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, SpeedButton1);
    setTabOrder(SpeedButton1, CLB_News);

    PageFetch = new TPageFetch(this);
    PageFetch->OnRead = [this](const std::optional<TDocumentElements>& page, const QUrl&) {
        UpdatePageComplete(page.value_or(TDocumentElements()));
    };
}

TdlgUpdate::~TdlgUpdate() = default;

void TdlgUpdate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        // Offers of an earlier opening are not this page's: the list fills again once it arrives.
        ClearItems();
        BitBtn1->setEnabled(false);
        SpeedButton1Click();
    }
}

void TdlgUpdate::SpeedButton1Click() {
    ShowWait(tr(UpdateCaption), tr("正在讀取更新訊息"));
    PageFetch->Fetch(UpdatePageAddress(CurVersion));
}

void TdlgUpdate::UpdatePageComplete(const TDocumentElements& document) {
    ClearItems();
    NewVersion = CurVersion;
    try {
        const auto& ini = ostravo::ConfigInfo().IniFile;
        TUpdateOffer offer =
            ostravo::ReadUpdatePage(document, CurVersion, ini ? ini->Read() : ostravo::TIniDocument());
        NewVersion = offer.NewVersion;
        HideWait();
        switch (offer.Kind) {
        case TUpdateOffer::TKind::Reinstall:
            showMessage(tr(ReinstallMessage), QMessageBox::Information);
            reject();
            return;
        case TUpdateOffer::TKind::Nothing:
            showMessage(tr(NoUpdatesMessage), QMessageBox::Information);
            reject();
            return;
        case TUpdateOffer::TKind::Species:
            CLB_News->setUpdatesEnabled(false);
            for (auto& species : offer.Species) {
                const TPetDefine* present = ostravo::ConfigInfo().Pets.FindByID(species->ID);
                CLB_News->addItem(new TNewsItem(std::move(species), present));
            }
            CLB_News->setUpdatesEnabled(true);
            BitBtn1->setEnabled(true);
            return;
        }
    } catch (const std::exception&) {
        // With the list empty, "更新" would record the new version without its species.
        NewVersion = CurVersion;
        BitBtn1->setEnabled(false);
        HideWait();
        showMessage(tr(ReadFailedMessage), QMessageBox::Critical);
    }
}

void TdlgUpdate::done(int result) {
    // A close asked for while the merge writes (the frame's close button) waits for its end.
    if (Merging)
        return;
    HideWait();
    // A page still on its way is nobody's answer once the dialog has closed.
    PageFetch->Cancel();
    if (result == QDialog::Accepted && !mergeCheckedSpecies())
        return;
    QDialog::done(result);
}

bool TdlgUpdate::mergeCheckedSpecies() {
    std::vector<const TPetDefine*> checked;
    QString replaced;
    for (int row = 0; row < CLB_News->count(); ++row) {
        const auto* item = static_cast<TNewsItem*>(CLB_News->item(row));
        // An unchecked species is one the player keeps as it is, perhaps edited by hand.
        if (item->checkState() != Qt::Checked)
            continue;
        checked.push_back(item->Species.get());
        if (item->Replaced)
            replaced += QLatin1Char('\n') + NewsItemText(*item->Replaced);
    }
    // As the species editor asks before a number that is taken is overwritten.
    if (!replaced.isEmpty() && !ostravo::AskYesNo((tr(ReplaceQuestion) + replaced).toStdString()))
        return false;
    ostravo::TConfigInfo& config = ostravo::ConfigInfo();
    if (!config.IniFile) {
        showMessage(tr(WriteFailedMessage), QMessageBox::Critical);
        return true;
    }
    // Writing a large update into a large config.ini takes a while: the file is written on a thread
    // of its own while the windows go on drawing, this dialog closed to the player's clicks.
    ShowWait(tr(UpdateCaption), tr(MergingText));
    setEnabled(false);
    Merging = true;
    std::optional<ostravo::TIniDocument> written;
    std::exception_ptr failure;
    QEventLoop waiting;
    std::thread writer([&] {
        try {
            written = ostravo::WriteOfferedSpecies(*config.IniFile, checked, NewVersion);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waiting.exec();
    writer.join();
    Merging = false;
    setEnabled(true);
    HideWait();
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const ostravo::EWriteError& error) {
        // Neither the catalogue nor the file changed: the same update can be taken again.
        showMessage(tr(WriteFailedMessage) + QLatin1Char('\n') + QString::fromUtf8(error.what()),
                    QMessageBox::Critical);
        return true;
    }
    // The catalogue follows the file as written, with what other windows or programs merged meanwhile.
    config.Refresh(*written);
    showMessage(tr(UpdatedMessage), QMessageBox::Information);
    return true;
}

void TdlgUpdate::ClearItems() {
    CLB_News->clear(); // each item frees the species it carries
}

void TdlgUpdate::ShowWait(const QString& caption, const QString& text) {
    if (!WaitWindow)
        WaitWindow = std::make_unique<TWaitFm>();
    WaitWindow->setWindowTitle(caption);
    WaitWindow->BeginWait(text);
}

void TdlgUpdate::HideWait() {
    if (WaitWindow)
        WaitWindow->EndWait();
}

void TdlgUpdate::showMessage(const QString& text, QMessageBox::Icon icon) {
    // This dialog's boxes keep its own caption, whatever mode the main window is in. A text may name
    // what came from the server or the disk: it is shown as it is, never as markup.
    ShowChineseBox(this, icon, tr(UpdateCaption), text);
}

void ShowUpdateDialog(const std::string& version) {
    TdlgUpdate& dialog = KeptDialog<TdlgUpdate>();
    dialog.CurVersion = version;
    dialog.exec();
}
