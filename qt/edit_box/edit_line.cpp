#include "qt/edit_box/edit_line.h"

#include <algorithm>
#include <utility>

namespace qt_shell {

QString EditLine::selected_text() const { return text_.mid(selection_start(), selection_end() - selection_start()); }

qsizetype EditLine::clamped(qsizetype position) const {
    position = std::clamp<qsizetype>(position, 0, text_.size());
    // Never between the halves of a surrogate pair.
    if (position > 0 && position < text_.size() && text_[position].isLowSurrogate() &&
        text_[position - 1].isHighSurrogate())
        --position;
    return position;
}

void EditLine::set_text(const QString& text) {
    changes_.push_back({0, std::exchange(text_, text), text});
    ++revision_;
    cursor_ = anchor_ = text_.size();
    history_.clear();
    undo_state_ = 0;
}

void EditLine::move_to(qsizetype position, bool extend) {
    position = clamped(position);
    if (position != cursor_) separate();
    cursor_ = position;
    if (!extend) anchor_ = cursor_;
}

void EditLine::select(qsizetype start, qsizetype end) {
    anchor_ = clamped(start);
    cursor_ = clamped(end);
}

// As the line edit does it: from the start, so that a move to the end ends the edit being made.
void EditLine::select_all() {
    cursor_ = anchor_ = 0;
    move_to(text_.size(), true);
}

void EditLine::place_cursor(qsizetype position) {
    const bool selection = has_selection();
    cursor_ = clamped(position);
    if (!selection) anchor_ = cursor_;
}

// A separator goes in before a command that starts a new step, unless one is there already.
void EditLine::add(Command command, qsizetype separator_cursor) {
    history_.erase(history_.begin() + static_cast<std::ptrdiff_t>(undo_state_), history_.end());
    if (separator_ && undo_state_ > 0 && history_.back().kind != Kind::separator) {
        const bool selection = has_selection();
        history_.push_back({Kind::separator,
                            separator_cursor,
                            {},
                            separator_cursor,
                            selection ? selection_start() : 0,
                            selection ? selection_end() : 0});
    }
    separator_ = false;
    history_.push_back(std::move(command));
    undo_state_ = history_.size();
}

void EditLine::remove_text(Kind kind, qsizetype start, qsizetype end, qsizetype cursor_after_undo) {
    add({kind, start, text_.mid(start, end - start), cursor_after_undo}, cursor_);
    changes_.push_back({start, history_.back().text, {}});
    text_.remove(start, end - start);
    ++revision_;
}

void EditLine::insert(const QString& text) {
    remove_selection();
    if (text.isEmpty()) return;
    // The line edit records its separator after moving the cursor past the first character.
    add({Kind::insert, cursor_, text, cursor_}, cursor_ + 1);
    changes_.push_back({cursor_, {}, text});
    text_.insert(cursor_, text);
    ++revision_;
    cursor_ = anchor_ = cursor_ + text.size();
}

// The line edit records the selection first, then its characters, as removed from the cursor when the
// cursor is at the selection's start (so that undo puts the cursor back there) and from the end
// otherwise.
void EditLine::remove_selection() {
    if (!has_selection()) return;
    const qsizetype start = selection_start();
    const qsizetype end = selection_end();
    separate();
    add({Kind::set_selection, cursor_, {}, cursor_, start, end}, cursor_);
    if (cursor_ < end)
        remove_text(Kind::delete_selection, start, end, cursor_);
    else
        remove_text(Kind::remove_selection, start, end, end);
    cursor_ = anchor_ = start;
}

void EditLine::backspace() {
    if (has_selection()) return remove_selection();
    if (cursor_ == 0) return;
    qsizetype start = cursor_ - 1;
    if (start > 0 && text_[start].isLowSurrogate() && text_[start - 1].isHighSurrogate()) --start;
    remove_text(Kind::remove, start, cursor_, cursor_);
    cursor_ = anchor_ = start;
}

void EditLine::delete_forward(qsizetype to) {
    if (has_selection()) return remove_selection();
    to = clamped(to);
    if (to > cursor_) remove_text(Kind::del, cursor_, to, cursor_);
}

void EditLine::restore_selection(qsizetype start, qsizetype end, qsizetype cursor) {
    cursor_ = cursor;
    if (start >= end)
        anchor_ = cursor;
    else
        anchor_ = cursor == start ? end : start;
}

// The line edit's grouping: going back, an undo stops before an earlier command of another kind that is
// a separator, an insertion or a plain removal, unless the command just undone removed or restored a
// selection and the earlier one is no separator.
void EditLine::undo() {
    if (undo_state_ == 0) return;
    ++revision_;
    qsizetype start = 0, end = 0, cursor = cursor_;
    while (undo_state_ > 0) {
        const Command& command = history_[--undo_state_];
        switch (command.kind) {
            case Kind::separator: continue;
            case Kind::insert:
                text_.remove(command.position, command.text.size());
                changes_.push_back({command.position, command.text, {}});
                cursor = command.cursor_after_undo;
                break;
            case Kind::set_selection:
                start = command.selection_start;
                end = command.selection_end;
                cursor = command.cursor_after_undo;
                break;
            case Kind::remove:
            case Kind::del:
            case Kind::remove_selection:
            case Kind::delete_selection:
                text_.insert(command.position, command.text);
                changes_.push_back({command.position, {}, command.text});
                cursor = command.cursor_after_undo;
                break;
        }
        if (undo_state_ > 0) {
            const Kind next = history_[undo_state_ - 1].kind;
            if (next != command.kind && next < Kind::remove_selection &&
                (command.kind < Kind::remove_selection || next == Kind::separator))
                break;
        }
    }
    restore_selection(start, end, cursor);
}

// Forward, it stops after a separator, an insertion or a plain removal when the next command is of
// another kind and no separator, unless the next removes or restores a selection after a command that
// was not a separator.
void EditLine::redo() {
    if (undo_state_ == history_.size()) return;
    ++revision_;
    qsizetype start = 0, end = 0, cursor = cursor_;
    while (undo_state_ < history_.size()) {
        const Command& command = history_[undo_state_++];
        switch (command.kind) {
            case Kind::insert:
                text_.insert(command.position, command.text);
                changes_.push_back({command.position, {}, command.text});
                cursor = command.position + command.text.size();
                break;
            case Kind::separator:
            case Kind::set_selection:
                start = command.selection_start;
                end = command.selection_end;
                cursor = command.cursor_after_undo;
                break;
            case Kind::remove:
            case Kind::del:
            case Kind::remove_selection:
            case Kind::delete_selection:
                text_.remove(command.position, command.text.size());
                changes_.push_back({command.position, command.text, {}});
                start = end = 0;
                cursor = command.position;
                break;
        }
        if (undo_state_ < history_.size()) {
            const Kind next = history_[undo_state_].kind;
            if (next != command.kind && command.kind < Kind::remove_selection && next != Kind::separator &&
                (next < Kind::remove_selection || command.kind == Kind::separator))
                break;
        }
    }
    restore_selection(start, end, cursor);
}

}  // namespace qt_shell
