#pragma once

// The tab control's layout and picture drawn with Qt: the rules are the shell's (tab_strip.h); here the
// captions are measured and drawn in the caption font.

#include <QFont>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>

#include "shell/tab_strip.h"

namespace qt_shell {

// max(min_row_height, the font's character height: ascent + descent).
int tab_row_height(const QFont& caption_font);

shell::TabLayout layout_tabs(const QStringList& captions, const QFont& caption_font, int control_width);

// Everything one repaint of the control draws, as an image of the control's size (RGB32): the shell's
// picture, with each caption on one line, its line box (the font's height) centred in its caption box,
// starting at the box's left edge and cut off at its edges. `selected` and `hovered` are tab indexes,
// -1 for none; a tab whose entry in `enabled` is false shows a grey caption.
QImage paint_tab_control(QSize size, const QStringList& captions, const QFont& caption_font, int selected, int hovered,
                         const std::vector<bool>& enabled = {});

}  // namespace qt_shell
