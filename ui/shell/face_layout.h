// The MAINFACE section of config.ini: per-control bounds that override the design, one key per
// control name, each value "left,top,right,bottom" in the coordinates of the control's parent.
#pragma once

#include "catalogue/ini_document.h"

#include <QRect>

#include <optional>
#include <string_view>

class QWidget;

// The rectangle of a MAINFACE value; parts after the fourth are ignored. Nothing when there are fewer
// than four parts, one of the first four is not an integer, or the size or a side is so extreme that
// QRect's arithmetic would leave 32 bits.
std::optional<QRect> ParseFaceBounds(std::string_view value);

// Walks the widget tree under `root` depth first, children in stacking order, and gives every named
// widget with a usable MAINFACE value its bounds. Values that do not parse are skipped silently.
// Separate windows owned by a widget of the tree (its dialogs) are not part of the layout.
void ApplyFaceLayout(QWidget& root, const ostravo::TIniDocument& ini);
