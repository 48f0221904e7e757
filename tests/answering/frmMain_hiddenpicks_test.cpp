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
    // One question, answered C; the two pictures of the picture radios, told apart by their colour.
    void SetUp() override {
        BankWindowTest::SetUp();
        const QDir resources(QDir(fx().applicationFolder()).filePath("Resources"));
        QDir().mkpath(resources.path());
        for (const auto& [name, colour] : {std::pair{"radOn", Qt::black}, {"radOff", Qt::white}}) {
            QImage picture(QSize(22, 21), QImage::Format_RGB32);
            picture.fill(colour);
            ASSERT_TRUE(picture.save(resources.filePath(QString(name) + ".jpg"), "JPG"));
        }
        fx().addChapter("Pumps");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Q1"}, {"Answer", "C"}});
        fx().exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
        fw::Instance<frmContents>().txtK->SetText("Pumps");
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

// The click shows the radio on; the pick itself comes after the click's event, from Timer3.
TEST_F(frmMainHiddenPicks, APictureRadioPicksItsChoiceAfterTheClick) {
    frmMain& w = fw::Instance<frmMain>();
    w.Timer3->SetPeriod(0); // due at the next turn of the event loop, not after a millisecond
    EXPECT_FALSE(w.radC->MouseDown(5, 5));
    EXPECT_EQ(radiosOn(w), (QList<bool>{false, false, true, false}));
    EXPECT_FALSE(w.optC->Value());
    EXPECT_EQ(w.txtSA->Text(), "");
    support::runEventLoop();
    EXPECT_TRUE(w.optC->Value());
    EXPECT_EQ(w.txtSA->Text(), "Correct");
    EXPECT_EQ(w.txtCorrect->Text(), "1");

    // A second radio: the first one goes off and its choice gives way to the new one.
    EXPECT_FALSE(w.radA->MouseDown(5, 5));
    EXPECT_EQ(radiosOn(w), (QList<bool>{true, false, false, false}));
    support::runEventLoop();
    EXPECT_TRUE(w.optA->Value());
    EXPECT_FALSE(w.optC->Value());
    EXPECT_EQ(w.txtSA->Text(), "Incorrect");
}

// With no radio showing radOn, Timer3 picks nothing.
TEST_F(frmMainHiddenPicks, Timer3WithNoRadioOnPicksNothing) {
    frmMain& w = fw::Instance<frmMain>();
    w.Timer3->Action();
    for (fw::RadioButton* option : {w.optA, w.optB, w.optC, w.optD})
        EXPECT_FALSE(option->Value());
    EXPECT_EQ(fx().value("SELECT Snoop FROM Questions"), "");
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
