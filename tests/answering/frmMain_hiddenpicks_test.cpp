// The ways of picking that nothing reaches in the window as designed, raised here as their events:
// the key handlers of the letters B, C and D, the hidden picture radios with the pick Timer3
// makes after the click, and the two timers that end the session as Exit does.
#include "contents/frmContents.h"
#include "platform/Picture.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <QDir>
#include <utility>

namespace {

class frmMainHiddenPicks : public support::BankWindowTest {
protected:
    // One question, answered C; the two pictures of the picture radios.
    void SetUp() override {
        BankWindowTest::SetUp();
        writePictures();
        fx().addChapter("Pumps");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Q1"}, {"Answer", "C"}});
        fx().exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
        fw::Instance<frmContents>().txtK->SetText("Pumps");
    }
    QDir resources() { return QDir(fx().applicationFolder()).filePath("Resources"); }
    // radOn and radOff, told apart by their colour.
    void writePictures() {
        QDir().mkpath(resources().path());
        for (const auto& [name, colour] : {std::pair{"radOn", Qt::black}, {"radOff", Qt::white}}) {
            QImage picture(QSize(22, 21), QImage::Format_RGB32);
            picture.fill(colour);
            ASSERT_TRUE(picture.save(resources().filePath(QString(name) + ".jpg"), "JPG"));
        }
    }
    // Which picture radios show radOn, A to D.
    static QList<bool> radiosOn(frmMain& w) {
        const QImage on = fw::ProjectPicture("radOn");
        return {w.radA->Backdrop() == on, w.radB->Backdrop() == on, w.radC->Backdrop() == on,
                w.radD->Backdrop() == on};
    }
};

TEST_F(frmMainHiddenPicks, ALettersKeySelectsItsChoiceAndJudgesIt) {
    struct Case {
        const char* letter;
        fw::Label* frmMain::*label;
        fw::RadioButton* frmMain::*option;
        int radio;
        const char* verdict;
    };
    const Case cases[] = {
        {"B", &frmMain::lblB1, &frmMain::optB, 1, "Incorrect"},
        {"C", &frmMain::lblC, &frmMain::optC, 2, "Correct"},
        {"D", &frmMain::lblD, &frmMain::optD, 3, "Incorrect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        frmMain& w = fw::Instance<frmMain>();
        EXPECT_FALSE((w.*c.label)->KeyDown("x"));
        EXPECT_TRUE((w.*c.option)->Value());
        EXPECT_EQ(w.txtSA->Text(), c.verdict);
        EXPECT_EQ(w.txtSnoop->Text(), c.letter);
        QList<bool> on{false, false, false, false};
        on[c.radio] = true;
        EXPECT_EQ(radiosOn(w), on);
        w.Close();
    }
}

// The click shows the radio on; the pick itself comes after the click's event, from Timer3. Each
// radio in turn: the one before goes off and its choice gives way to the new one. Only the first
// pick counts, the position being answered from then on.
TEST_F(frmMainHiddenPicks, EachPictureRadioPicksItsChoiceAfterTheClick) {
    struct Case {
        const char* letter;
        fw::Canvas* frmMain::*radio;
        fw::RadioButton* frmMain::*option;
        int index;
        const char* verdict;
    };
    const Case cases[] = {
        {"C", &frmMain::radC, &frmMain::optC, 2, "Correct"},
        {"A", &frmMain::radA, &frmMain::optA, 0, "Incorrect"},
        {"B", &frmMain::radB, &frmMain::optB, 1, "Incorrect"},
        {"D", &frmMain::radD, &frmMain::optD, 3, "Incorrect"},
    };
    frmMain& w = fw::Instance<frmMain>();
    w.Timer3->SetPeriod(0); // due at the next turn of the event loop, not after a millisecond
    QString verdictBefore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        EXPECT_FALSE((w.*c.radio)->MouseDown(5, 5));
        QList<bool> on{false, false, false, false};
        on[c.index] = true;
        EXPECT_EQ(radiosOn(w), on);
        EXPECT_FALSE((w.*c.option)->Value());
        EXPECT_EQ(w.txtSA->Text(), verdictBefore);
        support::runEventLoop();
        for (fw::RadioButton* frmMain::*option :
             {&frmMain::optA, &frmMain::optB, &frmMain::optC, &frmMain::optD})
            EXPECT_EQ((w.*option)->Value(), option == c.option);
        EXPECT_EQ(w.txtSA->Text(), c.verdict);
        EXPECT_EQ(fx().value("SELECT Snoop FROM Questions"), c.letter);
        EXPECT_EQ(w.txtCorrect->Text(), "1");
        EXPECT_EQ(w.txtIncorrect->Text(), "0");
        verdictBefore = c.verdict;
    }
}

// With no radio showing radOn, Timer3 picks nothing; nor when the pictures' files are missing, so
// that no radio can show radOn.
TEST_F(frmMainHiddenPicks, Timer3WithNoRadioOnPicksNothing) {
    // Missing first: a picture once loaded is kept.
    for (bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "pictures missing" : "pictures there");
        if (missing)
            resources().removeRecursively();
        else
            writePictures();
        frmMain& w = fw::Instance<frmMain>();
        ASSERT_EQ(fw::ProjectPicture("radOn").isNull(), missing);
        w.Timer3->Action();
        for (fw::RadioButton* option : {w.optA, w.optB, w.optC, w.optD})
            EXPECT_FALSE(option->Value());
        EXPECT_EQ(fx().value("SELECT Snoop FROM Questions"), "");
        w.Close();
    }
}

TEST_F(frmMainHiddenPicks, Timers6And7EndTheSessionAsExitDoes) {
    for (fw::Timer* frmMain::*timer : {&frmMain::Timer6, &frmMain::Timer7}) {
        frmMain& w = fw::Instance<frmMain>();
        support::click(w.optC);
        (w.*timer)->Action();
        EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
        EXPECT_TRUE(fw::Instance<frmContents>().Visible());
        EXPECT_EQ(fx().value("SELECT Correct FROM Settings1"), "1");
        fx().exec("UPDATE Settings1 SET Correct = '0'");
    }
}

} // namespace
