#pragma once

// Shows every key press meant for the main window to the shell's key table (shell/keys.h) before the
// focused control sees it; a key the table uses goes no further.

#include <QObject>

#include "shell/toolkit.h"

namespace qt_shell {

class MainWindow;

class KeyHandling : public QObject {
public:
    KeyHandling(shell::Toolkit& toolkit, QObject* parent) : QObject(parent), toolkit_(toolkit) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    shell::Toolkit& toolkit_;
};

}  // namespace qt_shell
