/*
 * Chooses which stretch of a possibly long text gets a QTextLayout, and keeps that layout in step
 * with edits and cursor moves, with any input-method preedit spliced in at the cursor. update
 * picks the start, lays the run out again only when it is stale or has moved, and reports in
 * pixels how far an unchanged text slid. to_run and to_text convert between text positions and run
 * positions, which differ by the preedit's length past the cursor.
 */
#include "qt/edit_box/shown_run.h"

#include <algorithm>

#include <QFontMetrics>
#include <QTextOption>

namespace qt_shell {
namespace {

// Tab (0x09) is the only control character left as it is.
bool shown_as_space(QChar c) {
    return (c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
           c == QChar::ObjectReplacementCharacter;
}

// A run boundary never falls between the halves of a surrogate pair.
qsizetype pair_boundary(const QString& text, qsizetype position) {
    // Stepping back one puts the boundary before the pair's high half, so the whole pair falls on
    // one side.
    if (position > 0 && position < text.size() && text[position].isLowSurrogate()) return position - 1;
    return position;
}

}  // namespace

qsizetype ShownRun::end_for(const QString& text, qsizetype start) {
    // A run spans at most 4096 units: from start 10000 in a 12000-unit text, 14096 is capped to
    // 12000.
    return pair_boundary(text, std::min(text.size(), start + 2 * run_half));
}

bool ShownRun::holds(const QString& text, qsizetype cursor) const {
    const qsizetype end = end_for(text, start_);
    // A start past the end of a shortened text can hold no cursor.
    if (start_ > text.size() || cursor < start_ || cursor > end) return false;
    // The margins are waived at either edge of the text, since the run cannot move further there;
    // with start 1000 and end 5096, cursors 2024 to 4072 keep it.
    const bool room_before = start_ == 0 || cursor >= start_ + run_margin;
    const bool room_after = end == text.size() || cursor <= end - run_margin;
    return room_before && room_after;
}

ShownRun::Change ShownRun::update(const QString& text, qsizetype cursor, const QFont& font,
                                  Qt::LayoutDirection direction, const Preedit& preedit) {
    const qsizetype old_start = start_;
    const qsizetype old_length = end_ - start_;
    // A pixel shift is only meaningful when the characters laid out are unchanged and no preedit
    // alters widths.
    const bool same_text = !stale_ && preedit.text.isEmpty();
    if (text.size() <= whole_text_limit)
        start_ = 0;
    else if (!holds(text, cursor))
        start_ = pair_boundary(text, std::max<qsizetype>(0, cursor - run_half));
    end_ = end_for(text, start_);
    at_end_ = end_ == text.size();

    Change change;
    change.start_moved = start_ != old_start;
    // The text between the two starts lies in the old run when the start moved right, in the new one
    // when it moved left.
    if (change.start_moved && same_text && start_ > old_start && start_ - old_start <= old_length)
        change.shift = line().cursorToX(static_cast<int>(start_ - old_start));
    if (stale_ || change.start_moved) lay_out(text, cursor, font, direction, preedit);
    // Moving left, the old start lies inside the new layout, so the shift is measured after the
    // layout is rebuilt and negated.
    if (change.start_moved && same_text && start_ < old_start && old_start - start_ <= end_ - start_)
        change.shift = -line().cursorToX(static_cast<int>(old_start - start_));
    return change;
}

void ShownRun::lay_out(const QString& text, qsizetype cursor, const QFont& font, Qt::LayoutDirection direction,
                       const Preedit& preedit) {
    QString shown = text.mid(start_, end_ - start_);
    // Measured before control characters become spaces, and with the preedit appended.
    bounding_height_ = QFontMetrics(font).boundingRect(shown + preedit.text).height();
    std::replace_if(shown.begin(), shown.end(), shown_as_space, QChar(QChar::Space));

    QTextOption option;
    option.setTextDirection(direction);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.clearLayout();
    layout_.setText(shown);
    layout_.setFont(font);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    // The preedit sits at the cursor's offset in the run, so its format ranges, given relative to
    // the preedit, are moved there.
    const int preedit_position = static_cast<int>(cursor - start_);
    layout_.setPreeditArea(preedit.text.isEmpty() ? -1 : preedit_position, preedit.text);
    QList<QTextLayout::FormatRange> formats = preedit.formats;
    for (QTextLayout::FormatRange& range : formats) range.start += preedit_position;
    layout_.setFormats(formats);
    layout_.beginLayout();
    layout_.createLine();
    layout_.endLayout();
    stale_ = false;
}

int ShownRun::to_run(qsizetype position, qsizetype cursor, const Preedit& preedit) const {
    // Positions outside the run clamp to its edges; with start 100, cursor 150 and a 3-unit
    // preedit, position 160 maps to 60 + 3 = 63.
    const qsizetype in_run = std::clamp(position, start_, end_) - start_;
    const qsizetype shift = !preedit.text.isEmpty() && position > cursor ? preedit.text.size() : 0;
    return static_cast<int>(in_run + shift);
}

qsizetype ShownRun::to_text(int run_position, qsizetype cursor, const Preedit& preedit) const {
    const qsizetype position = start_ + run_position;
    if (preedit.text.isEmpty() || position <= cursor) return position;
    // Reverses to_run: run position 63 gives 163, minus 3 is 160; run position 52 inside the
    // preedit gives 149, raised to the cursor 150.
    return std::max(cursor, position - preedit.text.size());
}

}  // namespace qt_shell
