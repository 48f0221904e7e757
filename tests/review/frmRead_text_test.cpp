// The review text in its three layouts, character for character: numbered (the opening, Number,
// Read after them), unnumbered (Don't Number, Read after it or after Show Me All Answers) and all
// answers (Show Me All Answers), with the button pair and txtGuide each leaves; and the empty set.
#include "review/ReviewTest.h"

namespace {

class frmReadText : public ReviewTest {
protected:
    // Three questions that show the cases: a D of "All of the above." that is the answer, with a
    // teaching text and a question ending in a blank; a lower-case answer letter without teaching
    // text; a letter outside A to D with a teaching text.
    frmMain& openOnTheCases() {
        fx().addChapter("Pumps");
        fx().addQuestion({{"Chapter", "Pumps"},
                          {"Question", "Which pump? "},
                          {"A", "Piston"},
                          {"B", "Rotary"},
                          {"C", "Centrifugal"},
                          {"D", "All of the above."},
                          {"Answer", "D"},
                          {"Teach", "Engines carry one."}});
        fx().addQuestion({{"Chapter", "Pumps"},
                          {"Question", "What is lift?"},
                          {"A", "Width"},
                          {"B", "Height"},
                          {"C", "Depth"},
                          {"D", "All the above"},
                          {"Answer", "b"}});
        fx().addQuestion({{"Chapter", "Pumps"},
                          {"Question", "Odd one?"},
                          {"A", "One"},
                          {"B", "Two"},
                          {"C", "Three"},
                          {"D", "Four"},
                          {"Answer", "E"},
                          {"Teach", "Check the letter."}});
        return openStudy("Pumps");
    }
};

const QString kNumbered = "1) Which pump?  \r\r"
                          "Piston \rRotary \rCentrifugal \rAll of the above.\r\r"
                          "Engines carry one.\r\r\r"
                          "2) What is lift? \r\r"
                          "Height \r\r"
                          "3) Odd one? \r\r"
                          "Check the letter.\r\r\r";
const QString kUnnumbered = "Which pump?  \r\r"
                            "Piston \rRotary \rCentrifugal \rAll of the above.\r\r"
                            "Engines carry one.\r\r\r"
                            "What is lift? \r\r"
                            "Height \r\r"
                            "Odd one? \r\r"
                            "Check the letter.\r\r\r";
const QString kAllAnswers = "1) Which pump?  \r\r"
                            "A) Piston \rB) Rotary \rC) Centrifugal \rD) All of the above. \r\r"
                            "All of the above. \r\r"
                            "Engines carry one.\r\r\r"
                            "2) What is lift? \r\r"
                            "A) Width \rB) Height \rC) Depth \rD) All the above \r\r"
                            "Height \r\r"
                            "3) Odd one? \r\r"
                            "A) One \rB) Two \rC) Three \rD) Four \r\r"
                            "Check the letter.\r\r\r";

// Each command in the order a user might push them: the text it writes, the button of the pair
// it leaves shown, and txtGuide.
TEST_F(frmReadText, EachCommandWritesItsTextAndLeavesItsState) {
    frmMain& study = openOnTheCases();
    frmRead& w = openReview(study);
    const struct {
        const char* push; // the visible button clicked; "" for the opening
        const QString& text;
        bool numberShown; // "Number" shown, "Don't Number" hidden
        const char* guide;
    } steps[] = {
        {"", kNumbered, false, ""},
        {"cmdRead", kNumbered, false, ""},
        {"cmdNo", kUnnumbered, true, ""},
        {"cmdRead", kUnnumbered, true, ""},
        {"cmdYes", kNumbered, false, ""},
        {"PushButton1", kAllAnswers, true, "Show All"},
        {"PushButton1", kAllAnswers, true, "Show All"},
        {"cmdRead", kUnnumbered, true, ""},
        {"PushButton1", kAllAnswers, true, "Show All"},
        {"cmdYes", kNumbered, false, ""},
        {"cmdNo", kUnnumbered, true, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.push);
        if (*step.push) {
            fw::PushButton* button = w.Find<fw::PushButton>(step.push);
            ASSERT_TRUE(button->isVisible());
            support::click(button);
        }
        EXPECT_EQ(w.txtRead->Text(), step.text);
        EXPECT_EQ(w.cmdYes->Visible(), step.numberShown);
        EXPECT_NE(w.cmdNo->Visible(), step.numberShown);
        EXPECT_EQ(w.txtGuide->Text(), step.guide);
        EXPECT_EQ(study.txtN->Text(), "3");
        EXPECT_EQ(standing(study), "Which pump?  at 1/1 mark 1");
    }
    EXPECT_EQ(w.Title(), "Review of Chapter  - Pumps");
}

// Only "All the above." and "All of the above.", whole and in any letter case, stand for all four
// choices; the correct choice otherwise stands alone.
TEST_F(frmReadText, AllFourChoicesOnlyForAWholeAllTheAbove) {
    const struct {
        const char* d;
        const char* answer;
        QString piece;
    } cases[] = {
        {"All the above.", "D", "1) Q \r\rA \rB \rC \rAll the above.\r\r"},
        {"ALL OF THE ABOVE.", "d", "1) Q \r\rA \rB \rC \rALL OF THE ABOVE.\r\r"},
        {"All the above", "D", "1) Q \r\rAll the above \r\r"},
        {"All the above. ", "D", "1) Q \r\rAll the above.  \r\r"},
        {"All the above.", "C", "1) Q \r\rC \r\r"},
        {"All the above.", "", "1) Q \r\r"},
    };
    fx().addChapter("Pumps");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.d) + " / " + c.answer);
        fx().exec("DELETE FROM Questions");
        fx().addQuestion({{"Chapter", "Pumps"},
                          {"Question", "Q"},
                          {"A", "A"},
                          {"B", "B"},
                          {"C", "C"},
                          {"D", c.d},
                          {"Answer", c.answer}});
        frmRead& w = openReview(openStudy("Pumps"));
        EXPECT_EQ(w.txtRead->Text(), c.piece);
        fw::CloseAllWindows();
    }
}

// A chapter without questions gives an empty text in every layout; the new question the study
// window offers for it keeps what the user has typed.
TEST_F(frmReadText, AnEmptySetGivesAnEmptyText) {
    fx().addChapter("Empty");
    frmMain& study = openStudy("Empty");
    ASSERT_EQ(study.questionSet.count(), 0);
    support::typeText(study.txtQuestion, "Typed");
    ASSERT_TRUE(study.ChooseMenuItem("OptionsReviewMode"));
    frmRead* w = fw::Existing<frmRead>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtRead->Text(), "");
    for (fw::PushButton* button : {w->cmdNo, w->cmdYes, w->PushButton1, w->cmdRead}) {
        SCOPED_TRACE(button->Name().toStdString());
        button->Push();
        EXPECT_EQ(w->txtRead->Text(), "");
    }
    EXPECT_EQ(study.txtQuestion->Text(), "Typed");
    EXPECT_EQ(study.questionSet.position(), 1);
    EXPECT_TRUE(study.Visible());
}

// A stored answer with blanks around it names its choice, as it does on screen.
TEST_F(frmReadText, AnAnswerWithBlanksAroundItNamesItsChoice) {
    fx().addChapter("Pumps");
    fx().addQuestion({{"Chapter", "Pumps"},
                      {"Question", "Which?"},
                      {"A", "One"},
                      {"B", "Two"},
                      {"C", "Three"},
                      {"Answer", " c "}});
    frmRead& w = openReview(openStudy("Pumps"));
    EXPECT_EQ(w.txtRead->Text(), "1) Which? \r\rThree \r\r");
}

} // namespace
