// List boxes: rows and cells, the selected row and its Change, and the cell-painting hooks with
// which a window colours rows (a background hook that paints leaves no highlight of the list's;
// a text hook sets the colour in which the list draws the text).
#include "platform/Design.h"
#include "platform/Graphics.h"
#include "support/ListRows.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"

#include <QImage>

namespace {

// The test window. List1 has three headed columns and counts its Change and DoubleClick events;
// List2 is bold and colours its cells through the two paint hooks.
class frmLists : public fw::Window {
public:
    fw::Listbox* List1 = nullptr;
    fw::Listbox* List2 = nullptr;
    int changes = 0, doubleClicks = 0;
    // Each (row, column) pair the background hook was called for, so a test can check which cells
    // were painted.
    std::set<std::pair<int, int>> backgroundCells;

    void List1_Change() { ++changes; }
    void List1_DoubleClick() { ++doubleClicks; }
    // Fills red for the selected row and blue for any other. Returning true means the list draws
    // no highlight of its own over the cell.
    bool List2_CellBackgroundPaint(fw::Graphics& g, int row, int column) {
        backgroundCells.insert({row, column});
        g.ForeColor = row == List2->ListIndex() ? QColor(255, 0, 0) : QColor(0, 0, 255);
        // The rectangle is the whole list, but only the cell is painted, so the hook need not know
        // the cell's bounds.
        g.FillRect(0, 0, List2->Width(), List2->Height()); // the clip cuts it to the cell
        return true;
    }
    // Only sets green and returns false, so the list still draws the text itself, in green.
    bool List2_CellTextPaint(fw::Graphics& g, int, int, int, int) {
        g.ForeColor = QColor(0, 255, 0);
        return false;
    }

protected:
    // "40,25%,*" sets the first column to 40 pixels, the second to a quarter of the viewport and
    // the third to what is left.
    void CreateControls() override {
        using D = fw::Design<frmLists>;
        // clang-format off
        D::create(this, {
            D::list(&frmLists::List1, "List1", 10,  10, 300, 200).columns(3).columnWidths("40,25%,*").headings({"No", "Chapter", "Score"})
                .onChange(&frmLists::List1_Change).onDoubleClick(&frmLists::List1_DoubleClick),
            D::list(&frmLists::List2, "List2", 10, 220, 300, 120).bold()
                .onCellBackgroundPaint(&frmLists::List2_CellBackgroundPaint).onCellTextPaint(&frmLists::List2_CellTextPaint),
        });
        // clang-format on
    }
};

using ListboxRows = support::WindowTest;

// Adds one row per string, keeping their order.
void addRows(fw::Listbox* list, const QStringList& rows) {
    for (const QString& row : rows)
        list->AddRow(row);
}

// Trace: row "1" gets "Hose" in column 1; then "2" is added, and "0" is inserted at the top. That
// gives rows "0", "1", "2". LastIndex is 0 because it names the row added last, not the bottom
// row.
TEST_F(ListboxRows, RowsAndCells) {
    frmLists& window = fw::Instance<frmLists>();
    fw::Listbox* list = window.List1;
    list->AddRow("1");
    list->SetCell(list->LastIndex(), 1, "Hose");
    list->AddRow(QStringList{"2", "Ladders", "80"});
    list->InsertRow(0, "0");
    EXPECT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->LastIndex(), 0);
    EXPECT_EQ(list->Cell(1, 1), "Hose");
    EXPECT_EQ(list->Cell(2, 2), "80");
    // Reading a row that does not exist gives an empty string, not an error.
    EXPECT_EQ(list->Cell(7, 0), ""); // no such row
    list->RemoveRow(0);
    EXPECT_EQ(list->List(0), "1");
    EXPECT_EQ(list->Heading(1), "Chapter");
    EXPECT_TRUE(list->HasHeading());
}

// Sorting on column 0 with the default direction gives ascending order.
TEST_F(ListboxRows, SortByAColumn) {
    frmLists& window = fw::Instance<frmLists>();
    addRows(window.List2, {"Pumps", "Hose", "Ladders"});
    window.List2->SetSortedColumn(0);
    window.List2->Sort();
    EXPECT_EQ(QStringList({window.List2->List(0), window.List2->List(1), window.List2->List(2)}),
              (QStringList{"Hose", "Ladders", "Pumps"}));
}

// The order a reader expects, whatever the machine's language: letter case and accents part only
// texts that are otherwise the same, and texts that collate alike (an accent written as one
// character or as two) take one order from whichever order they came in.
TEST_F(ListboxRows, SortOrdersTextAlphabetically) {
    // é as a single code point; the next line writes it as e plus a combining acute, which
    // collates the same.
    const QString composed = QString::fromUtf8("\u00e9clair");
    const QString decomposed = QString::fromUtf8("e\u0301clair");
    const struct {
        const char* name;
        QStringList rows;
        int direction;
        QStringList sorted;
    } cases[] = {
        {"case and accents",
         {"Zone", "aerial device", "Backdraft", composed},
         1,
         {"aerial device", "Backdraft", composed, "Zone"}},
        {"backwards",
         {"Zone", "aerial device", "Backdraft", composed},
         -1,
         {"Zone", composed, "Backdraft", "aerial device"}},
        {"an initial capital before another letter",
         {"BLEVE", "Backdraft", "blast"},
         1,
         {"Backdraft", "blast", "BLEVE"}},
        {"the same word in three cases", {"ZONE", "Zone", "zone"}, 1, {"zone", "Zone", "ZONE"}},
        {"the same word in three cases, the other way round",
         {"zone", "ZONE", "Zone"},
         1,
         {"zone", "Zone", "ZONE"}},
        {"the plain word beside its accented one",
         {"ecluse", composed, "Eclair", "eclair"},
         1,
         {"eclair", "Eclair", composed, "ecluse"}},
        {"an accent written two ways", {composed, decomposed}, 1, {decomposed, composed}},
        {"an accent written two ways, the other way round",
         {decomposed, composed},
         1,
         {decomposed, composed}},
    };
    // Every case reuses List2 and clears it first, so rows from one case never leak into the next.
    fw::Listbox* list = fw::Instance<frmLists>().List2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->DeleteAllRows();
        addRows(list, c.rows);
        list->SetColumnSortDirection(c.direction);
        list->Sort();
        EXPECT_EQ(support::rowsOf(list), c.sorted);
    }
}

// Descending, rows of equal text in their order, the selection on its row and no Change; rows
// added at once keep their tags.
TEST_F(ListboxRows, SortKeepsTheSelectionAndTheTags) {
    frmLists& window = fw::Instance<frmLists>();
    fw::Listbox* list = window.List1;
    // The tags go with their rows: Hose 1, Pumps 2, Hose 3, Ladders 4.
    list->AddRows({"Hose", "Pumps", "Hose", "Ladders"}, {1, 2, 3, 4});
    EXPECT_EQ(list->LastIndex(), 3);
    // Selects the second "Hose" (tag 3). Descending order gives Pumps, Ladders, Hose(1), Hose(3),
    // because equal rows keep their order, so the selection follows it to row 3.
    list->SetListIndex(2);
    // SetListIndex has just raised one Change; the count is reset so only a Change from Sort would
    // show.
    window.changes = 0;
    list->SetColumnSortDirection(-1);
    list->Sort();
    EXPECT_EQ(support::rowsOf(list), (QStringList{"Pumps", "Ladders", "Hose", "Hose"}));
    QVariantList tags;
    for (int row = 0; row < list->ListCount(); ++row)
        tags << list->RowTag(row);
    EXPECT_EQ(tags, (QVariantList{2, 4, 1, 3}));
    EXPECT_EQ(list->ListIndex(), 3);
    EXPECT_EQ(list->RowTag(list->ListIndex()), 3);
    EXPECT_EQ(window.changes, 0);
}

TEST_F(ListboxRows, SelectedRowAndItsChange) {
    frmLists& window = fw::Instance<frmLists>();
    fw::Listbox* list = window.List1;
    addRows(list, {"a", "b", "c"});
    // New rows start with none selected: the index is -1 and Text is empty.
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(list->Text(), "");
    list->SetListIndex(1);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(list->Text(), "b");
    EXPECT_EQ(window.changes, 1);

    // A real mouse click at the centre of row 2, in viewport coordinates, raises a Change just as
    // SetListIndex does.
    support::click(list->viewport(), list->visualItemRect(list->topLevelItem(2)).center());
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(window.changes, 2);

    list->DeleteAllRows(); // the selected row goes: a change
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(window.changes, 3);
    EXPECT_EQ(list->ListCount(), 0);
}

// The selected row removed leaves no row selected, with one Change; another row removed leaves the
// selection alone.
TEST_F(ListboxRows, RemovingTheSelectedRowLeavesNoneSelected) {
    frmLists& window = fw::Instance<frmLists>();
    fw::Listbox* list = window.List1;
    addRows(list, {"a", "b", "c", "d"});
    list->SetListIndex(1);
    // Removing a row after the selected one leaves the selection on "b", with no Change.
    list->RemoveRow(3);
    EXPECT_EQ(list->Text(), "b");
    EXPECT_EQ(window.changes, 1);
    // Removing the selected row clears the selection and raises one Change.
    list->RemoveRow(1);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(window.changes, 2);
    EXPECT_EQ(support::rowsOf(list), (QStringList{"a", "c"}));
}

// Clicking the selected row chooses it again: Change runs as for any other row, once.
TEST_F(ListboxRows, AClickOnTheSelectedRowRaisesChangeAgain) {
    frmLists& window = fw::Instance<frmLists>();
    fw::Listbox* list = window.List1;
    addRows(list, {"a", "b", "c"});
    // Clicks the centre of the row's rectangle in the viewport, the widget that receives the
    // mouse.
    const auto clickRow = [list](int row) {
        support::click(list->viewport(), list->visualItemRect(list->topLevelItem(row)).center());
    };
    clickRow(1);
    EXPECT_EQ(window.changes, 1);
    clickRow(1);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(window.changes, 2);
    clickRow(2);
    EXPECT_EQ(window.changes, 3);
    // A right-click selects nothing and raises no Change.
    support::click(list->viewport(), list->visualItemRect(list->topLevelItem(2)).center(), Qt::RightButton);
    EXPECT_EQ(window.changes, 3);
}

TEST_F(ListboxRows, DoubleClickOnARow) {
    frmLists& window = fw::Instance<frmLists>();
    addRows(window.List1, {"a", "b"});
    support::doubleClick(window.List1->viewport(),
                         window.List1->visualItemRect(window.List1->topLevelItem(0)).center());
    EXPECT_EQ(window.doubleClicks, 1);
}

TEST_F(ListboxRows, ColumnWidthsInPixelsPercentagesAndShares) {
    frmLists& window = fw::Instance<frmLists>();
    fw::Listbox* list = window.List1;
    // Percentages and the remainder share come from the viewport's width. For example, 280 pixels
    // would give 40, 70 and 170.
    const int total = list->viewport()->width();
    EXPECT_EQ(list->columnWidth(0), 40);
    EXPECT_EQ(list->columnWidth(1), total / 4);
    EXPECT_EQ(list->columnWidth(2), total - 40 - total / 4);
}

TEST_F(ListboxRows, PaintHooksColourTheCellsAndReplaceTheHighlight) {
    frmLists& window = fw::Instance<frmLists>();
    fw::Listbox* list = window.List2;
    addRows(list, {"Hose", "Ladders", "Pumps"});
    list->SetListIndex(1);
    // Renders the viewport into an image, so the test can read the colours the hooks produced.
    const QImage image = list->viewport()->grab().toImage();

    const QRect plainRow = list->visualItemRect(list->topLevelItem(0));
    const QRect selectedRow = list->visualItemRect(list->topLevelItem(1));
    // Three pixels inside the row's right edge, past any text, where only the background hook's
    // fill shows.
    const QPoint emptyEnd(plainRow.right() - 3, 0);
    EXPECT_EQ(image.pixelColor(emptyEnd + QPoint(0, plainRow.center().y())), QColor(0, 0, 255));
    // The selected row is red: the hook's fill stands in place of the list's highlight colour.
    EXPECT_EQ(image.pixelColor(emptyEnd + QPoint(0, selectedRow.center().y())), QColor(255, 0, 0));

    bool greenText = false;
    // Scans the first 60 pixels of row 0 for a green pixel, which the text hook's colour produces.
    for (int x = plainRow.left(); x < plainRow.left() + 60 && !greenText; ++x)
        for (int y = plainRow.top(); y <= plainRow.bottom() && !greenText; ++y)
            greenText = image.pixelColor(x, y) == QColor(0, 255, 0);
    EXPECT_TRUE(greenText);
    // Row 2 column 0 was painted as well, not only the rows checked above.
    EXPECT_TRUE(window.backgroundCells.count({2, 0}));
}

} // namespace
