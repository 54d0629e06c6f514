/*
 * Adds the recent-pets action to the frame's main menu ahead of N2. The action is re-enabled each
 * time the menu opens and opens ShowRecentPets for the hosted window.
 */
#include "ui/shell/recent_pets_menu.h"

#include "ui/analysis/analysis_extras.h"
#include "ui/analysis/main_window.h"
#include "ui/shell/face_form.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

void InstallRecentPetsMenu(TfaceForm& frame) {
    auto* item = new QAction(QCoreApplication::translate("TfaceForm", "最近的寵物(&R)..."), frame.MainMenu);
    item->setObjectName(QStringLiteral("R1"));
    frame.MainMenu->insertAction(frame.N2, item);
    // While a run reads the boxes, no other pet may be filled in.
    QObject::connect(frame.MainMenu, &QMenu::aboutToShow, item,
                     [&frame, item] { item->setEnabled(frame.FrmPet() && !frame.FrmPet()->IsRunning()); });
    // The window and its running state are checked again when triggered, not only when the menu
    // opened.
    QObject::connect(item, &QAction::triggered, &frame, [&frame] {
        if (TFrmPet* window = frame.FrmPet(); window && !window->IsRunning())
            ShowRecentPets(*window);
    });
}
