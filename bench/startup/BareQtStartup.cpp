// The floor: a bare Qt program with the same two windows, ending once both have painted (or, with
// LT_STARTUP_UNTIL_ENDED set, running until it is ended).
#include "bench/startup/PaintedProbe.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

class Picture : public QWidget {
public:
    Picture() : image_(500, 500, QImage::Format_RGB888) { image_.fill(Qt::white); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication qt(argc, argv);
    Picture picture;
    picture.setWindowTitle("Linear Transform");
    picture.move(220, 40);
    picture.resize(500, 500);
    picture.show();
    QWidget panel;
    panel.setWindowTitle("Control Panel");
    QPushButton draw("Draw", &panel), exit("Exit", &panel);
    draw.setGeometry(7, 7, 78, 33);
    exit.setGeometry(98, 7, 78, 33);
    QLabel sign(QString::fromUtf8("\u00A9"), &panel), credit("Graph2d 2005", &panel);
    sign.setGeometry(27, 53, 11, 15);
    credit.setGeometry(40, 53, 74, 15);
    panel.move(14, 41);
    panel.resize(205, 121);
    panel.show();
    // Watched from outside (startup-watch), it runs on as a program does, until it is ended.
    if (!qEnvironmentVariableIsSet("LT_STARTUP_UNTIL_ENDED")) QuitOnceWindowsPainted(2);
    return QApplication::exec();
}
