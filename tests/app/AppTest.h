// The fixture of the start-up tests: a window test on a question bank, with a fresh spell-check
// kit (its user dictionary in a temporary folder) and an application folder that holds only what
// the test puts there, linked from what the build placed beside the program.
#pragma once

#include "bank/BankConnection.h"
#include "platform/Folders.h"
#include "platform/SpellChecker.h"
#include "support/BankWindowTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace apptest {

// What the build places beside the program.
inline QString built(const QString& name) {
    return QDir(QStringLiteral(VELTRANE_BINARY_DIR)).filePath(name);
}

class AppTest : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        ASSERT_TRUE(userWords_.isValid());
        fw::SpellChecker::setInstance(std::make_unique<fw::SpellChecker>());
        fw::SpellChecker::instance().SetUserDictionaryPath(userWords_.filePath("words.txt"));
    }
    void TearDown() override {
        BankWindowTest::TearDown();
        fw::SpellChecker::setInstance(nullptr);
    }

    // Puts an item the build made into the test's application folder.
    void provide(const QString& name) {
        ASSERT_TRUE(QFile::link(built(name), QDir(fw::Folders::ApplicationFolder()).filePath(name)))
            << name.toStdString();
    }
    void provideEverything() {
        provide("Resources");
        provide("base dictionary");
        provide("splash1.aif");
    }
    // Takes the question bank and its folder away.
    void removeDatabase() {
        ASSERT_TRUE(QFile::remove(bankDatabasePath()));
        ASSERT_TRUE(QDir(fw::Folders::Documents()).rmdir("Marrowvale Data"));
    }

private:
    QTemporaryDir userWords_;
};

} // namespace apptest
