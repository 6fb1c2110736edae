// The toolkit's own line edits and label, for comparison: a window titled "line edit probe" holding a
// label that names the first of two line edits. The first line edit has the focus.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("line edit probe"));
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("输入本期数"), &window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    label->setBuddy(first);
    layout->addWidget(label);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    first->setFocus();
    return app.exec();
}
