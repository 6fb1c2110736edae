#pragma once

// The main window, built from its form: a fixed-size top-level window holding the tab control, whose
// direct children are the controls of both pages (only the shown page's controls are visible). It passes
// the user's acts on to the shell: activation, the choice of a page, closing, moving.

#include <array>
#include <string_view>

#include <QWidget>

#include "shell/form.h"
#include "shell/toolkit.h"

namespace qt_shell {

class TabControl;

class MainWindow : public QWidget {
public:
    // Makes the window, hidden, with its tab control; build_controls() fills the tab control.
    explicit MainWindow(shell::Toolkit& toolkit);

    // Makes every control of the form, stacks them in the form's order and shows the first page.
    void build_controls();

    TabControl& tab_control() const { return *tabs_; }
    QWidget& control(shell::Row row) const { return *controls_[row]; }
    // nullptr for a name the form does not have.
    QWidget* control(std::string_view name) const;
    // The row of one of this window's controls, or its row of the form; none for any other widget.
    std::optional<shell::Row> row_of(const QWidget* widget) const;
    const shell::Control* spec_of(const QWidget* widget) const;

    // Shows the controls of one page and hides the others'.
    void show_page_controls(int page);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    shell::Toolkit& toolkit_;
    TabControl* tabs_;
    std::array<QWidget*, shell::controls.size()> controls_{};
};

}  // namespace qt_shell
