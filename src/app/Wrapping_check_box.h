// A check box whose text wraps onto further lines, for texts too long for one
// line of a dialog. Its text stays what was given; only the drawing wraps it.
#pragma once

#include <QCheckBox>

class Wrapping_check_box : public QCheckBox {
    Q_OBJECT
public:
    explicit Wrapping_check_box(const QString& text, QWidget* parent = nullptr);

    // The width the box asks for: its text wraps to fit it.
    void wrap_at(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The text toggles the box too, on every line.
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    // Where the text goes when the box is width wide.
    QRect text_area(int width) const;
    int indicator_width() const;

    int preferred_width;
};
