#include "qt/edit_box/edit_box.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextCharFormat>

#include "qt/edit_box/text_announcer.h"

namespace qt_shell {
namespace {

// The gaps the platform's line edit keeps between its frame and its text.
constexpr int horizontal_margin = 2;

// What the input method is told around the cursor, however long the text.
constexpr qsizetype surrounding_half = 512;

}  // namespace

EditBox::EditBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void EditBox::set_text(const QString& text) {
    line_.set_text(text);
    preedit_ = {};
    changed(true, false);
}

void EditBox::select_all() {
    commit_preedit();
    line_.select_all();
    changed(false, false);
}

void EditBox::copy() const {
    if (line_.has_selection()) QGuiApplication::clipboard()->setText(line_.selected_text());
}

void EditBox::cut() {
    if (!line_.has_selection()) return;
    copy();
    line_.remove_selection();
    changed(true, true);
}

void EditBox::paste() {
    const std::uint64_t revision = line_.revision();
    paste_into_line(QClipboard::Clipboard);
    if (line_.revision() != revision) changed(true, true);
}

void EditBox::paste_into_line(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !line_.has_selection()) return;
    insert_as_step(pasted);
}

// A paste, or a replacement from outside, is a step of its own for undo.
void EditBox::insert_as_step(const QString& text) {
    line_.separate();
    line_.insert(text);
    line_.separate();
}

void EditBox::undo() {
    if (!line_.can_undo()) return;
    line_.undo();
    changed(true, true);
}

void EditBox::redo() {
    if (!line_.can_redo()) return;
    line_.redo();
    changed(true, true);
}

// The selection, or else the character (a whole grapheme) after the cursor.
void EditBox::delete_forward() { line_.delete_forward(next_position(line_.cursor(), false)); }

void EditBox::move_cursor(qsizetype position, bool extend) {
    commit_preedit();
    line_.move_to(position, extend);
}

void EditBox::set_cursor_position(qsizetype position, bool extend) {
    move_cursor(position, extend);
    changed(false, false);
}

void EditBox::replace(qsizetype start, qsizetype end, const QString& text) {
    commit_preedit();
    const std::uint64_t revision = line_.revision();
    line_.select(start, end);
    insert_as_step(text);
    const bool text_changed = line_.revision() != revision;
    changed(text_changed, text_changed);
}

void EditBox::changed(bool text_changed, bool by_user) {
    if (text_changed) run_.invalidate();
    restart_blinking();
    update();
    updateMicroFocus();
    const std::vector<EditLine::Change> text_changes = line_.take_changes();
    if (QAccessible::isActive())
        if (auto* announcer = dynamic_cast<TextAnnouncer*>(QAccessible::queryAccessibleInterface(this)))
            announcer->announce(text_changes);
    if (text_changed) Q_EMIT this->text_changed();
    if (text_changed && by_user) Q_EMIT text_edited();
}

// ---- Geometry and scrolling -------------------------------------------------------------------------

void EditBox::init_style_option(QStyleOptionFrame& option) const {
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
}

// The line is as high as the font, or as the text with its preedit where that reaches further (a
// fallback face taller than the font), and centred in the box as the platform's line edit centres it.
EditBox::Geometry EditBox::geometry_of_text() const {
    QStyleOptionFrame option;
    init_style_option(option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int height = std::max(fontMetrics().height(), laid_out().bounding_height());
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents, QRect(contents.x() + horizontal_margin, top, contents.width() - 2 * horizontal_margin, height)};
}

int EditBox::caret_in_run() const {
    const qsizetype cursor = line_.cursor();
    return run_.to_run(cursor, cursor, preedit_) + (preedit_.text.isEmpty() ? 0 : preedit_.cursor);
}

// The run for the present text and cursor. The view's place is kept relative to the start of the text;
// when the run moves over unchanged text its start is carried along in pixels, and when it jumps over
// text it never measured, the view is treated as far off on the side the cursor came from.
const ShownRun& EditBox::laid_out() const {
    const ShownRun::Change change = run_.update(line_.text(), line_.cursor(), font(), layoutDirection(), preedit_);
    if (change.start_moved) {
        if (change.shift) {
            run_x_ += *change.shift;
        } else {
            run_x_ = 0;
            view_lost_ = line_.cursor() >= painted_cursor_ ? ViewLost::to_the_left : ViewLost::to_the_right;
        }
        if (run_.at_text_start() && run_x_ != 0) {
            hscroll_ -= qRound(run_x_);
            run_x_ = 0;
        }
    }
    return run_;
}

// The platform's rule, applied when the box is painted: a text that fits is centred; otherwise the view
// moves only as far as it must to keep the cursor in sight, and never leaves room after the end of the
// text.
void EditBox::scroll_to_cursor() {
    const ShownRun& run = laid_out();
    const QTextLine line = run.line();
    const int width = geometry_of_text().line.width();
    const int cix = qRound(run_x_ + line.cursorToX(caret_in_run()));
    const int width_used = qRound(run_x_ + line.naturalTextWidth()) + 1;
    if (view_lost_ == ViewLost::to_the_left) hscroll_ = cix - width;
    if (view_lost_ == ViewLost::to_the_right) hscroll_ = cix + 1;
    view_lost_ = ViewLost::no;
    painted_cursor_ = line_.cursor();

    if (run.whole_text() && width_used <= width) {
        hscroll_ = (width_used - width) / 2;
    } else if (cix - hscroll_ >= width) {
        hscroll_ = cix - width + 1;
    } else if (cix - hscroll_ < 0 && hscroll_ < width_used) {
        hscroll_ = cix;
    } else if (run.at_text_end() && width_used - hscroll_ < width) {
        hscroll_ = width_used - width + 1;
    } else if (run.at_text_start()) {
        hscroll_ = std::max(0, hscroll_);
    }
}

// Where the run's line starts, with the baseline kept where the box's own font puts it.
QPointF EditBox::text_origin() const {
    const ShownRun& run = laid_out();
    const QRect line = geometry_of_text().line;
    return QPointF(line.left() - hscroll_ + run_x_,
                   line.top() - (qRound(run.line().ascent()) - fontMetrics().ascent()));
}

QRect EditBox::cursor_rect() const {
    const QPointF origin = text_origin();
    const int cix = qRound(origin.x() + run_.line().cursorToX(caret_in_run()));
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return QRect(cix - 5, qRound(origin.y()), width + 9, qRound(run_.line().height()) + 1);
}

qsizetype EditBox::next_position(qsizetype position, bool by_word) const {
    const ShownRun& run = laid_out();
    const int in_run = static_cast<int>(std::clamp(position, run.start(), run.end()) - run.start());
    const auto mode = by_word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    return run.start() + run.layout().nextCursorPosition(in_run, mode);
}

qsizetype EditBox::previous_position(qsizetype position, bool by_word) const {
    const ShownRun& run = laid_out();
    const int in_run = static_cast<int>(std::clamp(position, run.start(), run.end()) - run.start());
    const auto mode = by_word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    return run.start() + run.layout().previousCursorPosition(in_run, mode);
}

// ---- Painting -------------------------------------------------------------------------------------------

// The caret shows in a selection too.
// While a text is dragged over the box, the caret shows where it would go, focused or not.
bool EditBox::caret_shown() const {
    return ((hasFocus() && blink_on_) || caret_for_drop_) && (preedit_.text.isEmpty() || preedit_.cursor_shown);
}

void EditBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    init_style_option(panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    scroll_to_cursor();
    const ShownRun& run = run_;
    const QPointF origin = text_origin();
    const QRect clip = geometry_of_text().contents;
    painter.setClipRect(clip);
    const QPalette& colours = palette();
    painter.setPen(colours.text().color());

    QList<QTextLayout::FormatRange> selections;
    if (line_.has_selection()) {
        const qsizetype cursor = line_.cursor();
        const int start = run.to_run(line_.selection_start(), cursor, preedit_);
        const int end = run.to_run(line_.selection_end(), cursor, preedit_);
        QTextLayout::FormatRange selected;
        selected.start = start;
        selected.length = end - start;
        selected.format.setBackground(colours.brush(QPalette::Highlight));
        selected.format.setForeground(colours.brush(QPalette::HighlightedText));
        if (selected.length > 0) selections.append(selected);
    }
    run.layout().draw(&painter, origin, selections, clip);
    if (caret_shown())
        run.layout().drawCursor(&painter, origin, caret_in_run(),
                                style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
}

void EditBox::restart_blinking() {
    blink_on_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash >= 2)
        blink_timer_.start(flash / 2, this);
    else
        blink_timer_.stop();
}

void EditBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_timer_.timerId()) {
        blink_on_ = !blink_on_;
        update(cursor_rect());
    } else if (event->timerId() == triple_click_timer_.timerId()) {
        triple_click_timer_.stop();
    }
    QWidget::timerEvent(event);
}

void EditBox::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::StyleChange:
            run_.invalidate();
            update();
            break;
        case QEvent::PaletteChange:
        case QEvent::ActivationChange: update(); break;
        default: break;
    }
    QWidget::changeEvent(event);
}

// ---- Keyboard -------------------------------------------------------------------------------------------

// The platform line edit's rules: a standard key of the table, else the keys it knows outside the
// standard ones, else typed text. Enter and Return go on to the window.
bool EditBox::handle_key(QKeyEvent& event) {
    if (event.key() == Qt::Key_Enter || event.key() == Qt::Key_Return) return false;
    const std::uint64_t revision = line_.revision();
    if (const std::optional<Edit> standard = edit_for(event)) {
        edit(*standard, event);
    } else {
        const Qt::KeyboardModifiers held = event.modifiers();
        const bool up_or_down = event.key() == Qt::Key_Up || event.key() == Qt::Key_Down;
        bool known = false;
        // macOS: Up and Down go to the start and the end, with Shift selecting.
        if (key_scheme() == KeyScheme::mac && up_or_down) {
            const Qt::KeyboardModifiers mine = held & ~Qt::KeypadModifier;
            const qsizetype to = event.key() == Qt::Key_Up ? 0 : line_.text().size();
            if (mine & Qt::ShiftModifier) {
                if (mine == (Qt::ControlModifier | Qt::ShiftModifier) ||
                    mine == (Qt::AltModifier | Qt::ShiftModifier) || mine == Qt::ShiftModifier)
                    move_cursor(to, true);
            } else if (mine == Qt::ControlModifier || mine == Qt::AltModifier || mine == Qt::NoModifier) {
                move_cursor(to, false);
            }
            known = true;
        }
        if (held & Qt::ControlModifier) {
            // Ctrl with Backspace, where no standard key claims it (Ctrl+Shift+Backspace, or Ctrl+Backspace
            // on macOS), deletes back to the start of the word; with nothing before the cursor, nothing.
            if (event.key() == Qt::Key_Backspace) {
                edit(Edit::delete_start_of_word, event);
                known = true;
            } else if (up_or_down) {
                known = true;
            }
        } else if (event.key() == Qt::Key_Backspace) {
            // With any other modifier too: Shift, Alt, Meta.
            line_.backspace();
            known = true;
        }
        if (!known) {
            if (!is_typed_text(event)) return false;
            line_.insert(event.text());
            changed(true, true);
            return true;
        }
    }
    const bool text_changed = line_.revision() != revision;
    changed(text_changed, text_changed);
    // Whatever a key selected is the primary selection too, where the platform has one.
    if (QGuiApplication::clipboard()->supportsSelection()) copy_to_selection_clipboard();
    return true;
}

void EditBox::edit(Edit edit, const QKeyEvent& event) {
    const qsizetype cursor = line_.cursor();
    const qsizetype size = line_.text().size();
    // Where the scheme is not Windows', an arrow without Shift goes to the selection's edge.
    const bool to_edge = line_.has_selection() && key_scheme() != KeyScheme::windows;
    switch (edit) {
        case Edit::none: break;
        case Edit::undo: line_.undo(); break;
        case Edit::redo: line_.redo(); break;
        case Edit::select_all:
            commit_preedit();
            line_.select_all();
            break;
        case Edit::copy: copy(); break;
        case Edit::paste:
            // X11's Ctrl+Shift+Insert pastes the primary selection.
            paste_into_line(key_scheme() == KeyScheme::x11 && event.key() == Qt::Key_Insert &&
                                    event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                                ? QClipboard::Selection
                                : QClipboard::Clipboard);
            break;
        case Edit::cut:
            copy();
            line_.remove_selection();
            break;
        case Edit::delete_end_of_line:
            commit_preedit();
            line_.select(cursor, size);
            copy();
            delete_forward();
            break;
        case Edit::move_to_start: move_cursor(0, false); break;
        case Edit::move_to_end: move_cursor(size, false); break;
        case Edit::select_to_start: move_cursor(0, true); break;
        case Edit::select_to_end: move_cursor(size, true); break;
        case Edit::move_to_next_char:
            move_cursor(to_edge ? line_.selection_end() : next_position(cursor, false), false);
            break;
        case Edit::select_next_char: move_cursor(next_position(cursor, false), true); break;
        case Edit::move_to_previous_char:
            move_cursor(to_edge ? line_.selection_start() : previous_position(cursor, false), false);
            break;
        case Edit::select_previous_char: move_cursor(previous_position(cursor, false), true); break;
        case Edit::move_to_next_word: move_cursor(next_position(cursor, true), false); break;
        case Edit::move_to_previous_word: move_cursor(previous_position(cursor, true), false); break;
        case Edit::select_next_word: move_cursor(next_position(cursor, true), true); break;
        case Edit::select_previous_word: move_cursor(previous_position(cursor, true), true); break;
        case Edit::delete_char: delete_forward(); break;
        case Edit::delete_end_of_word:
            move_cursor(next_position(cursor, true), true);
            delete_forward();
            break;
        case Edit::delete_start_of_word:
            // Only what the move selected: at the start of the text, or where the move undid a selection
            // made rightwards, nothing.
            move_cursor(previous_position(cursor, true), true);
            if (line_.has_selection()) line_.remove_selection();
            break;
        case Edit::delete_line:
            commit_preedit();
            line_.select(0, size);
            copy();
            delete_forward();
            break;
    }
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    if (handle_key(*event))
        event->accept();
    else
        event->ignore();
}

bool EditBox::event(QEvent* event) {
    // The keys the platform's line edit takes before the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && taken_before_shortcuts(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// ---- Input methods --------------------------------------------------------------------------------------

// As the platform's line edit applies it: any input, a new preedit included, first removes the
// selection; the replacement and the commit string follow, then the selection the input method asks
// for.
void EditBox::inputMethodEvent(QInputMethodEvent* event) {
    const std::uint64_t revision = line_.revision();
    const QString& commit = event->commitString();
    const bool input = !commit.isEmpty() || event->preeditString() != preedit_.text || event->replacementLength() > 0;
    if (input) line_.remove_selection();
    qsizetype after_commit = line_.cursor();
    if (event->replacementStart() <= 0)
        after_commit += commit.size() - std::min(-event->replacementStart(), event->replacementLength());
    line_.place_cursor(std::max<qsizetype>(0, line_.cursor() + event->replacementStart()));
    if (event->replacementLength() > 0) {
        line_.select(line_.cursor(), line_.cursor() + event->replacementLength());
        line_.remove_selection();
    }
    if (!commit.isEmpty())
        line_.insert(commit);
    else
        line_.place_cursor(after_commit);

    preedit_ = {};
    preedit_.text = event->preeditString();
    preedit_.cursor = static_cast<int>(preedit_.text.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preedit_.cursor = attribute.start;
            preedit_.cursor_shown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid()) preedit_.formats.append({attribute.start, attribute.length, format});
        } else if (attribute.type == QInputMethodEvent::Selection) {
            const qsizetype to = attribute.start + attribute.length;
            line_.select(attribute.length != 0 ? attribute.start : to, to);
        }
    }
    run_.invalidate();
    const bool text_changed = line_.revision() != revision;
    changed(text_changed, text_changed);
}

bool EditBox::commit_preedit() {
    if (preedit_.text.isEmpty()) return false;
    QGuiApplication::inputMethod()->commit();
    if (!preedit_.text.isEmpty()) {
        preedit_ = {};
        run_.invalidate();
        update();
    }
    return true;
}

QVariant EditBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    const qsizetype cursor = line_.cursor();
    const qsizetype around = std::max<qsizetype>(0, cursor - surrounding_half);
    switch (query) {
        case Qt::ImEnabled: return isEnabled();
        case Qt::ImCursorRectangle:
        case Qt::ImAnchorRectangle: return cursor_rect();
        case Qt::ImFont: return font();
        case Qt::ImCursorPosition: return static_cast<int>(cursor - around);
        case Qt::ImAnchorPosition:
            return static_cast<int>(std::clamp(line_.anchor(), around, cursor + surrounding_half) - around);
        case Qt::ImSurroundingText: return line_.text().mid(around, 2 * surrounding_half);
        case Qt::ImCurrentSelection:
            return line_.text().mid(line_.selection_start(),
                                    std::min(line_.selection_end() - line_.selection_start(), surrounding_half));
        case Qt::ImMaximumTextLength: return QVariant();
        case Qt::ImReadOnly: return false;
        case Qt::ImHints: return static_cast<int>(inputMethodHints());
        default: return QWidget::inputMethodQuery(query);
    }
}

// ---- Mouse ----------------------------------------------------------------------------------------------

int EditBox::run_position_at(int x) const {
    const QPointF origin = text_origin();
    return run_.line().xToCursor(x - origin.x(), QTextLine::CursorBetweenCharacters);
}

int EditBox::preedit_position_at(int x) const {
    if (preedit_.text.isEmpty()) return -1;
    const int in_preedit = run_position_at(x) - run_.to_run(line_.cursor(), line_.cursor(), preedit_);
    return in_preedit >= 0 && in_preedit <= preedit_.text.size() ? in_preedit : -1;
}

// When the input method commits the preedit, the text has it where the run had it; when it is dropped,
// a place after it moves back by its length.
qsizetype EditBox::position_after_preedit(int x) {
    const int in_run = run_position_at(x);
    const qsizetype if_committed = run_.start() + in_run;
    const qsizetype if_dropped = run_.to_text(in_run, line_.cursor(), preedit_);
    const qsizetype size = line_.text().size();
    if (!commit_preedit()) return if_dropped;
    return line_.text().size() != size ? if_committed : if_dropped;
}

qsizetype EditBox::position_at(int x) const { return run_.to_text(run_position_at(x), line_.cursor(), preedit_); }

// A click on the preedit is the input method's; a click elsewhere commits or drops it first.
void EditBox::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (preedit_position_at(point.x()) >= 0) return;
    if (event->button() == Qt::RightButton) return event->ignore();
    if (event->button() == Qt::LeftButton && triple_click_timer_.isActive() &&
        (point - triple_click_point_).manhattanLength() < QApplication::startDragDistance()) {
        select_all();
        return;
    }
    const qsizetype position = position_after_preedit(point.x());
    line_.move_to(position, event->modifiers() & Qt::ShiftModifier);
    changed(false, false);
}

void EditBox::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !preedit_.text.isEmpty()) return;
    set_cursor_position(position_at(event->position().toPoint().x()), true);
}

// What the left button selected is the primary selection; the middle button pastes it at the place it
// pressed, where the platform has one.
void EditBox::mouseReleaseEvent(QMouseEvent* event) {
    const int in_preedit = preedit_position_at(event->position().toPoint().x());
    if (in_preedit >= 0) {
        QGuiApplication::inputMethod()->invokeAction(QInputMethod::Click, in_preedit);
        return;
    }
    if (!QGuiApplication::clipboard()->supportsSelection()) return;
    if (event->button() == Qt::LeftButton) {
        copy_to_selection_clipboard();
    } else if (event->button() == Qt::MiddleButton) {
        const std::uint64_t revision = line_.revision();
        line_.select(line_.cursor(), line_.cursor());
        paste_into_line(QClipboard::Selection);
        const bool text_changed = line_.revision() != revision;
        changed(text_changed, text_changed);
    }
}

void EditBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    select_word_at(position_after_preedit(event->position().toPoint().x()));
    triple_click_point_ = event->position().toPoint();
    triple_click_timer_.start(QApplication::doubleClickInterval(), this);
}

// The word under the pointer, without the spaces after it.
void EditBox::select_word_at(qsizetype position) {
    const qsizetype size = line_.text().size();
    const qsizetype start = previous_position(std::min(position + 1, size), true);
    qsizetype end = next_position(start, true);
    while (end > position && end > start && line_.text()[end - 1].isSpace()) --end;
    line_.move_to(start, false);
    line_.move_to(end, true);
    changed(false, false);
}

void EditBox::copy_to_selection_clipboard() const {
    if (line_.has_selection()) QGuiApplication::clipboard()->setText(line_.selected_text(), QClipboard::Selection);
}

// ---- Drops --------------------------------------------------------------------------------------------

// Plain text from anywhere, another program included: the caret follows the pointer, and the text goes in
// where it is let go, undone as typing there would be.
void EditBox::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void EditBox::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->mimeData()->hasFormat(QStringLiteral("text/plain"))) return;
    event->acceptProposedAction();
    move_cursor(position_at(event->position().toPoint().x()), false);
    caret_for_drop_ = true;
    changed(false, false);
}

void EditBox::dragLeaveEvent(QDragLeaveEvent*) {
    if (!caret_for_drop_) return;
    caret_for_drop_ = false;
    update();
}

void EditBox::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    if (dropped.isNull()) {
        event->ignore();
        update();
        return;
    }
    move_cursor(position_at(event->position().toPoint().x()), false);
    caret_for_drop_ = false;
    event->acceptProposedAction();
    line_.insert(dropped);
    changed(true, true);
}

// ---- Focus and the context menu -------------------------------------------------------------------------

void EditBox::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) &&
        !line_.has_selection())
        line_.select_all();
    changed(false, false);
    QWidget::focusInEvent(event);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        line_.select(line_.cursor(), line_.cursor());
    blink_timer_.stop();
    update();
    QWidget::focusOutEvent(event);
}

QMenu* EditBox::make_context_menu() {
    auto* menu = new QMenu(this);
    const auto add = [menu](const QString& caption, QKeySequence::StandardKey key, bool enabled, auto&& act) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(shortcut.isEmpty() ? caption : caption + u'\t' + shortcut);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, menu, act);
    };
    const bool selection = line_.has_selection();
    const bool all_selected = line_.selection_start() == 0 && line_.selection_end() == line_.text().size();
    add(QStringLiteral("撤销(&U)"), QKeySequence::Undo, line_.can_undo(), [this] { undo(); });
    add(QStringLiteral("重做(&R)"), QKeySequence::Redo, line_.can_redo(), [this] { redo(); });
    menu->addSeparator();
    add(QStringLiteral("剪切(&T)"), QKeySequence::Cut, selection, [this] { cut(); });
    add(QStringLiteral("复制(&C)"), QKeySequence::Copy, selection, [this] { copy(); });
    add(QStringLiteral("粘贴(&P)"), QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { paste(); });
    add(QStringLiteral("删除"), QKeySequence::UnknownKey, selection, [this] {
        line_.remove_selection();
        line_.separate();
        changed(true, true);
    });
    menu->addSeparator();
    add(QStringLiteral("全选(&A)"), QKeySequence::SelectAll, !line_.text().isEmpty() && !all_selected,
        [this] { select_all(); });
    return menu;
}

// None while the input method composes, as the platform's line edit.
void EditBox::contextMenuEvent(QContextMenuEvent* event) {
    if (!preedit_.text.isEmpty()) return;
    QMenu* menu = make_context_menu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace qt_shell
