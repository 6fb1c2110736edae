#pragma once

// A label of the form, painted by the program: its rectangle filled with the button-face colour, then its
// text on one line, left-aligned, vertically centred and cut off at the rectangle, on a transparent
// background. A label may name a control beside it, as assistive technologies are told.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace qt_shell {

class FormLabel : public QWidget {
    Q_OBJECT
public:
    FormLabel(const QString& text, const QColor& text_colour, QWidget* parent);

    const QString& text() const { return text_; }
    void set_text(const QString& text);

    // The control this label names; none at first.
    QWidget* labelled_control() const { return labelled_control_; }
    void set_labelled_control(QWidget* control) { labelled_control_ = control; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor text_colour_;
    QPointer<QWidget> labelled_control_;
};

}  // namespace qt_shell
