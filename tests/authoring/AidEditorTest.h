// The fixture of the tests of the question's aid editors (the teaching text, the picture and the
// video): the study window on a small chapter, unlocked as the user unlocks it, and the ways the
// editors must refuse to act.
#pragma once

#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <QDir>
#include <QImage>
#include <functional>
#include <stdexcept>

class AidEditorTest : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().exec("UPDATE Settings1 SET state = ''");
        fx().addChapter("Pumps");
    }
    frmMain& openUnlocked(const QString& key = "Pumps") {
        fw::Instance<frmContents>().txtK->SetText(key);
        frmMain& w = fw::Instance<frmMain>();
        EXPECT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
        return w;
    }

    // The editor a button of the study window opens, once the user has clicked it.
    template <class Editor> static Editor& openedBy(fw::PushButton* button) {
        support::click(button);
        Editor* editor = fw::Existing<Editor>();
        if (!editor) throw std::runtime_error("the editor did not open");
        return *editor;
    }

    // A project picture of that name and size in the Resources folder beside the program.
    void provideProjectPicture(const QString& name, QSize size) {
        const QDir resources(QDir(fx().applicationFolder()).filePath("Resources"));
        ASSERT_TRUE(QDir().mkpath(resources.path()));
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(resources.filePath(name + ".jpg"), "JPEG"));
    }

    // The states of the study window in which an editor refuses to act, each with what it says.
    struct Refusal {
        const char* name;
        std::function<void(AidEditorTest&, frmMain&)> reach;
        QString message;
    };
    static std::vector<Refusal> refusals() {
        return {
            {"a new question", [](AidEditorTest&, frmMain& w) { support::click(w.cmdNew); },
             "The new question is not saved yet.  Please press Save to store it first."},
            {"a saved session loaded", [](AidEditorTest& t, frmMain& w) { t.loadSavedSession(w); },
             "A question of a saved session can not be updated.  Please open its chapter to edit it."},
            {"locked",
             [](AidEditorTest&, frmMain& w) { EXPECT_TRUE(w.ChooseMenuItem("QuestionsLockQuestions")); },
             "The questions are locked.  Please unlock them to change this question."},
            {"a new question typed, locked and unlocked",
             [](AidEditorTest&, frmMain& w) {
                 support::click(w.cmdNew);
                 support::typeText(w.txtQuestion->widget(), "Typed?");
                 EXPECT_TRUE(w.ChooseMenuItem("QuestionsLockQuestions"));
                 EXPECT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
             },
             "The question on screen is not stored.  Please move to a stored question first."},
            // Last, since the chapter it makes stays in the bank; the pop-up lists it as an opening
            // would.
            {"a chapter without questions picked in the chapter pop-up",
             [](AidEditorTest& t, frmMain& w) {
                 t.fx().addChapter("Empty");
                 w.cmb1->AddRow("Empty");
                 w.cmb1->SetListIndex(w.cmb1->ListCount() - 1);
                 EXPECT_EQ(w.questionSet.count(), 0);
             },
             "The question on screen is not stored.  Please move to a stored question first."},
        };
    }

    // Stores a saved session of the chapter's first question and loads it, as the user does from
    // the saved-sessions panel.
    void loadSavedSession(frmMain& w) {
        fx().exec("INSERT INTO Clone (Bookmark, Question, Call, QNUM, Chapter, Answer, A, B, C, D, Right, "
                  "Wrong, Score, MarkLast, Date, Time) VALUES ('1', 'Saved', '1', '1', 'Pumps', 'A', 'a', "
                  "'b', 'c', 'd', '0', '0', '0', '1', 'Friday, May 1, 2026', '8:00:00 AM')");
        support::click(w.cmdRecall);
        w.List2->SetListIndex(0);
        seam->answerMsgBox(fw::MsgYes);
        support::click(w.cmdLoad);
        EXPECT_EQ(w.txtQuestion->Text(), "Saved");
    }
};
