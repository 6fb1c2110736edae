/*
 * Works out the main window's client size and outer corner from the form's outer size, the
 * measured frame and the screen rectangle.
 */
#include "qt/window_placement.h"

#include <algorithm>

namespace qt_shell {

WindowPlacement place_window(QSize outer_size, QSize minimum_client, const FrameExtents& frame, const QRect& screen) {
    const QSize frame_size(frame.left + frame.right, frame.top + frame.bottom);
    // An outer width of 400 with a 4 + 4 frame gives a client 392 wide, unless minimum_client is
    // wider.
    const QSize client = (outer_size - frame_size).expandedTo(minimum_client);
    const QSize outer = client + frame_size;
    // C++ integer division truncates toward zero.
    const QPoint corner(screen.x() + (screen.width() - outer.width()) / 2,
                        screen.y() + (screen.height() - outer.height()) / 2);
    return {corner, client};
}

}  // namespace qt_shell
