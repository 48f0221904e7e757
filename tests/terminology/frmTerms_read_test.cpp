// Read in the terminology library: it silences what is being spoken, then queues the term and
// the definition as the fields hold them, stored or not.
#include "terminology/TermsTest.h"

namespace {

using frmTermsRead = TermsTest;

QStringList calls(const support::TestSeam& seam) {
    QStringList written;
    for (const auto& call : seam.speakCalls())
        written << '"' + call.text + '"' + (call.interrupt ? " interrupting" : "");
    return written;
}

TEST_F(frmTermsRead, SpeaksTheTermAndTheDefinitionAfterASilence) {
    addTerm("Flashover", "Everything in the room ignites.");
    frmTerms& w = library();
    support::click(w.cmdRead);
    EXPECT_EQ(calls(*seam), (QStringList{"\" \" interrupting", "\"Flashover !\"",
                                         "\"Everything in the room ignites. .\""}));
    EXPECT_EQ(seam->nowSpeaking(), "Flashover !");
    EXPECT_EQ(seam->speechWaiting(), QStringList{"Everything in the room ignites. ."});
}

// What the user typed is read; Read again starts the reading anew.
TEST_F(frmTermsRead, ReadsWhatIsTypedAndStartsAnewWhenPressedAgain) {
    addTerm("Flashover", "Everything in the room ignites.");
    frmTerms& w = library();
    retype(w.txtDef, "Not stored.");
    support::click(w.cmdRead);
    support::click(w.cmdRead);
    EXPECT_EQ(seam->heard(), (QStringList{"Flashover !", "Flashover !"}));
    EXPECT_EQ(seam->speechWaiting(), QStringList{"Not stored. ."});
    EXPECT_EQ(fx().value("SELECT def FROM Terms"), "Everything in the room ignites.");
}

} // namespace
