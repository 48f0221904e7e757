// A print job that cannot be made, or whose file could not be written whole, is reported, with its
// cause in the detail; it never ends silently as a Cancel does.
#include "printing/PrintingTest.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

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

// Every print-out goes through the one print job, so a question print-out, a report and a
// terminology print-out to a device that takes no more bytes each say so; the device stays.
TEST_F(frmBuildPrintFailure, APrintOutToAFullDeviceSaysSo) {
    addQuestions("Hose", 5);
    fx().exec("INSERT INTO Terms (terms, def) VALUES ('Axe', 'Cuts.')");
    const struct {
        const char* name;
        std::function<void(frmBuild&)> print;
    } printOuts[] = {
        {"Print Answers", [](frmBuild& w) { support::click(w.cmdAnswers); }},
        {"Build Test",
         [](frmBuild& w) {
             support::click(w.optNoAnswers);
             support::click(w.cmdBuild);
         }},
        {"Print Side 1 Of Flashcards", [](frmBuild& w) { support::click(w.cmdFlash1); }},
        {"Glossary", [](frmBuild& w) { support::click(w.cmdGlossary); }},
        {"the question-bank report", [this](frmBuild&) { support::click(contents().cmdReport2); }},
    };
    for (const auto& p : printOuts) {
        SCOPED_TRACE(p.name);
        frmBuild& w = openCentre(openStudy("Hose"));
        const size_t seen = seam->messages().size();
        seam->printNextToFile("/dev/full");
        p.print(w);
        ASSERT_EQ(seam->messages().size(), seen + 1);
        EXPECT_EQ(seam->messages().back().text, "The print-out could not be made.");
        EXPECT_TRUE(seam->messages().back().detail.contains("/dev/full"));
        EXPECT_TRUE(QFileInfo::exists("/dev/full"));
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

// Build Test over a test printed earlier, on a disk that fills up: the earlier test stays byte
// for byte and nothing is left beside it; once there is room, the new test takes its place.
TEST_F(frmBuildPrintFailure, APrintOutThatFailsOverAnEarlierOneLeavesItAsItWas) {
    addQuestions("Hose", 5);
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath("test.pdf");
    const auto build = [this, &file](const QString& title) {
        frmBuild& w = openCentre(openStudy("Hose"));
        w.txtTestTitle->SetText(title);
        support::click(w.optNoAnswers);
        seam->printNextToFile(file);
        support::click(w.cmdBuild);
        fw::CloseAllWindows();
        support::runEventLoop();
    };
    const auto bytes = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    build("Earlier Test");
    const QByteArray earlier = bytes();
    ASSERT_TRUE(pageLines(file, 1).contains("Earlier Test"));
    {
        support::FileSizeLimit limit(earlier.size() / 2);
        build("Later Test");
    }
    ASSERT_EQ(seam->messageTexts(), QStringList{"The print-out could not be made."});
    EXPECT_TRUE(bytes() == earlier) << bytes().size() << " bytes, " << earlier.size() << " before";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"test.pdf"});

    build("Later Test");
    EXPECT_EQ(seam->messageTexts().size(), 1);
    EXPECT_TRUE(pageLines(file, 1).contains("Later Test"));
    EXPECT_FALSE(pageLines(file, 1).contains("Earlier Test"));
}

} // namespace
