// The floor of the error box's memory: one line edit whose Return shows a QMessageBox like the
// program's, on the same Qt. QUORVEL_BARE_DESKTOP_SETTINGS=off turns the desktop's settings off as
// the program does.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

int main(int argc, char** argv) {
    if (qgetenv("QUORVEL_BARE_DESKTOP_SETTINGS") == "off") {
        QGuiApplication::setDesktopSettingsAware(false);
    }
    QApplication application(argc, argv);
    QLineEdit edit;
    QObject::connect(&edit, &QLineEdit::returnPressed, [&edit] {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("bare_error_box"),
                        QStringLiteral("'12a' is not a valid integer value."), QMessageBox::Ok,
                        &edit);
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    });
    edit.show();
    return application.exec();
}
