// The frame and about box tests' fixture.
#pragma once

#include "window_test_support.h"

#include <QString>

// Makes a config.ini of `sections` followed by the fixture catalogue the program's configuration, in
// a temporary folder, in the first mode. Message boxes are recorded, not shown.
class TShellFixture : public TMessageBoxRecorder {
  public:
    explicit TShellFixture(const QString& sections = {});

  private:
    TConfigFixture config_;
};
