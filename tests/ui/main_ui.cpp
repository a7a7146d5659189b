// The widget tests' main: the offscreen platform unless another is set, then one QApplication.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The widget tests need a QApplication; gtest_discover_tests starts this program without the
// test's environment, so the offscreen platform is chosen here when nothing else is set.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // What the windows remember goes into a folder of this run's own, never the user's settings.
    const QTemporaryDir nastaveni;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nastaveni.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
