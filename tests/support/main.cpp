#include "common/Headless.h"

#include <gmock/gmock.h>

#include <QGuiApplication>

namespace {

/// A warning from Qt or from QML is a fault of the test that caused it.
void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << "Qt warns: " << qPrintable(message);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    const spincup::Headless headless;
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
