// The about box: the product's name, the version recorded in config.ini, three links that open in the
// player's browser, and the acknowledgements.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Label1;
    QPushButton* OKButton;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label3;
    QLineEdit* Edit2;
    QLabel* Label4;
    QLineEdit* Edit3;
    QPlainTextEdit* Memo1;

    // Opens the address of a link in the player's browser.
    void Edit1Click(QObject* sender);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
};

// The whole address a link opens; its text may show it shortened.
QString LinkAddress(const QLineEdit* link);
void SetLinkAddress(QLineEdit* link, const QString& address);

// Shows the about box modally. The box is made on first use and kept, so the version and the product
// page it shows are those of program start.
void ShowAbout();
