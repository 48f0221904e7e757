// The standard control kinds over their Qt widgets.
#include "platform/Controls.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCompleter>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <limits>

namespace fw {

namespace {

// The framework breaks lines at carriage returns; Qt's texts break at line feeds.
QString withLineFeeds(QString text) {
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

Qt::Alignment fieldAlignment(int alignment) {
    switch (alignment) {
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

void setRoleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace

// --- EditableColors

QColor EditableColors::TextColor() const {
    return self_->palette().color(QPalette::Text);
}
void EditableColors::SetTextColor(const QColor& color) {
    setRoleColor(self_, QPalette::Text, color);
}
QColor EditableColors::BackColor() const {
    return self_->palette().color(QPalette::Base);
}
void EditableColors::SetBackColor(const QColor& color) {
    setRoleColor(self_, QPalette::Base, color);
}

// --- PushButton

PushButton::PushButton(QWidget* parent) : QPushButton(parent), Control(this) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Push(); });
}

void PushButton::SetCaption(const QString& caption) {
    caption_ = caption;
    setText(QString(caption).replace("&", "&&"));
    setAccessibleName(caption);
}

void PushButton::Push() {
    fire(Action);
}

// --- TextField

// QLineEdit would cut any text longer than 32767 characters, a set one included.
TextField::TextField(QWidget* parent) : QLineEdit(parent), Control(this), EditableColors(this) {
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, [this] { fire(TextEdited); });
}

bool TextField::hasRoom() const {
    return limit_ == 0 || text().size() - selectedText().size() < limit_;
}

void TextField::keyPressEvent(QKeyEvent* event) {
    const bool types = !event->text().isEmpty() && event->text()[0].isPrint();
    if (types && !isReadOnly() && !hasRoom()) return;
    QLineEdit::keyPressEvent(event);
}

// Qt moves the focus on Tab before the key reaches keyPressEvent, so a field that accepts tabs
// takes the key here.
bool TextField::event(QEvent* event) {
    if (acceptTabs_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
            if (!isReadOnly() && hasRoom()) insert("\t");
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TextField::SetAlignment(int alignment) {
    alignment_ = alignment;
    setAlignment(fieldAlignment(alignment) | Qt::AlignVCenter);
}

int TextField::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}
void TextField::SetSelStart(int position) {
    setCursorPosition(position);
}
void TextField::SetSelLength(int length) {
    setSelection(SelStart(), length);
}

// --- TextArea

TextArea::TextArea(QWidget* parent) : QTextEdit(parent), Control(this), EditableColors(this) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    watchAlso(viewport());
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (settingText_) return;
        edited_ = true;
        QString shown = toPlainText();
        if (shown == shownText_) return;
        shownText_ = std::move(shown);
        fire(TextEdited);
    });
}

QString TextArea::Text() const {
    if (!edited_) return setText_;
    QString text = toPlainText();
    text.replace('\n', '\r').replace(QChar::LineSeparator, '\r');
    return text;
}

void TextArea::SetText(const QString& text) {
    settingText_ = true;
    setPlainText(withLineFeeds(text));
    SetAlignment(alignment_);
    shownText_ = toPlainText();
    settingText_ = false;
    setText_ = text;
    edited_ = false;
}

void TextArea::AppendText(const QString& text) {
    const bool wasEdited = edited_;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // Text added by code is no edit of the user's, whether or not the user edited before.
    settingText_ = true;
    cursor.insertText(withLineFeeds(text));
    shownText_ = toPlainText();
    settingText_ = false;
    if (!wasEdited) setText_ += text;
}

void TextArea::SetMultiline(bool on) {
    multiline_ = on;
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TextArea::SetScrollbarVertical(bool on) {
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TextArea::SetScrollbarHorizontal(bool on) {
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TextArea::SetAlignment(int alignment) {
    alignment_ = alignment;
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(fieldAlignment(alignment));
    document()->setDefaultTextOption(option);
}

int TextArea::SelStart() const {
    return textCursor().selectionStart();
}
void TextArea::SetSelStart(int position) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(position, 0, int(document()->characterCount()) - 1));
    setTextCursor(cursor);
}
int TextArea::SelLength() const {
    return textCursor().selectionEnd() - textCursor().selectionStart();
}
void TextArea::SetSelLength(int length) {
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + length, 0, int(document()->characterCount()) - 1),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}
QString TextArea::SelText() const {
    return textCursor().selectedText().replace(QChar::ParagraphSeparator, '\r');
}

void TextArea::keyPressEvent(QKeyEvent* event) {
    if (!multiline_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore(); // on to the window, whose default button it pushes
        return;
    }
    QTextEdit::keyPressEvent(event);
}

// --- Label

Label::Label(QWidget* parent) : QLabel(parent), Control(this) {
    setTextFormat(Qt::PlainText);
    SetTextAlign(0);
}

void Label::SetText(const QString& text) {
    text_ = text;
    const QString shown = withLineFeeds(text);
    setText(shown);
    setAccessibleName(QString(shown).replace('\n', ' '));
    if (QWidget* named = buddy()) named->setAccessibleName(accessibleName());
}

void Label::SetTextAlign(int align) {
    textAlign_ = align;
    const Qt::Alignment across = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    setAlignment(across | Qt::AlignTop);
}

bool Label::Selectable() const {
    return textInteractionFlags() & Qt::TextSelectableByMouse;
}
void Label::SetSelectable(bool on) {
    setTextInteractionFlags(on ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

QColor Label::TextColor() const {
    return palette().color(QPalette::WindowText);
}
void Label::SetTextColor(const QColor& color) {
    setRoleColor(this, QPalette::WindowText, color);
}

// --- GroupBox

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent), Control(this) {}

void GroupBox::SetCaption(const QString& caption) {
    setTitle(caption);
    setAccessibleName(caption);
}

// --- CheckBox

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent), Control(this) {
    connect(this, &QCheckBox::stateChanged, this, [this] { fire(Action); });
}

int CheckBox::State() const {
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::SetState(int state) {
    if (state == 2) setTristate(true);
    setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// --- RadioButton

namespace {

// The group of the radio buttons placed directly in `container`, made with the first of them.
QButtonGroup* radioGroupIn(QWidget* container) {
    const QString name = QStringLiteral("fw_radioGroup");
    auto* group = container->findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(container);
        group->setObjectName(name);
    }
    return group;
}

} // namespace

// Qt keeps the group, exclusive, so that assistive technology meets radio buttons of one group
// (a button without auto-exclusion is reported as a check box); a click on the button that is on
// leaves it on. An exclusive group never lets its checked button go, so it is opened only for the
// moment of turning that button off.
RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent), Control(this) {
    if (parent) radioGroupIn(parent)->addButton(this);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) fire(Action);
    });
}

void RadioButton::SetValue(bool on) {
    QButtonGroup* shared = group();
    if (on || !isChecked() || !shared) {
        setChecked(on);
        return;
    }
    shared->setExclusive(false);
    setChecked(false);
    shared->setExclusive(true);
}

// Qt would leave Tab only to the button that has the focus, the others to be reached by the arrow
// keys; here Tab stops at every button, in the order the design gives.
void RadioButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
}

// Qt's arrow keys also turn on the button they move to, which would pick a choice; here they only
// move the focus among the group's buttons.
void RadioButton::keyPressEvent(QKeyEvent* event) {
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                       event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    QButtonGroup* shared = group();
    if (!arrow || !shared || !shared->exclusive()) return QRadioButton::keyPressEvent(event);
    shared->setExclusive(false);
    QRadioButton::keyPressEvent(event);
    shared->setExclusive(true);
}

// --- PopupMenu and ComboBox

void RowChoice::AddRow(const QString& text) {
    // A row added to an empty list is not selected (Qt would select it and report a change).
    if (box_->count() == 0) {
        const QString edited = box_->currentText();
        QSignalBlocker quiet(box_);
        box_->addItem(text);
        box_->setCurrentIndex(-1);
        if (box_->isEditable()) box_->setEditText(edited);
        return;
    }
    box_->addItem(text);
}

void RowChoice::AddRows(const QStringList& texts) {
    for (const QString& text : texts)
        AddRow(text);
}

void RowChoice::InsertRow(int row, const QString& text) {
    if (box_->count() == 0) return AddRow(text);
    box_->insertItem(row, text);
}

void RowChoice::RemoveRow(int row) {
    if (row >= 0 && row < box_->count()) box_->removeItem(row);
}

void RowChoice::DeleteAllRows() {
    box_->clear();
}
int RowChoice::ListCount() const {
    return box_->count();
}
QString RowChoice::List(int row) const {
    return box_->itemText(row);
}
int RowChoice::ListIndex() const {
    return box_->currentIndex();
}
void RowChoice::SetListIndex(int row) {
    box_->setCurrentIndex(row >= 0 && row < box_->count() ? row : -1);
}

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent), Control(this), RowChoice(this) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] { fire(Change); });
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), Control(this), RowChoice(this) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    SetAutoComplete(false);
    connect(this, &QComboBox::currentTextChanged, this, [this] { fire(Change); });
}

bool ComboBox::AutoComplete() const {
    return completer() != nullptr;
}

void ComboBox::SetAutoComplete(bool on) {
    if (!on) {
        setCompleter(nullptr);
        return;
    }
    auto* completion = new QCompleter(model(), this);
    completion->setCompletionMode(QCompleter::InlineCompletion);
    setCompleter(completion);
}

// --- ProgressBar

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent), Control(this) {
    setTextVisible(false);
    setRange(0, 100);
    display();
}

void ProgressBar::SetValue(int value) {
    value_ = value;
    display();
}

void ProgressBar::SetMaximum(int maximum) {
    setRange(0, std::max(0, maximum));
    display();
}

void ProgressBar::display() {
    setValue(std::clamp(value_, minimum(), maximum()));
}

} // namespace fw
