// The list box over a QTreeWidget used as a flat list, and its cell-painting hooks.
#include "platform/Listbox.h"

#include "platform/Graphics.h"

#include <QCollator>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <vector>

namespace fw {

// Paints each cell through the list's CellBackgroundPaint and CellTextPaint hooks when it has
// them, and as Qt would when it has none.
class Listbox::CellPainter : public QStyledItemDelegate {
public:
    explicit CellPainter(Listbox* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!list_->CellBackgroundPaint && !list_->CellTextPaint) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cellOption = option;
        initStyleOption(&cellOption, index);
        const QRect cell = cellOption.rect;
        const int row = index.row(), column = index.column();
        QStyle* style = list_->style();

        bool background = false;
        if (list_->CellBackgroundPaint) {
            painter->save();
            PainterGraphics graphics(onCell(painter, cell), cell.width(), cell.height());
            background = fire(list_->CellBackgroundPaint, graphics, row, column);
            painter->restore();
        }
        if (!background) {
            QStyleOptionViewItem plain = cellOption;
            plain.text.clear();
            plain.palette.setColor(QPalette::Highlight, list_->highlight_);
            style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, list_);
        }

        const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &cellOption, list_);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
        const QRect inner = textArea.adjusted(margin, 0, -margin, 0);
        const QFontMetrics metrics(cellOption.font);
        const int x = inner.left() - cell.left();
        const int y = inner.top() - cell.top() + (inner.height() - metrics.height()) / 2 + metrics.ascent();
        const bool selected = cellOption.state & QStyle::State_Selected;

        painter->save();
        PainterGraphics graphics(onCell(painter, cell), cell.width(), cell.height());
        graphics.TextFont = list_->TextFont();
        graphics.TextSize = list_->TextSize();
        graphics.Bold = list_->Bold();
        graphics.Italic = list_->Italic();
        graphics.Underline = list_->Underline();
        graphics.ForeColor =
            cellOption.palette.color(selected && !background ? QPalette::HighlightedText : QPalette::Text);
        const bool drawn = list_->CellTextPaint && fire(list_->CellTextPaint, graphics, row, column, x, y);
        if (!drawn) {
            painter->setFont(cellOption.font);
            painter->setPen(graphics.ForeColor);
            painter->drawText(QPoint(x, y),
                              metrics.elidedText(cellOption.text, Qt::ElideRight, inner.width()));
        }
        painter->restore();
    }

private:
    // Moves the painter's origin to the cell's corner and clips to the cell.
    static QPainter* onCell(QPainter* painter, const QRect& cell) {
        painter->translate(cell.topLeft());
        painter->setClipRect(QRect(QPoint(), cell.size()));
        return painter;
    }
    Listbox* list_;
};

Listbox::Listbox(QWidget* parent) : QTreeWidget(parent), Control(this) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setAcceptDrops(true);
    header()->setStretchLastSection(true);
    SetScrollbarHorizontal(false);
    setItemDelegate(new CellPainter(this));
    highlight_ = palette().color(QPalette::Highlight);
    watchAlso(viewport());
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { fire(Change); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { fire(DoubleClick); });
}

void Listbox::AddRow(const QString& text) {
    AddRow(QStringList{text});
}

void Listbox::AddRow(const QStringList& cells) {
    new QTreeWidgetItem(this, cells);
    lastIndex_ = ListCount() - 1;
}

void Listbox::AddRows(const QStringList& texts, const QVariantList& tags) {
    if (texts.isEmpty()) return;
    QList<QTreeWidgetItem*> items;
    items.reserve(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        auto* item = new QTreeWidgetItem(QStringList{texts[i]});
        if (i < tags.size()) item->setData(0, Qt::UserRole, tags[i]);
        items << item;
    }
    addTopLevelItems(items);
    lastIndex_ = ListCount() - 1;
}

void Listbox::InsertRow(int index, const QString& text) {
    index = std::clamp(index, 0, ListCount());
    insertTopLevelItem(index, new QTreeWidgetItem(QStringList{text}));
    lastIndex_ = index;
}

// When the selected row goes, no row is selected (Change says so), as DeleteAllRows leaves it; a Qt
// view of one selectable row would otherwise select the row's neighbour in its place.
void Listbox::RemoveRow(int index) {
    if (index < 0 || index >= ListCount()) return;
    if (currentIndex().row() == index) selectionModel()->clear();
    delete takeTopLevelItem(index);
}

void Listbox::DeleteAllRows() {
    // Losing the selected row is a change of ListIndex, reported like any other.
    clearSelection();
    clear();
    lastIndex_ = -1;
}

QString Listbox::Cell(int index, int column) const {
    QTreeWidgetItem* item = row(index);
    return item ? item->text(column) : QString();
}

void Listbox::SetCell(int index, int column, const QString& text) {
    if (QTreeWidgetItem* item = row(index)) item->setText(column, text);
}

QVariant Listbox::RowTag(int index) const {
    QTreeWidgetItem* item = row(index);
    return item ? item->data(0, Qt::UserRole) : QVariant();
}

void Listbox::SetRowTag(int index, const QVariant& tag) {
    if (QTreeWidgetItem* item = row(index)) item->setData(0, Qt::UserRole, tag);
}

int Listbox::ListIndex() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void Listbox::SetListIndex(int index) {
    if (QTreeWidgetItem* item = row(index))
        setCurrentItem(item);
    else
        clearSelection();
}

bool Listbox::Selected(int index) const {
    QTreeWidgetItem* item = row(index);
    return item && item->isSelected();
}

void Listbox::SetSelected(int index, bool selected) {
    if (QTreeWidgetItem* item = row(index)) item->setSelected(selected);
}

void Listbox::SetColumnCount(int columns) {
    setColumnCount(std::max(1, columns));
    layoutColumns();
}

void Listbox::SetColumnWidths(const QString& widths) {
    columnWidths_ = widths;
    layoutColumns();
}

void Listbox::layoutColumns() {
    const int total = viewport()->width();
    const QStringList given = columnWidths_.split(',', Qt::SkipEmptyParts);
    std::vector<int> widths(columnCount(), -1);
    int used = 0, shares = 0;
    for (int column = 0; column < columnCount(); ++column) {
        const QString written = column < given.size() ? given[column].trimmed() : QString();
        bool number = false;
        if (written.endsWith('%')) {
            const double percent = written.chopped(1).toDouble(&number);
            if (number) widths[column] = int(total * percent / 100);
        } else if (!written.isEmpty() && written != "*") {
            widths[column] = written.toInt(&number);
            if (!number) widths[column] = -1;
        }
        if (widths[column] < 0)
            ++shares;
        else
            used += widths[column];
    }
    const int share = shares > 0 ? std::max(0, total - used) / shares : 0;
    for (int column = 0; column < columnCount(); ++column)
        setColumnWidth(column, widths[column] < 0 ? share : widths[column]);
}

void Listbox::SetScrollbarHorizontal(bool on) {
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QString Listbox::Heading(int column) const {
    return headerItem()->text(column);
}
void Listbox::SetHeading(int column, const QString& text) {
    headerItem()->setText(column, text);
}

namespace {

// Text in the order a reader looks for it: letter case and accents count only between texts that
// are otherwise the same ("aerial device", "Backdraft", "eclair", "Eclair", "éclair", "Zone").
// The program's texts are English, so the order is English collation's, the same on every machine
// whatever its own language (the C locale would give the order of character codes). Texts that
// collation holds equal yet differ in their characters (a letter and its accent written as one
// character or as two) go by character code, so that no order is left to chance.
class ReadersOrder {
public:
    ReadersOrder() : collator_(QLocale(QLocale::English, QLocale::UnitedStates)) {}
    QCollatorSortKey key(const QString& text) const { return collator_.sortKey(text); }
    static int compare(const QCollatorSortKey& keyA, const QString& a, const QCollatorSortKey& keyB,
                       const QString& b) {
        const int order = keyA.compare(keyB);
        return order != 0 ? order : QString::compare(a, b);
    }

private:
    QCollator collator_;
};

const ReadersOrder& readersOrder() {
    static const ReadersOrder order;
    return order;
}

struct SortRow {
    QString text;
    QCollatorSortKey key;
    QTreeWidgetItem* item;
};

} // namespace

// Qt's own sort builds two variants for every comparison, which takes most of a second on a list of
// some ten thousand rows; the rows are taken out, each text's collation key made once, ordered by
// them, and put back.
void Listbox::Sort() {
    QTreeWidgetItem* current = currentItem();
    const QList<QTreeWidgetItem*> selected = selectedItems();
    const QSignalBlocker quiet(this);
    const QList<QTreeWidgetItem*> taken = invisibleRootItem()->takeChildren();
    const ReadersOrder& order = readersOrder();
    std::vector<SortRow> keyed;
    keyed.reserve(size_t(taken.size()));
    for (QTreeWidgetItem* item : taken) {
        const QString text = item->text(sortedColumn_);
        keyed.push_back({text, order.key(text), item});
    }
    const int direction = sortDirection_ < 0 ? -1 : 1;
    std::stable_sort(keyed.begin(), keyed.end(), [direction](const SortRow& a, const SortRow& b) {
        return direction * ReadersOrder::compare(a.key, a.text, b.key, b.text) < 0;
    });
    QList<QTreeWidgetItem*> items;
    items.reserve(taken.size());
    for (const SortRow& row : keyed)
        items << row.item;
    invisibleRootItem()->addChildren(items);
    if (current) setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* item : selected)
        item->setSelected(true);
}

int Listbox::ScrollPosition() const {
    return verticalScrollBar()->value();
}
void Listbox::SetScrollPosition(int index) {
    verticalScrollBar()->setValue(index);
}

void Listbox::InvalidateCell(int index, int column) {
    QTreeWidgetItem* item = row(index);
    if (!item || column < 0)
        viewport()->update();
    else
        viewport()->update(visualRect(indexFromItem(item, column)));
}

void Listbox::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!CellBackgroundPaint) return QTreeWidget::drawRow(painter, option, index);
    // A background hook paints the selected row itself: the view draws no highlight of its own.
    QStyleOptionViewItem plain = option;
    plain.palette.setBrush(QPalette::Highlight, Qt::transparent);
    QTreeWidget::drawRow(painter, plain, index);
}

void Listbox::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    layoutColumns();
}

void Listbox::mousePressEvent(QMouseEvent* event) {
    const int before = ListIndex();
    const QTreeWidgetItem* pressed = itemAt(event->position().toPoint());
    QTreeWidget::mousePressEvent(event);
    // A click that changed the selection has raised Change already.
    if (event->button() == Qt::LeftButton && before >= 0 && pressed == row(before) && ListIndex() == before)
        fire(Change);
}

QMimeData* Listbox::mimeData(const QList<QTreeWidgetItem*>& items) const {
    QMimeData* data = QTreeWidget::mimeData(items);
    if (data && !items.isEmpty()) data->setText(items.first()->text(0));
    return data;
}

void Listbox::SetEnableDragReorder(bool on) {
    setDragDropMode(on ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
    setDefaultDropAction(on ? Qt::MoveAction : Qt::IgnoreAction);
    setAcceptDrops(true);
}

bool Listbox::reordering(const QDropEvent* event) const {
    return EnableDragReorder() && event->source() == this;
}

void Listbox::dragEnterEvent(QDragEnterEvent* event) {
    if (reordering(event)) return QTreeWidget::dragEnterEvent(event);
    if (DropObject && event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void Listbox::dragMoveEvent(QDragMoveEvent* event) {
    if (reordering(event)) return QTreeWidget::dragMoveEvent(event);
    if (DropObject && event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void Listbox::dropEvent(QDropEvent* event) {
    if (reordering(event)) return QTreeWidget::dropEvent(event);
    if (!DropObject || !event->mimeData()->hasText()) return event->ignore();
    event->acceptProposedAction();
    fire(DropObject, DragItem{event->mimeData()->text()}, int(event->dropAction()));
}

} // namespace fw
