// The picture and video editor: as designed, opened by Images on the question's names and
// previews; Load and Delete of the picture and of the video, storing bare names of files inside
// the Pictures and Video folders only, with P and V following; the spoken Help; the states in
// which it refuses; and a name it could not store.
#include "authoring/AidEditorTest.h"
#include "authoring/frmImage.h"
#include "bank/BankConnection.h"
#include "platform/Canvas.h"
#include "platform/Menu.h"
#include "platform/MoviePlayer.h"
#include "support/BankLock.h"
#include "support/DesignCheck.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>

namespace {

// Message for any chosen picture not lying directly in Pictures: outside it, in a folder below it,
// or reached through a path with "..".
const QString kPictureElsewhere =
    "The picture must lie in the Pictures folder beside the program.  Please copy it into that "
    "folder first, then load it from there.";
// Message for a video chosen outside the Video folder.
const QString kVideoElsewhere =
    "The video must lie in the Video folder beside the program.  Please copy it into that folder "
    "first, then load it from there.";

// SetUp builds the folders and files each test chooses from; the helpers build paths under the
// application folder and read back what the editor stored.
class frmImageEditor : public AidEditorTest {
protected:
    void SetUp() override {
        AidEditorTest::SetUp();
        const QDir application(fx().applicationFolder());
        // mkpath makes Pictures/below along with its parent, giving Pictures, a folder inside it,
        // Video, and a folder outside both.
        for (const char* folder : {"Pictures", "Pictures/below", "Video", "elsewhere"})
            application.mkpath(folder);
        // engine.jpg is 30x20 and ladder.jpg 40x10, so a preview's size shows which picture it
        // holds.
        savePicture("Pictures/engine.jpg", {30, 20});
        savePicture("Pictures/ladder.jpg", {40, 10});
        savePicture("Pictures/below/hidden.jpg", {5, 5});
        savePicture("elsewhere/outside.jpg", {5, 5});
        // notes.jpg has a picture's extension over plain text, for the unreadable-picture refusal;
        // the video files are only a few bytes, as the tests check names and paths, not playback.
        writeFile("Pictures/notes.jpg", "not a picture");
        writeFile("Video/drill.mp4", "movie");
        writeFile("Video/pump.mov", "movie");
        writeFile("elsewhere/drill.mp4", "movie");
        // Question 1 starts with a picture and a video, question 2 with neither; tests that load a
        // name step to question 2 with Next.
        fx().addQuestion(
            {{"Chapter", "Pumps"}, {"Question", "Q1"}, {"Picture", "engine.jpg"}, {"Video", "drill.mp4"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Q2"}});
    }
    // Absolute path of a file under the application folder; every chosen file and every expected
    // movie path is built with it.
    QString path(const QString& relative) { return QDir(fx().applicationFolder()).filePath(relative); }
    void savePicture(const QString& relative, QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // On failure the ASSERT returns only from this helper, but the test is still marked
        // failed.
        ASSERT_TRUE(picture.save(path(relative), "JPEG"));
    }
    // A small JPEG whose header declares another size, as a picture too large to open declares
    // its own, without the memory such a picture takes.
    void saveDeclaringSize(const QString& relative, QSize declared) {
        savePicture(relative, {8, 8});
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // After the two marker bytes come two length bytes and one precision byte, so height sits
        // at offset 5 and width at offset 7 from the marker.
        const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2)); // marker, length, precision
        ASSERT_GE(frame, 0);
        for (const auto& [offset, value] :
             {std::pair{5, declared.height()}, std::pair{7, declared.width()}}) {
            // Each value is written as two big-endian bytes: 10001 is 0x2711, stored as 0x27 then
            // 0x11.
            bytes[frame + offset] = char(value >> 8);
            bytes[frame + offset + 1] = char(value & 0xFF);
        }
        // Writing back from the start over the same length leaves the file's size unchanged, with
        // only the four size bytes altered.
        file.seek(0);
        file.write(bytes);
    }
    void writeFile(const QString& relative, const QByteArray& bytes) {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // IFNULL turns NULL into an empty string, so a cleared name and one never set both compare
    // equal to ""; the column name is spliced into the SQL and the ID is bound.
    QString stored(const char* column, int id) {
        return fx().value(QString("SELECT IFNULL(%1, '') FROM Questions WHERE ID = ?").arg(column), {id});
    }
    // Images pressed in the study window; the editor it shows.
    frmImage& images(frmMain& w) { return openedBy<frmImage>(w.cmdImage); }
};

TEST_F(frmImageEditor, AsDesigned) {
    // Each row gives a control's name, kind, parent, left, top, width, height and text; the order
    // of the rows must also match the order in which the window creates its controls.
    const support::Designed kImage[] = {
        {"Canvas3", "Canvas", "", 2, 0, 1082, 698, -1, "", "", ""},
        {"StaticText1", "Label", "Canvas3", 27, 24, 224, 17, -1, "Image File Name", "", ""},
        {"txtImage", "TextField", "Canvas3", 25, 46, 226, 20, -1, "engine.jpg", "", ""},
        {"Canvas1", "Canvas", "Canvas3", 25, 78, 409, 317, -1, "", "", ""},
        {"cmdLoad", "PushButton", "Canvas3", 25, 640, 103, 20, -1, "Load Image", "", "Action"},
        {"cmdDelete", "PushButton", "Canvas3", 140, 640, 103, 20, -1, "Delete Image", "", "Action"},
        {"StaticText2", "Label", "Canvas3", 509, 23, 244, 18, -1, "Video File Name", "", ""},
        {"txtVideo", "TextField", "Canvas3", 509, 46, 226, 21, -1, "drill.mp4", "", ""},
        {"mov1", "MoviePlayer", "Canvas3", 509, 78, 402, 317, -1, "", "", ""},
        {"cmdLoadVideo", "PushButton", "Canvas3", 509, 640, 103, 20, -1, "Load Video", "", "Action"},
        {"cmdDeleteVideo", "PushButton", "Canvas3", 624, 640, 103, 20, -1, "Delete Video", "", "Action"},
        {"cmdRead", "PushButton", "Canvas3", 810, 640, 69, 20, -1, "Help", "", "Action"},
        {"cmdExit", "PushButton", "Canvas3", 905, 640, 58, 20, -1, "OK", "", "Action"},
    };
    // A project picture of Canvas3's own size is provided first, so the window has a backdrop to
    // show.
    provideProjectPicture("White", {1082, 698});
    frmImage& editor = images(openUnlocked());
    support::expectDesigned(editor, kImage);
    EXPECT_EQ(support::controlNames(editor), support::namesOf(kImage)) << "creation order";
    EXPECT_EQ(support::frameOf(editor),
              "\"Add Images And Videos To Questions\" 1084x694 fixed close minimize");
    EXPECT_EQ(editor.MenuBar(), fw::DefaultMenuBar());
    EXPECT_FALSE(editor.Canvas3->Backdrop().isNull());
    EXPECT_EQ(editor.mov1->Controller(), 2);
    EXPECT_FALSE(editor.mov1->AutoPlay());
    EXPECT_TRUE(editor.mov1->HasStep() && editor.mov1->Speaker() && editor.mov1->AutoResize());
    EXPECT_FALSE(editor.mov1->Border());
}

// Each question's names and previews; Delete only where there is a name. A stored name that
// reaches outside its folder previews nothing.
TEST_F(frmImageEditor, OpensOnTheQuestionsNamesAndPreviews) {
    // Question 3 stores names that climb out of their folders with "..": the editor must show them
    // as text but preview neither file.
    fx().addQuestion(
        {{"Chapter", "Pumps"}, {"Picture", "../../etc/passwd"}, {"Video", "../elsewhere/drill.mp4"}});
    const struct {
        int position;
        QString picture, video;
        QSize preview;
        QString movie;
    } cases[] = {
        {1, "engine.jpg", "drill.mp4", QSize(30, 20), "Video/drill.mp4"},
        {2, "", "", QSize(), ""},
        {3, "../../etc/passwd", "../elsewhere/drill.mp4", QSize(), ""},
    };
    frmMain& w = openUnlocked();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // Next is pressed until the study window shows the wanted position, then Images opens an
        // editor on that question.
        while (w.txtSet->Text() != QString::number(c.position))
            support::click(w.cmdNext);
        frmImage& editor = images(w);
        EXPECT_EQ(editor.txtImage->Text(), c.picture);
        EXPECT_EQ(editor.txtVideo->Text(), c.video);
        // An empty preview size stands for no backdrop at all; otherwise the backdrop must have
        // the picture's own size.
        EXPECT_EQ(editor.Canvas1->Backdrop().isNull(), c.preview.isEmpty());
        if (!c.preview.isEmpty()) {
            EXPECT_EQ(editor.Canvas1->Backdrop().size(), c.preview);
        }
        EXPECT_EQ(editor.mov1->Movie(), c.movie.isEmpty() ? QString() : path(c.movie));
        EXPECT_EQ(editor.cmdDelete->Enabled(), !c.picture.isEmpty());
        EXPECT_EQ(editor.cmdDeleteVideo->Enabled(), !c.video.isEmpty());
        // OK closes the editor, so each case opens a new one.
        support::click(editor.cmdExit);
        EXPECT_EQ(fw::Existing<frmImage>(), nullptr);
    }
    // Opening and previewing must neither play a movie nor show any message.
    EXPECT_TRUE(seam->played().empty());
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(frmImageEditor, LoadImageStoresTheBareNameOfAPictureInsidePicturesAndPShowsIt) {
    frmMain& w = openUnlocked();
    // Next moves to question 2, which has no picture, so P starts hidden.
    support::click(w.cmdNext);
    ASSERT_FALSE(w.cmdPicture->Visible());
    frmImage& editor = images(w);
    seam->answerOpenFile(path("Pictures/ladder.jpg"));
    support::click(editor.cmdLoad);

    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
    using Dialog = support::TestSeam::OpenFileDialog;
    // Exactly one dialog opened, asking for a JPEG and starting in the Pictures folder.
    EXPECT_EQ(seam->openFileDialogs(),
              (std::vector<Dialog>{{"Choose Picture", "image/jpeg (*.jpg *.jpeg)", path("Pictures")}}));
    // Only the bare name is stored, though the dialog returned a full path.
    EXPECT_EQ(stored("Picture", 2), "ladder.jpg");
    EXPECT_EQ(editor.txtImage->Text(), "ladder.jpg");
    EXPECT_EQ(editor.Canvas1->Backdrop().size(), QSize(40, 10));
    // The study window follows at once: its name field, P and Canvas4 show the new picture, its
    // question text is unchanged, and cmdSave2 stays disabled.
    EXPECT_EQ(w.txtImage->Text(), "ladder.jpg");
    EXPECT_EQ(w.txtQuestion->Text(), "Q2");
    EXPECT_TRUE(w.cmdPicture->Visible());
    EXPECT_TRUE(w.Canvas4->Visible());
    EXPECT_EQ(w.Canvas4->Backdrop().size(), QSize(40, 10));
    EXPECT_FALSE(w.cmdSave2->Enabled());

    // Loaded again while the study window shows the picture: P hides it.
    seam->answerOpenFile(path("Pictures/engine.jpg"));
    support::click(editor.cmdLoad);
    EXPECT_EQ(stored("Picture", 2), "engine.jpg");
    EXPECT_FALSE(w.Canvas4->Visible());
}

// A phone's photo is larger than Qt's reader takes by default; it loads, and P shows it at its own
// size from the window's corner, cut off by the window.
TEST_F(frmImageEditor, LoadImageTakesAPhonesPhotoAndPShowsItAtItsOwnSize) {
    // 8000 by 6000 is 48 million pixels, under the 100 million pixel limit the refusal test below
    // expects.
    savePicture("Pictures/photo.jpg", {8000, 6000});
    frmMain& w = openUnlocked();
    support::click(w.cmdNext);
    frmImage& editor = images(w);
    seam->answerOpenFile(path("Pictures/photo.jpg"));
    support::click(editor.cmdLoad);

    EXPECT_EQ(seam->messageTexts(), QStringList{});
    EXPECT_EQ(stored("Picture", 2), "photo.jpg");
    EXPECT_EQ(editor.Canvas1->Backdrop().size(), QSize(8000, 6000));
    ASSERT_TRUE(w.Canvas4->Visible());
    // Canvas4's rectangle is compared whole: at the window's origin, with the picture's full size.
    EXPECT_EQ(QRect(w.Canvas4->Left(), w.Canvas4->Top(), w.Canvas4->Width(), w.Canvas4->Height()),
              QRect(0, 0, 8000, 6000));
    EXPECT_EQ(w.Canvas4->Backdrop().size(), QSize(8000, 6000));
}

TEST_F(frmImageEditor, LoadImageRefusesAFileOutsidePicturesOrNotAPictureAndStoresNothing) {
    // The header claims 10001 by 10000, that is 100,010,000 pixels, just over the limit, while the
    // file holds an 8 by 8 picture.
    saveDeclaringSize("Pictures/huge.jpg", {10001, 10000});
    // The third path starts inside Video but ".." leads out into elsewhere, so the refusal has to
    // depend on where the path ends, not where it starts.
    const struct {
        const char* chosen;
        QString message;
    } cases[] = {
        {"elsewhere/outside.jpg", kPictureElsewhere},
        {"Pictures/below/hidden.jpg", kPictureElsewhere},
        {"Video/../elsewhere/outside.jpg", kPictureElsewhere},
        {"Pictures/notes.jpg", "The chosen file can not be read as a picture.  Please choose a JPEG picture "
                               "from the Pictures folder."},
        {"Pictures/huge.jpg",
         "The chosen picture is too large to show (10001 x 10000 pixels).  Please choose "
         "a picture of at most 100 million pixels."},
    };
    frmMain& w = openUnlocked();
    support::click(w.cmdNext);
    frmImage& editor = images(w);
    const QByteArray before = fx().databaseBytes();
    // Each case must add exactly one message and leave question 2's name, preview and P as they
    // were: empty and hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const qsizetype seen = seam->messageTexts().size();
        seam->answerOpenFile(path(c.chosen));
        support::click(editor.cmdLoad);
        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{c.message});
        EXPECT_EQ(editor.txtImage->Text(), "");
        EXPECT_TRUE(editor.Canvas1->Backdrop().isNull());
        EXPECT_FALSE(w.cmdPicture->Visible());
    }
    seam->answerOpenFile(""); // cancelled
    support::click(editor.cmdLoad);
    // The cancelled dialog adds no message, so the total still equals one per refused case.
    EXPECT_EQ(seam->messageTexts().size(), std::size(cases));
    // Across all the refusals and the cancel, the bank file is unchanged.
    EXPECT_EQ(fx().databaseBytes(), before);
}

TEST_F(frmImageEditor, DeleteImageAskedNoKeepsItAndYesClearsTheNameAndHidesP) {
    frmMain& w = openUnlocked();
    frmImage& editor = images(w);
    // No comes first: the stored name, the preview and P all stay.
    seam->answerMsgBox(fw::MsgNo);
    support::click(editor.cmdDelete);
    EXPECT_EQ(seam->messageTexts(), QStringList{"Do you really want to delete this picture? "});
    EXPECT_EQ(seam->messages()[0].buttons, 36);
    EXPECT_EQ(stored("Picture", 1), "engine.jpg");
    EXPECT_EQ(editor.txtImage->Text(), "engine.jpg");
    EXPECT_TRUE(editor.Canvas1->Visible());
    EXPECT_TRUE(w.cmdPicture->Visible());
    EXPECT_FALSE(editor.cmdDelete->Enabled()) << "used once, until the editor opens anew";

    // The button is disabled after its first use, so the Yes pass presses it through Push.
    seam->answerMsgBox(fw::MsgYes);
    editor.cmdDelete->Push();
    EXPECT_EQ(stored("Picture", 1), "");
    EXPECT_EQ(editor.txtImage->Text(), "");
    EXPECT_FALSE(editor.Canvas1->Visible());
    EXPECT_FALSE(w.cmdPicture->Visible());
    EXPECT_EQ(w.txtImage->Text(), "");
    // Delete clears only the stored name; the picture file stays in Pictures.
    EXPECT_TRUE(QFile::exists(path("Pictures/engine.jpg")));

    // A Load that is then cancelled shows the old preview again, the name staying empty.
    support::click(editor.cmdLoad);
    EXPECT_TRUE(editor.Canvas1->Visible());
    EXPECT_EQ(editor.txtImage->Text(), "");
}

TEST_F(frmImageEditor, LoadAndDeleteVideoStoreTheNameAndVFollows) {
    frmMain& w = openUnlocked();
    frmImage& editor = images(w);
    // Question 1's video is deleted first, leaving no video on the row, and then a new one is
    // loaded.
    seam->answerMsgBox(fw::MsgYes);
    support::click(editor.cmdDeleteVideo);
    EXPECT_EQ(seam->messageTexts(), QStringList{"Do you really want to delete this video? "});
    EXPECT_EQ(stored("Video", 1), "");
    EXPECT_FALSE(editor.mov1->Visible());
    EXPECT_FALSE(w.cmdVideo->Visible());
    EXPECT_FALSE(editor.cmdDeleteVideo->Enabled());
    // Deleting the name leaves the video file in the Video folder.
    EXPECT_TRUE(QFile::exists(path("Video/drill.mp4")));

    seam->answerOpenFile(path("Video/pump.mov"));
    support::click(editor.cmdLoadVideo);
    using Dialog = support::TestSeam::OpenFileDialog;
    // The video dialog gets no title or filter, only the Video folder to start in.
    EXPECT_EQ(seam->openFileDialogs(), (std::vector<Dialog>{{"", "", path("Video")}}));
    EXPECT_EQ(stored("Video", 1), "pump.mov");
    EXPECT_EQ(editor.txtVideo->Text(), "pump.mov");
    EXPECT_TRUE(editor.mov1->Visible()) << "previewed also after a delete";
    EXPECT_EQ(editor.mov1->Movie(), path("Video/pump.mov"));
    EXPECT_TRUE(w.cmdVideo->Visible());
    EXPECT_TRUE(w.mov1->Visible());
    EXPECT_EQ(w.mov1->Movie(), path("Video/pump.mov"));
    // Loading shows the movie in both windows but plays nothing.
    EXPECT_TRUE(seam->played().empty());

    // A video chosen outside the Video folder is refused.
    seam->answerOpenFile(path("elsewhere/drill.mp4"));
    support::click(editor.cmdLoadVideo);
    EXPECT_EQ(seam->messageTexts().back(), kVideoElsewhere);
    // The refused choice keeps the earlier stored name and the field showing it.
    EXPECT_EQ(stored("Video", 1), "pump.mov");
    EXPECT_EQ(editor.txtVideo->Text(), "pump.mov");
}

TEST_F(frmImageEditor, HelpSpeaksItsThreeSentencesAndStopSilences) {
    frmImage& editor = images(openUnlocked());
    // Help queues three sentences, none interrupting the one before, and turns its caption to
    // Stop.
    support::click(editor.cmdRead);
    const QStringList sentences = {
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
    ASSERT_EQ(seam->speakCalls().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seam->speakCalls()[i].text, sentences[i]);
        EXPECT_FALSE(seam->speakCalls()[i].interrupt);
    }
    EXPECT_EQ(editor.cmdRead->Caption(), "Stop");
    // Stop speaks a single space with interrupt set, which leaves nothing speaking or waiting, and
    // restores the Help caption.
    support::click(editor.cmdRead);
    EXPECT_EQ(seam->speakCalls().back().text, " ");
    EXPECT_TRUE(seam->speakCalls().back().interrupt);
    EXPECT_EQ(seam->nowSpeaking(), "");
    EXPECT_TRUE(seam->speechWaiting().isEmpty());
    EXPECT_EQ(editor.cmdRead->Caption(), "Help");
}

// Images refuses to open, and an editor opened before refuses every button that writes.
TEST_F(frmImageEditor, RefusesOnANewQuestionASavedSessionAndWhileLocked) {
    // Each refusal is reached after the editor has opened, then every writing button and Images
    // itself are tried: five presses, five copies of that refusal's message.
    for (const Refusal& refusal : refusals()) {
        SCOPED_TRACE(refusal.name);
        frmMain& w = openUnlocked();
        frmImage& editor = images(w);
        refusal.reach(*this, w);
        const QByteArray stored = fx().databaseBytes();
        const qsizetype seen = seam->messageTexts().size();
        const QString onScreen = w.txtQuestion->Text();

        seam->answerOpenFile(path("Pictures/ladder.jpg"));
        support::click(editor.cmdLoad);
        editor.cmdDelete->Push();
        seam->answerOpenFile(path("Video/pump.mov"));
        support::click(editor.cmdLoadVideo);
        editor.cmdDeleteVideo->Push();
        // The editor is closed before Images is pressed again, to show that Images refuses to open
        // a new one.
        editor.Close();
        w.cmdImage->Push();
        EXPECT_EQ(fw::Existing<frmImage>(), nullptr);

        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList(5, refusal.message));
        // No file dialog opens, as each refusal comes before any choice.
        EXPECT_TRUE(seam->openFileDialogs().empty());
        EXPECT_EQ(fx().databaseBytes(), stored);
        EXPECT_EQ(w.txtQuestion->Text(), onScreen);
        w.Close();
        support::runEventLoop();
    }
}

TEST_F(frmImageEditor, TheEditorClosesWithTheStudyWindow) {
    frmMain& w = openUnlocked();
    images(w);
    // Exit on the study window must close the editor along with it.
    support::click(w.cmdExit);
    EXPECT_EQ(fw::Existing<frmImage>(), nullptr);
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
}

// The bank refuses the write: told, nothing shown as stored, and P is not pushed.
TEST_F(frmImageEditor, ANameTheBankRefusesIsToldAndPIsNotPushed) {
    frmMain& w = openUnlocked();
    support::click(w.cmdNext);
    frmImage& editor = images(w);
    // The trigger aborts every update of Questions, so both names fail to store.
    fx().exec("CREATE TRIGGER refuse_update BEFORE UPDATE ON Questions BEGIN SELECT RAISE(ABORT, 'no'); END");
    seam->answerOpenFile(path("Pictures/ladder.jpg"));
    support::click(editor.cmdLoad);
    seam->answerOpenFile(path("Video/pump.mov"));
    support::click(editor.cmdLoadVideo);
    EXPECT_EQ(seam->messageTexts(), (QStringList{"The picture's name could not be stored.",
                                                 "The video's name could not be stored."}));
    EXPECT_EQ(editor.txtImage->Text(), "");
    EXPECT_EQ(editor.txtVideo->Text(), "");
    EXPECT_FALSE(w.cmdPicture->Visible());
    EXPECT_FALSE(w.Canvas4->Visible());
    EXPECT_FALSE(w.cmdVideo->Visible());
    EXPECT_FALSE(w.mov1->Visible());
    EXPECT_EQ(w.txtImage->Text(), "");
}

// Another program holds the bank (for everything, or for its writes) as a name is loaded or
// deleted: asked once after any confirmation, Cancel stores nothing and shows nothing as stored;
// Retry once it has let go stores the name and the update once.
TEST_F(frmImageEditor, ANameWriteUnderAHeldBankAsksAndCancelStoresNothing) {
    // confirmations counts the Yes answers a delete asks for before it writes; stored is the
    // column's value once Retry has gone through.
    const struct {
        const char* name;
        int confirmations;
        std::function<void(frmImage&)> press;
        const char* column;
        const char* stored; // once Retry has stored it
    } commands[] = {
        {"Load Image", 0,
         [this](frmImage& e) {
             seam->answerOpenFile(path("Pictures/ladder.jpg"));
             support::click(e.cmdLoad);
         },
         "Picture", "ladder.jpg"},
        {"Delete Image", 1, [](frmImage& e) { e.cmdDelete->Push(); }, "Picture", ""},
        {"Load Video", 0,
         [this](frmImage& e) {
             seam->answerOpenFile(path("Video/pump.mov"));
             support::click(e.cmdLoadVideo);
         },
         "Video", "pump.mov"},
        {"Delete Video", 1, [](frmImage& e) { e.cmdDeleteVideo->Push(); }, "Video", ""},
    };
    for (const auto hold : {support::BankLock::Hold::Everything, support::BankLock::Hold::Writes,
                            support::BankLock::Hold::Reads}) {
        for (const auto& c : commands) {
            SCOPED_TRACE(support::heldCaseName(c.name, hold));
            // Row 1 is reset for each case, since an earlier Retry stored a new name or cleared
            // one.
            fx().exec("UPDATE Questions SET Picture = 'engine.jpg', Video = 'drill.mp4' WHERE ID = 1");
            frmMain& w = openUnlocked();
            frmImage& editor = images(w);
            const QStringList before = {editor.txtImage->Text(), editor.txtVideo->Text(), w.txtImage->Text(),
                                        w.txtVideo->Text()};
            const QByteArray bytes = fx().databaseBytes();
            const qsizetype seen = seam->messageTexts().size();
            {
                // While the lock is held, the confirmations are answered Yes and the in-use
                // question Cancel.
                support::BankLock lock(fx().databasePath(), hold);
                for (int i = 0; i < c.confirmations; ++i)
                    seam->answerMsgBox(fw::MsgYes);
                seam->answerMsgBox(fw::MsgCancel);
                c.press(editor);
            }
            ASSERT_EQ(seam->messageTexts().size(), seen + c.confirmations + 1);
            EXPECT_EQ(seam->messageTexts().back(), BankInUseCancelLeaves);
            EXPECT_EQ(QStringList({editor.txtImage->Text(), editor.txtVideo->Text(), w.txtImage->Text(),
                                   w.txtVideo->Text()}),
                      before);
            EXPECT_EQ(fx().databaseBytes(), bytes);

            // The windows are closed and reopened before Retry, since a Delete button works only
            // once per opening.
            fw::CloseAllWindows();
            support::runEventLoop();
            frmMain& again = openUnlocked();
            frmImage& reopened = images(again);
            {
                support::BankLock lock(fx().databasePath(), hold);
                for (int i = 0; i < c.confirmations; ++i)
                    seam->answerMsgBox(fw::MsgYes);
                // The Retry answer releases the lock first, so the repeated write finds the bank
                // free.
                seam->answerMsgBoxWith([&lock] {
                    lock.Release();
                    return fw::MsgRetry;
                });
                c.press(reopened);
            }
            EXPECT_EQ(stored(c.column, 1), c.stored);
            // Exactly one in-use question appears in the Retry pass, so the write went through on
            // its first retry.
            EXPECT_EQ(seam->messageTexts().mid(seen + c.confirmations + 1).count(BankInUseCancelLeaves), 1);
            fw::CloseAllWindows();
            support::runEventLoop();
        }
    }
}

// The update that follows the stored name is refused (a letter no choice has, typed on screen):
// the name stays stored, and P is not pushed.
TEST_F(frmImageEditor, ARefusedUpdateIsToldAndPIsNotPushed) {
    frmMain& w = openUnlocked();
    support::click(w.cmdNext);
    frmImage& editor = images(w);
    // Z is not a letter answer any choice has, so the update that follows storing the name is
    // refused with the answer message.
    w.txtAnswer->SetText("Z");
    seam->answerOpenFile(path("Pictures/ladder.jpg"));
    support::click(editor.cmdLoad);
    EXPECT_EQ(seam->messageTexts(), QStringList{"Please enter a letter answer in the answer box."});
    // The name is still stored even though the study window shows neither P nor Canvas4.
    EXPECT_EQ(stored("Picture", 2), "ladder.jpg");
    EXPECT_FALSE(w.cmdPicture->Visible());
    EXPECT_FALSE(w.Canvas4->Visible());
}

} // namespace
