// The printing centre: the print settings every print-out reads (title, typeface, printer size,
// title and text colours, and the study window's screen size beside them) and the buttons that
// print the study window's current question set and the terminology tables. Its design and its
// settings live in frmBuild.cpp; the print-outs of the question set in frmBuild_printouts.cpp,
// frmBuild_keys.cpp and frmBuild_flashcards.cpp.
#pragma once

#include "platform/Database.h"
#include "platform/Design.h"
#include "platform/ElasticWindow.h"
#include "printing/PageFrame.h"

#include <functional>
#include <memory>
#include <vector>

namespace fw {
class Graphics;
}
class frmBuild : public fw::ElasticWindow {
    Q_OBJECT
public:
    // Declared properties.
    fw::RecordSet rs;  // the Settings1 row as last selected, or the rows a terminology print-out read
    fw::Database QR5D; // the window's own connection to the question bank

    // Choose Print Options
    fw::GroupBox* GroupBox1 = nullptr;
    fw::RadioButton* optNoAnswers = nullptr;
    fw::RadioButton* optAnswers = nullptr;
    fw::RadioButton* optNotes = nullptr;
    fw::RadioButton* optNotesAnswers = nullptr;
    fw::PushButton* cmdAnswers = nullptr;
    fw::PushButton* cmdBuild = nullptr;
    fw::PushButton* cmdAnswerSheet = nullptr;
    fw::PushButton* cmdCorrection = nullptr;
    fw::Line* Line1 = nullptr;

    // The print buttons below it and Exit
    fw::PushButton* cmdExit = nullptr;
    fw::PushButton* cmdPrintPictures = nullptr;
    fw::PushButton* PushButton1 = nullptr;

    // Terminology Section
    fw::GroupBox* GroupBox3 = nullptr;
    fw::PushButton* cmCustomTest = nullptr;
    fw::PushButton* cmdCustomJeopardy = nullptr;
    fw::PushButton* cmdGlossary = nullptr;
    fw::CheckBox* chkNumbered = nullptr;
    fw::PushButton* cmdTermTest = nullptr;
    fw::PushButton* cmdRanJep = nullptr;
    fw::TextField* txtRanTest = nullptr;
    fw::TextField* txtJep = nullptr;
    fw::Label* StaticText4 = nullptr;
    fw::Label* StaticText5 = nullptr;

    // Flash Cards
    fw::GroupBox* GroupBox4 = nullptr;
    fw::PushButton* cmdFlash1 = nullptr;
    fw::PushButton* cmdFlash2 = nullptr;
    fw::PushButton* cmdRead = nullptr;

    // Titles And Typefaces
    fw::GroupBox* GroupBox5 = nullptr;
    fw::GroupBox* GroupBox2 = nullptr;
    fw::RadioButton* optDefaultTitle = nullptr;
    fw::TextField* txtTestTitle = nullptr; // the print title
    fw::Label* StaticText1 = nullptr;
    fw::RadioButton* optCustomTitle = nullptr;
    fw::Rectangle* recTitleColor = nullptr; // its fill is the title colour
    fw::Rectangle* recTextColor = nullptr;  // its fill is the text colour
    fw::PopupMenu* popFont = nullptr;
    fw::TextField* txtFont = nullptr; // the print typeface
    fw::PushButton* cmdRestore = nullptr;
    fw::TextField* txtFontSize = nullptr; // the study window's screen size
    fw::Label* StaticText2 = nullptr;
    fw::Label* StaticText3 = nullptr;
    fw::PushButton* cmdChange = nullptr;
    fw::Label* StaticText6 = nullptr;
    fw::Label* StaticText7 = nullptr;
    fw::Label* StaticText8 = nullptr;
    fw::TextField* txtPrintFont = nullptr; // the printer size
    fw::Label* StaticText10 = nullptr;

    // Section headings
    fw::Label* StaticText9 = nullptr;
    fw::Label* StaticText11 = nullptr;
    fw::Label* StaticText12 = nullptr;
    fw::Label* StaticText13 = nullptr;

    // Hidden working fields and the colour commands
    fw::TextField* txtTerms = nullptr;
    fw::TextField* txtDef = nullptr;
    fw::TextField* txtN = nullptr;
    fw::TextField* txtP = nullptr;
    fw::TextField* txtCount = nullptr; // the size of the study window's set at opening
    fw::PushButton* cmdTitleColor = nullptr;
    fw::PushButton* cmdTextColor = nullptr;

    // Print settings (frmBuild.cpp).
    void optDefaultTitle_Action();
    void optCustomTitle_Action();
    bool recTitleColor_MouseDown(int x, int y);
    bool recTextColor_KeyDown(const QString& key);
    bool recTextColor_MouseDown(int x, int y);
    void cmdTitleColor_Action();
    void cmdTextColor_Action();
    void popFont_Open();
    void popFont_Change();
    void cmdChange_Action();
    void cmdRestore_Action();
    void cmdExit_Action();

    // Print-outs of the study window's question set (frmBuild_printouts.cpp).
    void optNoAnswers_Action();
    void optAnswers_Action();
    void optNotes_Action();
    void optNotesAnswers_Action();
    void cmdBuild_Action();
    void PushButton1_Action();
    void PrintAnswersAndNotes();
    void PrintNotesNoAnswers();
    void PrintAnswers();
    void PrintQuestions();
    void cmdPrintPictures_Action();

    // The answer key, the answer sheets and the correction key (frmBuild_keys.cpp).
    void cmdAnswers_Action();
    void cmdAnswerSheet_Action();
    void cmdCorrection_Action();
    void AnswerSheet();

    // Flash cards (frmBuild_flashcards.cpp).
    void cmdFlash1_Action();
    void cmdFlash2_Action();
    void cmdRead_Action();

    // Terminology print-outs (terminology/frmBuild_terminology.cpp).
    void cmCustomTest_Action();
    void cmdCustomJeopardy_Action();
    void cmdGlossary_Action();
    void cmdTermTest_Action();
    void cmdRanJep_Action();

    // The page style of the print settings as the window shows them now, with the title at
    // height `titleY`; every print-out of the centre prints in it.
    printing::PageStyle printStyle(double titleY = 20) const;
    // Walks the study window's question set through the print dialog, one block a question, in
    // the print settings; an empty set prints nothing and says so.
    void printQuestionSet(double titleY, const printing::QuestionBlock& block);
    void printQuestionSet(const printing::PageStyle& style, const printing::QuestionWalk& walk,
                          const printing::QuestionBlock& block);
    // The study window whose question set a print-out walks, made when none is open, with the print
    // dialog's page for the print-out. No page when that window's opening was cancelled while
    // another program held the bank (nothing more is said), when the set is empty and `emptyTold`
    // (the user is told), or when the dialog is cancelled.
    struct QuestionSetPrint {
        frmMain* study = nullptr;
        std::unique_ptr<fw::Graphics> page;
    };
    QuestionSetPrint openQuestionSetPrinter(bool emptyTold = true);

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_Paint(fw::Graphics& g) override;
    void Event_Resized() override;
    void Event_Resizing() override;

private:
    using Rows = std::vector<fw::DesignRow<frmBuild>>;
    Rows headingRows();
    Rows printOptionRows();
    Rows printButtonRows();
    Rows titleAndTypefaceRows();
    Rows terminologyRows();
    Rows flashCardRows();
    Rows hiddenRows();

    // Stores the columns `assign` sets in the settings row; false, told, when that failed.
    bool storePrintSettings(const QString& what, const std::function<void(fw::RecordSet&)>& assign);
    // Lets the user pick a colour (starting at black) for the swatch and stores it in `column`.
    void chooseColor(fw::Rectangle* swatch, const char* column, const QString& what);
};
