// The print-outs that print a question's correct choice find it by the one correct-letter rule: a
// stored answer with blanks around it, in any letter case, names its choice as it does on screen.
#include "printing/PrintingTest.h"

namespace {

class frmBuildCorrectLetter : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        fx().addChapter("Hose");
        seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    }
    void addQuestion(const QString& q, const QString& answer) {
        fx().addQuestion({{"Chapter", "Hose"},
                          {"Question", q},
                          {"A", q + " A"},
                          {"B", q + " B"},
                          {"C", q + " C"},
                          {"D", q + " D"},
                          {"Answer", answer},
                          {"Memo", q + " notes"}});
    }
};

TEST_F(frmBuildCorrectLetter, AnAnswerWithBlanksAroundItPrintsItsChoice) {
    addQuestion("Q1", " c ");
    addQuestion("Q2", "b ");
    const struct {
        const char* button;
        QStringList texts;
    } cases[] = {
        {"PushButton1", {"1) Q1", "C) Q1 C", "Notes) Q1 notes", "2) Q2", "B) Q2 B", "Notes) Q2 notes"}},
        {"cmdFlash2", {"Q1 C", "Q2 B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        frmBuild& w = openCentre(openStudy("Hose"));
        support::click(w.Find<fw::PushButton>(c.button));
        QStringList texts;
        for (const support::DrawCall& call : lastRecording().calls)
            if (call.kind == support::DrawCall::Text && call.y >= 50 && call.y < 730) texts << call.text;
        EXPECT_EQ(texts, c.texts);
        fw::CloseAllWindows();
    }
}

} // namespace
