/*
 * Gives assistive technologies a static-text interface for each FormLabel, chosen by class name in
 * a factory that Qt asks for every object. The interface's name is the label's text with its
 * trailing spaces cut, its state is read-only, and asked for Labelled relations it adds the
 * control the label names.
 */
#include "qt/form_label_accessible.h"

#include <string_view>

#include <QAccessibleWidget>

#include "qt/form_label.h"
#include "qt/gbk_text.h"
#include "shell/control_rules.h"

namespace qt_shell {
namespace {

// The rule every toolkit applies to names: the text without its trailing spaces.
QString accessible_name(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The text goes to UTF-8 so the shell's rule can trim it, then back to a QString.
    return qstring_utf8(shell::without_trailing_spaces(std::string_view(utf8.constData(), utf8.size())));
}

class AccessibleFormLabel : public QAccessibleWidget {
public:
    explicit AccessibleFormLabel(FormLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return accessible_name(label().text());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto result = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            // The QPointer reads as null once the named control is destroyed, and then no relation
            // is added.
            if (QWidget* control = label().labelled_control())
                result.append({QAccessible::queryAccessibleInterface(control), QAccessible::Labelled});
        }
        return result;
    }

private:
    FormLabel& label() const { return *static_cast<FormLabel*>(widget()); }
};

QAccessibleInterface* form_label_factory(const QString& class_name, QObject* object) {
    // Qt passes the meta-object's class name, which for a Q_OBJECT class includes its namespace.
    if (class_name == QLatin1String("qt_shell::FormLabel") && object->isWidgetType())
        return new AccessibleFormLabel(static_cast<FormLabel*>(object));
    return nullptr;
}

}  // namespace

void install_form_label_accessibility() {
    // The static's initialiser runs once, so the factory is registered only once however often
    // this is called.
    static const bool installed = (QAccessible::installFactory(form_label_factory), true);
    (void)installed;
}

}  // namespace qt_shell
