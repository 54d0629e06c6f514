/*
 * Walks every shown widget that belongs to the window itself, hands each to the TFitCheck method
 * for its kind, and returns the messages those methods gather in `problems`. Widths are measured
 * line by line in the control's font, after mnemonic ampersands are taken out. The room comes from
 * the style's own content rectangles where there is one, less whatever the panels around the
 * control crop away (WidthCutByParents). Wrapping or rich labels are laid out in a QTextDocument,
 * and plain labels are also checked for the height of their glyphs.
 */
#include "ui/testing/text_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

namespace {

// Controls without an object name are named by their class, so a message still points at
// something.
QString NameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// What a text shows: a mnemonic's ampersand is drawn as an underline, "&&" as one ampersand.
QString Shown(const QString& text) {
    // Worked cases: "&File" gives "File", "A&&B" gives "A&B", and a lone "&" at the very end is
    // kept, since nothing follows it.
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The widest line of `text` in `font`.
int TextWidth(const QFont& font, const QString& text) {
    // Split at "\n" so a two-line text counts as its longer line, not the sum of both; an empty
    // text gives 0.
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// How much of `widget`'s width the panels it lies in cut away: a control may be wide enough while
// its parent is not.
int WidthCutByParents(const QWidget& widget, const QWidget& window) {
    // The control's own rectangle is moved into each parent's coordinates and clipped to that
    // parent, up to the window. Example: a control 600 wide at x=10 in a panel 100 wide is clipped
    // to 10..100, so 90 stays seen and 510 is cut.
    QRect seen(QPoint(0, 0), widget.size());
    for (const QWidget* inner = &widget; inner != &window && inner->parentWidget();
         inner = inner->parentWidget()) {
        seen.translate(inner->pos());
        seen &= QRect(QPoint(0, 0), inner->parentWidget()->size());
    }
    // A control lying wholly outside a parent leaves an empty rectangle, so its whole width counts
    // as cut.
    return widget.width() - std::max(0, seen.width());
}

class TFitCheck {
  public:
    explicit TFitCheck(const QWidget& window) : window_(window) {}

    // Every width check goes through here, so a control's room always loses what its parents crop.
    // The message starts "<window>: <control>", which the tests match on.
    void Check(const QWidget& control, const QString& what, int needed, int room) {
        room -= WidthCutByParents(control, window_);
        if (needed > room)
            problems << QStringLiteral("%1: %2 %3 needs %4 pixels, has %5")
                            .arg(NameOf(&window_), NameOf(&control), what)
                            .arg(needed)
                            .arg(room);
    }

    void Label(const QLabel& label) {
        if (label.text().isEmpty())
            return;
        // contentsRect already leaves out the frame; the margin is taken off each of the four
        // sides as well.
        const QRect room =
            label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        const bool rich = label.textFormat() == Qt::RichText ||
                          (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
        // A label draws a mnemonic ampersand only when it has a buddy; without one, its ampersands
        // are shown and measured as they are.
        const QString text = label.buddy() ? Shown(label.text()) : label.text();
        const QString quoted = QStringLiteral("\"%1\"").arg(text);
        if (label.wordWrap() || rich) {
            // Lines break where the label ends: what must fit is their height (and a word longer
            // than the label).
            QTextDocument document;
            document.setDefaultFont(label.font());
            // With a zero document margin the measured size is the text's alone, like the room,
            // which excludes the margins.
            document.setDocumentMargin(0);
            if (rich)
                document.setHtml(text);
            else
                document.setPlainText(text);
            if (label.wordWrap()) {
                // With the width fixed to the room, idealWidth goes past it only for a word that
                // cannot be broken; otherwise the extra lines show up as height.
                document.setTextWidth(room.width());
                Check(label, quoted, int(document.idealWidth()), room.width());
                const int height = int(document.size().height());
                if (height > room.height())
                    problems << QStringLiteral("%1: %2 %3 needs %4 pixels of height, has %5")
                                    .arg(NameOf(&window_), NameOf(&label), quoted)
                                    .arg(height)
                                    .arg(room.height());
            } else {
                // Without wrapping the document has no text width, so idealWidth is the width of
                // its longest unbroken line.
                Check(label, quoted, int(document.idealWidth()), room.width());
            }
            return;
        }
        Check(label, quoted, TextWidth(label.font(), text), room.width());
        // The lines' ink must fit: a CJK font's ascent and descent leave more room than its glyphs take.
        const QFontMetrics metrics(label.font());
        const QStringList lines = text.split(QLatin1Char('\n'));
        int ink = 0;
        for (const QString& line : lines)
            ink = std::max(ink, metrics.tightBoundingRect(line).height());
        // Tight bounds round outwards: a pixel more than the glyphs' own height.
        const int height = metrics.lineSpacing() * int(lines.size() - 1) + ink - 1;
        if (height > room.height())
            problems << QStringLiteral("%1: %2 %3 needs %4 pixels of height, has %5")
                            .arg(NameOf(&window_), NameOf(&label), quoted)
                            .arg(height)
                            .arg(room.height());
    }

    void Button(const QAbstractButton& button) {
        if (button.text().isEmpty())
            return;
        // A button always draws its mnemonic as an underline, so the ampersands are always taken
        // out.
        const QString text = Shown(button.text());
        const QString quoted = QStringLiteral("\"%1\"").arg(text);
        const int needed = TextWidth(button.font(), text);
        const QStyle& style = *button.style();
        // An icon takes its width plus a 4-pixel gap from the text's room.
        const int iconRoom = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
        if (const auto* tool = qobject_cast<const QToolButton*>(&button)) {
            // Icon-only buttons, and follow-style buttons that have an icon, are treated as
            // showing no text.
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly ||
                (tool->toolButtonStyle() == Qt::ToolButtonFollowStyle && !tool->icon().isNull()))
                return;
            // The style's frame round the text, as QToolButton::sizeHint adds it.
            QStyleOptionToolButton option;
            option.initFrom(tool);
            // Sizing zero contents yields only the frame the style adds around them.
            const int frame =
                style.sizeFromContents(QStyle::CT_ToolButton, &option, QSize(0, 0), tool).width();
            const bool beside = tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
            // Text beside the icon shares the width with it; text-only and text-under-icon lose
            // only the frame.
            Check(button, quoted, needed, button.width() - frame - (beside ? iconRoom : 0));
            return;
        }
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        // Check boxes and radio buttons have contents rectangles that leave out their indicators;
        // every other button uses the push-button one.
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(&button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(&button))
            contents = QStyle::SE_RadioButtonContents;
        // The option carries the button's own text, icon and icon size, so the style lays out the
        // rectangle as it will be drawn.
        const int room = style.subElementRect(contents, &option, &button).width();
        Check(button, quoted, needed, room - iconRoom);
    }

    void Tabs(const QTabBar& tabs) {
        // The style's horizontal padding is taken from each tab's rectangle along with any icon;
        // hidden tabs are skipped.
        const int space = tabs.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &tabs);
        for (int i = 0; i < tabs.count(); ++i) {
            if (!tabs.isTabVisible(i))
                continue;
            const int iconRoom = tabs.tabIcon(i).isNull() ? 0 : tabs.iconSize().width() + 4;
            const QString text = Shown(tabs.tabText(i));
            Check(tabs, QStringLiteral("tab \"%1\"").arg(text), TextWidth(tabs.font(), text),
                  tabs.tabRect(i).width() - space - iconRoom);
        }
    }

    void Header(const QHeaderView& header) {
        // Only horizontal headers with a model are checked; a vertical header is skipped.
        if (!header.model() || header.orientation() != Qt::Horizontal)
            return;
        const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        for (int section = 0; section < header.count(); ++section) {
            // Hidden and zero-width sections show nothing to cut.
            if (header.isSectionHidden(section) || header.sectionSize(section) == 0)
                continue;
            const QString title = header.model()->headerData(section, Qt::Horizontal).toString();
            const QVariant fontData = header.model()->headerData(section, Qt::Horizontal, Qt::FontRole);
            // A font given by the model for a section takes the place of the header's font.
            const QFont font = fontData.isValid() ? fontData.value<QFont>() : header.font();
            // A grid that scrolls sideways brings every column into view; one that cannot shows only
            // the part of its last column before the header's end.
            const auto* view = qobject_cast<const QAbstractScrollArea*>(header.parentWidget());
            const bool scrolls = view && view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
                                 view->horizontalScrollBar()->maximum() > 0;
            const int start = header.sectionPosition(section);
            const int size = header.sectionSize(section);
            // Example: with a viewport 300 wide, a section at 250 that is 100 wide shows 50 when
            // the grid cannot scroll. This room is taken from the header alone, without going
            // through WidthCutByParents.
            const int shown = scrolls ? size : std::min(start + size, header.viewport()->width()) - start;
            if (TextWidth(font, title) > shown - 2 * margin)
                problems << QStringLiteral("%1: %2 column \"%3\" needs %4 pixels, has %5")
                                .arg(NameOf(&window_), NameOf(&header), title)
                                .arg(TextWidth(font, title))
                                .arg(shown - 2 * margin);
        }
    }

    void GroupTitle(const QGroupBox& group) {
        if (group.title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        // A checkable group's check box is part of the option, so the label rectangle starts after
        // it.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group.isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label =
            group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
        const QString text = Shown(group.title());
        // The title starts where the style puts it and may run as far as the frame's right end.
        Check(group, QStringLiteral("title \"%1\"").arg(text), TextWidth(group.font(), text),
              group.width() - label.left());
    }

    // Messages in the order the widgets are found; public so that ClippedTexts can return it as it
    // is.
    QStringList problems;

  private:
    const QWidget& window_;
};

} // namespace

// findChildren searches recursively, so controls inside nested panels are found too.
QStringList ClippedTexts(const QWidget& window) {
    TFitCheck check(window);
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Hidden widgets, and widgets of another top-level window such as a child dialog, are
        // skipped; that window is checked on its own.
        if (!widget->isVisible() || widget->window() != &window)
            continue;
        // The else-if chain checks each widget once, by its first matching kind; check boxes and
        // radio buttons arrive as QAbstractButton.
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check.Label(*label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check.Button(*button);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            check.Tabs(*tabs);
        else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
            check.Header(*header);
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            check.GroupTitle(*group);
    }
    return check.problems;
}
