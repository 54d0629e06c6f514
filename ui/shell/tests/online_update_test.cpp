#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "catalogue/tests/update_page_builder.h"
#include "ui/shell/banner.h"
#include "ui/shell/face_form.h"
#include "ui/shell/page_fetch.h"
#include "ui/shell/tests/online_fixture.h"
#include "ui/shell/tests/shell_fixture.h"
#include "ui/shell/update_dialog.h"
#include <QWebEngineView>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

namespace {

using ostravo::testing::Document;
using ostravo::testing::Group;
using ostravo::testing::Page;
using ostravo::testing::Species;
using ostravo::testing::TPage;

QStringList Texts(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        // The text as it reads: without the marks that keep a name's script from reordering the line.
        texts << list.item(row)->text().remove(QChar(0x200E)).remove(QChar(0x2068)).remove(QChar(0x2069));
    }
    return texts;
}

// The next box of the update dialog, closed with OK.
struct TBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class TBoxCatcher {
  public:
    TBoxCatcher()
        : driver_([this](QWidget* modal) {
              if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                  boxes.push_back({box->windowTitle(), box->text(), box->icon()});
                  box->button(QMessageBox::Ok)->click();
              }
          }) {}
    std::vector<TBox> boxes;

  private:
    TModalDriver driver_;
};

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Species 12 offered with the values the sample catalogue already has for it, 64 changed, 501 new.
const TPage threeSpecies = Page({Group(0, "1.2.4", {Species(0, 0, "64", "0", "石背狼", "21.24.23.25.8")}),
                                 Group(1, "1.2.5",
                                       {Species(1, 0, "501", "5", "焰鬃狐", "24.30.18.31.15"),
                                        Species(1, 1, "12", "0", "赤紋山貓", "23.27.18.30.10")})});

const TPage twoPatchGroups =
    Page({Group(0, "1.2.4", {Species(0, 0, "64", "0", "石背狼", "21.24.23.25.8")}),
          Group(1, "1.2.5", {Species(1, 0, "501", "5", "焰鬃狐", "24.30.18.31.15")})});

// The processor time of this whole process (every thread of the program and of its browser engine, not
// the engine's page processes) and the time on the clock, between Start and Stop.
class TStopwatch {
  public:
    void Start() {
        cpu_ = std::clock();
        wall_.start();
    }
    void Stop() {
        cpuSeconds_ = static_cast<double>(std::clock() - cpu_) / CLOCKS_PER_SEC;
        wallSeconds_ = static_cast<double>(wall_.elapsed()) / 1000.0;
    }
    bool Started() const { return wall_.isValid(); }
    bool Stopped() const { return cpuSeconds_ >= 0; }
    double ProcessorSeconds() const { return cpuSeconds_; }
    double WallSeconds() const { return wallSeconds_; }

  private:
    std::clock_t cpu_ = 0;
    QElapsedTimer wall_;
    double cpuSeconds_ = -1;
    double wallSeconds_ = -1;
};

// When `modal` is a message box: adds its text to `texts` and closes it with OK.
bool AnsweredBox(QWidget* modal, QStringList& texts) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box)
        return false;
    texts << box->text();
    box->button(QMessageBox::Ok)->click();
    return true;
}

// The sanitized builds do the same work several times slower.
#ifdef OSTRAVO_SANITIZED_BUILD
constexpr double BigPageLeeway = 10.0;
#else
constexpr double BigPageLeeway = 1.0;
#endif

} // namespace

class TOnlineUpdateTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QCOMPARE(VisibleTopLevelCount(), 0); }

    void listsAPageAndEmptiesTheListWhenTheNextFails() {
        TShellFixture config;
        TdlgUpdate dialog;
        dialog.CurVersion = "1.2.3";
        TBoxCatcher catcher;

        dialog.UpdatePageComplete(Document(twoPatchGroups));
        // Species 64 replaces the catalogue's own, which differs: the line says so and starts unchecked.
        QCOMPARE(Texts(*dialog.CLB_News),
                 QStringList({"石背狼[64,0](21 24 23 25 8) 取代 石背狼[64,0](20 24 23 25 8)",
                              "焰鬃狐[501,5](24 30 18 31 15)"}));
        QCOMPARE(dialog.CLB_News->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(dialog.CLB_News->item(1)->checkState(), Qt::Checked);
        QVERIFY(dialog.BitBtn1->isEnabled());
        QCOMPARE(dialog.NewVersion, std::string("1.2.5"));
        QVERIFY(catcher.boxes.empty());

        dialog.UpdatePageComplete(
            Document(Page({Group(0, "1.2.6", {Species(0, 0, "7", "0", "x", "1.2.3.4")})})));
        QCOMPARE(catcher.boxes.size(), std::size_t(1));
        QCOMPARE(catcher.boxes[0].caption, QStringLiteral("更新程式"));
        QCOMPARE(catcher.boxes[0].text, QStringLiteral("讀取更新訊息失敗!"));
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(dialog.CLB_News->count(), 0);
        // Nothing listed, nothing to record: "更新" must not raise the version without species.
        QVERIFY(!dialog.BitBtn1->isEnabled());
        QCOMPARE(dialog.NewVersion, std::string("1.2.3"));
    }

    void closesWithAMessageWhenThereIsNothingToMerge_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("reinstall");
        QTest::newRow("no species") << QStringLiteral("沒有可用的更新內容!") << false;
        QTest::newRow("a newer program")
            << QStringLiteral(
                   "程式需要重新下載安裝才能完成更新!\n\n點擊計算器左上角的老鼠, 進入關於頁面能找到更新頁面!")
            << true;
    }

    void closesWithAMessageWhenThereIsNothingToMerge() {
        QFETCH(QString, message);
        QFETCH(bool, reinstall);
        TShellFixture config;
        const QByteArray before = ReadFile(QString::fromStdString(ostravo::ConfigInfo().Path()));
        TdlgUpdate dialog;
        dialog.CurVersion = "1.2.3";
        dialog.open();
        // The page below stands in for the answer to the load the opening started.
        dialog.PageFetch->Cancel();
        TBoxCatcher catcher;

        dialog.UpdatePageComplete(
            Document(reinstall ? Page({Group(0, "1.2.4", {Species(0, 0, "501", "5", "B", "1.2.3.4.5")}),
                                       Group(1, "1.3.0", {})})
                               : Page({})));
        QCOMPARE(catcher.boxes.size(), std::size_t(1));
        QCOMPARE(catcher.boxes[0].caption, QStringLiteral("更新程式"));
        QCOMPARE(catcher.boxes[0].text, message);
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Information);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(ReadFile(QString::fromStdString(ostravo::ConfigInfo().Path())), before);
        QVERIFY(!ostravo::ConfigInfo().Pets.FindByID(501));
    }

    void updateMergesTheCheckedSpeciesAndCancelNothing() {
        for (const bool update : {true, false}) {
            TShellFixture config;
            ostravo::TConfigInfo& info = ostravo::ConfigInfo();
            const QString path = QString::fromStdString(info.Path());
            const QByteArray before = ReadFile(path);
            ostravo::TPetDefine* wolf = info.Pets.FindByID(64);
            QVERIFY(wolf);
            const int wolfIndex = info.Pets.List.IndexOf(wolf);

            TdlgUpdate dialog;
            dialog.CurVersion = "1.2.3";
            TBoxCatcher catcher;
            TMessageBoxRecorder questions(ostravo::IDYES);
            const QString wolfLine = NewsItemText(*wolf);
            dialog.UpdatePageComplete(Document(threeSpecies));
            QCOMPARE(dialog.CLB_News->count(), 3);
            QVERIFY(catcher.boxes.empty());
            // Species 64 and 12 replace the catalogue's own, and start unchecked; the player takes 64
            // and keeps 12 as it is.
            QCOMPARE(dialog.CLB_News->item(0)->checkState(), Qt::Unchecked);
            QCOMPARE(dialog.CLB_News->item(1)->checkState(), Qt::Checked);
            QCOMPARE(dialog.CLB_News->item(2)->checkState(), Qt::Unchecked);
            dialog.CLB_News->item(0)->setCheckState(Qt::Checked);
            dialog.done(update ? QDialog::Accepted : QDialog::Rejected);
            // "更新" asks first, naming what goes.
            QCOMPARE(questions.boxes.size(), std::size_t(update ? 1 : 0));
            if (update)
                QCOMPARE(QString::fromStdString(questions.boxes[0].text),
                         QString::fromUtf8(ReplaceQuestion) + QStringLiteral("\n") + wolfLine);

            if (!update) {
                QVERIFY(catcher.boxes.empty());
                QCOMPARE(ReadFile(path), before);
                QVERIFY(!info.Pets.FindByID(501));
                QCOMPARE(wolf->Vit, 20);
                continue;
            }
            QCOMPARE(catcher.boxes.size(), std::size_t(1));
            QCOMPARE(catcher.boxes[0].text, QStringLiteral("更新完畢!"));
            QCOMPARE(catcher.boxes[0].caption, QStringLiteral("更新程式"));
            // The existing species changed in place; the new one stands in ID order.
            QCOMPARE(info.Pets.FindByID(64), wolf);
            QCOMPARE(info.Pets.List.IndexOf(wolf), wolfIndex);
            QCOMPARE(wolf->Vit, 21);
            const ostravo::TPetDefine* fox = info.Pets.FindByID(501);
            QVERIFY(fox);
            QCOMPARE(info.Pets.List.IndexOf(fox), info.Pets.List.Count() - 1);
            QCOMPARE(info.Pets.FindByID(12)->Vit, 22);
            QCOMPARE(info.GetVersion(), std::string("1.2.5"));

            const QString after = QString::fromUtf8(ReadFile(path));
            QCOMPARE(after.count(QStringLiteral("\n64=")), 1);
            QVERIFY(after.contains(QStringLiteral("\n64=石背狼;0;21;24;23;25;8")));
            QVERIFY(after.contains(QStringLiteral("\n501=焰鬃狐;5;24;30;18;31;15")));
            QVERIFY(after.contains(QStringLiteral("\n12=赤紋山貓;0;22;27;18;30;10")));
            // A fresh look at the file gives the merged catalogue back.
            ostravo::ResetConfigInfoForTests();
            QCOMPARE(ostravo::ConfigInfo().Pets.FindByID(501)->Name, std::string("焰鬃狐"));
        }
    }

    // Every line shows what a replacing species replaces, and "否" to the question keeps the dialog
    // open with nothing written.
    void noToTheReplaceQuestionWritesNothing() {
        TShellFixture config;
        const QString path = QString::fromStdString(ostravo::ConfigInfo().Path());
        const QByteArray before = ReadFile(path);
        TdlgUpdate dialog;
        dialog.CurVersion = "1.2.3";
        TMessageBoxRecorder questions(ostravo::IDNO);
        dialog.show();
        dialog.UpdatePageComplete(Document(threeSpecies));
        const ostravo::TPetDefine& wolf = *ostravo::ConfigInfo().Pets.FindByID(64);
        QVERIFY(dialog.CLB_News->item(0)->text().endsWith(QStringLiteral(" 取代 ") + NewsItemText(wolf)));
        QCOMPARE(dialog.CLB_News->item(1)->text(),
                 NewsItemText(*static_cast<TNewsItem*>(dialog.CLB_News->item(1))->Species));
        dialog.CLB_News->item(0)->setCheckState(Qt::Checked);
        dialog.done(QDialog::Accepted);
        QCOMPARE(questions.boxes.size(), std::size_t(1));
        QVERIFY(dialog.isVisible());
        QCOMPARE(ReadFile(path), before);
        QCOMPARE(wolf.Vit, 20);
        dialog.done(QDialog::Rejected);
    }

    // A name in a right-to-left script keeps the line in its order: name, then "[ID,family]", then
    // the grades, from left to right.
    void aRightToLeftNameLeavesTheNumbersInOrder() {
        const QString line = NewsItemText(ostravo::TPetDefine{"אב", 21, 24, 23, 25, 8, 0, 64});
        QTextLayout layout(line, QApplication::font());
        layout.beginLayout();
        const QTextLine shown = layout.createLine();
        layout.endLayout();
        const auto x = [&](const QString& part) { return shown.cursorToX(line.indexOf(part)); };
        QVERIFY(x(QStringLiteral("אב")) < x(QStringLiteral("[64")));
        QVERIFY(x(QStringLiteral("[64")) < x(QStringLiteral("(21")));
        QVERIFY(x(QStringLiteral("(21")) < x(QStringLiteral(" 8)")));
    }

    // "更新" into a large catalogue: the file is written while the windows go on handling events
    // (drawing, the frame's buttons), the dialog taking no click meanwhile, and the catalogue then
    // holds the merge.
    void theWindowsKeepRunningWhileAMergeWrites() {
        QString big = QStringLiteral("[PETS]\n");
        for (int id = 20000; id < 60000; ++id)
            big += QStringLiteral("%1=種%1;1;20;21;22;23;24\n").arg(id);
        TShellFixture config(big);
        TdlgUpdate dialog;
        dialog.CurVersion = "1.2.3";
        TBoxCatcher catcher;
        dialog.UpdatePageComplete(Document(threeSpecies));
        QCOMPARE(dialog.CLB_News->count(), 3);
        int ticksWhileWriting = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ticksWhileWriting += !dialog.isEnabled(); });
        ticker.start(0);
        dialog.done(QDialog::Accepted);
        QVERIFY(ticksWhileWriting > 0);
        QVERIFY(dialog.isEnabled());
        QCOMPARE(catcher.boxes.size(), std::size_t(1));
        QCOMPARE(catcher.boxes[0].text, QStringLiteral("更新完畢!"));
        QCOMPARE(ostravo::ConfigInfo().Pets.FindByID(501)->Name, std::string("焰鬃狐"));
        QCOMPARE(ostravo::ConfigInfo().Pets.FindByID(59999)->Name, std::string("種59999"));
    }

    // A config.ini the system will not let the program write: the merge says so, claims nothing, and
    // the catalogue stays as the file holds it, so that the same update can be taken later.
    void aRefusedWriteSaysSoAndChangesNothing() {
        TShellFixture config;
        ostravo::TConfigInfo& info = ostravo::ConfigInfo();
        const QString path = QString::fromStdString(info.Path());
        const QByteArray before = ReadFile(path);
        TdlgUpdate dialog;
        dialog.CurVersion = "1.2.3";
        TBoxCatcher catcher;
        dialog.UpdatePageComplete(Document(threeSpecies));
        QCOMPARE(dialog.CLB_News->count(), 3);
        QVERIFY(catcher.boxes.empty());
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        dialog.done(QDialog::Accepted);

        QCOMPARE(catcher.boxes.size(), std::size_t(1));
        QCOMPARE(catcher.boxes[0].caption, QStringLiteral("更新程式"));
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Critical);
        QVERIFY2(catcher.boxes[0].text.startsWith(QStringLiteral("無法寫入設定檔, 更新沒有完成!")) &&
                     catcher.boxes[0].text.contains(path),
                 qPrintable(catcher.boxes[0].text));
        QCOMPARE(ReadFile(path), before);
        QCOMPARE(info.Pets.FindByID(64)->Vit, 20);
        QCOMPARE(info.Pets.FindByID(12)->Vit, 22);
        QVERIFY(!info.Pets.FindByID(501));
        QCOMPARE(info.GetVersion(), std::string("1.00.000"));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    // The whole path a player takes: the probe finds a newer version, the player says Yes, the update
    // dialog loads the stand-in server's update page in the probe browser and merges its species.
    void yesToTheQuestionDownloadsTheSpecies() {
        TServedBanner online(R"({"groups": [{"version": "1.2.4", "species": [
            {"id": 501, "type": 5, "name": "焰鬃狐", "size": "24.30.18.31.15"}]}]})");
        QVERIFY(!online.server.Url().isEmpty());
        TBanner& banner = online.rig.banner;
        std::vector<std::string> questions;
        ostravo::SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
            questions.push_back(text);
            return ostravo::IDYES;
        });

        QString finalBox;
        TModalDriver player([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<TdlgUpdate*>(modal)) {
                if (dialog->CLB_News->count() == 1 && dialog->BitBtn1->isEnabled())
                    dialog->BitBtn1->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                finalBox = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        banner.StartBanner();
        QTRY_COMPARE_WITH_TIMEOUT(finalBox, QStringLiteral("更新完畢!"), 60000);
        QCOMPARE(questions, std::vector<std::string>{UpdateQuestion});
        QCOMPARE(online.server.Requests(QStringLiteral("/halden/product/pet/update/get.php")), 1);
        QCOMPARE(ostravo::ConfigInfo().GetVersion(), std::string("1.2.4"));
        QVERIFY(ostravo::ConfigInfo().Pets.FindByID(501));
    }

    // The update page only delivers data: its own script (which would rename the first species, raise
    // an alert and leave) never runs, while the program still reads the page's elements.
    void theUpdatePageRunsNoScriptOfItsOwn() {
        TStandInServer server(R"({"groups": [{"version": "1.2.4", "species": [
            {"id": 501, "type": 5, "name": "焰鬃狐", "size": "24.30.18.31.15"}]}]})",
                              {QStringLiteral("--update"), QStringLiteral("scripted")});
        QVERIFY(!server.Url().isEmpty());
        TShellFixture config(OnlineConfig(server.Url()));

        QStringList listed;
        QStringList others;
        TModalDriver player([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<TdlgUpdate*>(modal)) {
                if (dialog->CLB_News->count() > 0) {
                    listed = Texts(*dialog->CLB_News);
                    dialog->BitBtn2->click();
                }
                return;
            }
            others << modal->windowTitle();
            modal->close();
        });
        ShowUpdateDialog("1.2.3");
        QCOMPARE(listed, QStringList{QStringLiteral("焰鬃狐[501,5](24 30 18 31 15)")});
        QCOMPARE(others, QStringList());
        QCOMPARE(server.Requests(QStringLiteral("/halden/product/pet/update/get.php")), 1);
        QCOMPARE(server.Requests(QStringLiteral("/halden/product/pet/ostravo.htm")), 0);
        // No browser read it.
        const auto widgets = QApplication::allWidgets();
        QVERIFY(std::none_of(widgets.cbegin(), widgets.cend(),
                             [](QWidget* widget) { return qobject_cast<QWebEngineView*>(widget); }));
    }

    // The update page is read once: a page that sends the browser on (a meta refresh and a Refresh
    // header, to a page where species 64 has other grades) changes neither the list nor the player's
    // check marks, and "更新" merges exactly the list as shown.
    void theListReviewedIsTheListMerged() {
        TStandInServer server(R"({"groups": [{"version": "1.2.4", "species": [
            {"id": 64, "type": 0, "name": "石背狼", "size": "21.24.23.25.8"},
            {"id": 501, "type": 5, "name": "焰鬃狐", "size": "24.30.18.31.15"}]}]})",
                              {QStringLiteral("--update"), QStringLiteral("refresh")});
        QVERIFY(!server.Url().isEmpty());
        TShellFixture config(OnlineConfig(server.Url()));
        const QString path = QString::fromStdString(ostravo::ConfigInfo().Path());
        const ostravo::TPetDefine wolfBefore = *ostravo::ConfigInfo().Pets.FindByID(64);
        const QStringList offered{
            QStringLiteral("石背狼[64,0](21 24 23 25 8) 取代 石背狼[64,0](20 24 23 25 8)"),
            QStringLiteral("焰鬃狐[501,5](24 30 18 31 15)")};

        QElapsedTimer reviewing;
        QStringList reviewed;
        Qt::CheckState wolfMark = Qt::Checked;
        QStringList boxes;
        TModalDriver player([&](QWidget* modal) {
            if (AnsweredBox(modal, boxes))
                return;
            auto* dialog = qobject_cast<TdlgUpdate*>(modal);
            if (!dialog || Texts(*dialog->CLB_News) != offered)
                return;
            if (!reviewing.isValid()) {
                // The player keeps species 64 as it is and looks at the list well past the page's refresh.
                dialog->CLB_News->item(0)->setCheckState(Qt::Unchecked);
                reviewing.start();
            } else if (reviewing.elapsed() > 3000) {
                reviewed = Texts(*dialog->CLB_News);
                wolfMark = dialog->CLB_News->item(0)->checkState();
                dialog->BitBtn1->click();
            }
        });
        ShowUpdateDialog("1.2.3");
        QCOMPARE(reviewed, offered);
        QCOMPARE(wolfMark, Qt::Unchecked);
        QVERIFY2(boxes == QStringList{QStringLiteral("更新完畢!")}, qPrintable(boxes.join(QLatin1Char('|'))));
        QCOMPARE(*ostravo::ConfigInfo().Pets.FindByID(64), wolfBefore);
        QCOMPARE(ostravo::ConfigInfo().Pets.FindByID(501)->Vit, 24);
        const QString written = QString::fromUtf8(ReadFile(path));
        QVERIFY2(!written.contains(QStringLiteral("第二頁狼")) &&
                     !written.contains(QStringLiteral("64=石背狼;0;21")),
                 qPrintable(written));
        QCOMPARE(server.Requests(QStringLiteral("/halden/product/pet/update/get.php")), 1);
    }

    // A broken update page that reloads itself shows one error box, not one per reload.
    void aSelfRefreshingBrokenPageShowsOneBox() {
        TStandInServer server(R"({"groups": []})",
                              {QStringLiteral("--update"), QStringLiteral("broken-refresh")});
        QVERIFY(!server.Url().isEmpty());
        TShellFixture config(OnlineConfig(server.Url()));

        QElapsedTimer afterFirstBox;
        QStringList boxes;
        TModalDriver player([&](QWidget* modal) {
            if (AnsweredBox(modal, boxes)) {
                afterFirstBox.start();
            } else if (auto* dialog = qobject_cast<TdlgUpdate*>(modal);
                       dialog && afterFirstBox.isValid() && afterFirstBox.elapsed() > 3000) {
                dialog->BitBtn2->click();
            }
        });
        ShowUpdateDialog("1.2.3");
        QCOMPARE(boxes, QStringList{QStringLiteral("讀取更新訊息失敗!")});
    }

    // An update page that arrives after "取消" (slow, and carrying a "version" element as the
    // advertisement does) neither takes the strip nor asks about an update.
    void aSlowUpdatePageAfterCancelDoesNotTakeTheStrip() {
        TServedBanner online(R"({"version": "1.2.3", "groups": []})",
                             {QStringLiteral("--update"), QStringLiteral("slow")});
        QVERIFY(!online.server.Url().isEmpty());
        TBanner& banner = online.rig.banner;
        QVERIFY(online.rig.ShowAdvertisement());
        QWidget* ad = banner.dispWeb;

        bool cancelled = false;
        TModalDriver player([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<TdlgUpdate*>(modal)) {
                cancelled = true;
                dialog->BitBtn2->click();
            }
        });
        banner.CheckForUpdates();
        QVERIFY(cancelled);
        // The page would have come 3 s after it was asked for.
        QTest::qWait(4500);
        QCOMPARE(banner.dispWeb, ad);
        QVERIFY(online.rig.AdvertisementShown());
        QVERIFY(ad->property("url").toUrl().path().endsWith(QLatin1String("/ads.php")));
        QVERIFY(!banner.UpdateAsked);
        QVERIFY(online.config.boxes.empty());
    }

    // Ten thousand offered species are listed in under two seconds and merged in under one. Timed in the
    // processor time of the program's own process, which a busy machine does not stretch: reading the
    // page's elements one by one or writing config.ini once per species takes minutes of it.
    void tenThousandSpeciesAreListedAndMergedQuickly() {
        constexpr int count = 10000;
        TStandInServer server(R"({"groups": []})", {QStringLiteral("--generate"), QString::number(count)});
        QVERIFY(!server.Url().isEmpty());
        TShellFixture config(OnlineConfig(server.Url(), QStringLiteral("1.00.000")));

        TStopwatch listing;
        TStopwatch merging;
        QString finalBox;
        TModalDriver player([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<TdlgUpdate*>(modal)) {
                if (dialog->CLB_News->count() == count && !merging.Started()) {
                    listing.Stop();
                    merging.Start();
                    dialog->done(QDialog::Accepted);
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // The box comes once the merge has ended.
                merging.Stop();
                finalBox = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        listing.Start();
        ShowUpdateDialog("1.00.000");
        qInfo("%d offered species: loaded and listed in %.3f s of processor time (%.3f s on the clock), "
              "merged in %.3f s (%.3f s)",
              count, listing.ProcessorSeconds(), listing.WallSeconds(), merging.ProcessorSeconds(),
              merging.WallSeconds());
        QCOMPARE(finalBox, QStringLiteral("更新完畢!"));
        QCOMPARE(ostravo::ConfigInfo().Pets.List.Count(), count + 2);
        QVERIFY(listing.Stopped() && merging.Stopped());
        QVERIFY2(listing.ProcessorSeconds() < 2.0 * BigPageLeeway,
                 qPrintable(QString::number(listing.ProcessorSeconds())));
        QVERIFY2(merging.ProcessorSeconds() < 1.0 * BigPageLeeway,
                 qPrintable(QString::number(merging.ProcessorSeconds())));
    }

    // The frame's menu item opens the dialog on the probe browser; "取消" leaves everything as it was.
    void menuItemOpensTheDialogOnTheFramesProbe() {
        TStandInServer server(R"({"version": "1.2.3", "groups": [{"version": "1.2.4", "species": [
            {"id": 502, "type": 5, "name": "灰岩龜", "size": "36.18.35.8.13"}]}]})");
        QVERIFY(!server.Url().isEmpty());
        TShellFixture config(OnlineConfig(server.Url()));
        const QString path = QString::fromStdString(ostravo::ConfigInfo().Path());
        const QByteArray before = ReadFile(path);
        TfaceForm frame;
        InstallOnlineServices(frame);
        frame.show();
        auto* banner = frame.PanelBrowser->findChild<TBanner*>();
        QVERIFY(banner);
        const QStringList offered{QStringLiteral("灰岩龜[502,5](36 18 35 8 13)")};
        bool cancelled = false;
        TModalDriver player([&](QWidget* modal) {
            auto* dialog = qobject_cast<TdlgUpdate*>(modal);
            if (dialog && Texts(*dialog->CLB_News) == offered) {
                cancelled = true;
                dialog->BitBtn2->click();
            }
        });
        frame.U1->trigger();
        QVERIFY(cancelled);
        QVERIFY(config.boxes.empty());
        QCOMPARE(ReadFile(path), before);
        frame.close();
    }

    // Pages built to tie the reader up (two million elements, two hundred thousand nested) end in the
    // failure message within seconds; "取消" while one is read stops it at once.
    void pageBombsEndInTheFailureMessage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("2,000,000 elements") << QStringLiteral("elements") << false;
        QTest::newRow("200,000 nested") << QStringLiteral("nested") << false;
        QTest::newRow("cancelled while read") << QStringLiteral("nested") << true;
    }
    void pageBombsEndInTheFailureMessage() {
        QFETCH(QString, page);
        QFETCH(bool, cancel);
        TStandInServer server(R"({"groups": []})", {QStringLiteral("--update"), page});
        QVERIFY(!server.Url().isEmpty());
        TShellFixture config(OnlineConfig(server.Url()));
        QStringList boxes;
        QElapsedTimer clock;
        qint64 cancelledAt = -1;
        TModalDriver player([&](QWidget* modal) {
            if (AnsweredBox(modal, boxes)) {
                if (auto* dialog = qobject_cast<TdlgUpdate*>(QApplication::activeModalWidget()))
                    dialog->BitBtn2->click();
                return;
            }
            auto* dialog = qobject_cast<TdlgUpdate*>(modal);
            // Cancelled once the page has come and is being read.
            if (dialog && cancel &&
                server.Requests(QStringLiteral("/halden/product/pet/update/get.php")) > 0 &&
                clock.elapsed() > 1500) {
                cancelledAt = clock.elapsed();
                dialog->BitBtn2->click();
            }
        });
        clock.start();
        ShowUpdateDialog("1.2.3");
        const qint64 ended = clock.elapsed();
        if (cancel) {
            QVERIFY(cancelledAt >= 0);
            QVERIFY(boxes.isEmpty());
            QVERIFY2(ended - cancelledAt < 1000, qPrintable(QString::number(ended - cancelledAt)));
            // The reader stopped: the process is idle again soon after.
            TStopwatch idle;
            idle.Start();
            QTest::qWait(1000);
            idle.Stop();
            QVERIFY2(idle.ProcessorSeconds() < 0.5, qPrintable(QString::number(idle.ProcessorSeconds())));
        } else {
            QCOMPARE(boxes, QStringList{QStringLiteral("讀取更新訊息失敗!")});
            QVERIFY2(ended < 20000, qPrintable(QString::number(ended)));
        }
    }

    // Each opening reads only its own answer: a reopened dialog answered with 204, or with the page as
    // a download, shows no list of an earlier opening, only the failure message.
    void aReopenedDialogShowsOnlyItsOwnAnswer_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("204") << QStringLiteral("204");
        QTest::newRow("download") << QStringLiteral("download");
    }
    void aReopenedDialogShowsOnlyItsOwnAnswer() {
        QFETCH(QString, answer);
        TStandInServer server(R"({"groups": [{"version": "1.2.4", "species": [
            {"id": 501, "type": 5, "name": "焰鬃狐", "size": "24.30.18.31.15"}]}]})");
        QVERIFY(!server.Url().isEmpty());
        TShellFixture config(OnlineConfig(server.Url()));
        QStringList listed;
        QStringList boxes;
        TModalDriver player([&](QWidget* modal) {
            if (AnsweredBox(modal, boxes))
                return;
            auto* dialog = qobject_cast<TdlgUpdate*>(modal);
            if (!dialog)
                return;
            if (!boxes.isEmpty() || dialog->CLB_News->count() > 0) {
                listed = Texts(*dialog->CLB_News);
                dialog->BitBtn2->click();
            }
        });
        ShowUpdateDialog("1.2.3");
        QCOMPARE(listed, QStringList{QStringLiteral("焰鬃狐[501,5](24 30 18 31 15)")});

        server.SetSpeciesFile(
            "{\"answer\": \"" + answer.toUtf8() +
            "\", \"groups\": [{\"version\": \"1.2.4\", \"species\": [{\"id\": 501, \"type\": 5, "
            "\"name\": \"焰鬃狐\", \"size\": \"24.30.18.31.15\"}]}]}");
        listed.clear();
        ShowUpdateDialog("1.2.3");
        QCOMPARE(boxes, QStringList{QStringLiteral("讀取更新訊息失敗!")});
        QCOMPARE(listed, QStringList());
        QCOMPARE(server.Requests(QStringLiteral("/halden/product/pet/update/get.php")), 2);
    }
};

int main(int argc, char* argv[]) {
    PrepareBrowserEngine();
    QApplication app(argc, argv);
    TOnlineUpdateTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "online_update_test.moc"
