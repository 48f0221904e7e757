// Which words the kit flags, how it splits text into words, and what it suggests.
#include "SpellFixture.h"

#include <QDir>
#include <QFile>
#include <cctype>
#include <string>

namespace {

// One case of the word suite: the word as UTF-8 and whether the loaded dictionary must accept it.
struct WordCase {
    const char* word;
    bool correct;
};

// gtest calls this to print a parameter in failure output. For example, {"recieve", false} prints
// as "recieve" wrong.
void PrintTo(const WordCase& c, std::ostream* os) {
    *os << '"' << c.word << (c.correct ? "\" right" : "\" wrong");
}

class SpellWords : public SpellTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(SpellWords, VerdictOnWord) {
    loadDictionary();
    const WordCase c = GetParam();
    EXPECT_EQ(kit().IsCorrect(QString::fromUtf8(c.word)), c.correct) << c.word;
}

// The cases cover capitals, straight and curly apostrophes, hyphenated words, ordinals and
// all-caps abbreviations. The all-caps "RECIEVE" and the empty word are expected to pass.
INSTANTIATE_TEST_SUITE_P(
    Dictionary, SpellWords,
    ::testing::Values(WordCase{"receive", true}, WordCase{"recieve", false}, WordCase{"Receive", true},
                      WordCase{"don't", true}, WordCase{"don\u2019t", true}, WordCase{"firefighter's", true},
                      WordCase{"firefighters'", true}, WordCase{"'quoted'", true}, WordCase{"dont'", false},
                      WordCase{"self-contained", true}, WordCase{"self-containd", false},
                      WordCase{"hose-lnie", false}, WordCase{"10th", true}, WordCase{"1001A", true},
                      WordCase{"NFPA", true}, WordCase{"NFPA's", true}, WordCase{"Nfpa", false},
                      WordCase{"RECIEVE", true}, WordCase{"", true}),
    [](const ::testing::TestParamInfo<WordCase>& info) {
        // Test names may hold only letters, digits and underscores. The index keeps each name
        // unique and only the word's alphanumeric characters are kept, so "don't" at index 3
        // becomes "w3_dont".
        std::string name = "w" + std::to_string(info.index) + "_";
        for (const char* c = info.param.word; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

TEST_F(SpellTest, WordsSplitAtHyphensAndLeaveOutNumbersAndAbbreviations) {
    const QString text = QString::fromUtf8("Don't stop\u2014'quoted' hose-line, 2nd SCBA's crew\u2019s x");
    QStringList words;
    QList<int> starts;
    for (const fw::SpellWord& w : fw::SpellChecker::Words(text)) {
        words << w.word;
        starts << w.start;
        // Each span must slice back to its own word, so start and length index the original text.
        EXPECT_EQ(text.mid(w.start, w.length), w.word);
    }
    EXPECT_EQ(words, QStringList(
                         {"Don't", "stop", "quoted", "hose", "line", QString::fromUtf8("crew\u2019s"), "x"}));
    // Offsets count UTF-16 units. "Don't " ends at 5, so "stop" is at 6. The dash is at 10 and the
    // quote at 11, so "quoted" is at 12. "hose" is at 20, and "line" is at 25, after the hyphen.
    EXPECT_EQ(starts, QList<int>({0, 6, 12, 20, 25, 42, 49}));
}

TEST_F(SpellTest, MisspellingsGiveEachWrongWordInOrder) {
    loadDictionary();
    // "Teh" and "teh" are each reported. For "hose-lnie", only the misspelt half "lnie" is
    // reported, at offset 31.
    const QList<fw::SpellWord> wrong = kit().Misspellings("Teh crew will recieve teh hose-lnie");
    ASSERT_EQ(wrong.size(), 4);
    EXPECT_EQ(wrong[0], (fw::SpellWord{0, 3, "Teh"}));
    EXPECT_EQ(wrong[1], (fw::SpellWord{14, 7, "recieve"}));
    EXPECT_EQ(wrong[2], (fw::SpellWord{22, 3, "teh"}));
    EXPECT_EQ(wrong[3], (fw::SpellWord{31, 4, "lnie"}));
}

TEST_F(SpellTest, SuggestionsOfferTheRightWordWithinTheLimit) {
    loadDictionary();
    // The count caps how many suggestions come back. With 0, none come back.
    kit().SetSuggestionCount(5);
    const QStringList suggestions = kit().Suggestions("recieve");
    ASSERT_FALSE(suggestions.isEmpty());
    EXPECT_EQ(suggestions.first(), "receive");
    EXPECT_LE(suggestions.size(), 5);

    kit().SetSuggestionCount(2);
    // With a limit of 2, exactly two must come back, so this word must have at least two
    // suggestions.
    EXPECT_EQ(kit().Suggestions("extinguishr").size(), 2);
    kit().SetSuggestionCount(0);
    EXPECT_TRUE(kit().Suggestions("recieve").isEmpty());
}

TEST_F(SpellTest, WithoutDictionaryNothingIsFlaggedOrSuggested) {
    EXPECT_FALSE(kit().HasDictionary());
    EXPECT_TRUE(kit().IsCorrect("recieve"));
    EXPECT_TRUE(kit().Misspellings("I recieve it").isEmpty());
    EXPECT_TRUE(kit().Suggestions("recieve").isEmpty());
}

// Hunspell works in the dictionary's own encoding: a Latin-1 dictionary must still see the
// accented words it holds, and a word it cannot encode is misspelt, not mangled into another.
TEST_F(SpellTest, LatinOneDictionaryIsReadInItsOwnEncoding) {
    const QString folder = temp.filePath("latin");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile aff(folder + "/fr.aff");
    ASSERT_TRUE(aff.open(QIODevice::WriteOnly));
    // SET declares that the dictionary files are Latin-1. TRY lists the letters Hunspell tries
    // when it builds suggestions.
    aff.write("SET ISO8859-1\nTRY aeicfnv\n");
    aff.close();
    QFile dic(folder + "/fr.dic");
    ASSERT_TRUE(dic.open(QIODevice::WriteOnly));
    // The .dic file starts with its entry count, 2. The text is written as Latin-1 bytes to match
    // the SET line.
    dic.write(QString::fromUtf8("2\ncaf\u00e9\nna\u00efve\n").toLatin1());
    dic.close();

    ASSERT_TRUE(kit().LoadBaseDictionary(folder));
    EXPECT_TRUE(kit().IsCorrect(QString::fromUtf8("caf\u00e9")));
    EXPECT_TRUE(kit().IsCorrect(QString::fromUtf8("na\u00efve")));
    EXPECT_FALSE(kit().IsCorrect("cafe"));
    EXPECT_FALSE(kit().IsCorrect(QString::fromUtf8("caf\u0119")));
    // The only suggestion must be the accented word, decoded back from Latin-1.
    EXPECT_EQ(kit().Suggestions("cafe"), QStringList{QString::fromUtf8("caf\u00e9")});
}

} // namespace
