// Shared pieces of the frame and about box tests.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

class QWidget;

// Makes a config.ini of `sections` followed by the fixture catalogue the program's configuration, in
// a temporary folder; the next ConfigInfo() loads it. Message boxes are recorded, not shown.
class TShellFixture {
  public:
    explicit TShellFixture(const QString& sections = {});
    ~TShellFixture();

    struct TBox {
        std::string text;
        std::string caption;
        unsigned flags;
    };
    std::vector<TBox> boxes;

  private:
    QTemporaryDir dir_;
};

// Arms a repeating timer that waits until a modal window is open and then hands it to `act`.
void WhenModalOpens(std::function<void(QWidget* modal)> act);

// The top-level windows still shown; every test must close what it opened.
int VisibleTopLevelCount();
