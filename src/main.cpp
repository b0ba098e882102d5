// KULDO: design of gravity sewer networks.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window("KULDO\n\nThe command panel is not available in this build yet.");
    window.setWindowTitle("KULDO");
    window.setAlignment(Qt::AlignCenter);
    window.resize(640, 240);
    window.show();
    return app.exec();
}
