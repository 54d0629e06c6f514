/*
 * Binds a window's controls to typed fields by object name, so code holding only the window can
 * drive and read its buttons, check boxes, edits, labels, result table and popup menu. Every
 * lookup happens once, in the constructor, and the fields then keep what was found.
 */
#include "ui/testing/main_window_controls.h"

#include "ui/testing/window_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>

// Each name must match the object name the window gives the control, and each type must be its
// real class, whatever the prefix suggests: CB_AddPoint is a combo box among check boxes,
// LB_result is a table, and the Button fields are tool buttons. Members are initialised in their
// declaration order in the header, not in the order written here, but no lookup depends on
// another, so that order does not matter.
TMainWindowControls::TMainWindowControls(const QWidget& window)
    : Button1(NamedChild<QToolButton>(window, "Button1")),
      Button2(NamedChild<QToolButton>(window, "Button2")),
      Button5(NamedChild<QToolButton>(window, "Button5")),
      Button6(NamedChild<QToolButton>(window, "Button6")),
      GroupBox2(NamedChild<QGroupBox>(window, "GroupBox2")), Panel1(NamedChild<QFrame>(window, "Panel1")),
      Panel3(NamedChild<QFrame>(window, "Panel3")),
      CB_SelectPet(NamedChild<QCheckBox>(window, "CB_SelectPet")),
      CE_Pet(NamedChild<QLineEdit>(window, "CE_Pet")),
      SpeedButton1(NamedChild<QToolButton>(window, "SpeedButton1")),
      E_MaxBP(NamedChild<QLineEdit>(window, "E_MaxBP")),
      CB_BPList(NamedChild<QCheckBox>(window, "CB_BPList")),
      CB_Special(NamedChild<QCheckBox>(window, "CB_Special")),
      CB_AddPoint(NamedChild<QComboBox>(window, "CB_AddPoint")),
      CB_NoQuestion(NamedChild<QCheckBox>(window, "CB_NoQuestion")),
      Label2(NamedChild<QLabel>(window, "Label2")), Label8(NamedChild<QLabel>(window, "Label8")),
      Label9(NamedChild<QLabel>(window, "Label9")), Label10(NamedChild<QLabel>(window, "Label10")),
      Label11(NamedChild<QLabel>(window, "Label11")), Label12(NamedChild<QLabel>(window, "Label12")),
      Label13(NamedChild<QLabel>(window, "Label13")), Label14(NamedChild<QLabel>(window, "Label14")),
      E_HP(NamedChild<QLineEdit>(window, "E_HP")), E_MP(NamedChild<QLineEdit>(window, "E_MP")),
      E_AT(NamedChild<QLineEdit>(window, "E_AT")), E_DF(NamedChild<QLineEdit>(window, "E_DF")),
      E_SP(NamedChild<QLineEdit>(window, "E_SP")), E_Level_N(NamedChild<QLineEdit>(window, "E_Level_N")),
      E_HP_B(NamedChild<QLineEdit>(window, "E_HP_B")), E_AT_B(NamedChild<QLineEdit>(window, "E_AT_B")),
      E_DF_B(NamedChild<QLineEdit>(window, "E_DF_B")), E_SP_B(NamedChild<QLineEdit>(window, "E_SP_B")),
      E_MP_B(NamedChild<QLineEdit>(window, "E_MP_B")), E_Level(NamedChild<QLineEdit>(window, "E_Level")),
      LB_result(NamedChild<QTableWidget>(window, "LB_result")),
      InfoPanel(NamedChild<QLabel>(window, "InfoPanel")),
      RowsFoundLabel(NamedChild<QLabel>(window, "RowsFoundLabel")),
      PopupMenu1(NamedChild<QMenu>(window, "PopupMenu1")), C1(NamedChild<QAction>(window, "C1")),
      N1(NamedChild<QAction>(window, "N1")) {}
