// The contents window's own connection: a bank that cannot be opened shows one message and quits,
// with the cause and the file's path in the message's detail, the window is never shown, and
// nothing is created or changed in its place.
#include "app/frmSplash.h"
#include "bank/BankConnection.h"
#include "contents/ContentsTest.h"
#include "support/BankLock.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

class frmContentsNoBank : public support::ContentsTest {
public:
    frmContentsNoBank() { bank = support::Fixture::Bank::None; }
};

// The one message, unchanged, with the cause and the bank's path in its detail; then Quit, and no
// later step of the Open handler ran.
void expectAbortedOnce(support::TestSeam& seam, const frmContents& w, const QString& cause) {
    ASSERT_FALSE(seam.messages().empty());
    const support::TestSeam::Message& told = seam.messages().back();
    EXPECT_EQ(told.text, "Cannot open the database.  Aborting.");
    EXPECT_EQ(told.buttons, 0);
    EXPECT_TRUE(told.detail.contains(cause)) << told.detail.toStdString();
    EXPECT_TRUE(told.detail.contains(QDir::toNativeSeparators(bankDatabasePath())))
        << told.detail.toStdString();
    EXPECT_EQ(seam.quitCalls(), 1);
    EXPECT_FALSE(w.grpQuizwright->Visible()); // no later step ran
    EXPECT_EQ(w.txtDetect->Text(), "txtDetect");
}

TEST_F(frmContentsNoBank, AMissingFileShowsTheMessageOnceAndQuitsWithoutMakingOne) {
    frmContents& w = contents();
    EXPECT_EQ(seam->messages().size(), 1u);
    expectAbortedOnce(*seam, w, "does not exist");
    EXPECT_FALSE(QFileInfo::exists(fx().databasePath()));
}

TEST_F(frmContentsNoBank, AMissingFolderShowsTheMessageOnceAndQuitsWithoutMakingIt) {
    const QString folder = QFileInfo(fx().databasePath()).absolutePath();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    frmContents& w = contents();
    EXPECT_EQ(seam->messages().size(), 1u);
    expectAbortedOnce(*seam, w, "does not exist");
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(frmContentsNoBank, AFileThatIsNoDatabaseShowsTheMessageOnceAndQuits) {
    QFile file(fx().databasePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a question bank");
    file.close();
    frmContents& w = contents();
    EXPECT_EQ(seam->messages().size(), 1u);
    expectAbortedOnce(*seam, w, "is not a database, or is damaged.");
}

// The bank made read-only, also for a test run as root: the thread gives up its power to write
// what the file's permissions forbid until the end of the scope.
class WriteProtected {
public:
    explicit WriteProtected(const QString& path) : path_(path) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, reduced);
    }
    ~WriteProtected() {
        syscall(SYS_capset, &header_, saved_);
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    }

private:
    QString path_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
};

using frmContentsBankRefused = support::ContentsTest;

TEST_F(frmContentsBankRefused, ADamagedBankShowsTheMessageOnceAndIsLeftAsItWas) {
    const QByteArray half = fx().databaseBytes().left(1000);
    QFile file(fx().databasePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(half);
    file.close();
    frmContents& w = contents();
    EXPECT_EQ(seam->messages().size(), 1u);
    expectAbortedOnce(*seam, w, "is not a database, or is damaged.");
    EXPECT_EQ(fx().databaseBytes(), half);
}

TEST_F(frmContentsBankRefused, AWriteProtectedBankShowsTheMessageOnceAndIsLeftAsItWas) {
    const QByteArray before = fx().databaseBytes();
    {
        WriteProtected readOnly(fx().databasePath());
        frmContents& w = contents();
        EXPECT_EQ(seam->messages().size(), 1u);
        expectAbortedOnce(*seam, w, "is write-protected.");
    }
    EXPECT_EQ(fx().databaseBytes(), before);
}

// A bank another program keeps locked, when the person stops trying: in use, never damaged.
TEST_F(frmContentsBankRefused, ALockedBankIsInUseAndTheMessageFollowsWhenThePersonStopsTrying) {
    const QByteArray before = fx().databaseBytes();
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgRetry); // still locked: asked again
        seam->answerMsgBox(fw::MsgCancel);
        frmContents& w = contents();
        ASSERT_EQ(seam->messages().size(), 3u);
        EXPECT_EQ(seam->messages()[0].text, seam->messages()[1].text);
        EXPECT_EQ(seam->messages()[1].answer, fw::MsgCancel);
        expectAbortedOnce(*seam, w, "QR5D.rsd is in use by another program.");
        EXPECT_FALSE(seam->messages().back().detail.contains("damaged"));
    }
    EXPECT_EQ(fx().databaseBytes(), before);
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
