// The frame's artwork, painted once at start: the caption band in its active and inactive looks, the
// border strips, the corner pieces, the caption buttons and the program's icon.
#pragma once

#include <QIcon>
#include <QPixmap>

// Pieces of the frame. Every piece has the size of its picture in the frame's design.
enum class TSkinPiece {
    ActiveTop,        // 800 x 96
    DeactiveTop,      // 800 x 96
    LeftTop,          // 40 x 96, outer corner, the same in both looks
    LeftTopActive,    // 45 x 96
    LeftTopDeactive,  // 45 x 96
    RightTop,         // 45 x 96, outer corner, the same in both looks
    RightTopActive,   // 38 x 96
    RightTopDeactive, // 38 x 96
    Left,             // 12 x 600
    Right,            // 13 x 600
    Bottom,           // 800 x 12
    LeftBottom,       // 10 x 12
    RightBottom,      // 13 x 12
};

enum class TCaptionGlyph { Close, Maximize, Minimize, Restore };
enum class TButtonState { Normal, Hover, Pressed };

QPixmap SkinPicture(TSkinPiece piece);

// 17 x 19.
QPixmap CaptionButtonPicture(TCaptionGlyph glyph, TButtonState state);

// The program's icon, square, at any size.
QPixmap ProgramIconPicture(int size);
QIcon ProgramIcon();

// The about box's product picture at the given size.
QPixmap ProductPicture(QSize size);
