// The search box: Return puts every question of the bank holding the typed text (in its question,
// choices or notes) in the set, from its first hit; a text found nowhere brings the chapter's set
// back. The typed text is a LIKE pattern: quotes are plain characters, % and _ are wildcards.
#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <QApplication>

namespace {

class frmMainSearch : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        for (const char* chapter : {"Hose", "Pumps", "Ladders"})
            fx().addChapter(chapter);
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Hose one"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Which pump primes?"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Hose two"}, {"Memo", "Check the PUMP panel"}});
        fx().addQuestion({{"Chapter", "Ladders"}, {"Question", "Ladder angle"}, {"B", "Pump pressure"}});
        fx().addQuestion({{"Chapter", "Ladders"}, {"Question", "Rule of O'Neil"}});
        fx().addQuestion({{"Chapter", "Ladders"}, {"Question", "Flow of 150 gpm"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Flow of 100 gpm"}});
    }
    frmMain& openOn(const QString& key) {
        fw::Instance<frmContents>().txtK->SetText(key);
        return fw::Instance<frmMain>();
    }
    // Opens the box, types the text and presses Return, then lets the deferred step run.
    static void search(frmMain& w, const QString& text) {
        support::click(w.cmdSearch);
        w.txtInput->SetText("");
        support::typeText(w.txtInput, text);
        support::typeKey(w.txtInput, Qt::Key_Return, "\r");
        support::runEventLoop();
    }
    // The set's questions, walked with Next from the one shown.
    static QStringList walk(frmMain& w) {
        QStringList questions{w.txtQuestion->Text()};
        for (int i = 1; i < w.txtCount->Text().toInt(); ++i) {
            support::click(w.cmdNext);
            questions << w.txtQuestion->Text();
        }
        return questions;
    }
};

TEST_F(frmMainSearch, HitsComeFromEveryChapterAndPatternsKeepTheirMeaning) {
    const QStringList all = {"Hose one",       "Which pump primes?", "Hose two",       "Ladder angle",
                             "Rule of O'Neil", "Flow of 150 gpm",    "Flow of 100 gpm"};
    const struct {
        const char* typed;
        QStringList hits;
    } cases[] = {
        {"pump", {"Which pump primes?", "Hose two", "Ladder angle"}}, // question, notes, choice
        {"O'Neil", {"Rule of O'Neil"}},
        {"100%", {"Flow of 100 gpm"}},
        {"1_0 gpm", {"Flow of 150 gpm", "Flow of 100 gpm"}},
        {"of 1%0 g", {"Flow of 150 gpm", "Flow of 100 gpm"}},
        {"_", all},
        {"", all},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        frmMain& w = openOn("Hose");
        support::click(w.cmdNext); // the search starts from anywhere in the set
        search(w, c.typed);
        EXPECT_EQ(w.txtSet->Text(), "1");
        EXPECT_EQ(w.txtKey->Text(), "1");
        EXPECT_EQ(w.txtCount->Text(), QString::number(c.hits.size()));
        EXPECT_EQ(w.txtK->Text(), "Hose");
        EXPECT_EQ(w.txtInput->Text(), "");
        EXPECT_FALSE(w.txtInput->Visible());
        EXPECT_TRUE(w.cmdSearch->Enabled());
        EXPECT_EQ(walk(w), c.hits);
        EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("|").toStdString();
        w.Close();
    }
}

// SQLite takes a LIKE pattern of at most 50000 bytes, and reads it only up to a NUL character; a
// longer text (counted in UTF-8 bytes, with its two %) is still found, in either letter case, and a
// text holding a NUL finds only the questions that hold all of it.
TEST_F(frmMainSearch, TextsThatLikeCannotTakeWholeAreFound) {
    fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Long"}, {"Memo", QString(50000, u'A')}});
    fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Accents"}, {"C", QString(25000, u'\u00e9')}});
    fx().addQuestion(
        {{"Chapter", "Pumps"}, {"Question", "Nul"}, {"Memo", QString("drum") + QChar(0) + "room"}});
    const struct {
        QString typed;
        const char* hit;
    } cases[] = {
        {QString(49998, u'a'), "Long"},         // a pattern of 50000 bytes
        {QString(49999, u'a'), "Long"},         // 50001 bytes
        {QString(24999, u'\u00e9'), "Accents"}, // 50000 bytes in 25001 characters
        {QString(25000, u'\u00e9'), "Accents"}, // 50002 bytes in 25002 characters
        {QString("m") + QChar(0) + "r", "Nul"}, // LIKE would take "%m" alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.size());
        frmMain& w = openOn("Hose");
        support::click(w.cmdSearch);
        w.txtInput->SetText(c.typed);
        support::typeKey(w.txtInput, Qt::Key_Return, "\r");
        support::runEventLoop();
        EXPECT_EQ(w.txtCount->Text(), "1");
        EXPECT_EQ(w.txtQuestion->Text(), c.hit);
        w.Close();
    }
}

// A search the bank refuses for another reason than a lock (a typed % keeps a text a LIKE pattern,
// and SQLite takes none over 50000 bytes) is told, never shown as a search that found nothing: the
// set, its position and the card stay.
TEST_F(frmMainSearch, ASearchTheBankRefusesIsToldAndTheSetStays) {
    frmMain& w = openOn("Hose");
    support::click(w.cmdNext);
    support::click(w.cmdSearch);
    w.txtInput->SetText(QString(50000, u'a') + "%");
    support::typeKey(w.txtInput, Qt::Key_Return, "\r");
    support::runEventLoop();
    ASSERT_EQ(seam->messageTexts(), QStringList{"The questions could not be read."});
    EXPECT_TRUE(seam->messages()[0].detail.contains("pattern too complex"))
        << seam->messages()[0].detail.toStdString();
    EXPECT_EQ(w.txtQuestion->Text(), "Hose two");
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtCount->Text(), "3");
    support::click(w.cmdNext);
    EXPECT_EQ(w.txtQuestion->Text(), "Flow of 100 gpm");
    EXPECT_EQ(w.txtSet->Text(), "3");
}

TEST_F(frmMainSearch, ATextFoundNowhereBringsTheChapterBack) {
    const struct {
        const char* key;
        QStringList set;
    } cases[] = {
        {"Hose", {"Hose one", "Hose two", "Flow of 100 gpm"}},
        {"all",
         {"Hose one", "Which pump primes?", "Hose two", "Ladder angle", "Rule of O'Neil", "Flow of 150 gpm",
          "Flow of 100 gpm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        frmMain& w = openOn(c.key);
        support::click(w.cmdNext);
        support::click(w.cmdNext);
        search(w, "nowhere'\"%x");
        EXPECT_EQ(w.txtSet->Text(), "1");
        EXPECT_EQ(w.txtKey->Text(), "1");
        EXPECT_EQ(w.ProgressBar1->Value(), 1);
        EXPECT_EQ(walk(w), c.set);
        EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("|").toStdString();
        w.Close();
    }
}

// Until Return the box only collects the text; leaving it hides it and keeps what was typed.
TEST_F(frmMainSearch, TheBoxCollectsTextUntilReturnAndKeepsItWhenLeft) {
    frmMain& w = openOn("Hose");
    QApplication::setActiveWindow(&w);
    support::click(w.cmdNext);
    support::click(w.cmdSearch);
    EXPECT_TRUE(w.txtInput->Visible());
    EXPECT_FALSE(w.cmdSearch->Enabled());
    EXPECT_EQ(support::focusedControl(), "txtInput");
    EXPECT_EQ(w.lblB->Text(), "2");
    support::typeText(w.txtInput, "pump");
    EXPECT_EQ(w.txtInput->Text(), "pump");
    EXPECT_EQ(w.txtQuestion->Text(), "Hose two");
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtCount->Text(), "3");

    support::typeKey(w.txtInput, Qt::Key_Tab, "\t"); // on to the next control
    EXPECT_NE(support::focusedControl(), "txtInput");
    EXPECT_FALSE(w.txtInput->Visible());
    EXPECT_TRUE(w.cmdSearch->Enabled());
    support::click(w.cmdSearch);
    EXPECT_EQ(w.txtInput->Text(), "pump");
    support::typeKey(w.txtInput, Qt::Key_Return, "\r");
    support::runEventLoop();
    EXPECT_EQ(w.txtCount->Text(), "3");
    EXPECT_EQ(w.txtQuestion->Text(), "Which pump primes?");
}

} // namespace
