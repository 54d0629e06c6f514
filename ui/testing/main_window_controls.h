// The main analysis window's controls as a test finds them: by the object names the players'
// descriptions and the host's layout use. Tests drive the window through these, as a player does.
#pragma once

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTableWidget;
class QToolButton;
class QWidget;

struct TMainWindowControls {
    explicit TMainWindowControls(const QWidget& window);

    QToolButton* Button1; // 分析結果
    QToolButton* Button2; // 二次分析
    QToolButton* Button5; // 模擬成長
    QToolButton* Button6; // 精靈變身: the mode switch
    QGroupBox* GroupBox2;
    QFrame* Panel1;
    QFrame* Panel3;
    QCheckBox* CB_SelectPet;
    QLineEdit* CE_Pet;
    QToolButton* SpeedButton1; // opens the species choice
    QLineEdit* E_MaxBP;
    QCheckBox* CB_BPList;
    QCheckBox* CB_Special;
    QComboBox* CB_AddPoint;
    QCheckBox* CB_NoQuestion;
    QLabel* Label2;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLineEdit* E_HP;
    QLineEdit* E_MP;
    QLineEdit* E_AT;
    QLineEdit* E_DF;
    QLineEdit* E_SP;
    QLineEdit* E_Level_N;
    QLineEdit* E_HP_B;
    QLineEdit* E_AT_B;
    QLineEdit* E_DF_B;
    QLineEdit* E_SP_B;
    QLineEdit* E_MP_B;
    QLineEdit* E_Level;
    QTableWidget* LB_result;
    QLabel* InfoPanel; // the status bar over the first grid row
    QLabel* RowsFoundLabel;
    QMenu* PopupMenu1; // the grid's popup menu
    QAction* C1;       // 複製
    QAction* N1;       // 全部複製
};
