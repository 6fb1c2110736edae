#pragma once

// Where the main window goes and how large its client area is. The form gives the window's outer size,
// title bar and frame included; the toolkit measures the frame that the platform puts around it.

#include "shell/geometry.h"

namespace shell {

struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    friend constexpr bool operator==(const FrameExtents&, const FrameExtents&) = default;
};

struct WindowPlacement {
    Point frame_position;  // outer top-left corner
    Size client_size;
    friend constexpr bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The outer rectangle centred on the screen: each corner coordinate is
//     screen + (screen size - outer size) / 2
// with the division rounded toward zero, so a window larger than the screen gets negative coordinates
// ((-24, -27) for 549 x 354 on 500 x 300). The client area is the outer size less the frame, but never
// less than minimum_client: a platform with a thick frame makes the window larger instead.
WindowPlacement place_window(Size outer_size, Size minimum_client, const FrameExtents& frame, const Rect& screen);

}  // namespace shell
