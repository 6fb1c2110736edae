#pragma once

// What an edit box's accessible interface does when the box changes: it tells an active screen reader
// each change of the text (what was removed, what was inserted, where), then the selection and the
// cursor if they moved since it last told them. The box finds it through Qt's accessibility, so that
// the box needs nothing of the interface but this.

#include <vector>

#include "qt/edit_box/edit_line.h"

namespace qt_shell {

class TextAnnouncer {
public:
    virtual void announce(const std::vector<EditLine::Change>& text_changes) = 0;

protected:
    ~TextAnnouncer() = default;
};

}  // namespace qt_shell
