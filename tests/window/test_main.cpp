// The window's tests run on Qt's offscreen platform: no display is needed.
#include <gtest/gtest.h>

#include <QApplication>

namespace {
const QtMessageHandler qtDefault = qInstallMessageHandler(nullptr);

// The offscreen platform cannot raise a window and says so at every Show.
void Messages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support raise()")) return;
    qtDefault(type, context, text);
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Messages);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The death tests' children start afresh: a forked Qt process would share its threads' state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
