// Shared main() for test binaries that need a QApplication. It selects the
// offscreen platform when none is set, so test discovery works without a display.
// A critical message of Qt fails the test that caused it: the program reports
// its own faults that way (a command name that does not exist) instead of
// crashing, and a test must not pass over them. Each test process keeps its
// settings in a folder of its own, as a new user's, so no test reads or
// writes the settings of the person running it or of another test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

void FailOnCritical(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg) ADD_FAILURE() << "Qt critical message: " << message.toStdString();
    if (previousHandler != nullptr) previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const QTemporaryDir settings;
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    previousHandler = qInstallMessageHandler(FailOnCritical);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
