// The frame's menu item for the recent pets.
#include "ui/analysis/analysis_extras.h"
#include "ui/analysis/main_window.h"
#include "ui/shell/face_form.h"
#include "ui/shell/recent_pets_menu.h"
#include "ui/shell/tests/shell_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class RecentPetsMenuTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every test function: no top-level window may still be visible once a test ends.
    void cleanup() { QCOMPARE(VisibleTopLevelCount(), 0); }

    void theMenuOpensTheListAndFillsTheHostedWindow() {
        TShellFixture fixture;
        TRecentRun run;
        run.time = QDateTime::currentDateTimeUtc();
        run.speciesId = 64;
        run.speciesName = "石背狼";
        run.boxes = {{"E_HP", "153"}};
        // The store is emptied first so the dialog lists only this run; the one-row check below
        // depends on it.
        QCOMPARE(TRecentPets().Clear(), QString());
        QCOMPARE(TRecentPets().Add(run), QString());

        TfaceForm frame;
        InstallRecentPetsMenu(frame);
        QStringList items;
        for (const QAction* action : frame.MainMenu->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // The recent pets item is fourth, after the update check; the index 3 taken below relies
        // on this order.
        QCOMPARE(items,
                 QStringList({"關於(&A)...", "-", "檢查更新(&U)...", "最近的寵物(&R)...", "-", "離開(&X)"}));

        // Set up before the item is triggered, so it is in place when the dialog appears; it
        // expects the one run added above and chooses it.
        TWhenModal<TDlgRecentPets> choose([](TDlgRecentPets& dialog) {
            QCOMPARE(dialog.LB_Recent->rowCount(), 1);
            QTest::mouseClick(dialog.ChooseButton, Qt::LeftButton);
        });
        emit frame.MainMenu->aboutToShow();
        QAction* item = frame.MainMenu->actions()[3];
        QVERIFY(item->isEnabled());
        item->trigger();
        QVERIFY(choose.acted);
        QCOMPARE(NamedChild<QLineEdit>(*frame.FrmPet(), "E_HP")->text(), QString("153"));
    }
};

QTEST_MAIN(RecentPetsMenuTest)
#include "recent_pets_menu_test.moc"
