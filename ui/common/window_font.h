// The one font of every window.
#pragma once

#include <QFont>

// The designed face with installed Traditional Chinese faces as fallbacks. 12 pixels is the designed
// 9 points at 96 dots per inch; pixel sizes keep text inside the designed control geometry.
QFont WindowFont(int pixelSize = 12);
