// The practice-exam launcher: the six chapters of the simulated written exam (five categories and
// one of all categories), the best score of each, the average of the five categories and a total
// that weighs in the all-categories score; a chosen chapter opens in the study window. Only the
// contents window's hidden "National Registry Simulation Test" button opens it. It writes nothing
// to the question bank.
#pragma once

#include "platform/Database.h"
#include "platform/Window.h"

enum class BankRead;

namespace fw {
class Label;
class Line;
class Listbox;
class PushButton;
class TextArea;
class TextField;
} // namespace fw

class frmNR : public fw::Window {
    Q_OBJECT
public:
    // Declared properties.
    fw::Database QR5D; // made afresh by every GetScore
    fw::RecordSet rs;  // GetScore's latest chapter lookup

    // Controls, in the window's creation order.
    fw::Label* StaticText1 = nullptr;
    fw::TextField* txtChapter = nullptr; // the chosen chapter
    fw::Listbox* List1 = nullptr;
    fw::PushButton* cmdLaunch = nullptr;
    fw::Label* StaticText8 = nullptr;
    fw::TextField* txt1 = nullptr;
    fw::Label* txtAir = nullptr; // each category's caption is also the chapter looked up for it
    fw::TextField* txt2 = nullptr;
    fw::Label* txtHeart = nullptr;
    fw::TextField* txt3 = nullptr;
    fw::Label* txtTra = nullptr;
    fw::TextField* txt4 = nullptr;
    fw::Label* txtMed = nullptr;
    fw::TextField* txt5 = nullptr;
    fw::Label* txtEMS = nullptr;
    fw::Line* Line1 = nullptr;
    fw::TextField* txtScore = nullptr; // the average of the five categories
    fw::Label* txtAverage = nullptr;
    fw::TextField* txtScore1 = nullptr; // the all-categories chapter's best score
    fw::Label* txtAll = nullptr;
    fw::Line* Line2 = nullptr;
    fw::TextField* txtTotal = nullptr;
    fw::Label* txtAll1 = nullptr;
    fw::Label* StaticText2 = nullptr;
    fw::TextArea* txtRead = nullptr; // what the simulated exam is
    fw::PushButton* cmdRead = nullptr;
    fw::PushButton* cmdExit = nullptr;

    // Fills the six best scores, the average and the total, over a fresh connection.
    void GetScore();

    void List1_Change();
    void List1_DoubleClick();
    void cmdLaunch_Action();
    void cmdRead_Action();
    void cmdExit_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

private:
    // The six best scores, the average and the total read through QR5D; Abandoned on Cancel while
    // another program holds the bank, the figures as they were.
    BankRead showScores();
    // The study window opened on txtChapter, after an open study window's session has ended;
    // nothing opens when that end is cancelled.
    void launchChapter();
};
