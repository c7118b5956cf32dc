#include <QApplication>
#include <QMainWindow>

// Until the shell gives the program its real start-up, the main window opens and closes.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Corvanel31"));
    window.resize(1024, 768);
    window.show();
    return application.exec();
}
