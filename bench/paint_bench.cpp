// Painting the study window at full-screen size: one whole repaint of the window at 1920 x 1080
// (the stretched skin picture, the card and every control) beside drawing the skin picture alone
// at that size, and a resize from the designed size to 1920 x 1080 and back with its repaints.
// Prints the repaint's ratio to the bare picture; the program's own pictures are used.
#include "BenchMain.h"
#include "SyntheticBank.h"
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "platform/Folders.h"
#include "platform/Picture.h"
#include "study/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int fullWidth = 1920, fullHeight = 1080;

frmMain& study() {
    return fw::Instance<frmMain>();
}

// The whole content area drawn into an image of its size, as the screen would receive it: the
// offscreen platform exposes no window, so a repaint request alone would draw nothing.
void drawWindow(frmMain& w, QImage& into) {
    if (into.size() != w.contentArea()->size())
        into = QImage(w.contentArea()->size(), QImage::Format_ARGB32_Premultiplied);
    w.contentArea()->render(&into);
    benchmark::DoNotOptimize(into.constBits());
}

void StudyRepaintFullScreen(benchmark::State& state) {
    frmMain& w = study();
    w.SetSize(fullWidth, fullHeight);
    QImage screen;
    for (auto _ : state)
        drawWindow(w, screen);
    state.counters["width"] = screen.width();
    state.counters["height"] = screen.height();
}

// What a repaint cannot do without: the skin's window picture stretched over the whole window.
void PictureAloneFullScreen(benchmark::State& state) {
    const QImage picture = fw::ProjectPicture("MarrowvaleNite");
    QImage target(fullWidth, fullHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(QRectF(0, 0, fullWidth, fullHeight), picture, QRectF(picture.rect()));
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

// Designed size to full screen and back, each step drawn at once as the user would see it.
void StudyResizeAndBack(benchmark::State& state) {
    frmMain& w = study();
    QImage screen;
    for (auto _ : state) {
        w.SetSize(fullWidth, fullHeight);
        drawWindow(w, screen);
        w.SetSize(1277, 765);
        drawWindow(w, screen);
    }
}

// A small bank, the pictures the build draws beside the program, and the study window open on
// the night skin.
void openTheStudyWindow() {
    QDir(fw::Folders::Documents()).mkpath("Marrowvale Data");
    buildSyntheticBank(bankDatabasePath(), 200, 4);
    fw::Folders::SetApplicationFolder(QDir(QCoreApplication::applicationDirPath()).filePath(".."));
    if (fw::ProjectPicture("MarrowvaleNite").isNull())
        std::printf("warning: no pictures in %s; build the program first\n",
                    qPrintable(fw::Folders::Resources()));
    fw::Instance<frmContents>().txtK->SetText("All");
    study();
}

BENCHMARK(StudyRepaintFullScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(PictureAloneFullScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(StudyResizeAndBack)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runRatioBenchmarks(argc, argv, openTheStudyWindow, "StudyRepaintFullScreen",
                              "PictureAloneFullScreen");
}
