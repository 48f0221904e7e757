// A list box: rows of one or more columns, an optional heading, one selected row at a time, and
// cell-painting hooks through which a window colours the rows.
#pragma once

#include "platform/Control.h"

#include <QTreeWidget>
#include <QVariant>

namespace fw {

class Graphics;

// What a drop on a list carries.
struct DragItem {
    QString Text;
    bool TextAvailable() const { return !Text.isEmpty(); }
};

class Listbox : public QTreeWidget, public Control {
    Q_OBJECT
public:
    explicit Listbox(QWidget* parent);

    // Rows. AddRow puts the text in the first column; LastIndex is the row added last.
    void AddRow(const QString& text);
    void AddRow(const QStringList& cells);
    // Appends one row a text, at once (far quicker than a row at a time for long lists), each
    // with the tag of the same place in `tags` when there is one.
    void AddRows(const QStringList& texts, const QVariantList& tags = {});
    void InsertRow(int row, const QString& text);
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const { return topLevelItemCount(); }
    int LastIndex() const { return lastIndex_; }
    QString List(int row) const { return Cell(row, 0); }
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    QVariant RowTag(int row) const;
    void SetRowTag(int row, const QVariant& tag);

    // The selected row from 0, or -1 for none; setting it raises Change, and so does a click on
    // the row that is selected already (the person chose that row again). Text is the selected
    // row's first cell ("" when none is selected).
    int ListIndex() const;
    void SetListIndex(int row);
    bool Selected(int row) const;
    void SetSelected(int row, bool selected);
    QString Text() const { return Cell(ListIndex(), 0); }

    // Columns: ColumnWidths lists pixels, percentages ("40%") or "*" (a share of what is left),
    // separated by commas; columns not listed share what is left.
    int ColumnCount() const { return columnCount(); }
    void SetColumnCount(int columns);
    QString ColumnWidths() const { return columnWidths_; }
    void SetColumnWidths(const QString& widths);
    bool HasHeading() const { return !isHeaderHidden(); }
    void SetHasHeading(bool on) { setHeaderHidden(!on); }
    QString Heading(int column) const;
    void SetHeading(int column, const QString& text);
    // Sorts the rows by a column's text in alphabetical order, as a reader expects it (English
    // collation: letter case and accents only part texts that are otherwise the same), ascending
    // (direction 1) or descending (-1); rows of equal text keep their order, and the selection
    // stays on its row without a Change.
    int SortedColumn() const { return sortedColumn_; }
    void SetSortedColumn(int column) { sortedColumn_ = column; }
    int ColumnSortDirection() const { return sortDirection_; }
    void SetColumnSortDirection(int direction) { sortDirection_ = direction; }
    void Sort();

    bool Border() const { return frameShape() != QFrame::NoFrame; }
    void SetBorder(bool on) { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }
    // A list has no horizontal scroll bar unless asked: columns wider than the list are cut off.
    bool ScrollbarHorizontal() const { return horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff; }
    void SetScrollbarHorizontal(bool on);
    // Rows can be dragged out of the list as text.
    bool EnableDrag() const { return dragEnabled(); }
    void SetEnableDrag(bool on) { setDragEnabled(on); }
    // Rows can be dragged to another place in the same list; the list's order is all that changes.
    bool EnableDragReorder() const { return dragDropMode() == QAbstractItemView::InternalMove; }
    void SetEnableDragReorder(bool on);
    int ScrollPosition() const;
    void SetScrollPosition(int row);

    // Asks for the cell to be painted again; -1 stands for every row or every column.
    void InvalidateCell(int row, int column);

    std::function<void()> Change;
    std::function<void()> DoubleClick;
    std::function<void(const DragItem& item, int action)> DropObject;
    // Paints a cell's background on a surface whose origin is the cell's top-left corner,
    // clipped to the cell; true when it painted (the list then paints no background and no
    // selection highlight of its own).
    std::function<bool(Graphics& g, int row, int column)> CellBackgroundPaint;
    // Runs before the list draws a cell's text at x, y (the baseline, in cell coordinates); a
    // handler that sets g.ForeColor and returns false has the list draw the text in that colour;
    // true when the handler drew the text itself.
    std::function<bool(Graphics& g, int row, int column, int x, int y)> CellTextPaint;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    // A row dragged within a list that reorders its rows.
    bool reordering(const QDropEvent* event) const;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class CellPainter;
    friend class CellPainter;
    QTreeWidgetItem* row(int index) const { return topLevelItem(index); }
    void layoutColumns();

    QString columnWidths_;
    int lastIndex_ = -1;
    int sortedColumn_ = 0, sortDirection_ = 1;
    QColor highlight_;
};

} // namespace fw
