// Answering a question: the judge behind the four choices and the letter A, the Answer button in
// each answer mode (what it reveals, counts, scores, speaks and moves), the row's memories as
// another connection reads them, and the Options menu's mode commands.
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "platform/Menu.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <QAccessible>
#include <QApplication>
#include <array>

namespace {

class frmMainAnswer : public support::BankWindowTest {
protected:
    // Two questions of one chapter: the first answered B (its X still set from an earlier wrong
    // answer), the second answered C, so that feedback naming the wrong question shows.
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Pumps");
        fx().addQuestion(
            {{"Chapter", "Pumps"}, {"Question", "Q1"}, {"Answer", "B"}, {"B", "Two"}, {"X", "X"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Q2"}, {"Answer", "C"}, {"C", "Three"}});
    }
    frmMain& openIn(const QString& mode) {
        fx().exec("UPDATE Settings1 SET state = ?", {mode});
        fw::Instance<frmContents>().txtK->SetText("Pumps");
        return fw::Instance<frmMain>();
    }
    // What was queued to be spoken since the `from`th Speak call, the silencing blanks left out.
    QStringList spoken(size_t from = 0) {
        QStringList texts;
        for (size_t i = from; i < seam->speakCalls().size(); ++i)
            if (!seam->speakCalls()[i].interrupt) texts << seam->speakCalls()[i].text;
        return texts;
    }
    // X, Elephant, E, Snoop and Remember of the first question, through a second connection.
    QStringList firstRow() {
        QStringList row;
        for (const char* column : {"X", "Elephant", "E", "Snoop", "Remember"})
            row << fx().value(QString("SELECT %1 FROM Questions WHERE Question = 'Q1'").arg(column));
        return row;
    }
};

TEST_F(frmMainAnswer, EachModeRevealsCountsSpeaksAndMovesAsItShould) {
    const QStringList wrongSaid{"Incorrect!", "The Correct Answer was B! ", "Two"};
    const QStringList nextRead{"Q2", "A!", "Choice A.", "B!", "Choice B.", "C!", "Three.", "D!", "Choice D."};
    const struct {
        const char* mode;
        bool right;
        bool pressAnswer; // the user presses Answer after the pick
        bool letterShown, resultShown;
        const char* position;
    } cases[] = {
        {"Use Answer Button", true, true, true, true, "1"},
        {"Use Answer Button", false, true, true, true, "1"},
        {"Bypass Answer Button", true, false, true, true, "1"},
        {"Bypass Answer Button", false, false, true, true, "1"},
        {"Turbo-Answer", true, false, false, true, "2"},
        {"Turbo-Answer", false, false, false, true, "2"},
        {"Don't Tell Me How I'm Doing", true, false, false, false, "2"},
        {"Don't Tell Me How I'm Doing", false, false, false, false, "2"},
        {"Show Only Correct Answer", true, false, false, false, "1"},
        {"Show Only Correct Answer", false, false, false, false, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.right ? ", right" : ", wrong"));
        fx().exec("UPDATE Questions SET X = 'X', Elephant = NULL, E = NULL, Snoop = NULL, Remember = NULL");
        fx().exec("UPDATE Mark SET XX = ''");
        const size_t said = seam->speakCalls().size();
        frmMain& w = openIn(c.mode);
        w.chkSpeak->SetValue(true);
        support::click(c.right ? w.optB : w.optA);
        if (c.pressAnswer) support::click(w.cmdAnswer2);
        support::runEventLoop();

        EXPECT_EQ(w.txtSet->Text(), c.position);
        EXPECT_EQ(w.txtAnswer->Visible(), c.letterShown);
        EXPECT_EQ(w.txtSA->Visible(), c.resultShown);
        EXPECT_EQ(w.txtSA->Text(), c.right ? "Correct" : "Incorrect");
        EXPECT_EQ(w.txtCorrect->Text(), c.right ? "1" : "0");
        EXPECT_EQ(w.txtIncorrect->Text(), c.right ? "0" : "1");
        EXPECT_EQ(w.txtCount1->Text(), "1");
        EXPECT_EQ(w.txtScore->Text(), c.right ? "100" : "0");
        // A mode that moves on has Voice Assist read the next question first; the verdict, queued
        // behind that reading, still names the answered question's answer.
        const QStringList verdict = c.right ? QStringList{"Correct!"} : wrongSaid;
        EXPECT_EQ(spoken(said), QString(c.position) == "2" ? nextRead + verdict : verdict);
        EXPECT_EQ(firstRow(),
                  c.right ? (QStringList{"", "", "", "B", "X"}) : (QStringList{"X", "X", "X", "A", "X"}));
        EXPECT_EQ(fx().value("SELECT XX FROM Mark WHERE ID = 1"), "X");
        w.Close();
    }
}

// Session marks belong to positions: once Answer has marked one, picks there move no counter.
TEST_F(frmMainAnswer, APositionCountsOnceAnswerHasMarkedIt) {
    frmMain& w = openIn("Use Answer Button");
    const struct {
        const char* step;
        QWidget* pushed;
        const char *correct, *incorrect, *count, *score;
    } steps[] = {
        {"wrong pick counts", w.optA, "0", "1", "0", "0"},
        {"right pick before Answer counts too", w.optB, "1", "1", "0", "0"},
        {"Answer counts the position", w.cmdAnswer2, "1", "1", "1", "50"},
        {"a pick after Answer counts nothing", w.optA, "1", "1", "1", "50"},
        {"Answer again counts nothing", w.cmdAnswer2, "1", "1", "1", "50"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        support::click(s.pushed);
        EXPECT_EQ(w.txtCorrect->Text(), s.correct);
        EXPECT_EQ(w.txtIncorrect->Text(), s.incorrect);
        EXPECT_EQ(w.txtCount1->Text(), s.count);
        EXPECT_EQ(w.txtScore->Text(), s.score);
    }
    EXPECT_EQ(firstRow(), (QStringList{"X", "X", "X", "A", "X"}));
    support::click(w.cmdNext); // coming back shows the mark, and still counts nothing
    support::click(w.cmdPrevious);
    EXPECT_EQ(w.lblX->Text(), "X");
    support::click(w.optB);
    EXPECT_EQ(w.txtCorrect->Text(), "1");
}

TEST_F(frmMainAnswer, BypassCountsTheFirstPickOnly) {
    frmMain& w = openIn("Bypass Answer Button");
    support::click(w.optA);
    support::click(w.optB);
    EXPECT_EQ(w.txtCorrect->Text(), "0");
    EXPECT_EQ(w.txtIncorrect->Text(), "1");
    EXPECT_EQ(w.txtCount1->Text(), "1");
    EXPECT_EQ(firstRow(), (QStringList{"", "X", "X", "B", "X"})); // Elephant and E are never cleared
}

TEST_F(frmMainAnswer, ScoreIsWholePercentAndZeroBeforeAnyAnswer) {
    const struct {
        const char *correct, *incorrect, *score;
    } scores[] = {{"2", "1", "66"}, {"97", "0", "100"}, {"0", "0", "0"}, {"1", "2", "33"}};
    for (const auto& s : scores) {
        SCOPED_TRACE(std::string(s.correct) + " of " + s.incorrect);
        fx().exec("UPDATE Mark SET XX = ''");
        frmMain& w = openIn("Use Answer Button");
        w.txtCorrect->SetText(s.correct);
        w.txtIncorrect->SetText(s.incorrect);
        support::click(w.cmdAnswer2);
        EXPECT_EQ(w.txtScore->Text(), s.score);
        w.Close();
    }
}

// The result of the earlier question is neither shown nor spoken at a question not yet picked.
TEST_F(frmMainAnswer, AnswerBeforeAnyChoiceRevealsAndCountsOnly) {
    frmMain& w = openIn("Use Answer Button");
    w.chkSpeak->SetValue(true);
    support::click(w.optA);
    support::click(w.cmdAnswer2);
    support::click(w.cmdNext);
    support::runEventLoop();
    const size_t said = seam->speakCalls().size();
    support::click(w.cmdAnswer2);
    EXPECT_TRUE(w.txtAnswer->Visible());
    EXPECT_FALSE(w.txtSA->Visible());
    EXPECT_EQ(w.txtCount1->Text(), "2");
    EXPECT_EQ(spoken(said), QStringList{});
    EXPECT_EQ(fx().value("SELECT XX FROM Mark WHERE ID = 2"), "X");
}

// A screen reader meets the four choices as radio buttons of one group. The arrow keys walk them
// and pick none, so nothing is judged, and a new question still shows all four off.
TEST_F(frmMainAnswer, TheChoicesAreOneGroupOfRadioButtonsThatArrowKeysWalkWithoutJudging) {
    frmMain& w = openIn("Bypass Answer Button");
    const std::array<fw::RadioButton*, 4> choices{w.optA, w.optB, w.optC, w.optD};
    const auto picked = [&] {
        QString on;
        for (fw::RadioButton* choice : choices)
            if (choice->Value()) on += choice->Name();
        return on;
    };
    for (fw::RadioButton* choice : choices) {
        SCOPED_TRACE(choice->Name().toStdString());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(choice);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::RadioButton);
        EXPECT_NE(choice->group(), nullptr);
        EXPECT_EQ(choice->group(), w.optA->group());
    }
    EXPECT_EQ(picked(), "");

    QApplication::setActiveWindow(&w);
    w.optA->setFocus(Qt::OtherFocusReason);
    const std::pair<int, const char*> walk[] = {
        {Qt::Key_Down, "optB"}, {Qt::Key_Down, "optC"}, {Qt::Key_Up, "optB"}, {Qt::Key_Down, "optC"}};
    for (const auto& [key, reached] : walk) {
        support::typeKey(QApplication::focusWidget(), key);
        EXPECT_EQ(support::focusedControl(), reached);
    }
    EXPECT_EQ(picked(), "");
    EXPECT_FALSE(w.txtSA->Visible());
    EXPECT_EQ(w.txtCount1->Text(), "0");

    // After a pick the arrows still only move the focus: the pick stays the one judged.
    support::click(w.optB);
    w.optB->setFocus(Qt::OtherFocusReason);
    support::typeKey(w.optB, Qt::Key_Down);
    EXPECT_EQ(support::focusedControl(), "optC");
    EXPECT_EQ(picked(), "optB");
    EXPECT_EQ(w.txtCorrect->Text(), "1");
    EXPECT_EQ(w.txtIncorrect->Text(), "0");
    EXPECT_EQ(w.txtCount1->Text(), "1");

    support::click(w.cmdNext);
    support::runEventLoop();
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(picked(), "");
}

TEST_F(frmMainAnswer, TheLetterLabelJudgesA) {
    frmMain& w = openIn("Bypass Answer Button");
    support::click(w.lblA);
    EXPECT_TRUE(w.optA->Value());
    EXPECT_EQ(w.txtSA->Text(), "Incorrect");
    EXPECT_EQ(w.txtIncorrect->Text(), "1");
}

// A lower-case letter is its letter; anything else is never right, and the user goes on.
TEST_F(frmMainAnswer, OddAnswerLettersAreJudgedWithoutFault) {
    const struct {
        const char* answer;
        const char* verdictOfA;
    } answers[] = {{"a", "Correct"}, {"", "Incorrect"}, {"Z", "Incorrect"}, {"AB", "Incorrect"}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        fx().exec("UPDATE Questions SET Answer = ? WHERE Question = 'Q1'", {a.answer});
        frmMain& w = openIn("Bypass Answer Button");
        support::click(w.optA);
        EXPECT_EQ(w.txtSA->Text(), a.verdictOfA);
        support::click(w.optB);
        EXPECT_EQ(w.txtSA->Text(), "Incorrect");
        support::click(w.cmdNext);
        EXPECT_EQ(w.txtSet->Text(), "2");
        w.Close();
    }
    EXPECT_TRUE(seam->messages().empty());
}

// The window opened on an empty chapter has begun its first question: the pick is refused as every
// judging of the card is while a new question is on it, and leaves no choice checked.
TEST_F(frmMainAnswer, APickWithNoQuestionWritesNothing) {
    fx().addChapter("Empty");
    fx().exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
    fw::Instance<frmContents>().txtK->SetText("Empty");
    frmMain& w = fw::Instance<frmMain>();
    const QByteArray before = fx().databaseBytes();
    support::click(w.optA);
    EXPECT_EQ(w.txtCorrect->Text(), "0");
    EXPECT_EQ(w.txtIncorrect->Text(), "0");
    EXPECT_EQ(seam->messageTexts(),
              QStringList{"The new question is not saved yet.  Please press Save to store it first."});
    EXPECT_FALSE(w.optA->Value());
    EXPECT_EQ(fx().databaseBytes(), before);
}

// Another program's lock is asked about, once; Cancel writes and counts nothing.
TEST_F(frmMainAnswer, ACancelledWriteIsNotCounted) {
    frmMain& w = openIn("Bypass Answer Button");
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        support::click(w.optA);
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(w.txtIncorrect->Text(), "0");
    EXPECT_EQ(w.txtCount1->Text(), "0");
    EXPECT_EQ(fx().value("SELECT Snoop FROM Questions WHERE Question = 'Q1'"), "");
}

// The cancelled write is settled there and then: the next pick is written, counted and not
// reported.
TEST_F(frmMainAnswer, ThePickAfterACancelledWriteIsSavedWithoutAFalseReport) {
    frmMain& w = openIn("Bypass Answer Button");
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        support::click(w.optA);
    }
    support::click(w.optB);
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(w.txtCorrect->Text(), "1");
    EXPECT_EQ(fx().value("SELECT Snoop FROM Questions WHERE Question = 'Q1'"), "B");
}

// A refused pick leaves the card as before it: no choice checked, no counter moved, the memory
// panel as the row still has it; once the bank is let go, the next question's right pick is
// written and counted with nothing said.
TEST_F(frmMainAnswer, ARefusedPickLeavesTheCardAsItWasAndTheNextRightPickCounts) {
    frmMain& w = openIn("Bypass Answer Button");
    const QString xShown = w.txtX->Text();
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        support::click(w.optA);
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    for (const fw::RadioButton* option : {w.optA, w.optB, w.optC, w.optD})
        EXPECT_FALSE(option->Value()) << option->Name().toStdString();
    for (const fw::TextField* counter : {w.txtCorrect, w.txtIncorrect, w.txtCount1})
        EXPECT_EQ(counter->Text(), "0") << counter->Name().toStdString();
    EXPECT_EQ(w.txtX->Text(), xShown);
    EXPECT_EQ(w.txtSnoop->Text(), "");

    support::click(w.cmdNext);
    support::runEventLoop();
    support::click(w.optC);
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(w.txtCorrect->Text(), "1");
    EXPECT_EQ(w.txtCount1->Text(), "1");
    EXPECT_EQ(fx().value("SELECT Snoop FROM Questions WHERE Question = 'Q2'"), "C");
}

// Answer counts the position only once its Mark row is written: a mark cancelled under another
// program's lock counts nothing, reveals nothing, stays on the question, and Answer once the bank
// is let go counts it once.
TEST_F(frmMainAnswer, AnswerCountsOnlyOnceTheMarkIsWritten) {
    frmMain& w = openIn("Use Answer Button");
    support::click(w.optB);
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        support::click(w.cmdAnswer2);
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_FALSE(w.txtAnswer->Visible());
    EXPECT_EQ(w.txtCount1->Text(), "0");
    EXPECT_EQ(w.lblX->Text(), "");
    EXPECT_EQ(fx().value("SELECT XX FROM Mark WHERE ID = 1"), "");

    support::click(w.cmdAnswer2);
    support::runEventLoop();
    EXPECT_EQ(seam->messages().size(), 1u);
    EXPECT_EQ(w.txtCount1->Text(), "1");
    EXPECT_EQ(fx().value("SELECT XX FROM Mark WHERE ID = 1"), "X");
}

// A bank written elsewhere whose Mark table lacks rows 3 and 4 of a chapter of five: the set's
// top-up fills the gaps and keeps what the rows there hold, so every position is marked when
// answered, and coming back to a position, the last one too, counts nothing again. Each question's
// right letter differs from the one before, so each pick selects a choice that was not selected.
TEST_F(frmMainAnswer, AMarkTableWithGapsStillMarksEveryPositionAndCountsItOnce) {
    fx().addChapter("Hose");
    const char* letters[] = {"A", "B", "C", "D", "A"};
    for (const char* letter : letters)
        fx().addQuestion({{"Chapter", "Hose"}, {"Answer", letter}});
    fx().setMarkRows(5);
    fx().exec("DELETE FROM Mark WHERE ID IN (3, 4)");
    fx().exec("UPDATE Mark SET Key = 'shipped'");
    fx().exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
    fw::Instance<frmContents>().txtK->SetText("Hose");
    frmMain& w = fw::Instance<frmMain>();
    const std::array<fw::RadioButton*, 4> choices{w.optA, w.optB, w.optC, w.optD};
    const auto pickRight = [&] { support::click(choices[w.txtAnswer->Text()[0].unicode() - 'A']); };
    for (int position = 1; position <= 5; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(w.txtSet->Text(), QString::number(position));
        EXPECT_EQ(w.lblX->Text(), "");
        pickRight();
        if (position < 5) support::click(w.cmdNext);
        support::runEventLoop();
    }
    for (int again = 1; again <= 2; ++again) {
        SCOPED_TRACE(again);
        support::click(w.cmdPrevious);
        support::click(w.cmdNext);
        support::runEventLoop();
        EXPECT_EQ(w.txtSet->Text(), "5");
        EXPECT_EQ(w.lblX->Text(), "X");
        pickRight();
    }
    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
    EXPECT_EQ(w.txtSA->Text(), "Correct");
    EXPECT_EQ(w.txtCorrect->Text(), "5");
    EXPECT_EQ(w.txtIncorrect->Text(), "0");
    EXPECT_EQ(w.txtCount1->Text(), "5");
    EXPECT_EQ(w.txtScore->Text(), "100");
    EXPECT_EQ(
        fx().column("SELECT ID || '|' || IFNULL(Key, '') || '|' || IFNULL(XX, '') FROM Mark ORDER BY ID"),
        (QStringList{"1|shipped|X", "2|shipped|X", "3||X", "4||X", "5|shipped|X"}));
    EXPECT_EQ(fx().column("SELECT Snoop FROM Questions WHERE Chapter = 'Hose' ORDER BY ID"),
              (QStringList{"A", "B", "C", "D", "A"}));
    support::click(w.cmdExit);
    EXPECT_EQ(fx().value("SELECT Correct FROM Settings1"), "5");
    EXPECT_EQ(fx().value("SELECT Count FROM Settings1"), "5");
}

// The Mark rows a larger set lacks are added as it is read, through the lock wait: while another
// program holds the bank for its writes, Cancel keeps the set on screen and adds nothing; Retry
// once it has let go reads the set and adds the rows.
TEST_F(frmMainAnswer, TheMarkRowsOfALargerSetWaitForAHeldBank) {
    fx().setMarkRows(2);
    fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Q3"}, {"Answer", "A"}});
    for (const auto hold : {support::BankLock::Hold::Writes, support::BankLock::Hold::Reads}) {
        SCOPED_TRACE(support::heldCaseName("search", hold));
        fx().setMarkRows(2);
        frmMain& w = openIn("Bypass Answer Button");
        const int shown = w.questionSet.count();
        const QString question = w.txtQuestion->Text();
        const auto search = [&w] {
            support::click(w.cmdSearch);
            w.txtInput->SetText("Q");
            support::typeKey(w.txtInput, Qt::Key_Return, "\r");
        };
        const qsizetype seen = seam->messageTexts().size();
        {
            support::BankLock lock(fx().databasePath(), hold);
            seam->answerMsgBox(fw::MsgCancel);
            search();
        }
        support::runEventLoop();
        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{BankInUseCancelLeaves});
        EXPECT_EQ(w.questionSet.count(), shown);
        EXPECT_EQ(w.txtQuestion->Text(), question);
        EXPECT_EQ(fx().count("SELECT ID FROM Mark"), 2);
        {
            support::BankLock lock(fx().databasePath(), hold);
            seam->answerMsgBoxWith([&lock] {
                lock.Release();
                return fw::MsgRetry;
            });
            search();
        }
        support::runEventLoop();
        EXPECT_EQ(seam->messageTexts().size(), seen + 2);
        EXPECT_EQ(w.questionSet.count(), 3);
        EXPECT_EQ(fx().count("SELECT ID FROM Mark"), 3);
        w.Close();
        support::runEventLoop();
    }
}

// A position whose Mark row could not be added (the bank refused the rows as the set was read) is
// told when Answer cannot mark it, and is not counted as answered: the pick's memories, stored in
// the same change as the mark, are not stored either.
TEST_F(frmMainAnswer, APositionWithoutAMarkRowIsToldAndNotCountedAsAnswered) {
    fx().setMarkRows(2);
    fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Q3"}, {"Answer", "A"}});
    frmMain& w = openIn("Bypass Answer Button");
    fx().exec("CREATE TRIGGER refuse_marks BEFORE INSERT ON Mark BEGIN SELECT RAISE(ABORT, 'no'); END");
    support::click(w.cmdSearch);
    w.txtInput->SetText("Q");
    support::typeKey(w.txtInput, Qt::Key_Return, "\r");
    fx().exec("DROP TRIGGER refuse_marks");
    support::runEventLoop();
    ASSERT_EQ(seam->messageTexts(),
              QStringList{"The position marks of this question set could not be added."});
    ASSERT_EQ(w.questionSet.count(), 3);
    support::click(w.cmdLast);
    support::runEventLoop();
    ASSERT_EQ(w.txtQuestion->Text(), "Q3");
    support::click(w.optA);
    EXPECT_EQ(seam->messageTexts().back(), "This question could not be marked as answered.");
    EXPECT_TRUE(seam->messages().back().detail.contains("The Mark table has no row for this position."));
    EXPECT_EQ(w.lblX->Text(), "");
    EXPECT_EQ(w.txtCount1->Text(), "0");
    EXPECT_EQ(w.txtCorrect->Text(), "0");
    EXPECT_FALSE(w.optA->Value());
    EXPECT_EQ(fx().value("SELECT Snoop FROM Questions WHERE Question = 'Q3'"), "");
}

// Only the correct choice shows, or all four when D stands for all of them, in any letter case.
TEST_F(frmMainAnswer, ShowOnlyCorrectAnswerShowsTheCorrectChoice) {
    const struct {
        const char *answer, *d;
        bool a, b, c, dShown;
    } cases[] = {
        {"C", "Four", false, false, true, false},
        {"c", "Four", false, false, true, false},
        {"D", "Four", false, false, false, true},
        {"D", "ALL THE ABOVE.", true, true, true, true},
        {"D", "All of the above", true, true, true, true},
        {"D", "All the above", false, false, false, true},
        {"D", "All of the above.", false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + c.d);
        fx().exec("UPDATE Questions SET Answer = ?, D = ? WHERE Question = 'Q1'", {c.answer, c.d});
        frmMain& w = openIn("Show Only Correct Answer");
        EXPECT_EQ(w.txtA->Visible(), c.a);
        EXPECT_EQ(w.txtB->Visible(), c.b);
        EXPECT_EQ(w.txtC->Visible(), c.c);
        EXPECT_EQ(w.txtD->Visible(), c.dShown);
        w.Close();
    }
}

// The C announcement has no trailing blank; the others have one. Only the correct choice is read.
TEST_F(frmMainAnswer, WrongAnswerFeedbackNamesTheCorrectLetterAndItsText) {
    const struct {
        const char *answer, *announcement, *text;
    } cases[] = {
        {"A", "The Correct Answer was A! ", "Choice A"},
        {"c", "The Correct Answer was C!", "Choice C"},
        {"D", "The Correct Answer was D! ", "All the above."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        fx().exec("UPDATE Questions SET Answer = ?, B = 'Choice B', C = 'Choice C', D = 'All the above.' "
                  "WHERE Question = 'Q1'",
                  {c.answer});
        frmMain& w = openIn("Bypass Answer Button");
        w.chkSpeak->SetValue(true);
        const size_t said = seam->speakCalls().size();
        support::click(w.optB);
        EXPECT_EQ(spoken(said), (QStringList{"Incorrect!", c.announcement, c.text}));
        w.Close();
    }
}

TEST_F(frmMainAnswer, ModeCommandsStoreTheModeAndShowWhatItWants) {
    const QStringList items{"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer",
                            "OptionsDontTell"};
    const struct {
        const char* item;
        const char* mode;
        int hiddenItem; // index into items, -1 none
        bool answer, score, cheat;
    } commands[] = {
        {"OptionsDontTell", "Don't Tell Me How I'm Doing", 3, false, false, true},
        {"mnuUserAnswerButton", "Use Answer Button", 0, true, true, false},
        {"mnuBipassAnswerButton", "Bypass Answer Button", 1, false, true, false},
        {"OptionsTurboAnswer", "Turbo-Answer", 2, false, true, false},
        {"OptionShowCorrect", "Show Only Correct Answer", -1, false, true, false},
        {"OptionShowCorrect", "Show Only Correct Answer", -1, false, true, false},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.item);
        frmMain& w = openIn("Bypass Answer Button");
        w.ChooseMenuItem(c.item);
        EXPECT_EQ(w.txtOption->Text(), c.mode);
        EXPECT_EQ(fx().value("SELECT state FROM Settings1"), c.mode);
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(w.Item(items[i])->Visible(), i != c.hiddenItem) << items[i].toStdString();
        EXPECT_TRUE(w.Item("OptionShowCorrect")->Visible());
        EXPECT_EQ(w.cmdAnswer2->Visible(), c.answer);
        EXPECT_EQ(w.grp1->Visible(), c.score);
        EXPECT_EQ(w.cmdCheat->Visible(), c.cheat);
        EXPECT_EQ(w.txtA->Visible(), c.hiddenItem != -1); // only B, the correct one, in the last mode
        EXPECT_TRUE(w.txtB->Visible());
        w.Close();
        frmMain& reopened = fw::Instance<frmMain>();
        EXPECT_EQ(reopened.txtOption->Text(), c.mode);
        reopened.Close();
        fx().exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
    }
}

// A mode change refused while another program holds the bank leaves the window in its mode: the
// label, the Answer button and the judging stay as they were, and the bank keeps the mode.
TEST_F(frmMainAnswer, ARefusedModeChangeLeavesTheWindowInItsMode) {
    frmMain& w = openIn("Use Answer Button");
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        w.ChooseMenuItem("OptionsTurboAnswer");
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(w.txtOption->Text(), "Use Answer Button");
    EXPECT_TRUE(w.cmdAnswer2->Visible());
    EXPECT_FALSE(w.Item("mnuUserAnswerButton")->Visible());
    EXPECT_TRUE(w.Item("OptionsTurboAnswer")->Visible());
    EXPECT_EQ(fx().value("SELECT state FROM Settings1"), "Use Answer Button");

    support::click(w.optB); // judged as the mode wants: nothing revealed, no move, until Answer
    support::runEventLoop();
    EXPECT_FALSE(w.txtAnswer->Visible());
    EXPECT_EQ(w.txtSet->Text(), "1");
    support::click(w.cmdAnswer2);
    EXPECT_TRUE(w.txtAnswer->Visible());
    EXPECT_EQ(w.txtCount1->Text(), "1");
}

} // namespace
