// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

using Drawing = std::function<void(QPainter&)>;

// These colours are shared by several drawings. outline edges sheets, paper fills them, ink_blue
// draws text lines, the undo arrow and the help discs, and sparkle_gold fills the star.
const QColor outline(60, 70, 90);
const QColor paper(252, 252, 252);
const QColor ink_blue(40, 110, 200);
const QColor sparkle_gold(235, 170, 20);

// Renders a drawing made on a 16 x 16 grid at 16 and 32 pixels.
QIcon drawn_icon(const Drawing& draw)
{
    QIcon icon;
    // One pixmap at each of two sizes, so QIcon can pick the nearer one for normal and doubled
    // display scales.
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        // A transparent fill lets only the drawn shapes show over the toolbar.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The scale maps the 16-unit grid onto the pixmap. At 32 pixels each unit is 2 pixels, so
        // a point at (8, 8) lands at (16, 16).
        painter.scale(size / 16.0, size / 16.0);
        draw(painter);
        // The painter is ended before the pixmap is added, so the drawing is finished when the
        // icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// A sheet of paper with a folded top-right corner.
void sheet(QPainter& p, QRectF r)
{
    // The top-right corner is cut off 3.5 units each way. For QRectF(3.5, 1.5, 9, 13), right() is
    // 12.5, so the top edge ends at x 9 and a diagonal runs down to (12.5, 5).
    const qreal fold = 3.5;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(outline, 1));
    p.setBrush(paper);
    p.drawPath(path);
    // These two lines draw the folded flap's edges inside the cut corner.
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// Even lines of text from top, one every 2.5 units.
void text_lines(QPainter& p, qreal left, qreal right, qreal top, int count, const QColor& colour)
{
    // FlatCap ends each line exactly at left and right, with no cap reaching past them.
    p.setPen(QPen(colour, 1.2, Qt::SolidLine, Qt::FlatCap));
    // Line i lies at top + 2.5 × i. With top 5 and count 4, the lines fall at 5, 7.5, 10 and 12.5.
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + 2.5 * i), QPointF(right, top + 2.5 * i));
}

// A four-pointed star: what a cleaning leaves behind.
void sparkle(QPainter& p, QPointF centre, qreal radius)
{
    // The four inner vertices sit radius / 3.5 from the centre on the diagonals, which keeps the
    // points slender. With radius 3.5, waist is 1.
    const qreal waist = radius / 3.5;
    QPainterPath star;
    star.moveTo(centre.x(), centre.y() - radius);
    star.lineTo(centre.x() + waist, centre.y() - waist);
    star.lineTo(centre.x() + radius, centre.y());
    star.lineTo(centre.x() + waist, centre.y() + waist);
    star.lineTo(centre.x(), centre.y() + radius);
    star.lineTo(centre.x() - waist, centre.y() + waist);
    star.lineTo(centre.x() - radius, centre.y());
    star.lineTo(centre.x() - waist, centre.y() - waist);
    star.closeSubpath();
    p.setPen(QPen(QColor(150, 100, 0), 0.6));
    p.setBrush(sparkle_gold);
    p.drawPath(star);
}

// The brown board is drawn first, then the paper on it, then the grey clip. Drawn last, the clip
// overlaps the board's top edge.
void clipboard(QPainter& p)
{
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 13), 1.5, 1.5);
    p.setBrush(paper);
    p.setPen(QPen(outline, 0.8));
    p.drawRect(QRectF(4.5, 4.5, 7, 9.5));
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(5.5, 1, 5, 3), 1, 1);
}

void draw_new(QPainter& p) { sheet(p, QRectF(3.5, 1.5, 9, 13)); }

void draw_open(QPainter& p)
{
    p.setPen(QPen(QColor(140, 100, 20), 1));
    p.setBrush(QColor(240, 200, 90));
    p.drawRect(QRectF(1.5, 4.5, 12, 9));
    p.drawRect(QRectF(1.5, 3, 5, 1.5));
    p.setBrush(QColor(250, 225, 130));
    // The lighter slanted polygon is drawn over the folder's back, so it shows as the front flap.
    p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
}

void draw_save(QPainter& p)
{
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(QColor(60, 100, 180));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(paper);
    p.drawRect(QRectF(4, 1.5, 8, 5.5));
    p.setBrush(QColor(30, 40, 60));
    p.drawRect(QRectF(4.5, 10, 7, 4.5));
}

void draw_print(QPainter& p)
{
    sheet(p, QRectF(4.5, 1.5, 7, 6));
    p.setPen(QPen(outline, 1));
    p.setBrush(QColor(160, 165, 175));
    p.drawRoundedRect(QRectF(1.5, 7, 13, 5.5), 1, 1);
    p.setBrush(paper);
    p.drawRect(QRectF(4.5, 11, 7, 3.5));
    p.setPen(QPen(QColor(40, 180, 60), 1.2));
    // Drawn with a 1.2-unit pen, this point shows as a small green dot on the printer.
    p.drawPoint(QPointF(12.5, 9));
}

void draw_undo(QPainter& p)
{
    QPainterPath arc;
    arc.moveTo(4, 6.5);
    // The curve runs from (4, 6.5) up and over to (13, 12.5). The filled triangle at its start
    // forms the arrowhead, pointing left.
    arc.cubicTo(9, 3.5, 15, 5.5, 13, 12.5);
    p.setPen(QPen(ink_blue, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(ink_blue);
    p.drawPolygon(QPolygonF({QPointF(1.5, 7.5), QPointF(6.5, 2.5), QPointF(7.5, 9.5)}));
}

void draw_cut(QPainter& p)
{
    p.setPen(QPen(QColor(110, 115, 125), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 1.5), QPointF(10, 10.5));
    p.drawLine(QPointF(11, 1.5), QPointF(6, 10.5));
    p.setPen(QPen(QColor(190, 30, 30), 1.3));
    p.setBrush(Qt::NoBrush);
    // Two red rings form the handles below the blades, which cross above them.
    p.drawEllipse(QPointF(4.5, 12.5), 2.2, 2.2);
    p.drawEllipse(QPointF(11.5, 12.5), 2.2, 2.2);
}

void draw_copy(QPainter& p)
{
    sheet(p, QRectF(1.5, 1.5, 8, 10));
    // The second sheet is drawn after the first, so it overlaps it lower right.
    sheet(p, QRectF(6.5, 5, 8, 10));
}

void draw_paste(QPainter& p)
{
    clipboard(p);
    text_lines(p, 6, 10, 7, 3, QColor(130, 130, 130));
}

// A question mark in a coloured disc.
void question_disc(QPainter& p, QPointF centre, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink_blue);
    p.drawEllipse(centre, radius, radius);
    QFont font;
    font.setBold(true);
    // The glyph's pixel size is 1.7 × radius, truncated. With radius 3.8 that is 6.46, so 6
    // pixels.
    font.setPixelSize(static_cast<int>(radius * 1.7));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, "?");
}

void draw_help_topics(QPainter& p)
{
    p.setPen(QPen(QColor(20, 60, 30), 1));
    p.setBrush(QColor(50, 140, 80));
    p.drawRect(QRectF(2.5, 1.5, 10, 13));
    p.setBrush(paper);
    p.drawRect(QRectF(12.5, 2.5, 1.5, 12));
    question_disc(p, QPointF(7.5, 8), 3.8);
}

void draw_context_help(QPainter& p)
{
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(Qt::white);
    // The outline of a mouse pointer, its tip at the top left, beside the question disc.
    p.drawPolygon(QPolygonF({QPointF(1.5, 1.5), QPointF(1.5, 12), QPointF(4, 9.5), QPointF(6, 13.5), QPointF(7.5, 12.8),
                             QPointF(5.5, 9), QPointF(9, 9)}));
    question_disc(p, QPointF(11.5, 5), 3.8);
}

void draw_auto_clean(QPainter& p)
{
    p.setPen(QPen(QColor(20, 100, 40), 1));
    p.setBrush(QColor(50, 160, 80));
    p.drawRoundedRect(QRectF(1.5, 2.5, 12, 12), 2.5, 2.5);
    QFont font;
    font.setBold(true);
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1.5, 2.5, 12, 12), Qt::AlignCenter, "A");
    // The star is drawn after the letter, so it overlaps the square's top-right corner.
    sparkle(p, QPointF(12.5, 3.5), 3.3);
}

void draw_clean_everything(QPainter& p)
{
    sheet(p, QRectF(1.5, 1.5, 10, 13.5));
    text_lines(p, 3.5, 9.5, 5, 4, ink_blue);
    sparkle(p, QPointF(12, 11.5), 3.8);
}

void draw_clean_selected(QPainter& p)
{
    sheet(p, QRectF(1.5, 1.5, 10, 13.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 190, 250));
    // This light-blue band covers y 6.2 to 9.8, the selection. Of the lines at 5, 7.5, 10 and
    // 12.5, only the one at 7.5 lies inside it and is drawn in ink_blue; the others are grey.
    p.drawRect(QRectF(2.5, 6.2, 8, 3.6));
    text_lines(p, 3.5, 9.5, 5, 1, QColor(150, 150, 150));
    text_lines(p, 3.5, 9.5, 7.5, 1, ink_blue);
    text_lines(p, 3.5, 8, 10, 2, QColor(150, 150, 150));
    sparkle(p, QPointF(12, 8), 3.5);
}

void draw_clean_clipboard(QPainter& p)
{
    clipboard(p);
    text_lines(p, 5.8, 10.2, 7, 3, ink_blue);
    sparkle(p, QPointF(12.5, 12), 3.5);
}

// Ties a command to a desktop theme icon name and to the drawing used when the theme has none.
struct Icon_source {
    Command_id command_id;
    const char* theme_name; // nullptr: always drawn
    void (*draw)(QPainter&);
};

// Only the commands listed here get an icon. The last four have no theme name and are always
// drawn.
const Icon_source icon_sources[] = {
    {file_new, "document-new", draw_new},
    {file_open, "document-open", draw_open},
    {file_save, "document-save", draw_save},
    {file_print, "document-print", draw_print},
    {edit_undo, "edit-undo", draw_undo},
    {edit_cut, "edit-cut", draw_cut},
    {edit_copy, "edit-copy", draw_copy},
    {edit_paste, "edit-paste", draw_paste},
    {help_topics, "help-contents", draw_help_topics},
    {help_context_sensitive, "help-contextual", draw_context_help},
    {options_auto_clean, nullptr, draw_auto_clean},
    {edit_clean_everything, nullptr, draw_clean_everything},
    {edit_clean_selected, nullptr, draw_clean_selected},
    {edit_clean_clipboard_text, nullptr, draw_clean_clipboard},
};

} // namespace

// Finds the command's entry by a linear search. The drawn icon is made on every call, even when a
// theme name exists, because fromTheme needs it as the fallback. fromTheme returns the current
// theme's icon when the theme has that name, and the drawn one otherwise. A command without an
// entry gets an empty QIcon.
QIcon toolbar_icon(Command_id command_id)
{
    for (const Icon_source& source : icon_sources) {
        if (source.command_id != command_id)
            continue;
        const QIcon drawn = drawn_icon(source.draw);
        return source.theme_name ? QIcon::fromTheme(source.theme_name, drawn) : drawn;
    }
    return {};
}
