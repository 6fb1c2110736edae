#pragma once

// The text of an edit box with its cursor, its selection and its undo history, apart from any drawing.
//
// Positions are UTF-16 indexes into the text, 0 <= position <= size. The selection is the range between
// the anchor and the cursor; it is empty when they are equal. An edit never splits a surrogate pair.
//
// The history is the platform line edit's (Qt's QWidgetLineControl): a list of commands, an insertion, a
// removal of one of four kinds, a selection to restore, or a separator, that one undo walks back until
// the kind of command changes in the way that line edit stops at. So typing over a selection, or deleting
// a selection and then typing, is undone in one step; typing, then deleting by Backspace, in two. Where
// that line edit keeps one command for each character, a command here holds the characters of one edit,
// so a paste of many megabytes costs one command, never one for each character.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <QString>

namespace qt_shell {

class EditLine {
public:
    const QString& text() const { return text_; }
    qsizetype cursor() const { return cursor_; }
    qsizetype anchor() const { return anchor_; }
    qsizetype selection_start() const { return std::min(cursor_, anchor_); }
    qsizetype selection_end() const { return std::max(cursor_, anchor_); }
    bool has_selection() const { return cursor_ != anchor_; }
    QString selected_text() const;
    // Counts the changes of the text.
    std::uint64_t revision() const { return revision_; }

    // Replaces everything, puts the cursor at the end and forgets the history.
    void set_text(const QString& text);

    // Moves the cursor; with `extend` the anchor stays and the selection grows or shrinks. A move to
    // another place ends the edit being made, for undo.
    void move_to(qsizetype position, bool extend);
    // Selects from `start` (the anchor) to `end` (the cursor), without ending the edit being made.
    void select(qsizetype start, qsizetype end);
    void select_all();
    // Puts the cursor at `position` and leaves the selection's other end, as an input method does.
    void place_cursor(qsizetype position);

    // Puts `text` in place of the selection, or at the cursor, and leaves the cursor after it.
    void insert(const QString& text);
    void remove_selection();
    // Removes the selection, or else the character before the cursor (both halves of a surrogate pair).
    void backspace();
    // Removes the selection, or else the text from the cursor up to `to` (after the cursor).
    void delete_forward(qsizetype to);

    // Makes the next edit a step of its own for undo, as a paste is.
    void separate() { separator_ = true; }

    // One change of the text: at `position`, `removed` gave way to `inserted`.
    struct Change {
        qsizetype position;
        QString removed;
        QString inserted;
    };
    // The changes since the last call, oldest first. Their texts are the history's own or the replaced
    // text itself, never copies.
    std::vector<Change> take_changes() { return std::exchange(changes_, {}); }

    bool can_undo() const { return undo_state_ > 0; }
    bool can_redo() const { return undo_state_ < history_.size(); }
    void undo();
    void redo();

private:
    // In the order of the line edit's command types, which its grouping compares.
    enum class Kind : std::uint8_t {
        separator,
        insert,
        remove,
        del,
        remove_selection,
        delete_selection,
        set_selection
    };

    // An insertion or removal of `text` at `position`; the cursor and selection a selection command or a
    // separator restores.
    struct Command {
        Kind kind;
        qsizetype position;
        QString text;
        qsizetype cursor_after_undo;  // or the cursor to restore
        qsizetype selection_start = 0;
        qsizetype selection_end = 0;
    };

    // `separator_cursor` is the cursor a separator put in before the command restores.
    void add(Command command, qsizetype separator_cursor);
    void remove_text(Kind kind, qsizetype start, qsizetype end, qsizetype cursor_after_undo);
    void restore_selection(qsizetype start, qsizetype end, qsizetype cursor);
    qsizetype clamped(qsizetype position) const;

    QString text_;
    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0;
    std::vector<Command> history_;
    std::size_t undo_state_ = 0;  // the commands before it are done, the others undone
    bool separator_ = false;
    std::uint64_t revision_ = 0;
    std::vector<Change> changes_;
};

}  // namespace qt_shell
