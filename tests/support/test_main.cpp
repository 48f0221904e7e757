// Entry of every test binary: the offscreen platform is chosen before Qt starts, since CTest's
// test discovery runs the binaries at build time without the suite's environment. A scripted
// seam is in force for the whole run, so that a test which forgets to install its own can never
// block on a real dialog or reach a sound device; each test still installs a fresh one
// (ScopedTestSeam) to read what it recorded. Context menus and the spell-check dialog, which wait
// for a person outside the seam, fail a test that opens them unscripted.
#include "app/SanitizerSuppressions.h"
#include "support/TestSeam.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    fw::setSeam(std::make_unique<support::TestSeam>());
    support::RefuseUnscriptedMenusAndDialogs();
    const int result = RUN_ALL_TESTS();
    fw::setSeam(nullptr); // the seam goes before the application does
    return result;
}
