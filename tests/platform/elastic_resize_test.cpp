// The resizing kit: controls keep their recorded places, sizes and text sizes in proportion to
// the window, with whole-number ratios and divisions that drop the fraction toward zero.
#include "platform/Design.h"
#include "platform/ElasticWindow.h"
#include "support/WindowTest.h"

namespace {

class frmCard : public fw::ElasticWindow {
public:
    fw::GroupBox* GroupBox14 = nullptr;
    fw::Label* lblA = nullptr;
    fw::TextField* txtK = nullptr;
    fw::PushButton* cmdHidden = nullptr;
    int resizedCalls = 0;
    int cardWidthSeenByResized = 0;

    void Event_Open() override {
        ResizeMode(0);
        // Set after the recording: the forced pass at the end of Open puts the recorded values back.
        lblA->SetTextSize(40);
        GroupBox14->SetLeft(300);
    }
    void Event_Resized() override {
        ++resizedCalls;
        cardWidthSeenByResized = GroupBox14->Width();
    }

protected:
    void Layout() override { ApplyDesign({.Title = "Card", .Width = 1277, .Height = 765}); }
    void CreateControls() override {
        using D = fw::Design<frmCard>;
        // clang-format off
        D::create(this, {
            D::group (&frmCard::GroupBox14, "GroupBox14",   14,  67, 828, 562),
            D::label (&frmCard::lblA,       "lblA",         40, 100,  30,  30, "A").in("GroupBox14").textSize(20).bold(),
            D::field (&frmCard::txtK,       "txtK",       -137, 600,  80,  22).hidden(),
            D::button(&frmCard::cmdHidden,  "cmdHidden",  1300,  10,  60,  20, "Hidden").hidden(),
        });
        // clang-format on
    }
};

using ElasticResize = support::WindowTest;

TEST_F(ElasticResize, OpenEndsWithAPassThatRestoresTheRecordedDesign) {
    frmCard& card = fw::Instance<frmCard>();
    EXPECT_EQ(card.GroupBox14->Left(), 14);
    EXPECT_EQ(card.lblA->TextSize(), 20);
    EXPECT_EQ(card.lblA->Left(), 40); // its container moved back, and it with it
}

struct Resize {
    int width, height;
    int cardLeft, cardTop, cardWidth, cardHeight;
    int letterSize;
    int fieldLeft;
};

class ElasticResizeCases : public support::WindowTest, public ::testing::WithParamInterface<Resize> {};

TEST_P(ElasticResizeCases, ControlsTakeTheirProportionalPlaceAndTextSize) {
    const Resize r = GetParam();
    frmCard& card = fw::Instance<frmCard>();
    card.SetSize(r.width, r.height);
    EXPECT_EQ(card.GroupBox14->Left(), r.cardLeft);
    EXPECT_EQ(card.GroupBox14->Top(), r.cardTop);
    EXPECT_EQ(card.GroupBox14->Width(), r.cardWidth);
    EXPECT_EQ(card.GroupBox14->Height(), r.cardHeight);
    EXPECT_EQ(card.lblA->TextSize(), r.letterSize);
    EXPECT_EQ(card.txtK->TextSize(), 0); // the system size stays the system size
    EXPECT_EQ(card.txtK->Left(), r.fieldLeft);
}

INSTANTIATE_TEST_SUITE_P(StudyWindowSizes, ElasticResizeCases,
                         ::testing::Values(
                             // W = 112, H = 100, F = 100.
                             Resize{1440, 765, 15, 67, 927, 562, 20, -153},
                             // W = 100, H = 78, F = 78: the choice letters go from 20 to 15.
                             Resize{1277, 600, 14, 52, 828, 438, 15, -137},
                             // W = 50, H = 50: a negative Left stays negative, rounded toward zero.
                             Resize{640, 383, 7, 33, 414, 281, 10, -68}));

TEST_F(ElasticResize, ValuesSetByCodeAreReplacedAtTheNextPassAndVisibilityIsLeftAlone) {
    frmCard& card = fw::Instance<frmCard>();
    card.lblA->SetTextSize(33);
    card.GroupBox14->SetBounds(0, 0, 100, 100);
    card.txtK->SetVisible(true);
    card.SetSize(1440, 765);
    EXPECT_EQ(card.lblA->TextSize(), 20);
    EXPECT_EQ(card.GroupBox14->Left(), 15);
    EXPECT_EQ(card.GroupBox14->Width(), 927);
    EXPECT_TRUE(card.txtK->Visible());
    EXPECT_FALSE(card.cmdHidden->Visible());
    EXPECT_EQ(card.cmdHidden->Left(), 1456); // hidden controls are rescaled too
}

TEST_F(ElasticResize, PassRunsBeforeResizedAndOnlyWhenTheSizeChanged) {
    frmCard& card = fw::Instance<frmCard>();
    card.SetSize(1440, 765);
    EXPECT_EQ(card.resizedCalls, 1);
    EXPECT_EQ(card.cardWidthSeenByResized, 927);

    card.lblA->SetTextSize(33);
    card.SetSize(1440, 765);
    EXPECT_EQ(card.resizedCalls, 1);
    EXPECT_EQ(card.lblA->TextSize(), 33);
}

} // namespace
