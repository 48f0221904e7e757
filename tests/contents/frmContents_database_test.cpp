// The contents window's own connection: a bank that cannot be opened shows one message and quits,
// the window is never shown, and nothing is created in its place.
#include "app/frmSplash.h"
#include "contents/ContentsTest.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class frmContentsNoBank : public support::ContentsTest {
public:
    frmContentsNoBank() { bank = Fixture::Bank::None; }
};

void expectAbortedOnce(fw::TestSeam& seam, const frmContents& w) {
    EXPECT_EQ(seam.messageTexts(), QStringList{"Cannot open the database.  Aborting."});
    EXPECT_EQ(seam.quitCalls(), 1);
    EXPECT_FALSE(w.grpQuizwright->Visible()); // no later step ran
    EXPECT_EQ(w.txtDetect->Text(), "txtDetect");
}

TEST_F(frmContentsNoBank, AMissingFileShowsTheMessageOnceAndQuitsWithoutMakingOne) {
    frmContents& w = contents();
    expectAbortedOnce(*seam, w);
    EXPECT_FALSE(QFileInfo::exists(fx().databasePath()));
}

TEST_F(frmContentsNoBank, AMissingFolderShowsTheMessageOnceAndQuitsWithoutMakingIt) {
    const QString folder = QFileInfo(fx().databasePath()).absolutePath();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    frmContents& w = contents();
    expectAbortedOnce(*seam, w);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(frmContentsNoBank, AFileThatIsNoDatabaseShowsTheMessageOnceAndQuits) {
    QFile file(fx().databasePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a question bank");
    file.close();
    expectAbortedOnce(*seam, contents());
}

// Counts the times a contents window is shown, however briefly.
class ContentsShows : public QObject {
public:
    ContentsShows() { qApp->installEventFilter(this); }
    ~ContentsShows() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<frmContents*>(watched)) ++count;
        return false;
    }
};

TEST_F(frmContentsNoBank, TheWindowIsNeverShownBeforeTheProgramEnds) {
    ContentsShows shows;
    frmSplash& splash = fw::Instance<frmSplash>();
    support::click(splash.cmdLaunch);
    support::runEventLoop();
    EXPECT_EQ(shows.count, 0);
    EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
    EXPECT_EQ(seam->messageTexts(), QStringList{"Cannot open the database.  Aborting."});
    EXPECT_EQ(seam->quitCalls(), 1);
}

} // namespace
