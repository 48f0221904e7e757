// Message boxes through the scripted seam: what was shown, and answers from the script.
#include "support/TestSeam.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {

TEST(SeamMsgBox, RecordsEveryBoxAndAnswersFromTheScript) {
    support::ScopedTestSeam seam;
    // Two answers are queued, No then Yes, and they are handed out in order only to boxes given a
    // buttons value, so a plain box in between leaves the queue untouched.
    seam->answerMsgBox(MsgNo);
    seam->answerMsgBox(MsgYes);

    EXPECT_EQ(seam->MsgBox("Saved"), MsgOK); // a plain box takes no scripted answer
    // The empty third argument is the title, and this box takes the first scripted answer, No.
    EXPECT_EQ(seam->MsgBox("Delete this question?", 36, ""), MsgNo);
    EXPECT_EQ(seam->MsgBox("Reset the memories?", 36, "Reset"), MsgYes);
    EXPECT_EQ(seam->MsgBox("Sure?", 36), MsgYes); // empty script: the first button
    // With the queue already empty, buttons value 1 also gets its first button, here OK.
    EXPECT_EQ(seam->MsgBox("Go on?", 1), MsgOK);
    // Both scripted answers were used by the two boxes with buttons 36, so none is left over.
    EXPECT_EQ(seam->unusedMsgBoxAnswers(), 0u);

    // Every box is recorded, also the plain one and those answered without a script.
    ASSERT_EQ(seam->messages().size(), 5u);
    EXPECT_EQ(seam->messageTexts(),
              QStringList({"Saved", "Delete this question?", "Reset the memories?", "Sure?", "Go on?"}));
    EXPECT_EQ(seam->messages()[1].buttons, 36);
    EXPECT_EQ(seam->messages()[1].answer, MsgNo);
    EXPECT_EQ(seam->messages()[2].title, "Reset");
    // A box shown with its text alone records buttons 0.
    EXPECT_EQ(seam->messages()[0].buttons, 0);
}

// A scripted person can act while the box is shown, before answering; the detail text is kept.
TEST(SeamMsgBox, AnAnswerCanActBeforeItIsGivenAndTheDetailIsRecorded) {
    support::ScopedTestSeam seam;
    QStringList happened;
    // The callable runs while the box is shown, and what it returns becomes the box's answer.
    seam->answerMsgBoxWith([&] {
        happened << "acted while shown";
        return MsgRetry;
    });
    EXPECT_EQ(seam->MsgBox("In use.", 5, "", "Locked by another program."), MsgRetry);
    EXPECT_EQ(happened, QStringList{"acted while shown"});
    EXPECT_EQ(seam->messages()[0].detail, "Locked by another program.");
    // A later box without detail records an empty detail, not the earlier one.
    EXPECT_EQ(seam->MsgBox("Plain"), MsgOK);
    EXPECT_EQ(seam->messages()[1].detail, "");
}

// While the inner scope lives, calls through seam() reach it, and leaving the block puts the outer
// seam back in force.
TEST(SeamMsgBox, ScopedSeamRestoresThePreviousOne) {
    support::ScopedTestSeam outer;
    {
        support::ScopedTestSeam inner;
        seam().MsgBox("inner");
        EXPECT_EQ(inner->messages().size(), 1u);
    }
    seam().MsgBox("outer");
    // The outer record holds only "outer", so the inner box never reached it.
    EXPECT_EQ(outer->messageTexts(), QStringList({"outer"}));
}

TEST(SeamDialogs, OpenFileColourAddressesCursorsAndQuit) {
    support::ScopedTestSeam seam;
    seam->answerOpenFile("/tmp/picture.jpg");
    EXPECT_EQ(seam->GetOpenFile("Choose Picture", "Pictures (*.jpg *.png)", "/tmp/pictures"),
              "/tmp/picture.jpg");
    EXPECT_EQ(seam->GetOpenFile("", "", "/tmp/video"), ""); // empty script: cancelled
    // Filters are recorded for every call, cancelled ones included.
    EXPECT_EQ(seam->openFileFilters(), QStringList({"Pictures (*.jpg *.png)", ""}));
    using Dialog = support::TestSeam::OpenFileDialog;
    EXPECT_EQ(seam->openFileDialogs(),
              (std::vector<Dialog>{{"Choose Picture", "Pictures (*.jpg *.png)", "/tmp/pictures"},
                                   {"", "", "/tmp/video"}}));

    QColor colour(Qt::black);
    seam->answerColor(QColor(0x12, 0x34, 0x56));
    // Colour answers queue in order: the first SelectColor gets the colour and the second is
    // cancelled.
    seam->cancelNextColor();
    EXPECT_TRUE(seam->SelectColor(colour, "Title colour"));
    EXPECT_EQ(colour, QColor(0x12, 0x34, 0x56));
    EXPECT_FALSE(seam->SelectColor(colour, "Text colour"));
    EXPECT_EQ(colour, QColor(0x12, 0x34, 0x56));      // unchanged on Cancel
    EXPECT_FALSE(seam->SelectColor(colour, "Again")); // empty script: cancelled
    // All three prompts are recorded, whether answered or cancelled.
    EXPECT_EQ(seam->colorPrompts().size(), 3);

    seam->ShowURL("https://example.org/guide");
    EXPECT_EQ(seam->shownURLs(), QStringList({"https://example.org/guide"}));

    seam->SetCursor(Cursor::Wait);
    seam->SetCursor(Cursor::Arrow);
    EXPECT_EQ(seam->cursors(), std::vector<Cursor>({Cursor::Wait, Cursor::Arrow}));

    seam->Quit();
    EXPECT_EQ(seam->quitCalls(), 1); // and the test process goes on

    seam->PlayMovie("/videos/hose.mov", nullptr);
    seam->StopMedia(nullptr);
    ASSERT_EQ(seam->played().size(), 1u);
    EXPECT_EQ(seam->played()[0].path, "/videos/hose.mov");
    EXPECT_EQ(seam->mediaStops().size(), 1u);
}

TEST(SeamClock, MovesOnlyWhenTheTestMovesIt) {
    support::ScopedTestSeam seam;
    const double start = seam->Microseconds();
    EXPECT_EQ(seam->Microseconds(), start);
    // 75 seconds move the clock by 75e6 microseconds, a value a double holds exactly, so the
    // difference can be compared with equality.
    seam->advanceSeconds(75);
    EXPECT_EQ(seam->Microseconds() - start, 75e6);
    // The long date and time come back exactly as set, with no formatting of their own.
    seam->setLongDate("Friday, June 7, 2024");
    seam->setLongTime("4:05:06 PM");
    EXPECT_EQ(seam->LongDate(), "Friday, June 7, 2024");
    EXPECT_EQ(seam->LongTime(), "4:05:06 PM");
}

} // namespace
