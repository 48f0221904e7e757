// The aids of the question on the card: P shows and hides its picture, V its movie player, Notes
// the notes and memory panels; a picture or video name is a bare name inside its folder, and one
// that reaches elsewhere, or a file that is missing or unreadable, shows nothing. Review refuses
// the whole bank.
#include "contents/frmContents.h"
#include "review/frmRead.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QVideoWidget>

namespace {

class frmMainAids : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        const QDir application(fx().applicationFolder());
        application.mkpath("Pictures");
        QImage picture(1400, 20, QImage::Format_RGB32); // wider than the window
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(application.filePath("Pictures/engine.png")));
        ASSERT_TRUE(picture.save(application.filePath("outside.png")));
        QFile broken(application.filePath("Pictures/broken.png"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }
    frmMain& openWith(const QString& column, const QStringList& values, const QString& key = "Hose") {
        fx().addChapter("Hose");
        for (const QString& value : values)
            fx().addQuestion({{"Chapter", "Hose"}, {column, value}});
        fw::Instance<frmContents>().txtK->SetText(key);
        return fw::Instance<frmMain>();
    }
};

TEST_F(frmMainAids, PictureShowsAtItsOwnSizeAndHidesOnPOrAClick) {
    frmMain& w = openWith("Picture", {"engine.png", ""});
    ASSERT_TRUE(w.cmdPicture->Visible());
    support::click(w.cmdPicture);
    ASSERT_TRUE(w.Canvas4->Visible());
    EXPECT_EQ(QRect(w.Canvas4->Left(), w.Canvas4->Top(), w.Canvas4->Width(), w.Canvas4->Height()),
              QRect(0, 0, 1400, 20));
    EXPECT_EQ(w.Canvas4->Backdrop().size(), QSize(1400, 20));
    support::click(w.cmdPicture);
    EXPECT_FALSE(w.Canvas4->Visible());
    support::click(w.cmdPicture);
    EXPECT_TRUE(w.Canvas4->Visible());
    support::click(w.Canvas4);
    EXPECT_FALSE(w.Canvas4->Visible());
    support::click(w.cmdPicture);
    support::click(w.cmdNext); // a move hides the picture, and P with the question
    EXPECT_FALSE(w.Canvas4->Visible());
    EXPECT_FALSE(w.cmdPicture->Visible());
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(frmMainAids, APictureNameReachingElsewhereOrAFileNotReadShowsNothing) {
    const QString outside = QDir(fx().applicationFolder()).filePath("outside.png");
    const QStringList names = {"missing.png",         "broken.png",      "../outside.png",
                               "Pictures/engine.png", "..\\outside.png", outside};
    frmMain& w = openWith("Picture", names);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(w.txtImage->Text(), name);
        support::click(w.cmdPicture);
        EXPECT_FALSE(w.Canvas4->Visible());
        EXPECT_TRUE(w.Canvas4->Backdrop().isNull());
        support::click(w.cmdPicture);
        EXPECT_FALSE(w.Canvas4->Visible());
        if (name != names.last()) support::click(w.cmdNext);
    }
    EXPECT_TRUE(seam->messages().empty());
}

// V gives the player the question's movie without playing it; the user plays it, and V stops it,
// hides the player and leaves the focus on V.
TEST_F(frmMainAids, VideoLoadsThePlayerAndStopsIt) {
    frmMain& w = openWith("Video", {"drill.mp4", "../drill.mp4"});
    QApplication::setActiveWindow(&w);
    const QString movie = QDir(fx().applicationFolder()).filePath("Video/drill.mp4");
    ASSERT_TRUE(w.cmdVideo->Visible());
    support::click(w.cmdVideo);
    EXPECT_TRUE(w.mov1->Visible());
    EXPECT_EQ(w.mov1->Movie(), movie);
    EXPECT_TRUE(seam->played().empty());
    EXPECT_FALSE(w.mov1->size().isEmpty());
    support::click(w.mov1->PlayButton());
    ASSERT_EQ(seam->played().size(), 1u);
    EXPECT_EQ(seam->played()[0].path, movie);
    EXPECT_EQ(seam->played()[0].output, w.mov1);
    seam->reportMovie(w.mov1, {320, 240}, 5000); // the player takes the movie's size where it stands
    EXPECT_EQ(QPoint(w.mov1->Left(), w.mov1->Top()), QPoint(2, 3));
    EXPECT_EQ(w.mov1->VideoSurface()->size(), QSize(320, 240));

    support::click(w.cmdVideo);
    EXPECT_FALSE(w.mov1->Visible());
    EXPECT_EQ(seam->mediaStops(), std::vector<QWidget*>{w.mov1});
    EXPECT_EQ(support::focusedControl(), "cmdVideo");
    EXPECT_EQ(w.txtVideo->Text(), "drill.mp4");

    support::click(w.cmdNext);
    support::click(w.cmdVideo);
    EXPECT_TRUE(w.mov1->Visible());
    EXPECT_EQ(w.mov1->Movie(), "");
    EXPECT_FALSE(w.mov1->size().isEmpty());
    support::click(w.mov1->PlayButton());
    EXPECT_EQ(seam->played().size(), 1u);
    EXPECT_TRUE(seam->messages().empty());
}

// Every move hides the player, and stops the movie playing in it: hidden, it would go on with its
// sound and nothing on screen to stop it.
TEST_F(frmMainAids, EveryMoveStopsThePlayingMovieItHides) {
    frmMain& w = openWith("Video", {"drill.mp4", "pump.mp4", "hose.mp4"});
    for (fw::PushButton* move : {w.cmdNext, w.cmdPrevious, w.cmdLast, w.cmdFirst}) {
        SCOPED_TRACE(move->Caption().toStdString());
        support::click(w.cmdVideo);
        support::click(w.mov1->PlayButton());
        ASSERT_EQ(w.mov1->PlayButton()->text(), "Pause");
        const std::vector<QWidget*> before = seam->mediaStops();
        support::click(move);
        EXPECT_FALSE(w.mov1->Visible());
        EXPECT_EQ(w.mov1->PlayButton()->text(), "Play");
        ASSERT_EQ(seam->mediaStops().size(), before.size() + 1);
        EXPECT_EQ(seam->mediaStops().back(), w.mov1);
    }
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(frmMainAids, NotesShowTheMemoryPanelAndCopyOnlyWhileUnlocked) {
    frmMain& w = openWith("Memo", {"Remember the pump."});
    for (const char* state : {"Locked", "Unlocked", "New"}) {
        SCOPED_TRACE(state);
        w.lblState->SetText(state);
        support::click(w.cmdNotes);
        EXPECT_TRUE(w.grpNotes->Visible());
        EXPECT_TRUE(w.grp2->Visible());
        EXPECT_EQ(w.cmdCopy->Visible(), QString(state) == "Unlocked");
        EXPECT_EQ(w.txtNotes->Text(), "Remember the pump.");
        support::click(w.cmdNotes);
        EXPECT_FALSE(w.grpNotes->Visible());
        EXPECT_FALSE(w.grp2->Visible());
        EXPECT_FALSE(w.cmdCopy->Visible());
    }
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(frmMainAids, ReviewRefusesTheWholeBankInAnyLetterCase) {
    const QString refusal =
        "Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature";
    const struct {
        const char* key;
        QStringList messages;
        bool reviewShown;
    } cases[] = {
        {"All", {refusal}, false},
        {"aLL", {refusal}, false},
        {"Hose", {}, true},
    };
    fx().addChapter("Hose");
    fx().addQuestion({{"Chapter", "Hose"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        support::ScopedTestSeam local;
        fw::Instance<frmContents>().txtK->SetText(c.key);
        frmMain& w = fw::Instance<frmMain>();
        support::click(w.cmdReview1);
        EXPECT_EQ(local->messageTexts(), c.messages);
        const frmRead* review = fw::Existing<frmRead>();
        EXPECT_EQ(review && review->Visible(), c.reviewShown);
        if (review) fw::Instance<frmRead>().Close();
        w.Close();
    }
}

} // namespace
