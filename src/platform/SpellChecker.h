// The spell-check kit's process-wide state: the base dictionary (Hunspell), the suggestion limit,
// the user dictionary that persists across runs, the words ignored for this session, and the list
// of text areas the windows hand to the kit for marking or for the spell-check dialog.
//
// The base dictionary item is a folder holding one Hunspell pair, <name>.aff and <name>.dic (the
// build places Debian's en_US pair in "base dictionary" / "MagicSpeller SCOWL-6 base dict" beside
// the program). The user dictionary is a UTF-8 text file, one learned word a line.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;
class QTextEdit;

namespace fw {

// A word of a text as the kit checks it: its place in the text and the word itself.
struct SpellWord {
    int start = 0;
    int length = 0;
    QString word;
    bool operator==(const SpellWord&) const = default;
};

class SpellChecker : public QObject {
    Q_OBJECT
public:
    SpellChecker();
    ~SpellChecker() override;

    // The kit in force. The first call makes one (without a dictionary) unless one was installed.
    static SpellChecker& instance();
    // Installs a kit (tests give each case a fresh one) and returns the one it replaces; nullptr
    // makes a fresh kit on next use.
    static std::unique_ptr<SpellChecker> setInstance(std::unique_ptr<SpellChecker> kit);

    // Loads the base dictionary from the item (a folder holding one .aff/.dic pair). A dictionary
    // that cannot be opened is reported in a message box and leaves the kit as it was.
    bool LoadBaseDictionary(const QString& item);
    bool HasDictionary() const { return m_hunspell != nullptr; }

    // The most suggestions offered for a misspelt word.
    void SetSuggestionCount(int count);
    int SuggestionCount() const { return m_suggestionCount; }

    // Without a dictionary every word counts as correct and nothing is suggested.
    bool IsCorrect(const QString& word) const;
    QStringList Suggestions(const QString& word) const;

    // The user dictionary. Setting the path reads the words learned in earlier runs; an empty
    // path restores the standard place (the application data folder).
    void SetUserDictionaryPath(const QString& path);
    QString UserDictionaryPath() const { return m_userPath; }
    // Adds the word to the user dictionary and its file. A file that cannot be written is
    // reported in a message box; the word is still accepted for this session.
    bool Learn(const QString& word);
    // Accepts the word for the rest of this session.
    void Ignore(const QString& word);

    // The words of a text that the kit checks, split at spaces, punctuation and hyphens (so each
    // part of a hyphenated word is checked on its own). Quotes around a word are not part of it;
    // an apostrophe inside it is (don't, firefighter's). Words holding a digit and words of two or
    // more capitals without lower case (abbreviations such as NFPA, SCBA) are left out.
    static QList<SpellWord> Words(const QString& text);
    // The misspelt words of a text, in order.
    QList<SpellWord> Misspellings(const QString& text) const;

    // The kit's list of areas to work on (the windows append to it; marking and the spell-check
    // dialog empty it). Areas deleted meanwhile are skipped.
    QList<QPointer<QTextEdit>>& FieldsToCheck() { return m_fieldsToCheck; }

signals:
    // The verdict on some words changed (a dictionary loaded, a word learned or ignored): marked
    // text must be checked again.
    void changed();

private:
    QByteArray encode(const QString& word, bool* ok) const;
    QString decode(const std::string& bytes) const;
    bool userAccepts(const QString& word) const;
    void readUserDictionary();

    std::unique_ptr<Hunspell> m_hunspell;
    QString m_encoding;
    int m_suggestionCount = 10; // the program sets its own limit at start-up
    QString m_userPath;
    QSet<QString> m_userWords;
    QSet<QString> m_ignored;
    QList<QPointer<QTextEdit>> m_fieldsToCheck;
};

} // namespace fw
