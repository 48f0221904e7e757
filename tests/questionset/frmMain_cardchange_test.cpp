// Whatever brings another question to the card (a print-out or the review text that walked the set,
// a new set) stops the movie of the question left and hides its player and picture, and P, V and T
// follow the question shown; the same question shown again keeps its movie playing.
#include "contents/frmContents.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <functional>
#include <vector>

namespace {

class frmMainCardChange : public support::BankWindowTest {
protected:
    // Hose: Q1 has a video only, Q2 a video, a picture and a teaching text, Q3 none of them.
    // Pumps: P1, none of them.
    void SetUp() override {
        BankWindowTest::SetUp();
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QDir application(fx().applicationFolder());
        application.mkpath("Pictures");
        ASSERT_TRUE(picture.save(application.filePath("Pictures/engine.png")));
        seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
        fx().addChapter("Hose");
        fx().addChapter("Pumps");
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Q1"}, {"Video", "first.mp4"}});
        fx().addQuestion({{"Chapter", "Hose"},
                          {"Question", "Q2"},
                          {"Video", "drill.mp4"},
                          {"Picture", "engine.png"},
                          {"Teach", "Keep the line charged."}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Q3"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P1"}});
    }
    // The study window on Hose at question `n`, its picture shown and its movie playing.
    frmMain& playingAt(int n) {
        fw::Instance<frmContents>().txtK->SetText("Hose");
        frmMain& w = fw::Instance<frmMain>();
        for (int i = 1; i < n; ++i)
            support::click(w.cmdNext);
        if (w.cmdPicture->Visible()) support::click(w.cmdPicture);
        support::click(w.cmdVideo);
        support::click(w.mov1->PlayButton());
        return w;
    }
    static bool playing(frmMain& w) { return w.mov1->PlayButton()->text() == "Pause"; }

    struct Command {
        const char* name;
        std::function<void(frmMain&)> run;
        QString shown;         // the question the card comes to from Q2
        bool showsFirstOfHose; // from Q1 it shows Q1 again
    };
    const std::vector<Command> commands{
        {"a print-out from the printing centre",
         [](frmMain& w) {
             support::click(w.cmdBuild);
             support::click(fw::Existing<frmBuild>()->Find<fw::PushButton>("cmdAnswers"));
         },
         "Q1", true},
        {"the review text", [](frmMain& w) { support::click(w.cmdReview1); }, "Q1", true},
        {"Order Questions", [](frmMain& w) { ASSERT_TRUE(w.ChooseMenuItem("QuestionsOrderQuestions")); },
         "Q1", true},
        {"a level filter",
         [](frmMain& w) { ASSERT_TRUE(w.ChooseMenuItem("QuestionsDisplayLevel1QuestionsOnly")); }, "Q1",
         true},
        {"a chapter change",
         [](frmMain& w) {
             for (int row = 0; row < w.cmb1->ListCount(); ++row)
                 if (w.cmb1->List(row) == "Pumps") w.cmb1->SetListIndex(row);
         },
         "P1", false},
    };
};

TEST_F(frmMainCardChange, AnotherQuestionOnTheCardStopsTheMovieAndHidesThePlayerOnce) {
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        frmMain& w = playingAt(2);
        ASSERT_TRUE(playing(w));
        ASSERT_TRUE(w.Canvas4->Visible());
        ASSERT_TRUE(w.cmdTeach2->Visible());
        std::vector<QWidget*> stops = seam->mediaStops();
        stops.push_back(w.mov1);

        c.run(w);

        EXPECT_EQ(w.txtQuestion->Text(), c.shown);
        EXPECT_FALSE(playing(w));
        EXPECT_FALSE(w.mov1->Visible());
        EXPECT_EQ(seam->mediaStops(), stops);
        EXPECT_FALSE(w.Canvas4->Visible());
        // Q1 has a video only; P1 nothing.
        EXPECT_EQ(w.cmdVideo->Visible(), c.shown == "Q1");
        EXPECT_FALSE(w.cmdPicture->Visible());
        EXPECT_FALSE(w.cmdTeach2->Visible());
        EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

// New clears the card for a question of its own: the movie playing stops once and its player and
// the picture go, while P and V stay as they were. V then gives the player again and closes it
// without touching the typed question and without a word.
TEST_F(frmMainCardChange, NewStopsTheMovieAndVClosesThePlayerOverTheTypedQuestion) {
    frmMain& w = playingAt(2);
    ASSERT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
    ASSERT_TRUE(playing(w));
    ASSERT_TRUE(w.Canvas4->Visible());
    std::vector<QWidget*> stops = seam->mediaStops();
    stops.push_back(w.mov1);

    support::click(w.cmdNew);

    EXPECT_EQ(w.lblState->Text(), "New");
    EXPECT_FALSE(playing(w));
    EXPECT_FALSE(w.mov1->Visible());
    EXPECT_FALSE(w.Canvas4->Visible());
    EXPECT_EQ(seam->mediaStops(), stops);
    EXPECT_TRUE(w.cmdVideo->Visible());
    EXPECT_TRUE(w.cmdPicture->Visible());

    support::typeText(w.txtQuestion->widget(), "Typed?");
    support::click(w.cmdVideo);
    ASSERT_TRUE(w.mov1->Visible());
    support::click(w.cmdVideo);
    EXPECT_FALSE(w.mov1->Visible());
    EXPECT_EQ(w.lblState->Text(), "New");
    EXPECT_EQ(w.txtQuestion->Text(), "Typed?");
    EXPECT_EQ(w.txtChapter->Text(), "Hose");
    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
}

// The card shows the question it showed: its movie plays on in its player.
TEST_F(frmMainCardChange, TheSameQuestionShownAgainKeepsItsMoviePlaying) {
    for (const Command& c : commands) {
        if (!c.showsFirstOfHose) continue;
        SCOPED_TRACE(c.name);
        frmMain& w = playingAt(1);
        ASSERT_TRUE(playing(w));
        const std::vector<QWidget*> stops = seam->mediaStops();

        c.run(w);

        EXPECT_EQ(w.txtQuestion->Text(), "Q1");
        EXPECT_TRUE(playing(w));
        EXPECT_TRUE(w.mov1->Visible());
        EXPECT_TRUE(w.cmdVideo->Visible());
        EXPECT_EQ(seam->mediaStops(), stops);
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

} // namespace
