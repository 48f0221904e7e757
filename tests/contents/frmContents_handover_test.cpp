// Every launcher's hand-over to the study window, with none open and with one already open on
// another chapter: which window shows, whether the study window takes the key, and the sign of
// the hidden command it reaches.
#include "contents/ContentsTest.h"
#include "study/frmMain.h"
#include "support/UserInput.h"

#include <QTreeWidgetItem>
#include <functional>

namespace {

class frmContentsHandover : public support::ContentsTest {
protected:
    // H1 is in both memories (and, as every question, unanswered); so is Pumps' P1, so that a
    // drill on the wrong key shows.
    void SetUp() override {
        ContentsTest::SetUp();
        fx().addChapter("Pumps");
        fx().addChapter("Hose");
        const auto row = [this](const char* chapter, const char* question, bool inMemories) {
            QMap<QString, QVariant> columns{{"Chapter", chapter}, {"Question", question}};
            if (inMemories) columns["X"] = columns["Elephant"] = "X";
            fx().addQuestion(columns);
        };
        row("Pumps", "P1", true);
        row("Hose", "H1", true);
        row("Hose", "H2", false);
        setLastSession({{"Chapter", "Hose"}, {"Total", "2"}});
    }

    // The contents window on Hose, its statistics run; with `studyOnPumps` a study window is
    // already open on Pumps beside it.
    frmContents& chooseHose(bool studyOnPumps) {
        frmContents& w = contents();
        if (studyOnPumps) {
            w.txtK->SetText("Pumps");
            fw::Instance<frmMain>();
        }
        const QTreeWidgetItem* hose = w.List1->findItems("Hose", Qt::MatchExactly).value(0);
        support::click(w.List1->viewport(), w.List1->visualItemRect(hose).center());
        return w;
    }
};

struct Launch {
    const char* launcher;
    std::function<void(frmContents&)> press;
    bool contentsShown;
    const char* message; // the one message the launch shows, if any
    // The study window's key and card afterwards: a new one opens on the key, one already open on
    // Pumps keeps its own unless the launcher gives it this window's key or the command sets one.
    // No key: no study window stays (one made only for a print goes with it).
    const char *newKey, *newQuestion, *openKey, *openQuestion;
};

void pressButton(frmContents& w, const char* name) {
    support::click(w.Find<fw::PushButton>(name));
}

void doubleClickRow(fw::Listbox* list, const QString& text) {
    const QTreeWidgetItem* row = list->findItems(text, Qt::MatchExactly).value(0);
    ASSERT_NE(row, nullptr) << text.toStdString();
    support::doubleClick(list->viewport(), list->visualItemRect(row).center());
}

TEST_F(frmContentsHandover, EachLauncherShowsHidesAndPushesAsDesigned) {
    const Launch launches[] = {
        {"chapter double-click", [](frmContents& w) { doubleClickRow(w.List1, "Hose"); }, false, "", "Hose",
         "H1", "Pumps", "P1"},
        {"Load Chapter", [](frmContents& w) { pressButton(w, "cmdLoadChapter"); }, false, "", "Hose", "H1",
         "Hose", "P1"},
        {"Load All Chapters", [](frmContents& w) { pressButton(w, "cmdLoadAll"); }, false, "", "All", "P1",
         "Pumps", "P1"},
        {"Load Unanswered", [](frmContents& w) { pressButton(w, "PushButton1"); }, false, "", "Hose", "H1",
         "Pumps", "P1"},
        {"Load Elephant", [](frmContents& w) { pressButton(w, "PushButton2"); }, false, "", "Hose", "H1",
         "Pumps", "P1"},
        {"Load Incorrect", [](frmContents& w) { pressButton(w, "cmdMistakes"); }, true, "", "Hose", "H1",
         "Pumps", "P1"},
        {"Resume Test", [](frmContents& w) { pressButton(w, "cmdReLoad"); }, true,
         "Are you sure you would like to resume the last saved test? ", "Hose", "H2", "Hose", "H2"},
        {"Print Test Results", [](frmContents& w) { pressButton(w, "cmdPrint"); }, true, "", "Hose", "H1",
         "Pumps", "P1"},
        {"Print", [](frmContents& w) { pressButton(w, "cmdReport2"); }, true, "", nullptr, nullptr, "Hose",
         "H1"},
        {"missed question double-click", [](frmContents& w) { doubleClickRow(w.List2, "H1"); }, true, "",
         "Hose", "H1", "Pumps", "P1"},
    };
    for (const bool studyOnPumps : {false, true}) {
        for (const Launch& l : launches) {
            SCOPED_TRACE(std::string(l.launcher) + (studyOnPumps ? ", beside a study window on Pumps" : ""));
            frmContents& w = chooseHose(studyOnPumps);
            const qsizetype before = seam->messageTexts().size();
            l.press(w);
            frmMain* study = fw::Existing<frmMain>();
            EXPECT_EQ(w.Visible(), l.contentsShown);
            EXPECT_EQ(seam->messageTexts().mid(before), *l.message ? QStringList{l.message} : QStringList{});
            const char* key = studyOnPumps ? l.openKey : l.newKey;
            if (key) {
                ASSERT_NE(study, nullptr);
                EXPECT_TRUE(study->Visible());
                EXPECT_EQ(study->txtK->Text(), key);
                EXPECT_EQ(study->txtQuestion->Text(), studyOnPumps ? l.openQuestion : l.newQuestion);
                study->Close();
            } else {
                EXPECT_EQ(study, nullptr);
            }
            w.Close();
        }
    }
}

} // namespace
