// Review mode: the study window's question set, from the question on show to its end, as one text
// in which each question stands with its correct answer and its teaching text, numbered or not,
// or numbered with its four choices written out; read aloud piece by piece, printed with the
// printing centre's settings. The window's design, its opening and its commands live in
// frmRead.cpp; the review walk and its pieces in ReviewText.cpp.
#pragma once

#include "platform/ElasticWindow.h"

namespace fw {
class GroupBox;
class PushButton;
class TextArea;
class TextField;
} // namespace fw

namespace review {
enum class PieceLayout;
}

class frmMain;

class frmRead : public fw::ElasticWindow {
    Q_OBJECT
public:
    // txtGuide's text while the text on show is the all-answers text.
    static constexpr const char* ShowAll = "Show All";

    // Controls, in the window's creation order.
    fw::PushButton* cmdRead = nullptr;
    fw::PushButton* cmdPrint = nullptr;
    fw::PushButton* cmdStop = nullptr;
    fw::PushButton* cmdExit = nullptr;
    fw::PushButton* cmdNo = nullptr; // "Don't Number": shown while the text on show is numbered
    fw::GroupBox* frm1 = nullptr;
    fw::TextArea* txtRead = nullptr;  // the review text
    fw::TextField* txtV = nullptr;    // holds the focus beyond the window's right edge
    fw::PushButton* cmdYes = nullptr; // "Number": shown while it is not
    fw::PushButton* PushButton1 = nullptr;
    fw::TextField* txtGuide = nullptr; // ShowAll, or empty

    void cmdRead_Action();
    void cmdPrint_Action();
    void cmdStop_Action();
    void cmdExit_Action();
    void cmdNo_Action();
    void cmdYes_Action();
    void PushButton1_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

private:
    // The steps every rebuild begins with: txtGuide says which text will be on show, what is
    // being spoken stops, and the text is emptied.
    void startAgain(const QString& guide);
    // Shows "Number" and hides "Don't Number", or the other way round: one of the two is always
    // shown.
    void showNumberButton(bool number);
    // The title names the contents window's chapter key as it is now.
    void showChapterTitle();
    // Makes the review text anew from the study window's question set and leaves the set on its
    // first question, shown (ReviewText.cpp).
    void reviewWalk(frmMain& study, review::PieceLayout layout, bool speak);
};
