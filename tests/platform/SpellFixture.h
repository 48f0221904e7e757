// Shared fixture of the spell-check kit's tests: a fresh kit on a temporary user dictionary, the
// dictionary the build placed beside the program, and a scripted seam for the kit's messages.
#pragma once

#include "platform/Folders.h"
#include "platform/SpellCheckDialog.h"
#include "platform/SpellChecker.h"
#include "support/TestSeam.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class SpellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        fw::Folders::SetDocuments(temp.filePath("Documents"));
        fw::Folders::SetApplicationFolder(temp.filePath("Application"));
        fw::SpellChecker::setInstance(std::make_unique<fw::SpellChecker>());
        kit().SetUserDictionaryPath(userDictionary());
    }
    void TearDown() override {
        support::RefuseUnscriptedMenusAndDialogs();
        fw::SpellChecker::setInstance(nullptr);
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

    // The texts of the message boxes shown.
    QStringList messages() const { return seam->messageTexts(); }

    support::ScopedTestSeam seam;
    QTemporaryDir temp;
};
