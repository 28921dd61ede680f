// Program entry: the composition root of qzo.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QZO24"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zentrove for Oracle"));

    QMainWindow window;
    window.setObjectName(QStringLiteral("frmMain"));
    window.setWindowTitle(QStringLiteral("Zentrove for Oracle"));
    window.setCentralWidget(new QMdiArea(&window));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
