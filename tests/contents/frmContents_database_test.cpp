// The contents window's own connection: a bank that cannot be opened shows one message and quits,
// and nothing is created in its place.
#include "contents/ContentsTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class frmContentsNoBank : public support::ContentsTest {
public:
    frmContentsNoBank() { bank = support::Fixture::Bank::None; }
};

void expectAbortedOnce(support::TestSeam& seam, const frmContents& w) {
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

} // namespace
