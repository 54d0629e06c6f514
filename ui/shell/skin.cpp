/*
 * Paints the skin pieces, caption buttons, program icon and product picture in code. Border pieces
 * go through ringPiece, which colours each pixel from ringProfile by a distance function the piece
 * supplies, so adjoining pieces agree on colour at equal distances. The caption band is drawn by
 * paintBand and cut to each needed width by bandSlice; the top corners draw ring pixels and leave
 * the rest transparent. Caption buttons draw a shaded rounded box and a white glyph. The product
 * picture draws the program icon over its bars, and the icon draws drawPaw over a gradient tile.
 */
#include "ui/shell/skin.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// The border ring around the panel, from the outer edge inwards. Every border piece draws a pixel
// by its distance to the outer edges it touches, so corners mitre cleanly and pieces placed side by
// side line up.
constexpr int ringWidth = 10;
// Index 0 is the outermost pixel of the ring and index 9 the innermost.
const std::array<QColor, ringWidth> ringProfile = {
    QColor(0x18, 0x21, 0x2b), QColor(0x8a, 0x9a, 0xad), QColor(0x64, 0x75, 0x8b), QColor(0x5a, 0x6b, 0x81),
    QColor(0x55, 0x66, 0x7b), QColor(0x51, 0x61, 0x76), QColor(0x4c, 0x5c, 0x70), QColor(0x48, 0x57, 0x6b),
    QColor(0x41, 0x50, 0x63), QColor(0x1f, 0x2a, 0x36)};

constexpr int bandHeight = 96;
// Rows 0 to 25 are the caption stripe, row 26 the divider, and rows 27 to 95 the body.
constexpr int captionStripeEnd = 26; // the banner strip starts at 27

// Distances outside 0 to 9 are clamped. A distance of 11 takes the innermost colour, index 9.
QColor ringColour(int distance) {
    return ringProfile[std::clamp(distance, 0, ringWidth - 1)];
}

// Paints `size` pixel by pixel; `distance` answers the distance of a pixel to the outer edge, or -1
// for a transparent pixel.
QPixmap ringPiece(QSize size, const std::function<int(int x, int y)>& distance) {
    // The image is filled transparent first, so pixels whose distance is -1 stay clear.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // The distance function is called once per pixel; an 800 x 12 piece makes 9600 calls.
            const int d = distance(x, y);
            if (d >= 0)
                image.setPixelColor(x, y, ringColour(d));
        }
    }
    return QPixmap::fromImage(image);
}

struct TBandColours {
    QColor stripeTop, stripeMiddle, stripeBottom, divider, bodyTop, bodyBottom;
};

// Both looks fill the same six slots, so paintBand draws them alike.
TBandColours bandColours(bool active) {
    if (active) {
        return {QColor(0x74, 0xb1, 0xe8), QColor(0x44, 0x84, 0xc8), QColor(0x2c, 0x60, 0xa0),
                QColor(0x1a, 0x3a, 0x63), QColor(0x3c, 0x64, 0x90), QColor(0x2a, 0x44, 0x62)};
    }
    return {QColor(0xc8, 0xcf, 0xd7), QColor(0xa9, 0xb2, 0xbc), QColor(0x90, 0x9a, 0xa5),
            QColor(0x6c, 0x75, 0x80), QColor(0x7a, 0x85, 0x91), QColor(0x5c, 0x66, 0x72)};
}

// The caption band has only vertical gradients, so any horizontal slice of it matches the band
// behind it wherever the slice is placed.
void paintBand(QPainter& painter, int width, bool active) {
    const TBandColours colours = bandColours(active);

    // The gradient starts at row 1 because row 0 is overwritten with the ring's outer colour at
    // the end.
    QLinearGradient stripe(0, 1, 0, captionStripeEnd);
    stripe.setColorAt(0.0, colours.stripeTop);
    stripe.setColorAt(0.5, colours.stripeMiddle);
    stripe.setColorAt(1.0, colours.stripeBottom);
    painter.fillRect(0, 0, width, captionStripeEnd, stripe);

    // Gloss over the upper half of the caption.
    QLinearGradient gloss(0, 1, 0, 13);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 15));
    // The gloss covers rows 1 to 12 on top of the stripe.
    painter.fillRect(0, 1, width, 12, gloss);

    painter.fillRect(0, captionStripeEnd, width, 1, colours.divider);
    QLinearGradient body(0, captionStripeEnd + 1, 0, bandHeight);
    body.setColorAt(0.0, colours.bodyTop);
    body.setColorAt(1.0, colours.bodyBottom);
    // The body fills 96 - 26 - 1 = 69 rows, 27 to 95. Its last row is overwritten by the ring's
    // inner colour.
    painter.fillRect(0, captionStripeEnd + 1, width, bandHeight - captionStripeEnd - 1, body);
    painter.fillRect(0, captionStripeEnd + 1, width, 1, QColor(255, 255, 255, 45));

    // Fine horizontal lines give the body some texture without a seam between slices.
    for (int y = captionStripeEnd + 4; y < bandHeight - 2; y += 3)
        painter.fillRect(0, y, width, 1, QColor(0, 0, 0, 14));

    // The outer rows are drawn last, over the gradients, so the band's edges take the same colours
    // as the ring pieces beside it.
    painter.fillRect(0, 0, width, 1, ringColour(0));
    painter.fillRect(0, 1, width, 1, QColor(255, 255, 255, 70));
    painter.fillRect(0, bandHeight - 1, width, 1, ringColour(ringWidth - 1));
}

// A negative separatorAt draws no separator. Every slice is 96 rows high.
QPixmap bandSlice(int width, bool active, int separatorAt = -1) {
    QPixmap pixmap(width, bandHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintBand(painter, width, active);
    if (separatorAt >= 0) {
        // Sets the icon apart from the caption text.
        painter.fillRect(separatorAt, 6, 1, 16, QColor(0, 0, 0, 70));
        painter.fillRect(separatorAt + 1, 6, 1, 16, QColor(255, 255, 255, 80));
    }
    return pixmap;
}

// The outer top corners carry the side ring down through the caption band; the band behind them
// shows through the rest, so they serve both looks.
QPixmap leftTopCorner() {
    QPixmap pixmap =
        ringPiece(QSize(40, bandHeight), [](int x, int y) { return x < ringWidth ? std::min(x, y) : -1; });
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft glow behind the 32 x 32 icon at 8,4.
    QRadialGradient glow(QPointF(24, 20), 16);
    glow.setColorAt(0.0, QColor(255, 255, 255, 110));
    glow.setColorAt(0.7, QColor(255, 255, 255, 40));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    // The ellipse's radius equals the gradient's radius, so the glow fades to zero alpha at its
    // rim.
    painter.drawEllipse(QPointF(24, 20), 16, 16);
    return pixmap;
}

QPixmap rightTopCorner() {
    // Placed 42 pixels from the frame's right edge; its last three columns fall outside the frame.
    constexpr int outerEdge = 42;
    return ringPiece(QSize(45, bandHeight), [](int x, int y) {
        // Column 41 gives 0 (outer edge) and column 32 gives 9 (innermost). Columns 42 to 44 and
        // those below 32 are transparent.
        const int fromRight = outerEdge - 1 - x;
        if (fromRight < 0 || fromRight >= ringWidth)
            return -1;
        return std::min(fromRight, y);
    });
}

void drawGlyph(QPainter& painter, TCaptionGlyph glyph, const QRectF& box) {
    // Each glyph is drawn around the box centre with offsets of about 3.5 pixels.
    QPen pen(Qt::white, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPointF c = box.center();
    switch (glyph) {
    case TCaptionGlyph::Close:
        painter.drawLine(c + QPointF(-3.5, -3.5), c + QPointF(3.5, 3.5));
        painter.drawLine(c + QPointF(-3.5, 3.5), c + QPointF(3.5, -3.5));
        break;
    case TCaptionGlyph::Minimize:
        painter.drawLine(c + QPointF(-3.5, 3.5), c + QPointF(3.5, 3.5));
        break;
    case TCaptionGlyph::Maximize:
        painter.drawRect(QRectF(c + QPointF(-3.5, -3.5), QSizeF(7, 7)));
        break;
    case TCaptionGlyph::Restore:
        // Restore draws a front square low and to the left, plus the top and right edges of a
        // square behind it.
        painter.drawRect(QRectF(c + QPointF(-4, -1.5), QSizeF(5.5, 5.5)));
        painter.drawPolyline(QPolygonF({c + QPointF(-1.5, -1.5), c + QPointF(-1.5, -4), c + QPointF(4, -4),
                                        c + QPointF(4, 1.5), c + QPointF(1.5, 1.5)}));
        break;
    }
}

void drawPaw(QPainter& painter, const QRectF& area, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal w = area.width();
    const qreal h = area.height();
    const QPointF o = area.topLeft();
    // The pad sits in the lower middle; the toes are placed at fractions of the area's width and
    // height.
    painter.drawEllipse(QRectF(o.x() + w * 0.27, o.y() + h * 0.45, w * 0.46, h * 0.40));
    const std::array<QPointF, 4> toes = {QPointF(0.17, 0.36), QPointF(0.37, 0.20), QPointF(0.63, 0.20),
                                         QPointF(0.83, 0.36)};
    for (const QPointF& toe : toes)
        painter.drawEllipse(QPointF(o.x() + w * toe.x(), o.y() + h * toe.y()), w * 0.10, h * 0.12);
}

} // namespace

// Each call paints its piece anew; the band and side lengths of 800 and 600 pixels are fixed.
QPixmap SkinPicture(TSkinPiece piece) {
    switch (piece) {
    case TSkinPiece::ActiveTop:
        return bandSlice(800, true);
    case TSkinPiece::DeactiveTop:
        return bandSlice(800, false);
    case TSkinPiece::LeftTop:
        return leftTopCorner();
    case TSkinPiece::LeftTopActive:
        return bandSlice(45, true, 38);
    case TSkinPiece::LeftTopDeactive:
        return bandSlice(45, false, 38);
    case TSkinPiece::RightTop:
        return rightTopCorner();
    case TSkinPiece::RightTopActive:
        return bandSlice(38, true);
    case TSkinPiece::RightTopDeactive:
        return bandSlice(38, false);
    case TSkinPiece::Left:
        // Column 0 is the outer edge; columns 10 and 11 clamp to the innermost colour.
        return ringPiece(QSize(12, 600), [](int x, int) { return x; });
    // Column 0 takes distance 9 and column 9 distance 0.
    case TSkinPiece::Right:
        // Placed 10 pixels from the right edge; the last three columns fall outside the frame.
        return ringPiece(QSize(13, 600), [](int x, int) { return x < ringWidth ? ringWidth - 1 - x : -1; });
    // Row 11 is the outer edge; rows 0 to 2 give 11, 10 and 9, which all clamp to the innermost
    // colour.
    case TSkinPiece::Bottom:
        // Its first two rows lie under the panel.
        return ringPiece(QSize(800, 12), [](int, int y) { return 11 - y; });
    case TSkinPiece::LeftBottom:
        // The nearer of the left and bottom edges decides the distance, mitring the corner.
        return ringPiece(QSize(10, 12), [](int x, int y) { return std::min(x, 11 - y); });
    case TSkinPiece::RightBottom:
        // The right piece's column rule meets the bottom piece's row rule in a mitre; columns 10
        // to 12 are transparent.
        return ringPiece(QSize(13, 12), [](int x, int y) {
            return x < ringWidth ? std::min(ringWidth - 1 - x, 11 - y) : -1;
        });
    }
    // Reached only for a value outside the listed pieces; the result is a null pixmap.
    return {};
}

QPixmap CaptionButtonPicture(TCaptionGlyph glyph, TButtonState state) {
    // The box is 16 x 16, offset by half a pixel so the 1-pixel outline sits on pixel centres.
    QPixmap pixmap(17, 19);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const bool close = glyph == TCaptionGlyph::Close;
    QColor fill;
    switch (state) {
    case TButtonState::Normal:
        fill = QColor(255, 255, 255, 40);
        break;
    case TButtonState::Hover:
        // Hover and pressed make Close opaque red; the other glyphs use white or black
        // translucency.
        fill = close ? QColor(0xe0, 0x4b, 0x3c) : QColor(255, 255, 255, 110);
        break;
    case TButtonState::Pressed:
        fill = close ? QColor(0xa8, 0x2a, 0x1e) : QColor(0, 0, 0, 90);
        break;
    }
    const QRectF box(0.5, 1.5, 16, 16);
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    // The top of the box is drawn 25 percent lighter than the fill, fading to the fill at the
    // bottom.
    shade.setColorAt(0.0, fill.lighter(125));
    shade.setColorAt(1.0, fill);
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    painter.drawRoundedRect(box, 3, 3);
    drawGlyph(painter, glyph, box);
    return pixmap;
}

QPixmap ProgramIconPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    QLinearGradient warm(tile.topLeft(), tile.bottomRight());
    warm.setColorAt(0.0, QColor(0xff, 0xc2, 0x4d));
    warm.setColorAt(1.0, QColor(0xd9, 0x5f, 0x12));
    // The outline is at least 1 pixel wide: size 16 gives 1 and size 64 gives 2.
    painter.setPen(QPen(QColor(0x7a, 0x32, 0x05), std::max(1.0, s / 32)));
    painter.setBrush(warm);
    painter.drawRoundedRect(tile, s * 0.22, s * 0.22);
    // The paw area is inset 14 percent at the sides, 12 at the top and 10 at the bottom of the
    // size.
    drawPaw(painter, tile.adjusted(s * 0.14, s * 0.12, -s * 0.14, -s * 0.10), QColor(255, 255, 255, 235));
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    // Each size is painted on its own, so small icons are not scaled down from large ones.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(ProgramIconPicture(size));
    return icon;
}

QPixmap ProductPicture(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(1, 1, size.width() - 2, size.height() - 2);

    QLinearGradient sky(card.topLeft(), card.bottomLeft());
    sky.setColorAt(0.0, QColor(0xcf, 0xe6, 0xfa));
    sky.setColorAt(1.0, QColor(0x6f, 0xa6, 0xdc));
    painter.setPen(QPen(QColor(0x2c, 0x60, 0xa0), 1.5));
    painter.setBrush(sky);
    painter.drawRoundedRect(card, 12, 12);

    // Growth bars rising behind the paw: the program follows a pet's growth level by level.
    const std::array<qreal, 5> bars = {0.30, 0.45, 0.55, 0.72, 0.88};
    // Five bars start at 1, 2.5, 4, 5.5 and 7 bar widths, so the last one ends at 8/9 of the
    // card's width.
    const qreal barWidth = card.width() / 9;
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // A bar rises to its fraction of three quarters of the card's height, standing 8 pixels
        // above the bottom.
        const qreal h = card.height() * 0.75 * bars[i];
        const QRectF bar(card.left() + barWidth * (1 + 1.5 * static_cast<qreal>(i)), card.bottom() - 8 - h,
                         barWidth, h);
        painter.setBrush(QColor(255, 255, 255, 95));
        painter.drawRoundedRect(bar, 3, 3);
    }

    const qreal side = std::min(card.width(), card.height()) * 0.62;
    const QRectF tile(card.center().x() - side / 2, card.center().y() - side / 2, side, side);
    // The icon is painted at twice the tile's side and scaled down into the tile.
    painter.drawPixmap(tile.toRect(), ProgramIconPicture(static_cast<int>(side) * 2));
    return pixmap;
}
