/*
 * Computes the main window's outer corner and client size from the form's outer size, the measured
 * frame and the screen.
 */
#include "shell/placement.h"

#include <algorithm>

namespace shell {

WindowPlacement place_window(Size outer_size, Size minimum_client, const FrameExtents& frame, const Rect& screen) {
    const Size frame_size{frame.left + frame.right, frame.top + frame.bottom};
    // Example: outer width 300, frame 8 + 8 and minimum client width 290 give a client width of
    // max(284, 290) = 290.
    const Size client{std::max(outer_size.width - frame_size.width, minimum_client.width),
                      std::max(outer_size.height - frame_size.height, minimum_client.height)};
    // Rebuilt from the clamped client, so centring uses the enlarged size (306 in that example).
    const Size outer{client.width + frame_size.width, client.height + frame_size.height};
    // C++ integer division truncates toward zero.
    const Point corner{screen.left + (screen.width - outer.width) / 2, screen.top + (screen.height - outer.height) / 2};
    return {corner, client};
}

}  // namespace shell
