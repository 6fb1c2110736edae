#pragma once

// Draws the tab control's picture (shell::tab_control_picture) with GDI: each fill step as a solid
// rectangle, each caption in the caption font on one line, its line box vertically centred in the
// caption box and cut off at it.

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "shell/tab_strip.h"

namespace win32_shell {

void draw_picture(HDC dc, std::span<const shell::PaintStep> picture, HFONT caption_font,
                  std::span<const std::wstring> captions);

// Draws the picture into an off-screen bitmap of `size` and copies it to `dc` in one step.
void draw_picture_off_screen(HDC dc, shell::Size size, std::span<const shell::PaintStep> picture, HFONT caption_font,
                             std::span<const std::wstring> captions);

// The captions' widths in the caption font, for shell::layout_tabs.
std::vector<int> caption_widths(HFONT caption_font, std::span<const std::wstring> captions);

}  // namespace win32_shell
