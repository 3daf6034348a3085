/*
 * Chooses the platform before constructing QApplication, which loads Qt's platform plugin, then
 * runs Module1::Main and the event loop.
 */
#include "main_window/Module1.h"
#include "main_window/frmVelto.h"
#include "platform/desktop.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::choosePlatform(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(frmVelto::applicationTitle));
    Module1::Main();
    return QApplication::exec();
}
