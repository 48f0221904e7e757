// The fixture of the study window's authoring tests: the plain answer mode and two chapters,
// Pumps and Hose, in that order; each test adds the questions that show its case.
#pragma once

#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"

class ChaptersStudyTest : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().exec("UPDATE Settings1 SET state = ''");
        fx().addChapter("Pumps");
        fx().addChapter("Hose");
    }
    // The study window opened on `key`, as the contents window opens it, and unlocked when asked.
    frmMain& openOn(const QString& key, bool unlocked = false) {
        fw::Instance<frmContents>().txtK->SetText(key);
        frmMain& w = fw::Instance<frmMain>();
        if (unlocked) {
            EXPECT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
        }
        return w;
    }
};
