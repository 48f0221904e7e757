// The question card: the card canvas in its frame, the question, the four choices with their
// letters and radio buttons, and the four picture radios that are never shown. The five texts are
// spell-checking areas, read-only while the questions are locked.
#include "study/frmMain.h"

// The radio buttons have the card as container, so they are one group in which all may be off.
// optA keeps the system text size while B to D are designed at 20. The letters B to D answer
// nothing: their handlers hang on the label's KeyDown, and a label takes no keys.
frmMain::Rows frmMain::questionCardRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::group    (&frmMain::GroupBox14,  "GroupBox14",  14,  67, 828, 562).tabIndex(161),
        D::canvas   (&frmMain::Canvas1,     "Canvas1",     24,  78, 808, 542).in("GroupBox14").backdrop("Bluffc").tabIndex(8),
        D::label    (&frmMain::lblA,        "lblA",        63, 195,  17,  37, "A").in("Canvas1").labelFor("optA").bold().textSize(20).tabIndex(1).onMouseDown(&frmMain::lblA_MouseDown),
        D::label    (&frmMain::lblB1,       "lblB1",       63, 293,  17,  37, "B").in("Canvas1").labelFor("optB").bold().textSize(20).tabIndex(3).onKeyDown(&frmMain::lblB1_KeyDown),
        D::label    (&frmMain::lblC,        "lblC",        63, 393,  17,  37, "C").in("Canvas1").labelFor("optC").bold().textSize(20).tabIndex(5).onKeyDown(&frmMain::lblC_KeyDown),
        D::radio    (&frmMain::optC,        "optC",        39, 397,  21,  28).in("Canvas1").textSize(20).tabIndex(6).on(&frmMain::optC_Action),
        D::label    (&frmMain::lblD,        "lblD",        63, 495,  17,  37, "D").in("Canvas1").labelFor("optD").bold().textSize(20).tabIndex(7).onKeyDown(&frmMain::lblD_KeyDown),
        D::radio    (&frmMain::optD,        "optD",        39, 500,  21,  28).in("Canvas1").textSize(20).tabIndex(8).on(&frmMain::optD_Action),
        D::radio    (&frmMain::optA,        "optA",        39, 201,  23,  28).in("Canvas1").tabIndex(15).on(&frmMain::optA_Action),
        D::radio    (&frmMain::optB,        "optB",        39, 298,  22,  28).in("Canvas1").textSize(20).tabIndex(16).on(&frmMain::optB_Action),
        D::canvas   (&frmMain::radB,        "radB",        38, 258,  22,  21).in("Canvas1").hidden().backdrop("radOff").tabIndex(17).onMouseDown(&frmMain::radB_MouseDown),
        D::canvas   (&frmMain::radC,        "radC",        38, 370,  22,  21).in("Canvas1").hidden().backdrop("radOff").tabIndex(18).onMouseDown(&frmMain::radC_MouseDown),
        D::canvas   (&frmMain::radD,        "radD",        40, 462,  22,  21).in("Canvas1").hidden().backdrop("radOff").tabIndex(19).onMouseDown(&frmMain::radD_MouseDown),
        D::canvas   (&frmMain::radA,        "radA",        33, 169,  22,  21).in("Canvas1").hidden().backdrop("radOff").tabIndex(14).onMouseDown(&frmMain::radA_MouseDown),
        D::spellArea(&frmMain::txtA,        "txtA",        88, 208, 735,  95).in("Canvas1").accessibleName("Choice A").tabIndex(21).onGotFocus(&frmMain::txtA_GotFocus).onMagicSpellerTAKeyDown(&frmMain::txtA_MagicSpellerTA_KeyDown).onTextEdited(&frmMain::questionFieldEdited),
        D::spellArea(&frmMain::txtB,        "txtB",        88, 305, 735,  95).in("Canvas1").accessibleName("Choice B").tabIndex(22).onGotFocus(&frmMain::txtB_GotFocus).onMagicSpellerTAKeyDown(&frmMain::txtB_MagicSpellerTA_KeyDown).onTextEdited(&frmMain::questionFieldEdited),
        // Choice C has no focus hook: focusing it adds nothing to the fields to check.
        D::spellArea(&frmMain::txtC,        "txtC",        88, 405, 735,  95).in("Canvas1").accessibleName("Choice C").tabIndex(23).onMagicSpellerTAKeyDown(&frmMain::txtC_MagicSpellerTA_KeyDown).onTextEdited(&frmMain::questionFieldEdited),
        D::spellArea(&frmMain::txtD,        "txtD",        88, 507, 735,  95).in("Canvas1").accessibleName("Choice D").tabIndex(24).onGotFocus(&frmMain::txtD_GotFocus).onMagicSpellerTAKeyDown(&frmMain::txtD_MagicSpellerTA_KeyDown).onTextEdited(&frmMain::questionFieldEdited),
        D::spellArea(&frmMain::txtQuestion, "txtQuestion", 47,  90, 776, 106).in("Canvas1").accessibleName("Question").tabIndex(25).onGotFocus(&frmMain::txtQuestion_GotFocus).onMagicSpellerTAKeyDown(&frmMain::txtQuestion_MagicSpellerTA_KeyDown).onTextEdited(&frmMain::questionFieldEdited),
    };
    // clang-format on
}
