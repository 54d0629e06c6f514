// The frame and about box tests' fixture.
#pragma once

#include "ui/testing/window_test_support.h"

#include <QString>

class QLabel;

// Makes a config.ini of `sections` followed by the fixture catalogue the program's configuration, in
// a temporary folder, in the first mode. Message boxes are recorded, not shown.
class TShellFixture : public TMessageBoxRecorder {
  public:
    explicit TShellFixture(const QString& sections = {});

  private:
    TConfigFixture config_;
};

// Whether a label shows its text as it stands, markup and all: one line of its own font, as wide as every
// character of the text. Markup would be drawn in other sizes, without its tags.
bool ShownAsPlainText(const QLabel& label);
