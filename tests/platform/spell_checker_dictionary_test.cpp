// Loading the base dictionary: the item the build places beside the program, and the one message
// for a dictionary that cannot be opened.
#include "SpellFixture.h"

#include <QDir>
#include <QFile>

namespace {

// The fixture's base dictionary loads with no message, and a word it lacks is then flagged, so
// checking is live.
TEST_F(SpellTest, BuildPlacesDictionaryBesideProgramAndKitLoadsIt) {
    ASSERT_TRUE(kit().LoadBaseDictionary(baseDictionary()));
    EXPECT_TRUE(kit().HasDictionary());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(kit().IsCorrect("recieve"));
}

TEST_F(SpellTest, MissingDictionaryIsReportedOnce) {
    // This path inside the temp folder is never created, so the load must fail.
    const QString missing = temp.filePath("Application/base dictionary/MagicSpeller SCOWL-6 base dict");
    EXPECT_FALSE(kit().LoadBaseDictionary(missing));
    ASSERT_EQ(messages().size(), 1);
    // The message shows the path with the platform's native separators, so the expected text is
    // converted the same way.
    EXPECT_TRUE(messages().first().contains(QDir::toNativeSeparators(missing)));
    EXPECT_FALSE(kit().HasDictionary());
    // With no dictionary, every word counts as correct.
    EXPECT_TRUE(kit().IsCorrect("recieve"));
}

TEST_F(SpellTest, DamagedDictionaryIsReportedAndKeepsTheOneLoaded) {
    // A good dictionary is loaded first, so the test can show that the failed load does not
    // replace it.
    loadDictionary();
    const QString folder = temp.filePath("damaged");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Both the affix file and the word file exist but hold bytes that are not a dictionary, so the
    // failure comes from their content and not from a missing file.
    for (const char* name : {"en_US.aff", "en_US.dic"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x7f\x45LF garbage\n");
    }
    EXPECT_FALSE(kit().LoadBaseDictionary(folder));
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(kit().HasDictionary());
    EXPECT_FALSE(kit().IsCorrect("recieve"));
    // "recieve" is still flagged and "receive" is still accepted, so the earlier dictionary is
    // still in use.
    EXPECT_TRUE(kit().IsCorrect("receive"));
}

TEST_F(SpellTest, FolderWithoutWordListIsReported) {
    const QString folder = temp.filePath("half");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Only the affix file is copied. Without the .dic file, the load must fail with one message.
    ASSERT_TRUE(QFile::copy(baseDictionary() + "/en_US.aff", folder + "/en_US.aff"));
    EXPECT_FALSE(kit().LoadBaseDictionary(folder));
    EXPECT_EQ(messages().size(), 1);
    EXPECT_FALSE(kit().HasDictionary());
}

} // namespace
