// Where the edit box draws each character, for those who read the box by its characters' places:
// screen readers and magnifiers.

#include "qt/edit_box/edit_box.h"

#include <algorithm>

namespace qt_shell {
namespace {

// The characters are UTF-16 code units, as the box counts positions; a surrogate pair is drawn as one.
qsizetype end_of_character(const QString& text, qsizetype position) {
    const bool pair =
        position + 1 < text.size() && text[position].isHighSurrogate() && text[position + 1].isLowSurrogate();
    return position + (pair ? 2 : 1);
}

}  // namespace

QRect EditBox::character_rect(qsizetype position) {
    const QString& text = line_.text();
    if (position < 0 || position >= text.size()) return {};
    scroll_to_cursor();
    const ShownRun& run = run_;
    const qsizetype end = end_of_character(text, position);
    if (position < run.start() || end > run.end()) return {};
    const qsizetype cursor = line_.cursor();
    const QTextLine line = run.line();
    const qreal from = line.cursorToX(run.to_run(position, cursor, preedit_));
    const qreal to = line.cursorToX(run.to_run(end, cursor, preedit_));
    const QPointF origin = text_origin();
    const int left = qRound(origin.x() + std::min(from, to));
    const int right = qRound(origin.x() + std::max(from, to));
    return QRect(left, qRound(origin.y()), right - left, qRound(line.height()));
}

qsizetype EditBox::character_at(QPoint point) {
    if (!geometry_of_text().contents.contains(point)) return -1;
    scroll_to_cursor();
    const QTextLine line = run_.line();
    const QPointF origin = text_origin();
    const qreal x = point.x() - origin.x();
    const int in_run = line.xToCursor(x, QTextLine::CursorOnCharacter);
    const qsizetype cursor = line_.cursor();
    const qsizetype position = run_.to_text(in_run, cursor, preedit_);
    const QRect found = character_rect(position);
    return found.isEmpty() || point.x() < found.left() || point.x() > found.right() ? -1 : position;
}

}  // namespace qt_shell
