// The vocabulary-test editor: the glossary's terms on the left, the words of the user's one custom
// vocabulary test (the Vocab table) on the right. A double-click moves a word across and stores
// the change at once; Clear List empties the test; Print hands over to the printing centre, whose
// custom test buttons print it.
#pragma once

#include "bank/ListedRows.h"
#include "platform/Controls.h"
#include "platform/Database.h"
#include "platform/Listbox.h"
#include "platform/Window.h"

namespace fw {
class Canvas;
}

class frmVocab : public fw::Window {
    Q_OBJECT
public:
    fw::Database QR5D; // the window's own connection to the question bank

    // Controls, in the window's creation order.
    fw::GroupBox* GroupBox1 = nullptr;
    fw::Canvas* Canvas1 = nullptr;
    fw::Label* StaticText1 = nullptr;
    fw::TextField* txtCountWords = nullptr; // the number of glossary terms
    fw::Label* StaticText3 = nullptr;
    fw::Label* StaticText4 = nullptr;
    fw::Label* StaticText2 = nullptr;
    fw::TextField* txtCount = nullptr; // the number of words in the test
    fw::Listbox* List1 = nullptr;      // the glossary; each row tagged with its Terms rowid
    fw::Listbox* List2 = nullptr;      // the test; each row tagged with its Vocab rowid
    fw::PushButton* cmdPirint = nullptr;
    fw::PushButton* cmdClear = nullptr;
    fw::PushButton* cmdHelp = nullptr;
    fw::PushButton* cmdExit = nullptr;
    fw::TextField* txtK = nullptr;      // the text of the row last selected in either list
    fw::TextField* txtCheck = nullptr;  // the word the duplicate test found in the test
    fw::TextField* txtTerms2 = nullptr; // the term of the word being added, as stored in Terms
    fw::TextArea* txtDef2 = nullptr;    // its definition
    fw::TextField* txtTerms1 = nullptr; // the text of the row last selected in List2

    void List1_Open();
    void List1_DropObject(const fw::DragItem& item, int action);
    void List1_DoubleClick();
    void List1_Change();
    void cmdClear_Action();
    void cmdPirint_Action();
    void List2_Change();
    void List2_DoubleClick();
    void cmdExit_Action();
    void cmdHelp_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

private:
    // Reads a select into `into`, waiting for another program's lock; false, said in a message box
    // (or chosen by the person), when it could not be read.
    bool readWords(fw::RecordSet& into, const QString& sql, const QVariantList& params = {});
    // Both counts, read from the tables.
    void countWords();
    // Gives a word back to the glossary list, unless the list shows it already, compared as the
    // test stores its words (trimmed, any letter case).
    void giveBack(const QString& word);

    ListedRows terms_; // the glossary rows that List1 shows
    ListedRows words_; // the rows of the test that List2 shows
};
