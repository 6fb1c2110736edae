#pragma once

// The form's single-line edit box: it looks and behaves like the platform's line edit (sunken panel,
// centred text, caret, selection, clipboard and primary selection, undo, input methods, drops of text,
// the key scheme of the desktop), but lays out only the stretch of the text around the cursor, so that a
// text of many megabytes is pasted, shown, edited and read at once.

#include <QBasicTimer>
#include <QClipboard>
#include <QString>
#include <QWidget>

#include "qt/edit_box/edit_keys.h"
#include "qt/edit_box/edit_line.h"
#include "qt/edit_box/shown_run.h"

class QMenu;
class QStyleOptionFrame;

namespace qt_shell {

class EditBox : public QWidget {
    Q_OBJECT
public:
    explicit EditBox(QWidget* parent = nullptr);

    const QString& text() const { return line_.text(); }
    // Replaces the text as the program does: the cursor goes to the end and the undo history is cleared.
    void set_text(const QString& text);
    const EditLine& line() const { return line_; }
    static constexpr Qt::Alignment alignment() { return Qt::AlignHCenter | Qt::AlignVCenter; }

    void select_all();
    void copy() const;
    void cut();
    void paste();
    void undo();
    void redo();
    void set_cursor_position(qsizetype position, bool extend = false);
    // Puts `text` in place of the characters from `start` to `end`, as a step of its own for undo.
    void replace(qsizetype start, qsizetype end, const QString& text);

    // Where the caret is drawn, in the box's coordinates.
    QRect cursor_rect() const;
    // Where the character at `position` is drawn, in the box's coordinates, with the view brought up
    // to date as painting does; empty when it lies far outside the view. The character at `point`, -1
    // for none.
    QRect character_rect(qsizetype position);
    qsizetype character_at(QPoint point);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    void text_edited();   // the user changed the text
    void text_changed();  // the user or the program changed the text

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    struct Geometry {
        QRect contents;  // inside the frame; drawing is clipped to it
        QRect line;      // where one line of text goes
    };

    void init_style_option(QStyleOptionFrame& option) const;
    Geometry geometry_of_text() const;
    const ShownRun& laid_out() const;
    void scroll_to_cursor();
    QPointF text_origin() const;
    int caret_in_run() const;
    qsizetype position_at(int x) const;
    qsizetype next_position(qsizetype position, bool by_word) const;
    qsizetype previous_position(qsizetype position, bool by_word) const;
    bool handle_key(QKeyEvent& event);
    // The key's edit, told to nobody: handle_key tells once what changed.
    void edit(Edit edit, const QKeyEvent& event);
    void paste_into_line(QClipboard::Mode mode);
    void insert_as_step(const QString& text);
    // Moves the cursor as the line edit does: a preedit is committed (or dropped) first.
    void move_cursor(qsizetype position, bool extend);
    void delete_forward();
    void select_word_at(qsizetype position);
    void copy_to_selection_clipboard() const;
    // Asks the input method to commit its preedit, and drops what it leaves; true when there was one.
    bool commit_preedit();
    // The position in the run at `x`, and where it falls in the preedit (-1 outside it).
    int run_position_at(int x) const;
    int preedit_position_at(int x) const;
    // Where a click at `x` puts the cursor once the preedit is committed or dropped.
    qsizetype position_after_preedit(int x);

    // After every change of the text, the cursor or the selection.
    void changed(bool text_changed, bool by_user);
    void restart_blinking();
    bool caret_shown() const;
    QMenu* make_context_menu();

    EditLine line_;
    Preedit preedit_;
    mutable ShownRun run_;
    // The view starts hscroll_ pixels right of the start of the text, and the run starts run_x_ pixels
    // right of it (the start of the text counts as 0 once the run has jumped past unmeasured text).
    mutable int hscroll_ = 0;
    mutable qreal run_x_ = 0;
    enum class ViewLost { no, to_the_left, to_the_right };
    mutable ViewLost view_lost_ = ViewLost::no;
    qsizetype painted_cursor_ = 0;
    QBasicTimer blink_timer_;
    QBasicTimer triple_click_timer_;
    QPoint triple_click_point_;
    bool blink_on_ = true;
    bool caret_for_drop_ = false;  // the caret shows where a dragged text would go
};

}  // namespace qt_shell
