// A print job that cannot be made is reported, with its cause in the detail; it never ends
// silently as a Cancel does.
#include "printing/PrintingTest.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class frmBuildPrintFailure : public PrintingTest {};

TEST_F(frmBuildPrintFailure, APrintToAFileInAMissingFolderSaysSo) {
    addQuestions("Hose", 2);
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath("missing/test.pdf");
    seam->printNextToFile(file);
    frmBuild& w = openCentre(openStudy("Hose"));
    support::click(w.optNoAnswers);
    support::click(w.cmdBuild);
    ASSERT_EQ(seam->messages().size(), 1u);
    EXPECT_EQ(seam->messages()[0].text, "The print-out could not be made.");
    EXPECT_TRUE(seam->messages()[0].detail.contains(QDir::toNativeSeparators(file)))
        << seam->messages()[0].detail.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
}

} // namespace
