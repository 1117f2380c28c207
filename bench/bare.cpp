// The baseline: a bare Qt main window showing one line of text. The text
// matters: the first text drawn loads the fonts, as it does in the program.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Una riga di testo")));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
