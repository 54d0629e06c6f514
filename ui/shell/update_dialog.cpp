#include "update_dialog.h"

#include "config.h"
#include "errors.h"
#include "ini_file.h"
#include "int_conversion.h"
#include "kept_dialog.h"
#include "versions.h"
#include "wait_form.h"
#include "web_addresses.h"
#include "web_browser.h"
#include "window_font.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>

#include <array>

namespace {

using ostravo::GetElementValue;
using ostravo::StrToInt;
using ostravo::TDocumentElements;
using ostravo::TPetDefine;

std::string Indexed(const char* name, int n) {
    return name + std::to_string(n);
}

std::string Indexed(const char* name, int n, int i) {
    return Indexed(name, n) + "_" + std::to_string(i);
}

// "V.S.T.Q.M" in catalogue order; parts after the fifth are ignored and a final "." ends the text.
std::array<std::int32_t, 5> ReadGrades(const std::string& size) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (std::string::size_type point; (point = size.find('.', start)) != std::string::npos;
         start = point + 1)
        parts.push_back(size.substr(start, point - start));
    if (start < size.size())
        parts.push_back(size.substr(start));
    if (parts.size() < 5)
        throw ostravo::EConvertError("'" + size + "' does not hold five grades");
    return {StrToInt(parts[0]), StrToInt(parts[1]), StrToInt(parts[2]), StrToInt(parts[3]),
            StrToInt(parts[4])};
}

void MergeByID(std::vector<std::unique_ptr<TPetDefine>>& candidates, std::unique_ptr<TPetDefine> species) {
    for (auto& candidate : candidates) {
        if (candidate->ID == species->ID) {
            candidate = std::move(species);
            return;
        }
    }
    candidates.push_back(std::move(species));
}

} // namespace

QString UpdatePageAddress(const std::string& version) {
    return MakerServer() + QStringLiteral("/halden/product/pet/update/get.php?curversion=") +
           QString::fromStdString(version);
}

TUpdateOffer ReadUpdatePage(const TDocumentElements& page, const std::string& curVersion) {
    const auto& ini = ostravo::ConfigInfo().IniFile;
    const ostravo::TIniDocument file = ini ? ini->Read() : ostravo::TIniDocument();

    TUpdateOffer offer;
    offer.NewVersion = curVersion;
    const std::int32_t groups = StrToInt(GetElementValue(page, "count"));
    for (std::int32_t n = 0; n < groups; ++n) {
        const std::string version = GetElementValue(page, Indexed("version_", n));
        const int newer = ostravo::CompareVersions(version, offer.NewVersion);
        if (newer > 1) {
            return {TUpdateOffer::TKind::Reinstall, offer.NewVersion, {}};
        }
        if (newer > 0) {
            offer.NewVersion = version;
        }
        const std::int32_t count = StrToInt(GetElementValue(page, Indexed("count_", n)));
        for (std::int32_t i = 0; i < count; ++i) {
            const std::string id = GetElementValue(page, Indexed("id_", n, i));
            const std::string type = GetElementValue(page, Indexed("type_", n, i));
            const std::string name = GetElementValue(page, Indexed("name_", n, i));
            const std::string size = GetElementValue(page, Indexed("size_", n, i));
            auto species = std::make_unique<TPetDefine>();
            species->Name = name;
            species->Family = StrToInt(type);
            species->ID = StrToInt(id);
            const auto grades = ReadGrades(size);
            species->Vit = grades[0];
            species->Str = grades[1];
            species->Tgh = grades[2];
            species->Qui = grades[3];
            species->Mgc = grades[4];
            if (!ostravo::RecordReadsBack(*species, file))
                throw ostravo::EConvertError("config.ini cannot keep species " + id + " as offered");
            MergeByID(offer.Species, std::move(species));
        }
    }
    offer.Kind = offer.Species.empty() ? TUpdateOffer::TKind::Nothing : TUpdateOffer::TKind::Species;
    return offer;
}

QString NewsItemText(const TPetDefine& species) {
    return QStringLiteral("%1[%2,%3](%4 %5 %6 %7 %8)")
        .arg(QString::fromStdString(species.Name))
        .arg(species.ID)
        .arg(species.Family)
        .arg(species.Vit)
        .arg(species.Str)
        .arg(species.Tgh)
        .arg(species.Qui)
        .arg(species.Mgc);
}

TNewsItem::TNewsItem(std::unique_ptr<TPetDefine> species)
    : QListWidgetItem(NewsItemText(*species)), Species(std::move(species)) {
    setFlags(flags() | Qt::ItemIsUserCheckable);
    setCheckState(Qt::Checked);
}

TdlgUpdate::TdlgUpdate() {
    setObjectName(QStringLiteral("dlgUpdate"));
    setWindowTitle(QString::fromUtf8(UpdateCaption));
    setFont(WindowFont());
    setFixedSize(241, 229);

    const auto coloured = [](QWidget* widget, const QColor& colour) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::ButtonText, colour);
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::Text, colour);
        widget->setPalette(palette);
    };

    BitBtn1 =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("更新"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(32, 200, 75, 25);
    BitBtn1->setEnabled(false);
    coloured(BitBtn1, Qt::darkCyan);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    BitBtn2 =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(120, 200, 75, 25);
    coloured(BitBtn2, Qt::darkCyan);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(4, 4, 233, 193);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(8, 3, 217, 22);
    SpeedButton1->setText(QStringLiteral("點擊這裡重整可用的更新訊息"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton1->setAutoRaise(true);
    coloured(SpeedButton1, Qt::darkGreen);
    connect(SpeedButton1, &QToolButton::clicked, this, &TdlgUpdate::SpeedButton1Click);

    CLB_News = new QListWidget(Panel1);
    CLB_News->setObjectName(QStringLiteral("CLB_News"));
    CLB_News->setGeometry(8, 48, 217, 137);
    CLB_News->setUniformItemSizes(true);
    coloured(CLB_News, Qt::darkBlue);

    Label1 = new QLabel(QStringLiteral("可用的更新項目"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(16, 32);
    Label1->adjustSize();
    coloured(Label1, Qt::magenta);

    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, SpeedButton1);
    setTabOrder(SpeedButton1, CLB_News);
}

TdlgUpdate::~TdlgUpdate() = default;

void TdlgUpdate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        BitBtn1->setEnabled(false);
        SpeedButton1Click();
    }
}

void TdlgUpdate::SpeedButton1Click() {
    ShowWait(QString::fromUtf8(UpdateCaption), QStringLiteral("正在讀取更新訊息"));
    if (Browser) {
        Browser->Navigate(UpdatePageAddress(CurVersion));
    }
}

void TdlgUpdate::UpdatePageComplete(const TDocumentElements& document) {
    ClearItems();
    NewVersion = CurVersion;
    try {
        TUpdateOffer offer = ReadUpdatePage(document, CurVersion);
        NewVersion = offer.NewVersion;
        HideWait();
        switch (offer.Kind) {
        case TUpdateOffer::TKind::Reinstall:
            showMessage(QString::fromUtf8(ReinstallMessage), QMessageBox::Information);
            reject();
            return;
        case TUpdateOffer::TKind::Nothing:
            showMessage(QString::fromUtf8(NoUpdatesMessage), QMessageBox::Information);
            reject();
            return;
        case TUpdateOffer::TKind::Species:
            CLB_News->setUpdatesEnabled(false);
            for (auto& species : offer.Species)
                CLB_News->addItem(new TNewsItem(std::move(species)));
            CLB_News->setUpdatesEnabled(true);
            BitBtn1->setEnabled(true);
            return;
        }
    } catch (const std::exception&) {
        // With the list empty, "更新" would record the new version without its species.
        NewVersion = CurVersion;
        BitBtn1->setEnabled(false);
        HideWait();
        showMessage(QString::fromUtf8(ReadFailedMessage), QMessageBox::Critical);
    }
}

void TdlgUpdate::done(int result) {
    HideWait();
    if (result == QDialog::Accepted) {
        mergeListedSpecies();
    }
    QDialog::done(result);
}

void TdlgUpdate::mergeListedSpecies() {
    ostravo::TConfigInfo& config = ostravo::ConfigInfo();
    try {
        for (int row = 0; row < CLB_News->count(); ++row) {
            const TPetDefine& offered = *static_cast<TNewsItem*>(CLB_News->item(row))->Species;
            // An existing species changes in place: windows hold references to catalogue entries.
            std::unique_ptr<TPetDefine> fresh;
            TPetDefine* entry = config.Pets.FindByID(offered.ID);
            if (!entry) {
                fresh = std::make_unique<TPetDefine>();
                entry = fresh.get();
            }
            entry->CopyFrom(offered);
            config.SavePet(*entry);
            if (fresh) {
                config.Pets.AddOrReplace(std::move(fresh));
            }
        }
        config.SetVersion(NewVersion);
    } catch (const ostravo::EWriteError& error) {
        showMessage(QString::fromUtf8(error.what()), QMessageBox::Critical);
        return;
    }
    showMessage(QString::fromUtf8(UpdatedMessage), QMessageBox::Information);
}

void TdlgUpdate::ClearItems() {
    CLB_News->clear(); // each item frees the species it carries
}

void TdlgUpdate::ShowWait(const QString& caption, const QString& text) {
    if (!WaitWindow) {
        WaitWindow = std::make_unique<TWaitFm>();
    }
    WaitWindow->setWindowTitle(caption);
    WaitWindow->BeginWait(text);
}

void TdlgUpdate::HideWait() {
    if (WaitWindow) {
        WaitWindow->EndWait();
    }
}

void TdlgUpdate::showMessage(const QString& text, QMessageBox::Icon icon) {
    // This dialog's boxes keep its own caption, whatever mode the main window is in.
    QMessageBox(icon, QString::fromUtf8(UpdateCaption), text, QMessageBox::Ok, this).exec();
}

void ShowUpdateDialog(TWebBrowser* browser, const std::string& version) {
    TdlgUpdate& dialog = KeptDialog<TdlgUpdate>();
    dialog.Browser = browser;
    dialog.CurVersion = version;
    const TWebBrowser::TDocumentComplete ownHandler = browser->OnDocumentComplete;
    browser->OnDocumentComplete = [&dialog](TWebBrowser*, const ostravo::TDocumentElements& document,
                                            const QString&) { dialog.UpdatePageComplete(document); };
    dialog.exec();
    browser->OnDocumentComplete = ownHandler;
}
