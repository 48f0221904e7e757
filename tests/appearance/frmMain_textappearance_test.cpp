// The question text's appearance: the six text areas take the typeface, size and colour that the
// settings row holds at every display of a question, the size as the number its text begins with,
// held between the platform's size and 200, and the size stands through every resize.
#include "appearance/TextAppearanceTest.h"

#include <algorithm>

namespace {

class frmMainTextAppearance : public support::TextAppearanceTest {};

struct SizeCase {
    const char* stored;
    double shown;
};

// clang-format off
const SizeCase kSizes[] = {
    {"18",    18},
    {"12.5",  12.5}, // a fraction is kept
    {"14abc", 14},   // the leading number
    {"abc",   0},    // no number: the platform's size
    {"",      0},
    {"0",     0},
    {"-5",    0},    // below zero: the platform's size, never a negative one
    {"200",   200},
    {"99999", 200},  // held at 200
};
// clang-format on

TEST_F(frmMainTextAppearance, EveryDisplayShowsTheStoredAppearance) {
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE(c.stored);
        storeAppearance("DejaVu Serif", c.stored, qRgb(0x33, 0x66, 0x99));
        frmMain& w = openStudy();
        expectAreas(w, {"DejaVu Serif", c.shown, QColor(0x33, 0x66, 0x99)});
        EXPECT_EQ(w.txtFontSize->Text(), c.stored);

        // Stored while the window is open, as the printing centre does: shown at the next question.
        storeAppearance("DejaVu Sans Mono", "9", qRgb(0x80, 0, 0));
        w.cmdNext->Push();
        ASSERT_EQ(w.txtQuestion->Text(), "Two?");
        expectAreas(w, {"DejaVu Sans Mono", 9, QColor(0x80, 0, 0)});
        fw::CloseAllWindows();
    }
}

TEST_F(frmMainTextAppearance, TheSystemDefaultsShowAsThePlatformsTextInBlack) {
    frmMain& w = openStudy(); // the shipped row: "System", "0", black
    expectAreas(w, {"System", 0, QColor(0, 0, 0)});
}

// The resizing kit scales the rest of the window's text; the question text keeps the chosen size.
TEST_F(frmMainTextAppearance, TheChosenSizeStandsThroughEveryResize) {
    storeAppearance("DejaVu Serif", "18", qRgb(0, 0, 0));
    frmMain& w = openStudy();
    struct Step {
        int width, height;
        double letterSize; // lblA, designed at 20, scaled by the kit
    };
    for (const Step& step : {Step{1277, 600, 15}, Step{1920, 1080, 28}, Step{1277, 765, 20}}) {
        SCOPED_TRACE(step.width * 10000 + step.height);
        w.SetSize(step.width, step.height);
        ASSERT_DOUBLE_EQ(w.lblA->TextSize(), step.letterSize);
        expectAreas(w, {"DejaVu Serif", 18, QColor(0, 0, 0)});
    }
}

TEST_F(frmMainTextAppearance, ABankWithoutTheSettingsRowIsToldAtOpening) {
    fx().exec("DELETE FROM Settings1");
    openStudy();
    const auto told = std::find_if(seam->messages().begin(), seam->messages().end(), [](const auto& m) {
        return m.text == "The type face could not be saved.";
    });
    ASSERT_NE(told, seam->messages().end()) << seam->messageTexts().join(" | ").toStdString();
    EXPECT_TRUE(told->detail.startsWith("The question bank has no settings row."))
        << told->detail.toStdString();
}

} // namespace
