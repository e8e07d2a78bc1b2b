// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>

namespace {

// Courier New at 11 points, with a typewriter style hint and fixed pitch so that a monospaced face
// is substituted where that family is not installed.
QFont footer_font()
{
    QFont font("Courier New", 11);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// Draws "- N -" centred along the bottom edge of the printable area, one
// pixel above it.
void draw_footer(QPainter& painter, const QRect& printable, int page)
{
    painter.save();
    painter.setFont(footer_font());
    const QString footer = QString("- %1 -").arg(page);
    const QFontMetrics metrics = painter.fontMetrics();
    // The footer is centred within the printable width: a 4800-pixel width and a 100-pixel footer
    // give a left edge of 2350. Its top is one font height plus one pixel above the bottom edge.
    const QRect box(printable.left() + (printable.width() - metrics.horizontalAdvance(footer)) / 2,
                    printable.bottom() - metrics.height() - 1, metrics.horizontalAdvance(footer), metrics.height());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, footer);
    painter.restore();
}

// Replaces each tab by the spaces up to the next tab stop, counting columns
// from the start of the line: with the editor's fixed-pitch font that is
// where its tab stops lie.
QString expand_tabs(const QString& line, int tab_width)
{
    QString expanded;
    expanded.reserve(line.size());
    for (const QChar c : line) {
        if (c == QLatin1Char('\t'))
            expanded += QString(tab_width - expanded.size() % tab_width, QLatin1Char(' '));
        else
            expanded += c;
    }
    return expanded;
}

} // namespace

Text_printer::Text_printer(const QFont& text_font, int tab_width)
    : text_font(text_font), tab_width(std::max(1, tab_width))
{}

bool Text_printer::print(const QString& text, QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    // The painter's origin is the top left corner of the printable area.
    const QRect printable(0, 0, printer.width(), printer.height());
    // Each margin is half an inch of device pixels: at 600 dpi that is 300 pixels on every side.
    const QRectF text_area = QRectF(printable).adjusted(printer.logicalDpiX() / 2, printer.logicalDpiY() / 2,
                                                        -(printer.logicalDpiX() / 2), -(printer.logicalDpiY() / 2));
    const QFontMetricsF metrics(text_font, &printer);
    const qreal line_height = metrics.lineSpacing();

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    const QPageRanges ranges = printer.pageRanges();
    const auto chosen = [&ranges](int page) { return ranges.isEmpty() || ranges.contains(page); };
    bool printed_a_page = false;
    int page = 0;
    qreal y = 0;

    // Pages outside the ranges still advance the page count and reset y, so page numbers match a
    // full print. newPage is called only between printed pages, because begin() already opened the
    // first one.
    const auto start_page = [&] {
        ++page;
        y = text_area.top();
        if (!chosen(page))
            return true;
        if (printed_a_page && !printer.newPage())
            return false;
        printed_a_page = true;
        draw_footer(painter, printable, page);
        return true;
    };

    if (!start_page())
        return false;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(expand_tabs(paragraph, tab_width), text_font, &printer);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(text_area.width());
            // Each line sits at the origin because draw() is given the real position below.
            line.setPosition(QPointF(0, 0));
        }
        layout.endLayout();

        for (int i = 0; i < layout.lineCount(); ++i) {
            // The y > top test lets a line taller than the whole text area print on its own page,
            // instead of starting empty pages forever.
            if (y + line_height > text_area.bottom() && y > text_area.top()) {
                // Once the last chosen page is full, the remaining text is not laid out at all.
                if (!ranges.isEmpty() && page >= ranges.lastPage())
                    return painter.end();
                if (!start_page())
                    return false;
            }
            if (chosen(page))
                layout.lineAt(i).draw(&painter, QPointF(text_area.left(), y));
            // y advances on pages that are not chosen too, so chosen pages break exactly as they
            // would in a full print.
            y += line_height;
        }
    }
    return painter.end();
}
