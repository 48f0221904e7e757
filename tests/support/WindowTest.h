// The fixture of a test that makes windows: its own temporary Documents and application
// folders, a fresh scripted seam (seam->... reads what was shown, spoken, played), an empty
// journal, and no window left over from it when it ends (every window is closed and deleted).
#pragma once

#include "platform/Folders.h"
#include "platform/Window.h"
#include "support/TestSeam.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace support {

// What the handlers of a test's own windows did, in order; emptied before every window test.
inline std::vector<QString> journal;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        ASSERT_TRUE(documents_.isValid() && application_.isValid());
        fw::Folders::SetDocuments(documents_.path());
        fw::Folders::SetApplicationFolder(application_.path());
    }
    void TearDown() override {
        fw::CloseAllWindows();
        fw::Folders::SetDocuments({});
        fw::Folders::SetApplicationFolder({});
    }
    QString applicationFolder() const { return application_.path(); }

    ScopedTestSeam seam;

private:
    QTemporaryDir documents_, application_;
};

} // namespace support
