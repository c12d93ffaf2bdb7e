// The baseline of start-up time and memory: a program of its own, so that it loads none of our libraries.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; Window { width: 1024; height: 720; visible: true }");
    return QGuiApplication::exec();
}
