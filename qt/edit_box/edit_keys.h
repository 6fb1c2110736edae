#pragma once

// The edit box's keys: which standard key of the platform's key bindings does what, read both when a key
// is pressed and when the window asks whether the box takes a key before any shortcut. The bindings are
// the platform theme's (QKeySequence::keyBindings, QKeyEvent::matches), so a box follows the key scheme
// of the desktop it runs on, Windows, macOS, or X11 with KDE's or GNOME's additions, as the platform's
// own line edit (QLineEdit) does; the table and the rules after it are that line edit's, in its order.

#include <optional>

#include <QKeySequence>

class QKeyEvent;

namespace qt_shell {

enum class Edit {
    none,  // taken before shortcuts, and then does nothing
    undo,
    redo,
    select_all,
    copy,
    paste,
    cut,
    delete_end_of_line,  // cut from the cursor to the end
    move_to_start,
    move_to_end,
    select_to_start,
    select_to_end,
    move_to_next_char,  // to the selection's end where the scheme says so
    select_next_char,
    move_to_previous_char,  // to the selection's start where the scheme says so
    select_previous_char,
    move_to_next_word,
    move_to_previous_word,
    select_next_word,
    select_previous_word,
    delete_char,
    delete_end_of_word,
    delete_start_of_word,
    delete_line,  // cut the whole text
};

struct EditKey {
    QKeySequence::StandardKey key;
    Edit edit;
    bool before_shortcuts;  // the box takes the key before any shortcut of the window
};

// In the order the keys are tried: the first standard key a key press matches decides its edit.
inline constexpr EditKey edit_keys[] = {
    {QKeySequence::Undo, Edit::undo, true},
    {QKeySequence::Redo, Edit::redo, true},
    {QKeySequence::SelectAll, Edit::select_all, true},
    {QKeySequence::Copy, Edit::copy, true},
    {QKeySequence::Paste, Edit::paste, true},
    {QKeySequence::Cut, Edit::cut, true},
    {QKeySequence::DeleteEndOfLine, Edit::delete_end_of_line, false},
    {QKeySequence::MoveToStartOfLine, Edit::move_to_start, true},
    {QKeySequence::MoveToStartOfBlock, Edit::move_to_start, false},
    {QKeySequence::MoveToEndOfLine, Edit::move_to_end, true},
    {QKeySequence::MoveToEndOfBlock, Edit::move_to_end, false},
    {QKeySequence::SelectStartOfLine, Edit::select_to_start, true},
    {QKeySequence::SelectStartOfBlock, Edit::select_to_start, true},
    {QKeySequence::SelectEndOfLine, Edit::select_to_end, true},
    {QKeySequence::SelectEndOfBlock, Edit::select_to_end, true},
    {QKeySequence::MoveToNextChar, Edit::move_to_next_char, false},
    {QKeySequence::SelectNextChar, Edit::select_next_char, false},
    {QKeySequence::MoveToPreviousChar, Edit::move_to_previous_char, false},
    {QKeySequence::SelectPreviousChar, Edit::select_previous_char, false},
    {QKeySequence::MoveToNextWord, Edit::move_to_next_word, true},
    {QKeySequence::MoveToPreviousWord, Edit::move_to_previous_word, true},
    {QKeySequence::SelectNextWord, Edit::select_next_word, true},
    {QKeySequence::SelectPreviousWord, Edit::select_previous_word, true},
    {QKeySequence::Delete, Edit::delete_char, false},
    {QKeySequence::DeleteEndOfWord, Edit::delete_end_of_word, false},
    {QKeySequence::DeleteStartOfWord, Edit::delete_start_of_word, false},
    {QKeySequence::DeleteCompleteLine, Edit::delete_line, true},
    {QKeySequence::MoveToStartOfDocument, Edit::none, true},
    {QKeySequence::MoveToEndOfDocument, Edit::none, true},
    {QKeySequence::SelectStartOfDocument, Edit::none, true},
    {QKeySequence::SelectEndOfDocument, Edit::none, true},
};

// The key scheme in force, told by its bindings: Windows binds Alt+Backspace to undo, macOS binds
// moves to the start of a block, X11 (and KDE and GNOME, which add to it) binds Ctrl+U to deleting the
// line. What none of them claims is treated as Windows, the platforms' default.
enum class KeyScheme { windows, mac, x11 };
KeyScheme key_scheme();

// The edit the first standard key that `key` matches stands for, if any (Edit::none never comes back).
std::optional<Edit> edit_for(const QKeyEvent& key);

// Whether the box takes `key` before the window's shortcuts: the keys of the table marked so, and plain
// or shifted keys that type or move (Delete, Backspace, Home, End, Left, Right).
bool taken_before_shortcuts(const QKeyEvent& key);

// Whether the key types its text: printable, format and private-use characters; Ctrl and Ctrl+Shift
// combinations never, but AltGr (Ctrl+Alt) ones do.
bool is_typed_text(const QKeyEvent& key);

}  // namespace qt_shell
