// Shared fixture of the spell-check kit's tests: a fresh kit on a temporary user dictionary, the
// dictionary the build placed beside the program, and a seam that records the kit's messages.
#pragma once

#include "platform/Folders.h"
#include "platform/Graphics.h"
#include "platform/Seam.h"
#include "platform/SpellCheckDialog.h"
#include "platform/SpellChecker.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Readable failure output for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

class SpellMessageSeam : public fw::Seam {
public:
    QStringList messages;
    int MsgBox(const QString& text, int, const QString&) override {
        messages.append(text);
        return fw::MsgOK;
    }
    std::unique_ptr<fw::Graphics> OpenPrinter() override { return nullptr; }
    QString GetOpenFile(const QString&) override { return {}; }
    bool SelectColor(QColor&, const QString&) override { return false; }
    void ShowURL(const QString&) override {}
    void Speak(const QString&, bool) override {}
    void PlayMovie(const QString&, QWidget*) override {}
    void StopMedia(QWidget*) override {}
    double Microseconds() override { return 0; }
    QString LongDate() override { return {}; }
    QString LongTime() override { return {}; }
    QStringList Fonts() override { return {}; }
    void SetCursor(fw::Cursor) override {}
    void Quit() override {}
};

class SpellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        fw::Folders::SetDocuments(temp.filePath("Documents"));
        fw::Folders::SetApplicationFolder(temp.filePath("Application"));
        auto recording = std::make_unique<SpellMessageSeam>();
        messages = &recording->messages;
        fw::setSeam(std::move(recording));
        fw::SpellChecker::setInstance(std::make_unique<fw::SpellChecker>());
        kit().SetUserDictionaryPath(userDictionary());
    }
    void TearDown() override {
        fw::SpellCheckDialog::SetDriver(nullptr);
        fw::SpellChecker::setInstance(nullptr);
        fw::setSeam(nullptr);
        fw::Folders::SetDocuments({});
        fw::Folders::SetApplicationFolder({});
    }

    static fw::SpellChecker& kit() { return fw::SpellChecker::instance(); }
    // The item the build places in "base dictionary" beside the program.
    static QString baseDictionary() {
        return QStringLiteral(VELTRANE_BINARY_DIR "/base dictionary/MagicSpeller SCOWL-6 base dict");
    }
    QString userDictionary() const { return temp.filePath("user/words.txt"); }
    void loadDictionary() { ASSERT_TRUE(kit().LoadBaseDictionary(baseDictionary())); }

    QTemporaryDir temp;
    QStringList* messages = nullptr;
};
