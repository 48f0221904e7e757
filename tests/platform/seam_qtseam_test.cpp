// The real seam: made without waking speech or media, its message boxes set up for the
// framework's buttons values, its cursors; and how the seam in force is chosen.
#include "platform/QtSeam.h"
#include "support/TestSeam.h"

#include <QApplication>
#include <QDate>
#include <QMediaPlayer>
#include <QPushButton>
#include <QTextToSpeech>
#include <gtest/gtest.h>

using namespace fw;

namespace {

// Finds speech or media objects by searching the application object's children, so only objects
// with qApp as an ancestor are seen.
bool anySpeechOrMedia() {
    return !qApp->findChildren<QTextToSpeech*>().isEmpty() || !qApp->findChildren<QMediaPlayer*>().isEmpty();
}

// The clock is only checked to be positive and not to go backwards, since the real time differs on
// each run.
TEST(QtSeam, ClockAndDatesDoNotWakeSpeechOrMedia) {
    QtSeam real;
    const double first = real.Microseconds();
    const double second = real.Microseconds();
    EXPECT_GT(first, 0);
    EXPECT_GE(second, first);
    EXPECT_TRUE(real.LongDate().contains(QString::number(QDate::currentDate().year())));
    EXPECT_FALSE(real.LongTime().isEmpty());
    EXPECT_FALSE(real.Fonts().isEmpty());

    // Each media and speech call below gets a blank text, a missing file or a null target, and
    // none of them may create a speech engine or media player.
    real.Speak(" ", true);                               // silencing when nothing was said
    real.PlayMovie("/nonexistent/splash1.aif", nullptr); // a missing file plays nothing
    real.LoadMovie("/nonexistent/drill.mp4", nullptr);   // nor does loading one
    real.PauseMedia(nullptr);
    real.SeekMedia(nullptr, 1000);
    real.MuteMedia(nullptr, true);
    real.StopMedia(nullptr);

    EXPECT_FALSE(real.speechLoaded());
    EXPECT_FALSE(real.mediaLoaded());
    EXPECT_FALSE(anySpeechOrMedia());
}

// setSeam hands back the seam it replaced, and with none installed seam() answers with a QtSeam.
TEST(QtSeam, SeamInForceIsTheRealOneWhenNoneIsInstalled) {
    std::unique_ptr<Seam> previous = setSeam(nullptr);
    EXPECT_NE(dynamic_cast<QtSeam*>(&seam()), nullptr);
    EXPECT_FALSE(anySpeechOrMedia());
    // The scripted seam is put back so the tests after this one still run on it.
    setSeam(std::move(previous));
    EXPECT_NE(dynamic_cast<support::TestSeam*>(&seam()), nullptr);
}

TEST(QtSeam, MessageBoxFollowsTheButtonsValue) {
    QMessageBox question;
    // Buttons value 36 gives a question with Yes and No and Yes as default; the \r in the text
    // becomes a line break, and plain text format keeps markup literal.
    setUpMessageBox(question, "Delete?\rReally?", 36, "");
    EXPECT_EQ(question.icon(), QMessageBox::Question);
    EXPECT_EQ(question.standardButtons(), QMessageBox::Yes | QMessageBox::No);
    // An empty title argument falls back to the application's display name.
    EXPECT_EQ(question.windowTitle(), QGuiApplication::applicationDisplayName());
    EXPECT_EQ(question.text(), "Delete?\nReally?");
    EXPECT_EQ(question.textFormat(), Qt::PlainText);
    EXPECT_EQ(static_cast<QAbstractButton*>(question.defaultButton()), question.button(QMessageBox::Yes));

    QMessageBox plain;
    setUpMessageBox(plain, "<b>Saved</b>", 0, "Notes");
    // Buttons 0 gives OK alone and no icon, and a given title is used as it is.
    EXPECT_EQ(plain.standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(plain.icon(), QMessageBox::NoIcon);
    EXPECT_EQ(plain.windowTitle(), "Notes");

    EXPECT_EQ(plain.detailedText(), "");

    QMessageBox detailed;
    // 5 + 48 gives Retry and Cancel with the warning icon, and the detail's \r also becomes a line
    // break.
    setUpMessageBox(detailed, "Cannot open.", 5 + 48, "", "Locked.\r/home/a/QR5D.rsd");
    EXPECT_EQ(detailed.detailedText(), "Locked.\n/home/a/QR5D.rsd");
    EXPECT_EQ(detailed.standardButtons(), QMessageBox::Retry | QMessageBox::Cancel);
    EXPECT_EQ(detailed.icon(), QMessageBox::Warning);

    QMessageBox second;
    // Adding 256 makes the second button, No, the default.
    setUpMessageBox(second, "Sure?", 4 + 256, "");
    EXPECT_EQ(static_cast<QAbstractButton*>(second.defaultButton()), second.button(QMessageBox::No));

    // messageBoxAnswer turns the Qt button that closed the box back into the framework's Msg
    // value.
    const std::pair<QMessageBox::StandardButton, int> answers[] = {{QMessageBox::Ok, MsgOK},
                                                                   {QMessageBox::Yes, MsgYes},
                                                                   {QMessageBox::No, MsgNo},
                                                                   {QMessageBox::Cancel, MsgCancel}};
    for (const auto& [button, answer] : answers)
        EXPECT_EQ(messageBoxAnswer(button), answer);
}

// Each SetCursor sets the application's override cursor, and after three changes a single Arrow
// leaves no override cursor at all.
TEST(QtSeam, CursorOverridesAndTheArrowRestores) {
    QtSeam real;
    real.SetCursor(Cursor::Wait);
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    real.SetCursor(Cursor::Finger);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    real.SetCursor(Cursor::Wait);
    real.SetCursor(Cursor::Arrow);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
