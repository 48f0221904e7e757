// The voice-assist switch: a click on its caption toggles the check box, as a click on the box
// itself does.
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

namespace {

using frmMainVoiceAssist = support::BankWindowTest;

TEST_F(frmMainVoiceAssist, ClicksOnTheCaptionOrTheBoxToggleIt) {
    frmMain& window = fw::Instance<frmMain>();
    ASSERT_FALSE(window.chkSpeak->Value());
    const struct {
        const char* what;
        QWidget* clicked;
        bool after;
    } clicks[] = {
        {"caption checks", window.lblSpeak, true},
        {"caption unchecks", window.lblSpeak, false},
        {"box checks", window.chkSpeak, true},
        {"caption unchecks the box's check", window.lblSpeak, false},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.what);
        support::click(c.clicked);
        EXPECT_EQ(window.chkSpeak->Value(), c.after);
    }
}

} // namespace
