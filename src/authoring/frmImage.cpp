// The picture and video editor's design and its handlers: Load and Delete of the picture and of
// the video, the spoken Help, and OK.
#include "authoring/frmImage.h"

#include "platform/Canvas.h"
#include "platform/Design.h"
#include "platform/MoviePlayer.h"
#include "platform/Picture.h"
#include "platform/Seam.h"
#include "questionset/QuestionFiles.h"
#include "study/frmMain.h"

#include <QImage>

namespace {

using questionset::QuestionFileKind;

const QString kJpegOnly = QStringLiteral("image/jpeg (*.jpg *.jpeg)");

const QString kPictureElsewhere =
    "The picture must lie in the Pictures folder beside the program.  Please copy it into that "
    "folder first, then load it from there.";
const QString kVideoElsewhere =
    "The video must lie in the Video folder beside the program.  Please copy it into that folder "
    "first, then load it from there.";
const QString kNoPicture =
    "The chosen file can not be read as a picture.  Please choose a JPEG picture from the Pictures folder.";

// A picture beyond what the program opens is a picture all the same: the message says so, and how
// large it is.
QString tooLargeMessage(QSize size) {
    return QStringLiteral("The chosen picture is too large to show (%1 x %2 pixels).  Please choose a "
                          "picture of at most %3 million pixels.")
        .arg(size.width())
        .arg(size.height())
        .arg(fw::LargestPicturePixels / 1'000'000);
}

// The three sentences keep their original wording, "prospective directories" included.
const QString kHelp[] = {
    "Pictures and videos must be stored in specific folders in order for this feature to work "
    "correctly.  Images should be stored in the pictures folder in the main application directory.  "
    "Likewise videos are stored in the video directory of the application folder.  If you would "
    "like to add images or videos to your questions, you must first copy your source files to "
    "their prospective directories.",
    "To add a picture, click on the load image button, and select your image from the Pictures "
    "folder.  Likewise to add a video to a question, click on the Load Video button and select the "
    "desired file from the Videos folder",
    "The image or video file name will be stored in the database and attached to the question.  "
    "To play, click on the P button to display a picture, and the V button to display a video on "
    "the main test page.",
};

} // namespace

void frmImage::Layout() {
    // A document window, visible, with its close and minimise boxes and the default menu bar shown:
    // the defaults. Canvas3 is its backdrop.
    ApplyDesign({.Title = "Add Images And Videos To Questions",
                 .Width = 1084,
                 .Height = 694,
                 .Placement = 2,
                 .Resizeable = false,
                 .MaximizeButton = false});
}

void frmImage::CreateControls() {
    using D = fw::Design<frmImage>;
    // The previews carry the names a screen reader gives them.
    // clang-format off
    D::create(this, {
        D::canvas(&frmImage::Canvas3,        "Canvas3",          2,   0, 1082, 698).backdrop("White"),
        D::label (&frmImage::StaticText1,    "StaticText1",     27,  24,  224,  17, "Image File Name").in("Canvas3").labelFor("txtImage"),
        D::field (&frmImage::txtImage,       "txtImage",        25,  46,  226,  20).in("Canvas3"),
        D::canvas(&frmImage::Canvas1,        "Canvas1",         25,  78,  409, 317).in("Canvas3").accessibleName("Picture"),
        D::button(&frmImage::cmdLoad,        "cmdLoad",         25, 640,  103,  20, "Load Image").in("Canvas3").on(&frmImage::cmdLoad_Action),
        D::button(&frmImage::cmdDelete,      "cmdDelete",      140, 640,  103,  20, "Delete Image").in("Canvas3").on(&frmImage::cmdDelete_Action),
        D::label (&frmImage::StaticText2,    "StaticText2",    509,  23,  244,  18, "Video File Name").in("Canvas3").labelFor("txtVideo"),
        D::field (&frmImage::txtVideo,       "txtVideo",       509,  46,  226,  21).in("Canvas3"),
        D::movie (&frmImage::mov1,           "mov1",           509,  78,  402, 317).in("Canvas3").accessibleName("Video"),
        D::button(&frmImage::cmdLoadVideo,   "cmdLoadVideo",   509, 640,  103,  20, "Load Video").in("Canvas3").on(&frmImage::cmdLoadVideo_Action),
        D::button(&frmImage::cmdDeleteVideo, "cmdDeleteVideo", 624, 640,  103,  20, "Delete Video").in("Canvas3").on(&frmImage::cmdDeleteVideo_Action),
        D::button(&frmImage::cmdRead,        "cmdRead",        810, 640,   69,  20, "Help").in("Canvas3").on(&frmImage::cmdRead_Action),
        D::button(&frmImage::cmdExit,        "cmdExit",        905, 640,   58,  20, "OK").in("Canvas3").on(&frmImage::cmdExit_Action),
    });
    // clang-format on
}

// The previews open the stored names inside their folders only: a name that reaches elsewhere
// previews nothing.
void frmImage::Event_Open() {
    const frmMain* study = fw::Existing<frmMain>();
    if (study) {
        txtImage->SetText(study->txtImage->Text());
        txtVideo->SetText(study->txtVideo->Text());
    }
    if (txtImage->Text().isEmpty())
        cmdDelete->SetEnabled(false);
    else
        Canvas1->SetBackdrop(
            fw::OpenPicture(questionset::questionFile(QuestionFileKind::Picture, txtImage->Text())));
    if (txtVideo->Text().isEmpty())
        cmdDeleteVideo->SetEnabled(false);
    else
        mov1->SetMovie(questionset::questionFile(QuestionFileKind::Video, txtVideo->Text()));
}

frmMain* frmImage::studyToChange() {
    frmMain* study = fw::Existing<frmMain>();
    if (!study) {
        Close();
        return nullptr;
    }
    return study->displayedQuestionChangeable() ? study : nullptr;
}

// The name is stored before the update, so that it stays stored when the update is refused for
// something else typed on screen (the update never writes the video's name).
bool frmImage::writeName(frmMain& study, QuestionFileKind kind, const QString& name) {
    const bool picture = kind == QuestionFileKind::Picture;
    questionset::CurrentRow question = study.questionSet.question();
    if (study.writeQuestionRow(question, {{picture ? "Picture" : "Video", name}},
                               picture ? "The picture's name could not be stored."
                                       : "The video's name could not be stored.") != BankRead::Done)
        return false;
    (picture ? study.txtImage : study.txtVideo)->SetText(name);
    (picture ? txtImage : txtVideo)->SetText(name);
    return true;
}

bool frmImage::updateStudy(frmMain& study) {
    study.cmdSave2->SetEnabled(true);
    return study.updateDisplayedQuestion();
}

// The preview is shown again whether or not a file is then chosen. Only a picture that lies in
// the Pictures folder is stored, by its bare name, so that the name finds it again there.
void frmImage::cmdLoad_Action() {
    Canvas1->SetVisible(true);
    frmMain* study = studyToChange();
    if (!study) return;
    mFile = fw::seam().GetOpenFile("Choose Picture", kJpegOnly,
                                   questionset::questionFolder(QuestionFileKind::Picture));
    if (mFile.isEmpty()) return;
    const QString name = questionset::storableName(QuestionFileKind::Picture, mFile);
    if (name.isEmpty()) {
        fw::seam().MsgBox(kPictureElsewhere);
        return;
    }
    QSize declared;
    const QImage picture = fw::OpenPicture(mFile, &declared);
    if (picture.isNull()) {
        fw::seam().MsgBox(fw::PictureTooLarge(declared) ? tooLargeMessage(declared) : kNoPicture);
        return;
    }
    if (!writeName(*study, QuestionFileKind::Picture, name)) return;
    Canvas1->SetBackdrop(picture);
    if (!updateStudy(*study)) return;
    study->cmdPicture->SetVisible(true);
    study->cmdPicture->Push();
}

// The button stays disabled after its use, whatever the answer, until the editor is opened anew.
// The picture's file stays where it is.
void frmImage::cmdDelete_Action() {
    frmMain* study = studyToChange();
    if (!study) return;
    if (!txtImage->Text().isEmpty()) cmdDelete->SetEnabled(false);
    if (fw::seam().MsgBox("Do you really want to delete this picture? ", 36) != fw::MsgYes) return;
    if (!writeName(*study, QuestionFileKind::Picture, "") || !updateStudy(*study)) return;
    Canvas1->SetVisible(false);
    study->cmdPicture->SetVisible(false);
}

// Unlike the picture's, the video's preview is shown by the load itself, also after a delete in
// the same opening of the editor.
void frmImage::cmdLoadVideo_Action() {
    frmMain* study = studyToChange();
    if (!study) return;
    mFile = fw::seam().GetOpenFile("", "", questionset::questionFolder(QuestionFileKind::Video));
    if (mFile.isEmpty()) return;
    const QString name = questionset::storableName(QuestionFileKind::Video, mFile);
    if (name.isEmpty()) {
        fw::seam().MsgBox(kVideoElsewhere);
        return;
    }
    if (!writeName(*study, QuestionFileKind::Video, name)) return;
    mov1->SetMovie(questionset::questionFile(QuestionFileKind::Video, name));
    mov1->SetVisible(true);
    if (!updateStudy(*study)) return;
    study->cmdVideo->SetVisible(true);
    study->cmdVideo->Push();
}

// As Delete Image. The hidden player keeps its movie, stopped so that no sound goes on unseen.
void frmImage::cmdDeleteVideo_Action() {
    frmMain* study = studyToChange();
    if (!study) return;
    if (!txtVideo->Text().isEmpty()) cmdDeleteVideo->SetEnabled(false);
    if (fw::seam().MsgBox("Do you really want to delete this video? ", 36) != fw::MsgYes) return;
    if (!writeName(*study, QuestionFileKind::Video, "") || !updateStudy(*study)) return;
    mov1->Stop();
    mov1->SetVisible(false);
    study->cmdVideo->SetVisible(false);
}

// The caption stays "Stop" after the speech has ended by itself; the next press then only
// silences and puts "Help" back.
void frmImage::cmdRead_Action() {
    if (cmdRead->Caption() == "Help") {
        for (const QString& sentence : kHelp)
            fw::seam().Speak(sentence, false);
        cmdRead->SetCaption("Stop");
    } else if (cmdRead->Caption() == "Stop") {
        fw::seam().Speak(" ", true);
        cmdRead->SetCaption("Help");
    }
}

// Every change was stored as its button was pressed: nothing is written here.
void frmImage::cmdExit_Action() {
    Close();
}
