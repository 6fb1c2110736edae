/*
 * Gives assistive technologies an editable-text view of an EditBox. The factory builds an
 * AccessibleEditBox only for objects whose class name is qt_shell::EditBox. Every query and edit
 * goes straight to the box's public methods. announce sends the text-change events it is given,
 * then selection and cursor events only where they differ from the snapshot kept in cursor_ and
 * selection_. in_one_step holds announcements back while several box calls run, so they are sent
 * once at the end.
 */
#include "qt/edit_box/edit_box_accessible.h"

#include <algorithm>
#include <utility>

#include <QAccessibleWidget>

#include "qt/edit_box/edit_box.h"
#include "qt/edit_box/text_announcer.h"

namespace qt_shell {
namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The labels among the box's siblings whose own relations say that they label it.
Relations labels_of(const QWidget& box) {
    Relations labels;
    const QWidget* parent = box.parentWidget();
    if (parent == nullptr) return labels;
    // Each sibling widget is asked for its own Labelled relations; a sibling that lists the box as
    // a target is reported as one of its labels.
    for (QObject* sibling : parent->children()) {
        if (sibling == &box || !sibling->isWidgetType()) continue;
        QAccessibleInterface* other = QAccessible::queryAccessibleInterface(sibling);
        if (other == nullptr) continue;
        for (const auto& [target, relation] : other->relations(QAccessible::Labelled))
            if (target->object() == &box) labels.append({other, QAccessible::Label});
    }
    return labels;
}

// The selected range; every empty selection is the same: none.
std::pair<qsizetype, qsizetype> selected_range(const EditLine& line) {
    // Mapping every empty selection to {-1, -1} means that moving the cursor alone never looks
    // like a change of selection in announce.
    if (!line.has_selection()) return {-1, -1};
    return {line.selection_start(), line.selection_end()};
}

void send_text_change(EditBox& box, const EditLine::Change& change) {
    const int position = static_cast<int>(change.position);
    // A change with nothing removed and nothing inserted sends no event. Otherwise the empty side
    // picks the event: removing "ab" at 3 with nothing inserted sends a remove event at 3.
    if (change.removed.isEmpty() && change.inserted.isEmpty()) return;
    if (change.removed.isEmpty()) {
        QAccessibleTextInsertEvent event(&box, position, change.inserted);
        QAccessible::updateAccessibility(&event);
    } else if (change.inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(&box, position, change.removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(&box, position, change.removed, change.inserted);
        QAccessible::updateAccessibility(&event);
    }
}

class AccessibleEditBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface,
                          public TextAnnouncer {
public:
    // The snapshot taken here means the first announce reports only what differs from the state
    // when the interface was made.
    explicit AccessibleEditBox(EditBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText),
          cursor_(box->line().cursor()),
          selection_(selected_range(box->line())) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // With several bases, each interface has its own address, so the pointer must be cast to
        // the base that was asked for.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return box().text();
        return QAccessibleWidget::text(kind);
    }

    Relations relations(QAccessible::Relation match) const override {
        Relations result = QAccessibleWidget::relations(match);
        // match is a set of flags; the sibling labels are added whenever Label is among them.
        if (match & QAccessible::Label) result += labels_of(box());
        return result;
    }

    // Sends the events for the changes of the text, then for the selection and the cursor where they
    // differ from what was last sent.
    void announce(const std::vector<EditLine::Change>& text_changes) override {
        // While held, the changes are only collected; the selection and cursor are compared once,
        // when in_one_step releases them.
        if (holding_) {
            held_.insert(held_.end(), text_changes.begin(), text_changes.end());
            return;
        }
        EditBox& edited = box();
        for (const EditLine::Change& change : text_changes) send_text_change(edited, change);
        const EditLine& line = edited.line();
        if (selected_range(line) != selection_) {
            selection_ = selected_range(line);
            const int cursor = static_cast<int>(line.cursor());
            const bool any = line.has_selection();
            // With no selection, the event gives the cursor as both start and end.
            QAccessibleTextSelectionEvent event(&edited, any ? static_cast<int>(line.selection_start()) : cursor,
                                                any ? static_cast<int>(line.selection_end()) : cursor);
            event.setCursorPosition(cursor);
            QAccessible::updateAccessibility(&event);
        }
        if (line.cursor() != cursor_) {
            cursor_ = line.cursor();
            QAccessibleTextCursorEvent event(&edited, static_cast<int>(cursor_));
            QAccessible::updateAccessibility(&event);
        }
    }

    // The text interface, in positions of the box's text (UTF-16 code units).
    void selection(int index, int* start, int* end) const override {
        const EditLine& line = box().line();
        *start = *end = 0;
        // There is at most one selection, at index 0; any other index, or no selection, yields 0
        // and 0.
        if (index == 0 && line.has_selection()) {
            *start = static_cast<int>(line.selection_start());
            *end = static_cast<int>(line.selection_end());
        }
    }
    int selectionCount() const override { return box().line().has_selection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // Setting the cursor to where it already is, without extending, ends the selection.
    void removeSelection(int) override { box().set_cursor_position(box().line().cursor()); }
    void setSelection(int, int start, int end) override {
        // start becomes the anchor and end the cursor. The two calls are announced together, as
        // one selection event.
        in_one_step([&] {
            box().set_cursor_position(start);
            box().set_cursor_position(end, true);
        });
    }
    int cursorPosition() const override { return static_cast<int>(box().line().cursor()); }
    void setCursorPosition(int position) override { box().set_cursor_position(position); }
    // An end before start gives an empty string: start 5, end 3 gives mid(5, 0).
    QString text(int start, int end) const override { return box().text().mid(start, std::max(0, end - start)); }
    int characterCount() const override { return static_cast<int>(box().text().size()); }
    QRect characterRect(int offset) const override {
        const QRect rect = box().character_rect(offset);
        // character_rect answers in box coordinates, so the top-left is mapped to the screen; an
        // empty rect, far outside the view, becomes a null QRect.
        return rect.isEmpty() ? QRect() : QRect(box().mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        // The screen point is mapped into the box first; the result is -1 when no character is
        // there.
        return static_cast<int>(box().character_at(box().mapFromGlobal(point)));
    }
    // Only end is used: the cursor is moved there.
    void scrollToSubstring(int, int end) override { box().set_cursor_position(end); }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    // The editable-text interface: each call is one edit, as if the user had made it.
    void deleteText(int start, int end) override { box().replace(start, end, {}); }
    void insertText(int offset, const QString& text) override { box().replace(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override { box().replace(start, end, text); }

private:
    // widget() is the EditBox passed to the constructor.
    EditBox& box() const { return *static_cast<EditBox*>(widget()); }

    // Announces what `act` changes once, when it is done.
    template <typename Act>
    void in_one_step(Act&& act) {
        holding_ = true;
        act();
        holding_ = false;
        // std::exchange empties held_ before announce runs, so the released changes are sent only
        // once.
        announce(std::exchange(held_, {}));
    }

    // What the last events told.
    qsizetype cursor_;
    std::pair<qsizetype, qsizetype> selection_;
    bool holding_ = false;
    std::vector<EditLine::Change> held_;
};

QAccessibleInterface* edit_box_factory(const QString& class_name, QObject* object) {
    // Any other class gets nullptr, so Qt goes on to its other factories.
    if (class_name == QLatin1String("qt_shell::EditBox") && object->isWidgetType())
        return new AccessibleEditBox(static_cast<EditBox*>(object));
    return nullptr;
}

}  // namespace

void install_edit_box_accessibility() {
    // The static initializer runs only on the first call, and the comma expression makes it true;
    // later calls register nothing.
    static const bool installed = (QAccessible::installFactory(edit_box_factory), true);
    (void)installed;
}

}  // namespace qt_shell
