#include <QApplication>
#include <QLineEdit>
#include <QWidget>

// The floor for start-up time and memory: what the toolkit itself costs for a frameless
// 230 x 96 window with three line edits, with nothing of the program's own.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(230, 96);
    for (int row = 0; row < 3; ++row) {
        auto* edit = new QLineEdit(&window);
        edit->setGeometry(8, 10 + 28 * row, 214, 21);
    }
    window.show();
    return QApplication::exec();
}
