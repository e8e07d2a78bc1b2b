// SPDX-License-Identifier: GPL-3.0-or-later
// A check box or radio button whose text wraps onto further lines within the
// width the layout gives it, the indicator beside the first line. text()
// stays the whole text; a click anywhere on the button toggles it.
#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

template <typename Button>
struct Wrapping_button_parts;

template <>
struct Wrapping_button_parts<QCheckBox> {
    static constexpr QStyle::PrimitiveElement indicator = QStyle::PE_IndicatorCheckBox;
    static constexpr QStyle::SubElement indicator_rect = QStyle::SE_CheckBoxIndicator;
    static constexpr QStyle::SubElement contents_rect = QStyle::SE_CheckBoxContents;
};

template <>
struct Wrapping_button_parts<QRadioButton> {
    static constexpr QStyle::PrimitiveElement indicator = QStyle::PE_IndicatorRadioButton;
    static constexpr QStyle::SubElement indicator_rect = QStyle::SE_RadioButtonIndicator;
    static constexpr QStyle::SubElement contents_rect = QStyle::SE_RadioButtonContents;
};

template <typename Button>
class Wrapping_button : public Button {
    using Parts = Wrapping_button_parts<Button>;

public:
    // preferred_width: the width asked for when the layout has room.
    Wrapping_button(const QString& text, int preferred_width) : Button(text), preferred_width(preferred_width)
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        this->setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const QRect text = text_rect(width);
        const int lines =
            this->fontMetrics().boundingRect(QRect(0, 0, text.width(), 100000), flags, this->text()).height();
        return std::max(first_line_option(width).rect.height(), lines) + 2;
    }
    QSize sizeHint() const override { return {preferred_width, heightForWidth(preferred_width)}; }
    QSize minimumSizeHint() const override { return {text_rect(0).left() + 60, heightForWidth(preferred_width)}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option = first_line_option(this->width());
        option.rect = this->style()->subElementRect(Parts::indicator_rect, &option, this);
        painter.drawPrimitive(Parts::indicator, option);
        const QRect text = text_rect(this->width());
        painter.drawItemText(text, flags, this->palette(), this->isEnabled(), this->text(), QPalette::WindowText);
        if (this->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = painter.fontMetrics().boundingRect(text, flags, this->text()).adjusted(-1, 0, 1, 1);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
    bool hitButton(const QPoint& position) const override { return this->rect().contains(position); }

private:
    // The "&" of a mnemonic underlines its letter, as in any button.
    static constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

    // The button's style as if it were one line high, the text left out.
    QStyleOptionButton first_line_option(int width) const
    {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        option.text.clear();
        option.rect =
            QRect(0, 0, width,
                  std::max(this->fontMetrics().height(), this->style()->pixelMetric(QStyle::PM_IndicatorHeight)) + 2);
        return option;
    }
    QRect text_rect(int width) const
    {
        QStyleOptionButton option = first_line_option(width);
        const QRect contents = this->style()->subElementRect(Parts::contents_rect, &option, this);
        return QRect(contents.left(), 1, std::max(width - contents.left(), 1), 100000);
    }

    int preferred_width;
};
