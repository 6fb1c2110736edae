/*
 * Turns rows of the form into Qt widgets. make_control picks a maker by the row's kind, then gives
 * every widget the settings all kinds share: hidden, object name, font, focus policy and
 * rectangle, with an edit box's height worked out from its font and frame. Buttons and edit boxes
 * capture their row in a lambda and pass clicks and user edits to shell::dispatch_event.
 * control_text and set_control_text cast the widget to the class its kind was made as, so the spec
 * passed must be the row the widget was built from.
 */
#include "qt/form_controls.h"

#include <QFontMetrics>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

#include "qt/colours.h"
#include "qt/edit_box/edit_box.h"
#include "qt/fonts.h"
#include "qt/form_label.h"
#include "qt/gbk_text.h"
#include "shell/control_rules.h"
#include "shell/event_dispatch.h"

namespace qt_shell {
namespace {

QWidget* make_label(const shell::Control& spec, QWidget* parent) {
    // A row with no text colour is drawn in shell::black.
    return new FormLabel(qstring_utf8(spec.text), to_qcolor(spec.text_colour.value_or(shell::black)), parent);
}

// Selections show only in the box that has the focus: the inactive colours of the selection are the box's
// own.
QPalette edit_box_palette(const shell::Control& spec, QPalette palette) {
    const QColor background = to_qcolor(shell::edit_box_background);
    const QColor text = to_qcolor(spec.text_colour.value_or(shell::black));
    // Base and Text are set for every colour group, so the box looks the same whether or not the
    // window is active.
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, background);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
    return palette;
}

QWidget* make_edit_box(shell::Row row, QWidget* parent) {
    const shell::Control& spec = shell::controls[row];
    auto* box = new EditBox(parent);
    box->setAccessibleName(qstring_utf8(shell::accessible_name(spec)));
    box->setAccessibleDescription(qstring_utf8(shell::accessible_description(spec)));
    box->setPalette(edit_box_palette(spec, box->palette()));
    // The box is the context object, so the connection ends when the box is destroyed; only the
    // row is captured.
    QObject::connect(box, &EditBox::text_edited, box,
                     [row] { shell::dispatch_event(row, shell::edit_box_event::content_changed); });
    return box;
}

QWidget* make_button(shell::Row row, QWidget* parent) {
    auto* button = new QPushButton(qstring_utf8(shell::controls[row].text), parent);
    // Neither flag is set, so Qt's default-button rule never presses a button on Enter.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleDescription(qstring_utf8(shell::accessible_description(shell::controls[row])));
    QObject::connect(button, &QPushButton::clicked, button,
                     [row] { shell::dispatch_event(row, shell::button_event::click); });
    return button;
}

// The shell derives the height from three numbers: the form's height, the font's line height and
// the style's frame width.
int edit_box_height(const shell::Control& spec, const QWidget& box) {
    const int edge = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    return shell::edit_box_height(spec.rect.height, QFontMetrics(box.font()).height(), edge);
}

}  // namespace

QWidget* make_control(shell::Row row, QWidget* parent) {
    const shell::Control& spec = shell::controls[row];
    QWidget* control = nullptr;
    switch (spec.kind) {
        case shell::Kind::label: control = make_label(spec, parent); break;
        case shell::Kind::edit_box: control = make_edit_box(row, parent); break;
        case shell::Kind::button: control = make_button(row, parent); break;
    }
    // Hidden until show_page_controls shows the controls of its page.
    control->hide();
    control->setObjectName(qstring_utf8(spec.name));
    // The font must be set before edit_box_height below, which measures box.font().
    control->setFont(make_font(spec.font));
    // StrongFocus takes the focus by Tab and by click; NoFocus keeps the control out of Qt's focus
    // handling.
    control->setFocusPolicy(spec.takes_focus ? Qt::StrongFocus : Qt::NoFocus);
    const int height = spec.kind == shell::Kind::edit_box ? edit_box_height(spec, *control) : spec.rect.height;
    control->setGeometry(spec.rect.left, spec.rect.top, spec.rect.width, height);
    return control;
}

QString control_text(const shell::Control& spec, const QWidget& control) {
    switch (spec.kind) {
        // Each cast is valid only because make_control made this kind of widget for this kind of
        // row.
        case shell::Kind::label: return static_cast<const FormLabel&>(control).text();
        case shell::Kind::edit_box: return static_cast<const EditBox&>(control).text();
        case shell::Kind::button: return static_cast<const QPushButton&>(control).text();
    }
    // Reached only for a kind outside the three handled above.
    return {};
}

void set_control_text(const shell::Control& spec, QWidget& control, const QString& text) {
    switch (spec.kind) {
        case shell::Kind::label: static_cast<FormLabel&>(control).set_text(text); break;
        case shell::Kind::button: static_cast<QPushButton&>(control).setText(text); break;
        case shell::Kind::edit_box: static_cast<EditBox&>(control).set_text(text); break;
    }
}

}  // namespace qt_shell
