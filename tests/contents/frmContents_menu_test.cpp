// The contents window's menu commands: the help pages through the seam, About, quitting, and the
// database-replacement item that does nothing.
#include "app/frmAbout.h"
#include "contents/ContentsTest.h"
#include "contents/HelpPages.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

using frmContentsMenu = support::ContentsTest;

TEST_F(frmContentsMenu, TheHelpItemsOpenTheMakersPagesAndChangeNothing) {
    frmContents& w = contents();
    const QString title = w.Title();
    ASSERT_TRUE(w.ChooseMenuItem("AccessC"));
    ASSERT_TRUE(w.ChooseMenuItem("HelpAccessInstructionVideos"));
    ASSERT_TRUE(w.ChooseMenuItem("Help_User_Guide"));
    EXPECT_EQ(seam->shownURLs(),
              (QStringList{helpPages::HomePage, helpPages::InstructionVideos, helpPages::UserGuide}));
    for (const QString& url : seam->shownURLs())
        EXPECT_TRUE(url.startsWith("https://")) << url.toStdString();
    EXPECT_EQ(w.Title(), title);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(seam->quitCalls(), 0);
}

TEST_F(frmContentsMenu, AboutShowsTheAboutWindowAndTheContentsWindowStays) {
    frmContents& w = contents();
    ASSERT_TRUE(w.ChooseMenuItem("HelpAboutWexmoor"));
    ASSERT_NE(fw::Existing<frmAbout>(), nullptr);
    EXPECT_TRUE(fw::Existing<frmAbout>()->isVisible());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(frmContentsMenu, QuitAndEndQuitAtOnceWithoutAQuestion) {
    for (const char* item : {"FileQuit", "FileEnd"}) {
        // A fresh seam for each item, so the quit calls and messages counted for FileEnd are not
        // left over from FileQuit; at least one quit call is enough to pass.
        support::ScopedTestSeam quitting;
        ASSERT_TRUE(contents().ChooseMenuItem(item));
        EXPECT_GE(quitting->quitCalls(), 1) << item;
        EXPECT_TRUE(quitting->messages().empty()) << item;
    }
}

// Hashes the file's whole contents with SHA-256; a file that cannot be opened gives an empty array
// rather than a hash.
QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

TEST_F(frmContentsMenu, ReplaceDatabaseReplacesNothing) {
    frmContents& w = contents();
    const QByteArray before = fileHash(fx().databasePath());
    // Without this check, two failed reads would both give an empty array and compare equal, so
    // the test would pass even with no database to compare.
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(w.ChooseMenuItem("Options_Upgrade"));
    // Comparing hashes of the whole file catches any write to the database, not just a change to
    // its rows.
    EXPECT_EQ(fileHash(fx().databasePath()), before);
    EXPECT_TRUE(seam->messages().empty());
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_TRUE(w.isVisible());
}

} // namespace
