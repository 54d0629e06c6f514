// The one font of every window.
#pragma once

#include "translations/language.h"

#include <QFont>
#include <QStringList>

// The faces a window asks for in `language`, best first: faces with that language's glyph shapes
// (Simplified shapes for Simplified Chinese, Traditional for the source, the desktop's own Latin face
// for English), then Chinese faces as fallbacks, for the species names, which are Traditional Chinese
// in every language.
QStringList WindowFaces(ostravo::ELanguage language);

// The faces of the shown language. 12 pixels is the designed 9 points at 96 dots per inch; pixel sizes
// keep text inside the designed control geometry.
QFont WindowFont(int pixelSize = 12);
