// The aids of the question on the card (its picture, video, teaching text and notes) and the
// buttons that open the windows working on the study window's questions: the picture and video
// editor, the terminology library, the printing centre and review mode.
#include "authoring/frmImage.h"
#include "bank/ChapterKey.h"
#include "platform/Picture.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "printing/frmBuild.h"
#include "questionset/QuestionFiles.h"
#include "review/frmRead.h"
#include "study/frmMain.h"
#include "terminology/frmTerms.h"

#include <QImage>

void frmMain::showAidButtons() {
    cmdPicture->SetVisible(!txtImage->Text().isEmpty());
    cmdVideo->SetVisible(!txtVideo->Text().isEmpty());
    cmdTeach2->SetVisible(!txtTeach->Text().isEmpty());
}

// The picture is shown at its own size over the window's top-left corner, reloaded from its file
// at each showing. A picture that is missing, cannot be read or is beyond what the program opens
// shows nothing.
void frmMain::cmdPicture_Action() {
    if (Canvas4->Visible()) {
        Canvas4->SetVisible(false);
        return;
    }
    const QImage picture =
        fw::OpenPicture(questionset::questionFile(questionset::QuestionFileKind::Picture, txtImage->Text()));
    if (picture.isNull()) return;
    Canvas4->SetBounds(0, 0, picture.width(), picture.height());
    Canvas4->SetBackdrop(picture);
    Canvas4->widget()->raise();
    Canvas4->SetVisible(true);
}

bool frmMain::Canvas4_MouseDown(int, int) {
    Canvas4->SetVisible(false);
    return false;
}

// The player is given the movie but not started: the user plays it. Closing it repaints the
// window it covered and redisplays the question, the focus coming back to V; a new question typed
// on the card is left as it is, and the player closes all the same.
void frmMain::cmdVideo_Action() {
    if (mov1->Visible()) {
        mov1->Stop();
        mov1->SetHeight(1);
        mov1->SetWidth(1);
        mov1->SetVisible(false);
        Refresh(true);
        cmb1->SetFocus();
        if (!fw::textEquals(lblState->Text(), "New")) UpdateDisplay();
        cmdVideo->SetFocus();
        return;
    }
    mov1->SetVisible(true);
    mov1->SetMovie(questionset::questionFile(questionset::QuestionFileKind::Video, txtVideo->Text()));
}

void frmMain::cmdTeach2_Action() {
    cmdStop->Push();
    fw::seam().Speak(txtTeach->Text(), false);
}

// An editor already open only comes to the front, its fields as they were.
void frmMain::cmdImage_Action() {
    if (!displayedQuestionChangeable()) return;
    fw::Instance<frmImage>().Show();
}

// The memory panel comes and goes with the notes; Copy only while the questions may be edited.
void frmMain::cmdNotes_Action() {
    if (grpNotes->Visible()) {
        for (fw::Control* panel : std::initializer_list<fw::Control*>{grpNotes, grp2, cmdCopy})
            panel->SetVisible(false);
        return;
    }
    grpNotes->SetVisible(true);
    grp2->SetVisible(true);
    cmdCopy->SetVisible(fw::textEquals(lblState->Text(), "Unlocked"));
}

// The library opens beside this window, which stays shown.
void frmMain::cmdTerms_Action() {
    fw::Instance<frmTerms>().Show();
}

// The printing centre opens over this window, which stays open behind it; a centre whose opening
// was cancelled while another program held the bank is not shown.
void frmMain::cmdBuild_Action() {
    if (frmBuild* centre = fw::Opened<frmBuild>()) centre->Show();
}

// Review mode reads one chapter; the message keeps its original wording, without a full stop. A
// review window already open only comes to the front, its text as it was. The review text walks
// the set, which would overwrite a new question being typed.
void frmMain::cmdReview1_Action() {
    if (newQuestionOverRows()) return;
    if (bank::isWholeBank(txtK->Text())) {
        fw::seam().MsgBox(
            "Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use "
            "this feature");
        return;
    }
    fw::Instance<frmRead>().Show();
}
