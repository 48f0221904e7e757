// The level field's check after every key: anything but a level of 1 or 2 gives a message and
// puts "1" back.
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

namespace {

const QString kNotNumber = "You must enter either 1 or 2";
const QString kOutOfRange = "You must enter a level of either 1 or 2.";

struct LevelCase {
    QString before; // what the field shows
    int key;        // the key the user types behind it
    QString typed;
    QString message; // "" when the check passes silently
    QString after;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << '"' << c.before.toStdString() << "\" + '" << c.typed.toStdString() << "'";
}

class frmMainLevelCheck : public support::BankWindowTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(frmMainLevelCheck, TypedLevelIsCheckedOnRelease) {
    const LevelCase c = GetParam();
    frmMain& window = fw::Instance<frmMain>();
    window.txtLevel->SetReadOnly(false); // as unlocking the questions does
    window.txtLevel->SetText(c.before);
    support::typeKey(window.txtLevel, c.key, c.typed);
    EXPECT_EQ(seam->messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(window.txtLevel->Text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Keys, frmMainLevelCheck,
                         ::testing::Values(LevelCase{"1", Qt::Key_2, "2", kOutOfRange, "1"},
                                           LevelCase{"", Qt::Key_2, "2", "", "2"},
                                           LevelCase{"", Qt::Key_1, "1", "", "1"},
                                           LevelCase{"2", Qt::Key_Backspace, "\b", kNotNumber, "1"},
                                           LevelCase{"2", Qt::Key_A, "a", kNotNumber, "1"},
                                           LevelCase{"", Qt::Key_0, "0", kOutOfRange, "1"},
                                           LevelCase{"", Qt::Key_3, "3", kOutOfRange, "1"},
                                           LevelCase{"-", Qt::Key_1, "1", kOutOfRange, "1"},
                                           LevelCase{"1.", Qt::Key_5, "5", "", "1.5"}));

// The whole of "12" typed as a user types it: the first key passes, the second is refused.
TEST_F(frmMainLevelCheck, TwelveTypedGivesTheMessageAndOne) {
    frmMain& window = fw::Instance<frmMain>();
    window.txtLevel->SetReadOnly(false);
    window.txtLevel->SetText("");
    support::typeText(window.txtLevel, "12");
    EXPECT_EQ(seam->messageTexts(), QStringList{kOutOfRange});
    EXPECT_EQ(window.txtLevel->Text(), "1");
}

} // namespace
