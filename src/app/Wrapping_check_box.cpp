/*
 * Draws a check box whose label wraps inside the widget's width and reports sizes that follow from
 * that wrapping. The label's area always starts right of the indicator and its label spacing, one
 * pixel down, and the widget's height is measured by laying the text out in that area. Layouts
 * query heightForWidth because hasHeightForWidth is true, and paintEvent draws into the same area,
 * so measuring and drawing agree.
 */
#include "Wrapping_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <climits>

namespace {

// Word wrap lets boundingRect and drawItemText break lines; the same flags are used for measuring
// and drawing.
constexpr int text_flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

Wrapping_check_box::Wrapping_check_box(const QString& text, QWidget* parent)
    : QCheckBox(text, parent), preferred_width(fontMetrics().averageCharWidth() * 60)
{
    // Vertical Minimum: the hinted height is the least the layout may give, so wrapped lines are
    // not cut off.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

void Wrapping_check_box::wrap_at(int width)
{
    preferred_width = width;
    // updateGeometry makes the layout ask for the new size hints.
    updateGeometry();
}

QSize Wrapping_check_box::sizeHint() const { return {preferred_width, heightForWidth(preferred_width)}; }

QSize Wrapping_check_box::minimumSizeHint() const
{
    const int narrowest = indicator_width() + fontMetrics().averageCharWidth() * 20;
    // At least the indicator plus 20 average characters wide; the height is still the one at the
    // preferred width.
    return {narrowest, heightForWidth(preferred_width)};
}

int Wrapping_check_box::heightForWidth(int width) const
{
    const QRect text = fontMetrics().boundingRect(text_area(width), text_flags, this->text());
    // Plus two: one pixel above the text (text_area starts at y 1) and one below. Example: three
    // 17-pixel lines give 53.
    return std::max(text.height(), style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this)) + 2;
}

int Wrapping_check_box::indicator_width() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

QRect Wrapping_check_box::text_area(int width) const
{
    // std::max keeps the width positive when the widget is narrower than the indicator; the huge
    // height never cuts the measured text short.
    return {indicator_width(), 1, std::max(1, width - indicator_width()), INT_MAX / 2};
}

void Wrapping_check_box::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int line_height = fontMetrics().height();
    const int indicator_height = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    // The box sits beside the first line of the text.
    option.rect = QRect(0, 1 + (line_height - indicator_height) / 2,
                        style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this), indicator_height);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);

    // Intersected with the widget so the nearly unbounded text area is clipped to what is shown.
    const QRect text = text_area(width()).intersected(rect());
    painter.drawItemText(text, text_flags, palette(), isEnabled(), this->text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Focus frame around the text as it is laid out, one pixel wider on each side.
        focus.rect = fontMetrics().boundingRect(text, text_flags, this->text()).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
