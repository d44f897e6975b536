// Shared main() for test binaries that need a QApplication. It selects the
// offscreen platform when none is set, so test discovery works without a display.
// A critical message of Qt fails the test that caused it: the program reports
// its own faults that way (a command name that does not exist) instead of
// crashing, and a test must not pass over them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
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
    previousHandler = qInstallMessageHandler(FailOnCritical);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
