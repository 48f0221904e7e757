// The skill-sheet viewer: sixteen practical skills in a list; choosing one shows its sheet, a
// picture in the "Pictures" folder beside the program, stretched into the sheet canvas, and Print
// prints the sheet whole on one page. Only the contents window's hidden "National Registry Skill
// Sheets" button opens it; it reads and writes nothing of the question bank.
#pragma once

#include "platform/Window.h"

#include <QImage>

namespace fw {
class Canvas;
class Listbox;
class PushButton;
class TextArea;
class TextField;
} // namespace fw

class frmSkill : public fw::Window {
    Q_OBJECT
public:
    // The sheet's place in the canvas: any sheet is stretched to exactly this size.
    static constexpr int SheetWidth = 400, SheetHeight = 500;

    // Controls, in the window's creation order.
    fw::TextField* txtImage = nullptr; // the picture file of the skill last matched
    fw::Canvas* Canvas1 = nullptr;
    fw::TextArea* EditField1 = nullptr;
    fw::Canvas* Canvas4 = nullptr; // the sheet on show
    fw::TextField* txtTitle = nullptr;
    fw::Listbox* List1 = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::PushButton* cmdPrint = nullptr; // enabled while a row is chosen and its sheet is shown

    void List1_Change();
    void PushButton1_Action();
    void cmdPrint_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

private:
    // The picture of txtImage's file in the "Pictures" folder beside the program; null when it is
    // missing or does not open as a picture.
    QImage sheetPicture() const;
};
