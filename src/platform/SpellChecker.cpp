// The spell-check kit's state over Hunspell. Hunspell works on bytes in the dictionary's own
// encoding (the SET line of the .aff file), so every word crosses that boundary through encode()
// and decode(); a word the encoding cannot hold is misspelt for that dictionary.
#include "platform/SpellChecker.h"

#include "platform/Seam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <hunspell/hunspell.hxx>

namespace fw {
namespace {

// The kit is created on the first instance() call unless setInstance installed one before.
std::unique_ptr<SpellChecker>& installed() {
    static std::unique_ptr<SpellChecker> kit;
    return kit;
}

// U+2019, the typographic apostrophe, is treated like the ASCII one both when splitting words and
// when encoding them.
constexpr QChar kTypographicApostrophe(0x2019);

bool isApostrophe(QChar c) {
    return c == QLatin1Char('\'') || c == kTypographicApostrophe;
}
bool isWordChar(QChar c) {
    // Combining marks count as word characters, so accents written as separate characters stay
    // inside their word.
    return c.isLetterOrNumber() || c.isMark();
}

// An abbreviation (NFPA, SCBA, NFPA's) is not a dictionary word: it is left unchecked.
bool isAbbreviation(const QString& word) {
    int letters = 0;
    for (QChar c : word) {
        // Only the part before an apostrophe is judged: "NFPA's" has four capitals and is left
        // out, while "I" or "A's" has one letter and is still checked.
        if (isApostrophe(c)) break;
        if (c.isLower()) return false;
        if (c.isLetter()) ++letters;
    }
    return letters >= 2;
}

bool hasDigit(const QString& word) {
    for (QChar c : word)
        if (c.isDigit()) return true;
    return false;
}

QString standardUserDictionaryPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath("user dictionary.txt");
}

// Hunspell names ISO-8859 encodings without the dash Qt expects.
QByteArray qtEncodingName(const std::string& hunspellName) {
    QByteArray name = QByteArray::fromStdString(hunspellName).trimmed().toUpper();
    // "ISO8859-1" becomes "ISO-8859-1", a name QStringEncoder recognises.
    if (name.startsWith("ISO8859")) name.insert(3, '-');
    return name;
}

// The pair <name>.aff / <name>.dic inside the dictionary folder, the first by name.
bool findPair(const QString& item, QString& aff, QString& dic) {
    QDir dir(item);
    if (!QFileInfo(item).isDir()) return false;
    // Readable .aff files are taken in name order, and the first whose .dic partner exists wins.
    const QStringList affixes = dir.entryList({"*.aff"}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : affixes) {
        const QString candidate = dir.filePath(name.left(name.size() - 4) + ".dic");
        if (QFileInfo(candidate).isFile()) {
            aff = dir.filePath(name);
            dic = candidate;
            return true;
        }
    }
    return false;
}

// Hunspell accepts any file and then knows no words; the first line of a word list is its count.
bool looksLikeWordList(const QString& dic) {
    QFile file(dic);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray first = file.readLine().trimmed();
    // A UTF-8 byte order mark before the count is dropped, so such a file still counts as a word
    // list.
    if (first.startsWith("\xEF\xBB\xBF")) first.remove(0, 3);
    bool ok = false;
    first.toInt(&ok);
    return ok;
}

} // namespace

SpellChecker::SpellChecker() = default;
SpellChecker::~SpellChecker() = default;

SpellChecker& SpellChecker::instance() {
    if (!installed()) installed() = std::make_unique<SpellChecker>();
    return *installed();
}

std::unique_ptr<SpellChecker> SpellChecker::setInstance(std::unique_ptr<SpellChecker> kit) {
    std::swap(installed(), kit);
    return kit;
}

bool SpellChecker::LoadBaseDictionary(const QString& item) {
    QString aff, dic;
    std::unique_ptr<Hunspell> hunspell;
    QByteArray encodingName;
    // A dictionary is taken only when the pair exists, the .dic starts with a count and Qt knows
    // its encoding; the kit's members change only after all three hold.
    if (findPair(item, aff, dic) && looksLikeWordList(dic)) {
        hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                              QFile::encodeName(dic).constData());
        encodingName = qtEncodingName(hunspell->get_dict_encoding());
        if (!QStringEncoder(encodingName.constData()).isValid()) hunspell.reset();
    }
    if (!hunspell) {
        seam().MsgBox("The spelling dictionary could not be opened:\n" + QDir::toNativeSeparators(item));
        return false;
    }
    m_hunspell = std::move(hunspell);
    m_encoding = QString::fromLatin1(encodingName);
    // The first dictionary loaded also reads the user dictionary from the standard place, unless a
    // path was set before.
    if (m_userPath.isEmpty()) SetUserDictionaryPath({});
    emit changed();
    return true;
}

void SpellChecker::SetSuggestionCount(int count) {
    // A negative count becomes 0, which turns suggestions off.
    m_suggestionCount = qMax(0, count);
}

QByteArray SpellChecker::encode(const QString& word, bool* ok) const {
    QString normal = word;
    normal.replace(kTypographicApostrophe, QLatin1Char('\''));
    QStringEncoder encoder(m_encoding.toLatin1().constData());
    QByteArray bytes = encoder.encode(normal);
    *ok = !encoder.hasError();
    return bytes;
}

QString SpellChecker::decode(const std::string& bytes) const {
    QStringDecoder decoder(m_encoding.toLatin1().constData());
    return decoder.decode(QByteArray::fromStdString(bytes));
}

bool SpellChecker::userAccepts(const QString& word) const {
    if (m_userWords.contains(word)) return true;
    // A learned word is also right at the start of a sentence and in capitals, as Hunspell's own
    // words are; a word learned with a capital stays capitalised.
    const QString lower = word.toLower();
    // With "Paris" learned, "PARIS" is accepted through the title-case check, but "paris" is not;
    // with "fireground" learned, "Fireground" and "FIREGROUND" are both accepted.
    const QString title = lower.left(1).toUpper() + lower.mid(1);
    const bool allCaps = word == word.toUpper();
    if ((word == title || allCaps) && m_userWords.contains(lower)) return true;
    return allCaps && m_userWords.contains(title);
}

bool SpellChecker::IsCorrect(const QString& word) const {
    if (!m_hunspell) return true;
    if (m_ignored.contains(word) || userAccepts(word)) return true;
    // Going through Misspellings splits and filters the word as text is: "NFPA", "4th" or
    // "well-known" is judged by its parts, and a word left out entirely counts as correct.
    return Misspellings(word).isEmpty();
}

QList<SpellWord> SpellChecker::Misspellings(const QString& text) const {
    QList<SpellWord> wrong;
    if (!m_hunspell) return wrong;
    for (const SpellWord& w : Words(text)) {
        if (m_ignored.contains(w.word) || userAccepts(w.word)) continue;
        bool ok = false;
        const QByteArray bytes = encode(w.word, &ok);
        if (!ok || !m_hunspell->spell(bytes.toStdString())) wrong.append(w);
    }
    return wrong;
}

QStringList SpellChecker::Suggestions(const QString& word) const {
    QStringList result;
    if (!m_hunspell || m_suggestionCount == 0) return result;
    bool ok = false;
    const QByteArray bytes = encode(word, &ok);
    if (!ok) return result;
    // Suggestions are decoded back from the dictionary's encoding; the word itself and repeats are
    // dropped, and the list stops at the limit.
    for (const std::string& s : m_hunspell->suggest(bytes.toStdString())) {
        const QString suggestion = decode(s);
        if (suggestion == word || result.contains(suggestion)) continue;
        result.append(suggestion);
        if (result.size() == m_suggestionCount) break;
    }
    return result;
}

void SpellChecker::SetUserDictionaryPath(const QString& path) {
    // Reading the file replaces the learned words, so the set always matches the current path.
    m_userPath = path.isEmpty() ? standardUserDictionaryPath() : path;
    readUserDictionary();
    emit changed();
}

void SpellChecker::readUserDictionary() {
    m_userWords.clear();
    QFile file(m_userPath);
    // A missing file is no error: nothing has been learned yet.
    if (!file.exists()) return; // nothing learned yet
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        seam().MsgBox("The user dictionary could not be read:\n" + QDir::toNativeSeparators(m_userPath));
        return;
    }
    // Text mode drops the carriage returns, and each line is trimmed, so a file written with CRLF
    // endings or stray spaces reads the same.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString word = line.trimmed();
        if (!word.isEmpty()) m_userWords.insert(word);
    }
}

bool SpellChecker::Learn(const QString& word) {
    const QString w = word.trimmed();
    if (w.isEmpty()) return false;
    if (m_userPath.isEmpty()) SetUserDictionaryPath({});
    // A word already known is not written again, which keeps the file free of repeats made through
    // this kit.
    if (m_userWords.contains(w)) return true;
    // The word is accepted before the file is written, so a failed write still leaves it learned
    // for this session.
    m_userWords.insert(w);
    emit changed();
    QFile file(m_userPath);
    // The folder is created first, since the standard place may not exist on a first run; the word
    // is appended with its newline.
    const bool written = QDir().mkpath(QFileInfo(m_userPath).absolutePath()) &&
                         file.open(QIODevice::Append | QIODevice::Text) &&
                         file.write((w + QLatin1Char('\n')).toUtf8()) >= 0 && file.flush();
    if (!written)
        seam().MsgBox("The word could not be added to the user dictionary:\n" +
                      QDir::toNativeSeparators(m_userPath));
    return written;
}

void SpellChecker::Ignore(const QString& word) {
    // An empty or repeated word emits no changed signal, so marked text is not checked again for
    // nothing.
    if (word.isEmpty() || m_ignored.contains(word)) return;
    m_ignored.insert(word);
    emit changed();
}

QList<SpellWord> SpellChecker::Words(const QString& text) {
    QList<SpellWord> words;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < n &&
               (isWordChar(text[i]) || (isApostrophe(text[i]) && i + 1 < n && text[i + 1].isLetter())))
            ++i;
        const QString word = text.mid(start, i - start);
        // Offsets are positions in the text given, so callers add the block's position to place a
        // word in a document.
        if (!hasDigit(word) && !isAbbreviation(word)) words.append({start, i - start, word});
    }
    return words;
}

} // namespace fw
