/*
 * Stores a label's text and colour and paints them itself. set_text repaints and tells assistive
 * technologies of the new name only when the text really changes.
 */
#include "qt/form_label.h"

#include <QPainter>

#include "qt/accessible_events.h"
#include "qt/colours.h"

namespace qt_shell {

FormLabel::FormLabel(const QString& text, const QColor& text_colour, QWidget* parent)
    : QWidget(parent), text_(text), text_colour_(text_colour) {
    // paintEvent fills the whole rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void FormLabel::set_text(const QString& text) {
    // Same text: no repaint and no announcement.
    if (text == text_) return;
    text_ = text;
    update();
    announce_name_changed(*this);
}

void FormLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), button_face());
    if (text_.isEmpty()) return;
    painter.setFont(font());
    painter.setPen(text_colour_);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

}  // namespace qt_shell
