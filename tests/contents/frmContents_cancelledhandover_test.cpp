// A window that hands work to another window that is no longer open: the review window, the
// random-test count dialog and the printing centre after the study window's Exit, the study
// window's hidden commands after the contents window's close box. While another program holds the
// bank, Cancel on the opening of the window to be made leaves it unopened and handed nothing: one
// question, nothing more said, nothing printed, the window asked from open and shown as it was,
// the bank untouched. With the holder gone, Retry carries the command out once.
#include "bank/BankConnection.h"
#include "contents/ContentsTest.h"
#include "printing/frmBuild.h"
#include "questionset/frmInput.h"
#include "review/frmRead.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/UserInput.h"

#include <QRegularExpression>
#include <functional>

namespace {

frmMain* study() {
    return fw::Existing<frmMain>();
}
frmRead& review() {
    return *fw::Existing<frmRead>();
}
frmInput& countDialog() {
    return *fw::Existing<frmInput>();
}

// The contents window's Load Chapter on its chosen chapter: the study window opens on it.
frmMain& loadChapter(frmContents& w) {
    support::click(w.cmdLoadChapter);
    return *study();
}

// The review window of the chapter, left open beside the contents window by the study window's Exit.
fw::Window* reviewAfterExit(frmContents& w) {
    frmMain& s = loadChapter(w);
    support::click(s.cmdReview1);
    support::click(s.cmdExit);
    support::runEventLoop();
    return &review();
}

// The count dialog of a random test of two questions, typed, left open by the study window's Exit.
fw::Window* countDialogAfterExit(frmContents& w) {
    frmMain& s = loadChapter(w);
    s.ChooseMenuItem("RandomFromCurrent");
    support::typeText(countDialog().txtInput, "2");
    support::click(s.cmdExit);
    support::runEventLoop();
    return &countDialog();
}

// The study window on the chapter, its second question shown, the contents window closed by its
// close box.
fw::Window* studyWithoutContents(frmContents& w) {
    frmMain& s = loadChapter(w);
    support::click(s.cmdNext);
    w.close();
    support::runEventLoop();
    return &s;
}

QStringList reviewShows(const fw::Window&) {
    const frmRead& r = review();
    return {r.Title(), r.txtRead->Text(), r.txtGuide->Text(), r.cmdNo->Visible() ? "no" : "",
            r.cmdYes->Visible() ? "yes" : ""};
}

QStringList countDialogShows(const fw::Window&) {
    return {countDialog().txtInput->Text(), countDialog().txtTrace->Text()};
}

QStringList studyShows(const fw::Window&) {
    const frmMain& s = *study();
    return {s.txtQuestion->Text(), s.txtSet->Text(),
            s.txtK->Text(),        QString::number(s.questionSet.count()),
            s.txtChapter->Text(),  s.Canvas1->Visible() ? "card" : "",
            s.txtCorrect->Text()};
}

struct Case {
    const char* name;
    std::function<fw::Window*(frmContents&)> before; // done while the bank is free: the window asked from
    std::function<void()> command;                   // done while another program holds the bank
    std::function<QStringList(const fw::Window&)> shows;
    std::function<fw::Window*()> notOpened; // the window the command would have opened
    std::function<bool()> done;             // what stands once Retry carried the command out
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

template <class W> std::function<fw::Window*()> existing() {
    return [] { return static_cast<fw::Window*>(fw::Existing<W>()); };
}

bool reviewed(const char* first) {
    return study() && review().txtRead->Text().contains(first);
}

// clang-format off
const std::vector<Case> cases = {
    {"review window's Don't Number", reviewAfterExit,
     [] { support::click(review().cmdNo); }, reviewShows, existing<frmMain>(),
     [] { return reviewed("What"); }},
    {"review window's Show Me All Answers", reviewAfterExit,
     [] { support::click(review().PushButton1); }, reviewShows, existing<frmMain>(),
     [] { return reviewed("What"); }},
    {"review window's Read", reviewAfterExit,
     [] { support::click(review().cmdRead); }, reviewShows, existing<frmMain>(),
     [] { return reviewed("What"); }},
    {"review window's Print", reviewAfterExit,
     [] { support::click(review().cmdPrint); }, reviewShows, existing<frmMain>(),
     [] { return fw::Existing<frmBuild>() != nullptr; }},
    {"review window's Exit", reviewAfterExit,
     [] { support::click(review().cmdExit); }, reviewShows, existing<frmMain>(),
     [] { return study() && !fw::Existing<frmRead>(); }},
    {"count dialog's Ok", countDialogAfterExit,
     [] { support::click(countDialog().cmdOK); }, countDialogShows, existing<frmMain>(),
     [] { return study() && study()->questionSet.count() == 2 && !fw::Existing<frmInput>(); }},
    {"Unanswered drill", studyWithoutContents,
     [] { study()->cmdUnanswered->Push(); }, studyShows, existing<frmContents>(),
     [] { return fw::Existing<frmContents>() && study()->questionSet.count() == 2; }},
    {"Elephant drill", studyWithoutContents,
     [] { study()->cmdElephant->Push(); }, studyShows, existing<frmContents>(),
     [] { return fw::Existing<frmContents>() && study()->questionSet.count() == 1; }},
    {"incorrect drill", studyWithoutContents,
     [] { study()->cmdResume3->Push(); }, studyShows, existing<frmContents>(),
     [] { return fw::Existing<frmContents>() && study()->questionSet.count() == 1; }},
    {"find a question", studyWithoutContents,
     [] { study()->cmdFindFast->Push(); }, studyShows, existing<frmContents>(),
     [] { return fw::Existing<frmContents>() != nullptr; }},
    {"last test's report", studyWithoutContents,
     [] { study()->cmdReport->Push(); }, studyShows, existing<frmContents>(),
     [] { return fw::Existing<frmContents>() && study()->txtSet->Text() == "1"; }},
    {"statistics report", studyWithoutContents,
     [] { study()->cmdReport2->Push(); }, studyShows, existing<frmContents>(),
     [] { return fw::Existing<frmContents>() && study()->txtSet->Text() == "1"; }},
};
// clang-format on

class PumpsAndHose : public support::ContentsTest {
protected:
    // Pumps: three questions, the first answered wrong before and kept in the Elephant Memory, the
    // others not answered yet.
    void SetUp() override {
        ContentsTest::SetUp();
        fx().addChapter("Pumps");
        fx().addChapter("Hose");
        fx().addQuestion({{"Chapter", "Pumps"},
                          {"Question", "What lifts?"},
                          {"X", "X"},
                          {"Elephant", "X"},
                          {"Remember", "X"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "What drafts?"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "What primes?"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "What couples?"}});
        setLastSession({{"Chapter", "Pumps"}});
    }
};

class frmContentsCancelledHandOver : public PumpsAndHose, public ::testing::WithParamInterface<Case> {
protected:
    // The state before the command, with the window asked from.
    fw::Window* prepare() {
        fw::Window* from = GetParam().before(contents());
        EXPECT_NE(from, nullptr);
        EXPECT_EQ(GetParam().notOpened(), nullptr);
        return from;
    }
};

TEST_P(frmContentsCancelledHandOver, CancelLeavesTheWindowAskedFromAsItWas) {
    const Case& c = GetParam();
    fw::Window* from = prepare();
    ASSERT_NE(from, nullptr);
    const QStringList before = c.shows(*from);
    const QByteArray bank = fx().databaseBytes();
    const qsizetype toldBefore = seam->messageTexts().size();
    const int dialogsBefore = seam->printDialogsShown();
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        c.command();
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts().mid(toldBefore), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_EQ(c.notOpened(), nullptr);
    EXPECT_TRUE(from->Visible());
    EXPECT_FALSE(from->IsClosed());
    EXPECT_EQ(c.shows(*from), before);
    EXPECT_EQ(seam->printDialogsShown(), dialogsBefore);
    EXPECT_EQ(fx().databaseBytes(), bank);
}

TEST_P(frmContentsCancelledHandOver, RetryOnceTheBankIsLetGoCarriesTheCommandOut) {
    prepare();
    const qsizetype toldBefore = seam->messageTexts().size();
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBoxWith([&] {
            lock.Release();
            return fw::MsgRetry;
        });
        seam->cancelNextPrint();
        GetParam().command();
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts().mid(toldBefore), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_TRUE(GetParam().done());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, frmContentsCancelledHandOver, ::testing::ValuesIn(cases), [](const auto& info) {
        return QString(info.param.name).replace(QRegularExpression("[^A-Za-z]+"), "_").toStdString();
    });

// The printing centre of the chapter, left open beside the contents window by the study window's
// Exit.
frmBuild& centre() {
    return *fw::Existing<frmBuild>();
}

frmBuild* centreAfterExit(frmContents& w) {
    frmMain& s = loadChapter(w);
    support::click(s.cmdBuild);
    support::click(s.cmdExit);
    support::runEventLoop();
    return fw::Existing<frmBuild>();
}

QStringList centreShows(const frmBuild& b) {
    return {b.txtTestTitle->Text(),
            b.optDefaultTitle->Value() ? "default title" : "",
            b.optCustomTitle->Value() ? "custom title" : "",
            b.optAnswers->Value() ? "with answers" : "",
            b.cmdBuild->Enabled() ? "build" : "",
            b.txtP->Text(),
            b.txtCount->Text()};
}

struct CentreCase {
    const char* name;
    std::function<void(frmBuild&)> before;  // done on the centre while the bank is free
    std::function<void(frmBuild&)> command; // done while another program holds the bank
    int printed;                            // print-outs once Retry carried the command out
    std::function<bool()> done;             // what else stands then
};

void PrintTo(const CentreCase& c, std::ostream* out) {
    *out << c.name;
}

void nothingBefore(frmBuild&) {}

void customTitle(frmBuild& b) {
    support::click(b.optCustomTitle);
    support::typeText(b.txtTestTitle, "Pump Quiz");
}

template <fw::PushButton* frmBuild::*button> void push(frmBuild& b) {
    support::click(b.*button);
}

bool centreStaysOverStudyWindow() {
    return fw::Existing<frmBuild>() && fw::Existing<frmMain>();
}

// clang-format off
const std::vector<CentreCase> centreCases = {
    {"Build Test with answers", [](frmBuild& b) { support::click(b.optAnswers); },
     push<&frmBuild::cmdBuild>, 1, centreStaysOverStudyWindow},
    {"Print Question And Correct Answer", nothingBefore,
     push<&frmBuild::PushButton1>, 1, centreStaysOverStudyWindow},
    {"Print Questions With Images", nothingBefore,
     push<&frmBuild::cmdPrintPictures>, 1, centreStaysOverStudyWindow},
    {"Print Side 1 Of Flashcards", nothingBefore,
     push<&frmBuild::cmdFlash1>, 1, centreStaysOverStudyWindow},
    {"Print Side 2 Of Flashcards", nothingBefore,
     push<&frmBuild::cmdFlash2>, 1, centreStaysOverStudyWindow},
    {"Print Answers", nothingBefore,
     push<&frmBuild::cmdAnswers>, 1, centreStaysOverStudyWindow},
    {"Print Answer Sheets", nothingBefore,
     push<&frmBuild::cmdAnswerSheet>, 1, centreStaysOverStudyWindow},
    {"Print Answer Sheet Correction Key", nothingBefore,
     push<&frmBuild::cmdCorrection>, 1, centreStaysOverStudyWindow},
    {"Use Default Title", customTitle,
     [](frmBuild& b) { support::click(b.optDefaultTitle); }, 0,
     [] { return centreStaysOverStudyWindow() && centre().optDefaultTitle->Value() &&
                 !centre().optCustomTitle->Value() && centre().txtTestTitle->Text() == "Pumps"; }},
    {"Exit", nothingBefore,
     push<&frmBuild::cmdExit>, 0,
     [] { return !fw::Existing<frmBuild>() && fw::Existing<frmMain>() && fw::Existing<frmMain>()->Visible(); }},
};
// clang-format on

class frmContentsPrintingCentreAfterExit : public PumpsAndHose,
                                           public ::testing::WithParamInterface<CentreCase> {
protected:
    // The centre alone beside the contents window, the case's choices made on it.
    frmBuild* prepare() {
        frmBuild* b = centreAfterExit(contents());
        EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
        if (b) GetParam().before(*b);
        return b;
    }
};

TEST_P(frmContentsPrintingCentreAfterExit, CancelOpensNoStudyWindowAndKeepsTheCentreAsItWas) {
    frmBuild* const kept = prepare();
    ASSERT_NE(kept, nullptr);
    frmBuild& b = *kept;
    const QStringList before = centreShows(b);
    const QByteArray bank = fx().databaseBytes();
    const qsizetype toldBefore = seam->messageTexts().size();
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        GetParam().command(b);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts().mid(toldBefore), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    ASSERT_EQ(fw::Existing<frmBuild>(), &b);
    EXPECT_TRUE(b.Visible());
    EXPECT_FALSE(b.IsClosed());
    EXPECT_EQ(centreShows(b), before);
    EXPECT_TRUE(contents().Visible());
    EXPECT_EQ(seam->printDialogsShown(), 0);
    EXPECT_TRUE(seam->printJobs().empty());
    EXPECT_EQ(fx().databaseBytes(), bank);
}

TEST_P(frmContentsPrintingCentreAfterExit, RetryOnceTheBankIsLetGoCarriesTheCommandOutOnce) {
    frmBuild* const kept = prepare();
    ASSERT_NE(kept, nullptr);
    frmBuild& b = *kept;
    const qsizetype toldBefore = seam->messageTexts().size();
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBoxWith([&] {
            lock.Release();
            return fw::MsgRetry;
        });
        GetParam().command(b);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts().mid(toldBefore), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_EQ(seam->printJobs().size(), size_t(GetParam().printed));
    EXPECT_TRUE(GetParam().done());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, frmContentsPrintingCentreAfterExit, ::testing::ValuesIn(centreCases), [](const auto& info) {
        return QString(info.param.name).replace(QRegularExpression("[^A-Za-z0-9]+"), "_").toStdString();
    });

} // namespace
