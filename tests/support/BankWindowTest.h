// The fixture of a window test on a question bank: WindowTest's scripted seam and clean-up, with
// the Documents and application folders of a Fixture, whose bank the windows open.
//
//     class frmMainOpen : public support::BankWindowTest {};
//     TEST_F(frmMainOpen, ShowsTheFirstQuestion) {
//         fx().addQuestion({{"Chapter", "Fire"}});
//         ...
//     }
#pragma once

#include "support/Fixture.h"
#include "support/WindowTest.h"

#include <optional>

namespace support {

class BankWindowTest : public WindowTest {
protected:
    // The bank a test starts from; a test class may set it in its constructor.
    Fixture::Bank bank = Fixture::Bank::Shipped;

    // The fixture is made after WindowTest has set its folders, so that its own folders are
    // the ones in force, and it goes after the windows are closed.
    void SetUp() override {
        WindowTest::SetUp();
        fixture_.emplace(bank);
    }
    void TearDown() override {
        WindowTest::TearDown();
        fixture_.reset();
    }
    Fixture& fx() { return *fixture_; }

private:
    std::optional<Fixture> fixture_;
};

} // namespace support
