/*
 * Draws the tab strip from a cached image and turns pointer moves, clicks and calls to select_page
 * into changes of shell::TabStates. Each change goes through update_tab_strip, which drops the
 * cached picture and repaints only the strip, down to the page frame's top line; paintEvent makes
 * the picture again when it is missing or the size has changed. The layout is computed again on
 * every query from the captions, the font and the current width.
 */
#include "qt/tab_control.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>

#include "qt/accessible_events.h"
#include "qt/tab_painter.h"

namespace qt_shell {

TabControl::TabControl(const QStringList& captions, const QFont& caption_font, QWidget* parent)
    : QWidget(parent), captions_(captions), caption_font_(caption_font), states_(int(captions.size())) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers every pixel
}

int TabControl::count() const { return states_.count(); }

QString TabControl::caption(int index) const { return captions_.value(index); }

int TabControl::current_index() const { return states_.selected(); }

int TabControl::hovered_index() const { return states_.hovered(); }

QRect TabControl::tab_rect(int index) const {
    const shell::TabLayout tabs = layout();
    if (index < 0 || index >= int(tabs.tabs.size())) return QRect();
    const shell::Rect& r = tabs.tabs[index];
    return QRect(r.left, r.top, r.width, r.height);
}

void TabControl::set_tab_enabled(int index, bool enabled) { update_tab_strip(states_.set_enabled(index, enabled)); }

bool TabControl::is_tab_enabled(int index) const { return states_.is_enabled(index); }

shell::TabLayout TabControl::layout() const { return layout_tabs(captions_, caption_font_, width()); }

int TabControl::tab_at(QPoint pos) const { return shell::tab_at(layout(), {pos.x(), pos.y()}); }

// The whole picture is made off-screen and copied in one step, so a repaint never shows half a state.
void TabControl::paintEvent(QPaintEvent*) {
    // A picture dropped by update_tab_strip has size 0x0, so this test catches a state change as
    // well as a resize.
    if (picture_.size() != size())
        picture_ = paint_tab_control(size(), captions_, caption_font_, states_.selected(), states_.hovered(),
                                     states_.enabled());
    QPainter(this).drawImage(0, 0, picture_);
}

// Hover and selection change only the tabs and the page frame's top line beneath them.
void TabControl::update_tab_strip(bool changed) {
    if (!changed) return;
    picture_ = QImage();
    // The height page_top + 1 takes in the frame's top line at row page_top: with page_top 24,
    // rows 0 to 24 are repainted.
    update(0, 0, width(), layout().page_top + 1);
}

void TabControl::mouseMoveEvent(QMouseEvent* event) {
    update_tab_strip(states_.pointer_over(tab_at(event->position().toPoint())));
}

void TabControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    select_page(tab_at(event->position().toPoint()));
}

void TabControl::select_page(int index) {
    const int previous = current_index();
    // previous is read before select changes the state, so the announcement can name both pages;
    // when select returns false, nothing is repainted, announced or emitted.
    if (!states_.select(index)) return;
    update_tab_strip(true);
    announce_page_selected(*this, previous, index);
    emit current_changed(index);
}

void TabControl::leaveEvent(QEvent*) { update_tab_strip(states_.pointer_over(-1)); }

bool TabControl::event(QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        // Every widget child gets this control as its event filter, so the pointer entering a page
        // control clears the hover.
        if (child->isWidgetType()) child->installEventFilter(this);
    }
    return QWidget::event(event);
}

bool TabControl::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Enter) update_tab_strip(states_.pointer_over(-1));
    // Returns false, so the child still receives every event it is sent.
    return false;
}

}  // namespace qt_shell
