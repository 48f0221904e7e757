// The fixture of a study-window test about its controls rather than its question set: the window
// opens locked on one plain question with no answer mode stored, so that the open changes no
// more than it must (the status bar, the counters, the question's own fields).
#pragma once

#include "support/BankWindowTest.h"

class PlainQuestionTest : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addQuestion({{"Chapter", ""}});
        fx().exec("UPDATE Settings1 SET state = ''");
    }
};
