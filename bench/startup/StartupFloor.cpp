// The floor of the start-up benchmark: the least a Qt Widgets program with a
// main window can do before its window is on screen. A menu bar and a handful
// of ordinary controls, nothing read from disk, nothing of our own.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Settings..."));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"), &application, &QApplication::quit);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About..."));

    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    layout->addWidget(new QLabel(QStringLiteral("Surname")));
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QLabel(QStringLiteral("First name")));
    layout->addWidget(new QLineEdit);
    auto* choices = new QGroupBox(QStringLiteral("Answers"));
    auto* choiceLayout = new QVBoxLayout(choices);
    for (int k = 1; k <= 3; ++k)
        choiceLayout->addWidget(new QRadioButton(QStringLiteral("Answer %1").arg(k)));
    layout->addWidget(choices);
    layout->addWidget(new QPushButton(QStringLiteral("Start")));
    window.setCentralWidget(client);
    window.resize(640, 480);
    window.show();
    return application.exec();
}
