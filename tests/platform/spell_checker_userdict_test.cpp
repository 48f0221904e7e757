// The user dictionary: learned words persist across runs of the program; ignored words last for
// the session only.
#include "SpellFixture.h"

#include <QDir>
#include <QFile>

namespace {

// A later run of the program: a new kit reading the same user dictionary.
void restartKit(const QString& userDictionary, const QString& base) {
    fw::SpellChecker::setInstance(std::make_unique<fw::SpellChecker>());
    fw::SpellChecker::instance().SetUserDictionaryPath(userDictionary);
    ASSERT_TRUE(fw::SpellChecker::instance().LoadBaseDictionary(base));
}

TEST_F(SpellTest, LearnedWordPersistsAcrossRestart) {
    loadDictionary();
    ASSERT_FALSE(kit().IsCorrect("Veltrane"));
    ASSERT_FALSE(kit().IsCorrect("hosebed"));
    EXPECT_TRUE(kit().Learn("Veltrane"));
    EXPECT_TRUE(kit().Learn("hosebed"));
    EXPECT_TRUE(kit().IsCorrect("Veltrane"));

    restartKit(userDictionary(), baseDictionary());
    EXPECT_TRUE(kit().IsCorrect("Veltrane"));
    EXPECT_TRUE(kit().IsCorrect("hosebed"));
    EXPECT_TRUE(kit().IsCorrect("Hosebed")) << "a learned word may start a sentence";
    EXPECT_FALSE(kit().IsCorrect("veltrane")) << "a word learned with a capital keeps it";
    EXPECT_FALSE(kit().IsCorrect("recieve"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SpellTest, LearningTwiceWritesTheWordOnce) {
    loadDictionary();
    kit().Learn("hosebed");
    kit().Learn("hosebed");
    QFile file(userDictionary());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("hosebed\n"));
}

TEST_F(SpellTest, IgnoredWordLastsForTheSessionOnly) {
    loadDictionary();
    kit().Ignore("recieve");
    EXPECT_TRUE(kit().IsCorrect("recieve"));
    EXPECT_TRUE(kit().Misspellings("we recieve").isEmpty());

    restartKit(userDictionary(), baseDictionary());
    EXPECT_FALSE(kit().IsCorrect("recieve"));
}

TEST_F(SpellTest, UnwritableUserDictionaryIsReportedAndWordStillAcceptedThisSession) {
    loadDictionary();
    // A file where the dictionary's folder should be: the word cannot be written.
    QFile plain(temp.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString blocked = temp.filePath("plain/words.txt");
    kit().SetUserDictionaryPath(blocked);
    EXPECT_FALSE(kit().Learn("hosebed"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(QDir::toNativeSeparators(blocked)));
    EXPECT_TRUE(kit().IsCorrect("hosebed"));
}

} // namespace
