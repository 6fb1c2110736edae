/*
 * Reads the platform theme's key bindings to tell which key scheme is in force, which edit a key
 * press stands for, whether the edit box claims a key ahead of window shortcuts, and whether a key
 * types text. edit_for and taken_before_shortcuts both walk the edit_keys table in its order, so
 * the first matching standard key decides.
 */
#include "qt/edit_box/edit_keys.h"

#include <QKeyEvent>

namespace qt_shell {
namespace {

// True when the platform binds exactly this single chord among the standard key's sequences.
bool bound(QKeySequence::StandardKey key, QKeyCombination combination) {
    return QKeySequence::keyBindings(key).contains(QKeySequence(combination));
}

}  // namespace

KeyScheme key_scheme() {
    // Tried in this order, so the first scheme whose telltale binding is present wins; a platform
    // matching none of them falls back to Windows.
    if (bound(QKeySequence::Undo, Qt::ALT | Qt::Key_Backspace)) return KeyScheme::windows;
    if (!QKeySequence::keyBindings(QKeySequence::MoveToStartOfBlock).isEmpty()) return KeyScheme::mac;
    if (bound(QKeySequence::DeleteCompleteLine, Qt::CTRL | Qt::Key_U)) return KeyScheme::x11;
    return KeyScheme::windows;
}

// Entries marked Edit::none are skipped, so a key bound only to them yields nullopt here even
// though taken_before_shortcuts claims it.
std::optional<Edit> edit_for(const QKeyEvent& key) {
    for (const EditKey& entry : edit_keys)
        if (entry.edit != Edit::none && key.matches(entry.key)) return entry.edit;
    return std::nullopt;
}

bool taken_before_shortcuts(const QKeyEvent& key) {
    for (const EditKey& entry : edit_keys)
        if (entry.before_shortcuts && key.matches(entry.key)) return true;
    const Qt::KeyboardModifiers held = key.modifiers();
    // Any other modifier set leaves the key to shortcuts: Ctrl+A does, and so does Shift with
    // Keypad, which equals neither single flag.
    if (held != Qt::NoModifier && held != Qt::ShiftModifier && held != Qt::KeypadModifier) return false;
    // Qt's character keys have codes below Key_Escape (0x01000000), so plain or shifted typing
    // keys are claimed.
    if (key.key() < Qt::Key_Escape) return true;
    switch (key.key()) {
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Left:
        case Qt::Key_Right: return true;
        default: return false;
    }
}

bool is_typed_text(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.isEmpty()) return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers held = key.modifiers();
    // Ctrl+Alt (AltGr) equals neither value, so it falls through and may still type.
    if (held == Qt::ControlModifier || held == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
    if (first.isPrint() || first.category() == QChar::Other_PrivateUse) return true;
    // A character outside the BMP arrives as a surrogate pair, which is accepted when the high
    // half is followed by its low half.
    return first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate();
}

}  // namespace qt_shell
