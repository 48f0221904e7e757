// The contents window's state fields: their design texts until the Open handler runs, and what
// the Open handler leaves in them.
#include "contents/ContentsTest.h"

namespace {

// Looks the control up by name and returns the text of a text field or a label; any other control,
// or no control, records a non-fatal failure and returns an empty string, so the loop goes on to
// check the remaining fields.
QString textOf(const fw::Window& w, const QString& name) {
    fw::Control* control = w.Control(name);
    if (auto* field = dynamic_cast<fw::TextField*>(control)) return field->Text();
    if (auto* label = dynamic_cast<fw::Label*>(control)) return label->Text();
    ADD_FAILURE() << "no text field or label " << name.toStdString();
    return {};
}

// One state field: its control name, the text it must hold when Open starts, and the text it must
// hold after Open has run on the bank built in SetUp.
struct Field {
    const char* name;
    const char* design;
    const char* opened; // on the bank of the test below
};

// The opened texts trace back to SetUp: txtDetect "Max" from the Recall update, txtLastScore "80"
// from the Pumps chapter row, txtUser "Pat Rivera" from First and User joined by a blank, and
// txtQNUMLook "4" from Total.
const Field fields[] = {
    {"txtK", "All", "Pumps"},
    {"txtChapter", "ALL", "Pumps"},
    {"txtDetect", "txtDetect", "Max"},
    {"txtSkin", "", "Sunset"},
    {"txtLastScore", "", "80"},
    {"lblScore", "High Score -->", "High Score -->"},
    {"txtN", "", "1"},
    {"txtCC", "", "2"},
    {"txtTC", "", "1"},
    {"txtXX", "", "50"},
    {"txtUn", "", "1"},
    {"txtCorrect", "", "7"},
    {"txtIncorrect", "txtIncorrect", "3"},
    {"txtScore", "", "70"},
    {"txtCount", "", "10"},
    {"txtQNUMLook", "", "4"},
    {"txtChapterLook", "", "Pumps"},
    {"txtTime", "", "04:35"},
    {"txtDate", "", "Tuesday, May 7, 2024"},
    {"txtTime2", "", "2:15:09 PM"},
    {"txtUser", "", "Pat Rivera"},
    {"txtQuestion", "txtQuestion", "txtQuestion"},
    {"txtNewChapter", "", ""},
};

// Records the state fields as the Open handler finds them.
class frmContentsProbe : public frmContents {
public:
    // Keyed by control name, plus "staCount"; filled once, as Open starts.
    QMap<QString, QString> beforeOpen;
    // Starts as true, and the row count starts at -1, so the later checks for false and 0 prove
    // that Event_Open overwrote them.
    bool checkedBeforeOpen = true;
    int list2RowsBeforeOpen = -1;

protected:
    // The fields are read before the base handler is called; calling it first would record the
    // opened texts instead of the design texts.
    void Event_Open() override {
        beforeOpen["staCount"] = staCount->Text();
        for (const Field& f : fields)
            beforeOpen[f.name] = textOf(*this, f.name);
        checkedBeforeOpen = chkQuestions->Value();
        list2RowsBeforeOpen = List2->ListCount();
        frmContents::Event_Open();
    }
};

class frmContentsStateFields : public support::ContentsTest {
protected:
    // Three Pumps questions: one marked incorrect, one answered, one marked for review. The
    // Ladders question is outside the chapter and must not be counted.
    void SetUp() override {
        ContentsTest::SetUp();
        fx().addChapter("Pumps", "80");
        fx().addQuestion({{"Chapter", "Pumps"},
                          {"Question", "Which valve relieves pressure?"},
                          {"X", "X"},
                          {"Remember", "X"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Remember", "X"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Remember", "R"}});
        fx().addQuestion({{"Chapter", "Ladders"}, {"X", "X"}, {"Remember", "X"}});
        fx().exec("UPDATE Recall SET Count = ?", {"Max"});
        setLastSession({{"Correct", "7"},
                        {"Incorrect", "3"},
                        {"Score", "70"},
                        {"Count", "10"},
                        {"Total", "4"},
                        {"Chapter", "Pumps"},
                        {"balloon", "04:35"},
                        {"Date1", "Tuesday, May 7, 2024"},
                        {"Time1", "2:15:09 PM"},
                        {"skin", "Sunset"},
                        {"First", "Pat"},
                        {"User", "Rivera"}});
    }
};

TEST_F(frmContentsStateFields, HoldTheirDesignTextsUntilOpenAndTheStoredValuesAfter) {
    frmContentsProbe& w = fw::Instance<frmContentsProbe>();
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(w.beforeOpen.value(f.name), f.design);
        EXPECT_EQ(textOf(w, f.name), f.opened);
    }
    EXPECT_EQ(w.beforeOpen.value("staCount"), "Untitled");
    EXPECT_FALSE(w.checkedBeforeOpen);
    EXPECT_FALSE(w.chkQuestions->Value());
    EXPECT_EQ(w.list2RowsBeforeOpen, 0);
    EXPECT_EQ(rows(w.List2), (QStringList{"Which valve relieves pressure?", ""}));
    // The 25 characters are "Pumps has 3 questions." (22), the two returns, and the incorrect
    // count 1.
    EXPECT_EQ(w.staCount->Text().left(25), "Pumps has 3 questions.\r\r1");
    EXPECT_EQ(w.cmdGet->Caption(), "Get");
    EXPECT_FALSE(w.cmdGet->Visible());
}

} // namespace
