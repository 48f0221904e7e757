// Another program holding the question bank: the contents window waits for it, says it is in use
// with the choice to try again or cancel (quit, as it opens at start-up), shows no figure it could
// not read, writes nothing, and shows the figures once the lock goes and the person tries again.
#include "contents/ContentsTest.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/UserInput.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// As the program starts, Cancel quits; once it runs, Cancel leaves things as they are.
const QString atStartUp =
    "The question bank is in use by another program.  Choose Retry once that program has "
    "let it go, or Cancel to quit.";
const QString running = "The question bank is in use by another program.  Choose Retry once that program has "
                        "let it go, or Cancel to leave things as they are.";

class frmContentsBusyBank : public support::ContentsTest {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        fx().addChapter("Pumps");
        fx().addQuestion({{"Chapter", "Pumps"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"X", "X"}, {"Remember", "X"}});
        fx().addQuestion({{"Chapter", "Hose"}});
    }
    // The one message box shown: the bank in use, with the choice of Retry or Cancel, and the
    // cause and the bank's path behind it.
    void expectToldInUse(const QString& cause, const QString& inUse = running) {
        ASSERT_EQ(seam->messages().size(), 1u) << seam->messageTexts().join("|").toStdString();
        const support::TestSeam::Message& told = seam->messages()[0];
        EXPECT_EQ(told.text, inUse);
        EXPECT_EQ(told.buttons, 5 + 48);
        EXPECT_TRUE(told.detail.contains(cause)) << told.detail.toStdString();
        EXPECT_TRUE(told.detail.contains(QDir::toNativeSeparators(fx().databasePath())));
        // The wait showed the wait cursor, and the arrow came back.
        ASSERT_FALSE(seam->cursors().empty());
        EXPECT_EQ(seam->cursors().front(), fw::Cursor::Wait);
        EXPECT_EQ(seam->cursors().back(), fw::Cursor::Arrow);
    }
    static void clickRow(fw::Listbox* list, int row) {
        support::click(list->viewport(), list->visualItemRect(list->topLevelItem(row)).center());
    }
};

TEST_F(frmContentsBusyBank, StatisticsComeBackWhenTheLockGoesAndThePersonTriesAgain) {
    frmContents& w = contents();
    const QByteArray before = fx().databaseBytes();
    support::BankLock lock(fx().databasePath());
    seam->answerMsgBoxWith([&] {
        lock.Release();
        return fw::MsgRetry;
    });
    clickRow(w.List1, 0);

    expectToldInUse("database is locked");
    EXPECT_TRUE(w.staCount->Text().startsWith("Pumps has 2 questions.\r\r1  Incorrectly Answered"))
        << w.staCount->Text().toStdString();
    EXPECT_EQ(w.txtN->Text(), "1");
    EXPECT_EQ(w.LastBankCount(), 3);
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(fx().databaseBytes(), before);
}

// Cancel takes the pick back: no figure it could not read, the figures shown before kept, and the
// program running.
TEST_F(frmContentsBusyBank, StatisticsThatCannotBeReadShowNoFigureAndCancelKeepsThoseShown) {
    frmContents& w = contents();
    const QString shown = w.staCount->Text();
    const QStringList counts{w.txtN->Text(), w.txtUn->Text(), w.txtCC->Text(), w.txtTC->Text(),
                             w.txtXX->Text()};
    const int incorrectRows = w.List2->ListCount();
    support::BankLock lock(fx().databasePath());
    seam->answerMsgBox(fw::MsgCancel);
    clickRow(w.List1, 0);

    expectToldInUse("database is locked");
    EXPECT_EQ(w.staCount->Text(), shown);
    EXPECT_EQ(
        QStringList({w.txtN->Text(), w.txtUn->Text(), w.txtCC->Text(), w.txtTC->Text(), w.txtXX->Text()}),
        counts);
    EXPECT_EQ(w.List2->ListCount(), incorrectRows);
    EXPECT_EQ(w.LastBankCount(), 3);
    EXPECT_EQ(w.txtK->Text(), w.txtChapter->Text());
    EXPECT_NE(w.txtK->Text(), "Pumps");
    EXPECT_EQ(w.List1->ListIndex(), -1);
    EXPECT_EQ(seam->quitCalls(), 0);
}

// "All" needs no look-up, so the study window's own connection meets the lock; a chapter is
// looked up first.
struct Launch {
    const char* key;
    const char* cause;
};

void PrintTo(const Launch& l, std::ostream* out) {
    *out << l.key;
}

class frmContentsBusyLoadChapter : public frmContentsBusyBank,
                                   public ::testing::WithParamInterface<Launch> {};

TEST_P(frmContentsBusyLoadChapter, OpensTheStudyWindowOnceTheLockGoes) {
    frmContents& w = contents();
    w.txtChapter->SetText(GetParam().key);
    w.txtK->SetText(GetParam().key);
    const QByteArray before = fx().databaseBytes();
    support::BankLock lock(fx().databasePath());
    seam->answerMsgBoxWith([&] {
        lock.Release();
        return fw::MsgRetry;
    });
    support::click(w.cmdLoadChapter);

    expectToldInUse(GetParam().cause);
    frmMain* study = fw::Existing<frmMain>();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->Visible());
    EXPECT_EQ(study->txtK->Text(), GetParam().key);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_EQ(fx().databaseBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Keys, frmContentsBusyLoadChapter,
                         ::testing::Values(Launch{"All", "QR5D.rsd is in use by another program."},
                                           Launch{"Pumps", "database is locked"}));

TEST_F(frmContentsBusyBank, ALockHeldAtLaunchIsWaitedForAndTheWindowOpensOnRetry) {
    support::BankLock lock(fx().databasePath());
    seam->answerMsgBoxWith([&] {
        lock.Release();
        return fw::MsgRetry;
    });
    frmContents& w = contents();

    expectToldInUse("QR5D.rsd is in use by another program.", atStartUp);
    EXPECT_EQ(rows(w.List1), QStringList{"Pumps"});
    EXPECT_TRUE(w.grpQuizwright->Visible());
    EXPECT_TRUE(w.staCount->Text().contains("There are 3 Questions"));
    EXPECT_EQ(seam->quitCalls(), 0);
}

} // namespace
