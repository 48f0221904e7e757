// The study window's skin at opening: the backdrop, the card picture and the colours of its
// skin-coloured labels, from the skin the contents window holds; an unknown name keeps the
// designed night backdrop and card with readable white labels.
#include "appearance/SkinTest.h"
#include "study/frmMain.h"

namespace {

using support::kSkins;
using support::SkinCase;

class frmMainSkin : public support::SkinTest {
protected:
    frmMain& openStudy(const QString& storedSkin) {
        fx().exec("UPDATE Settings1 SET skin = ?", {storedSkin});
        contents();
        return fw::Instance<frmMain>();
    }

    // A sample of the 36 labels across the window's panels, hidden ones included; the Mixed
    // scheme turns txtOption, lblSpeak, staQ and lblQuestionCount black and leaves lblX white.
    void expectLabels(const frmMain& w, char scheme) {
        const std::pair<fw::Label*, bool> labels[] = {
            {w.lblChapter, false}, {w.lblCorrect, false}, {w.txtOption, true},
            {w.lblX, false},       {w.sta12, false},      {w.lblQuestionCount, true},
            {w.staQ, true},        {w.sta15, false},      {w.lblSpeak, true}};
        for (const auto& [label, blackWhenMixed] : labels)
            EXPECT_EQ(label->TextColor(), schemeColour(scheme, blackWhenMixed))
                << label->Name().toStdString();
    }
};

TEST_F(frmMainSkin, EachSkinGivesItsBackdropCardAndLabels) {
    for (const SkinCase& skin : kSkins) {
        SCOPED_TRACE(skin.name);
        frmMain& w = openStudy(QString(skin.name).toLower());
        EXPECT_EQ(w.txtSkin->Text(), QString(skin.name).toLower());
        EXPECT_EQ(pictureOf(w.Backdrop()), skin.studyPicture);
        EXPECT_EQ(pictureOf(w.Canvas1->Backdrop()), skin.cardPicture);
        expectLabels(w, skin.atOpen); // Beach 2 and Bluff white here
        fw::CloseAllWindows();
    }
}

TEST_F(frmMainSkin, AnUnknownSkinKeepsTheDesignedPicturesWithWhiteLabels) {
    for (const char* name : {"", "Breakers ", "Nonesuch"}) {
        SCOPED_TRACE(name);
        frmMain& w = openStudy(name);
        EXPECT_EQ(pictureOf(w.Backdrop()), "MarrowvaleNite");
        EXPECT_EQ(pictureOf(w.Canvas1->Backdrop()), "Bluffc");
        expectLabels(w, 'W');
        fw::CloseAllWindows();
    }
}

// The skin stays as opened until the window opens again.
TEST_F(frmMainSkin, ASkinChosenWhileOpenWaitsForTheNextOpening) {
    frmMain& w = openStudy("White");
    fw::Instance<frmContents>().cmbSkin->SetListIndex(fw::Instance<frmContents>().cmbSkin->findText("Fire"));
    expectLabels(w, 'B');
    EXPECT_EQ(pictureOf(w.Backdrop()), "White");
    w.Close();
    frmMain& again = fw::Instance<frmMain>();
    expectLabels(again, 'W');
    EXPECT_EQ(pictureOf(again.Backdrop()), "Fire");
}

} // namespace
