/*
 * Checks that the tests run Qt on its offscreen platform, without a display.
 */
#include <QApplication>
#include <gtest/gtest.h>

TEST(Smoke, QtRunsOffscreen) { EXPECT_EQ(QGuiApplication::platformName(), "offscreen"); }
