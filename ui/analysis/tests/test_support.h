// Shared pieces of the window tests: a fixture config.ini, a recorder for the program's message
// boxes, and a helper that acts on a modal window once it is open.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

class QWidget;

struct TRecordedBox {
    std::string text;
    std::string caption;
    unsigned flags = 0;
};

// Records every box the program shows instead of showing it; the boxes answer OK.
class TMessageBoxRecorder {
  public:
    TMessageBoxRecorder();
    ~TMessageBoxRecorder();
    std::vector<TRecordedBox> boxes;
};

// The content of tests/data/<name>.
QByteArray TestData(const QString& name);

// Writes `configText` as config.ini in a temporary folder and makes it the program's configuration;
// the next ConfigInfo() loads it.
class TConfigFixture {
  public:
    explicit TConfigFixture(const QByteArray& configText = TestData("config.ini"));
    ~TConfigFixture();

  private:
    QTemporaryDir dir_;
};

// Arms a repeating timer that waits until a modal window is open and then hands it to `act`.
void WhenModalOpens(std::function<void(QWidget* modal)> act);

// The top-level windows still shown; every test must close what it opened.
int VisibleTopLevelCount();
