// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: a bare Qt 6 label redrawn ten times a second.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("0"));
    label.setWindowTitle(QStringLiteral("Bare label"));
    label.resize(312, 243);
    int n = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { label.setText(QString::number(++n)); });
    timer.start(100);
    label.show();
    return QApplication::exec();
}
