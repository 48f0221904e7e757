// The rows under the card: the answer and aids row (Answer, Read and Stop, the voice-assist
// switch, the revealed letter and result, and P, V, T, Images, Spell and Teach), then the
// navigation and edit bars; and the picture and movie surfaces that P and V show at the window's
// top-left corner.
#include "study/frmMain.h"

// Builds the navigation bar's rows. GroupBox9 spans x 2 to 326 and y 676 to 720, and its four
// 69-by-20 buttons sit at y 686 with left edges 12, 91, 170 and 248, so each button lies inside
// the group's rectangle. Each button names its container by the string "GroupBox9", so renaming
// the group means changing every in() argument to match. Tab indices 0 to 3 order the buttons
// within the group, and the group itself takes 163 in the window's order.
frmMain::Rows frmMain::navigationBarRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::group (&frmMain::GroupBox9,   "GroupBox9",     2, 676, 324, 44).tabIndex(163),
        D::button(&frmMain::cmdFirst,    "cmdFirst",     12, 686,  69, 20, "First").in("GroupBox9").helpTag("Move to first question").tabIndex(0).on(&frmMain::cmdFirst_Action),
        D::button(&frmMain::cmdPrevious, "cmdPrevious",  91, 686,  69, 20, "<Back<").in("GroupBox9").helpTag("Move back a question").tabIndex(1).on(&frmMain::cmdPrevious_Action),
        D::button(&frmMain::cmdNext,     "cmdNext",     170, 686,  69, 20, ">Next>").in("GroupBox9").isDefault().helpTag("Move forward one question").tabIndex(2).on(&frmMain::cmdNext_Action),
        D::button(&frmMain::cmdLast,     "cmdLast",     248, 686,  69, 20, "Last").in("GroupBox9").isDefault().helpTag("Move to last question").tabIndex(3).on(&frmMain::cmdLast_Action),
    };
    // clang-format on
}

// Builds the edit bar in the same shape as the navigation bar. GroupBox10 starts at x 329, just
// right of GroupBox9's right edge at 326, and shares its y of 676 and height of 44; its four
// 69-by-20 buttons sit at y 686. New, Save and Delete are built disabled, so on this bar only
// Update (cmdSave2) can be pressed until other code enables them. The group takes tab index 164,
// one after the navigation bar's group.
frmMain::Rows frmMain::editBarRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::group (&frmMain::GroupBox10, "GroupBox10", 329, 676, 331, 44).tabIndex(164),
        D::button(&frmMain::cmdNew,     "cmdNew",     342, 686,  69, 20, "New").in("GroupBox10").isDefault().disabled().tabIndex(0).on(&frmMain::cmdNew_Action),
        D::button(&frmMain::cmdSave,    "cmdSave",    420, 686,  69, 20, "Save").in("GroupBox10").isDefault().disabled().tabIndex(1).on(&frmMain::cmdSave_Action),
        D::button(&frmMain::cmdSave2,   "cmdSave2",   501, 686,  69, 20, "Update").in("GroupBox10").tabIndex(2).on(&frmMain::cmdSave2_Action),
        D::button(&frmMain::cmdDelete,  "cmdDelete",  580, 686,  69, 20, "Delete").in("GroupBox10").isDefault().disabled().tabIndex(3).on(&frmMain::cmdDelete_Action),
    };
    // clang-format on
}

// The check box has no handler of its own: the navigation and the Answer buttons read it.
frmMain::Rows frmMain::answerRowRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::button(&frmMain::cmdAnswer2, "cmdAnswer2",  15, 640,  66, 20, "Answer").hidden().tabIndex(165).on(&frmMain::cmdAnswer2_Action),
        D::group (&frmMain::GroupBox12, "GroupBox12",  93, 631, 128, 40).tabIndex(166),
        D::button(&frmMain::cmdRead,    "cmdRead",    102, 641,  50, 20, "Read").in("GroupBox12").helpTag("Reads question out loud").tabIndex(0).on(&frmMain::cmdRead_Action),
        D::button(&frmMain::cmdStop,    "cmdStop",    162, 641,  49, 20, "Stop").in("GroupBox12").helpTag("Stops speech").tabIndex(1).on(&frmMain::cmdStop_Action),
        D::check (&frmMain::chkSpeak,   "chkSpeak",   228, 645,  18, 15).tabIndex(167),
        D::label (&frmMain::lblSpeak,   "lblSpeak",   248, 643, 109, 17, "Use Voice Assist").labelFor("chkSpeak").bold().tabIndex(168).onMouseDown(&frmMain::lblSpeak_MouseDown),
        D::field (&frmMain::txtAnswer,  "txtAnswer",  369, 638,  44, 29).accessibleName("Answer").hidden().readOnly().limitText(1).align(2).bold().textSize(20).tabIndex(169).onKeyDown(&frmMain::txtAnswer_KeyDown).onTextEdited(&frmMain::questionFieldEdited),
        D::field (&frmMain::txtSA,      "txtSA",      422, 638, 107, 29).accessibleName("Result").hidden().align(2).bold().textSize(20).tabIndex(170),
        D::button(&frmMain::cmdPicture, "cmdPicture", 542, 640,  26, 20, "P").helpTag("Shows stored picture").tabIndex(171).on(&frmMain::cmdPicture_Action),
        D::button(&frmMain::cmdVideo,   "cmdVideo",   580, 640,  26, 20, "V").helpTag("Shows stored video").tabIndex(172).on(&frmMain::cmdVideo_Action),
        D::button(&frmMain::cmdTeach2,  "cmdTeach2",  618, 640,  26, 20, "T").hidden().helpTag("Speaks information stored in Teach Mode").tabIndex(173).on(&frmMain::cmdTeach2_Action),
        D::button(&frmMain::cmdImage,   "cmdImage",   655, 640,  62, 20, "Images").hidden().tabIndex(174).on(&frmMain::cmdImage_Action),
        D::button(&frmMain::cmdSpell,   "cmdSpell",   725, 640,  57, 20, "Spell").hidden().tabIndex(175).on(&frmMain::cmdSpell_Action),
        D::button(&frmMain::cmdTeach,   "cmdTeach",   788, 640,  54, 20, "Teach").isDefault().hidden().tabIndex(176).on(&frmMain::cmdTeach_Action),
    };
    // clang-format on
}

// Builds the two surfaces with no container, so they sit at the window's top-left corner: Canvas4
// at (11, 1), 109 by 90, and mov1 at (2, 3), 53 by 44. Both start hidden and overlap the chapter
// bar's group, which begins at (15, 1). Only Canvas4 gets a mouse-down handler here; mov1 has no
// event hook.
frmMain::Rows frmMain::pictureAndMovieRows() {
    using D = fw::Design<frmMain>;
    // clang-format off
    return {
        D::canvas(&frmMain::Canvas4, "Canvas4", 11, 1, 109, 90).hidden().tabIndex(141).onMouseDown(&frmMain::Canvas4_MouseDown),
        D::movie (&frmMain::mov1,    "mov1",     2, 3,  53, 44).hidden().tabIndex(180),
    };
    // clang-format on
}
