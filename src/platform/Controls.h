// The standard control kinds: push buttons, text fields and areas, labels, group boxes, check
// boxes, radio buttons, pop-up menus, combo boxes and progress bars. Each is the Qt widget of its
// kind, so it is reached by the keyboard and read by screen readers like any other.
#pragma once

#include "platform/Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace fw {

class PushButton : public QPushButton, public Control {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent);

    // The caption is shown as written ("&" is no access key); it is also the accessible name.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // Default: drawn as the default button, pushed by Return. Cancel: pushed by Escape.
    bool Default() const { return isDefault(); }
    void SetDefault(bool on) { setDefault(on); }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool on) { cancel_ = on; }

    // Runs the Action handler to its end before returning, whether the button is shown,
    // hidden, enabled or disabled; pushes made inside the handler run in order, nested.
    void Push();

    std::function<void()> Action;

private:
    QString caption_;
    bool cancel_ = false;
};

// The text and background colours of an editable text (text fields and areas).
class EditableColors {
public:
    QColor TextColor() const;
    void SetTextColor(const QColor& color);
    QColor BackColor() const;
    void SetBackColor(const QColor& color);

protected:
    explicit EditableColors(QWidget* self) : self_(self) {}

private:
    QWidget* self_;
};

class TextField : public QLineEdit, public Control, public EditableColors {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }
    bool Password() const { return echoMode() == QLineEdit::Password; }
    void SetPassword(bool on) { setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal); }
    bool Border() const { return hasFrame(); }
    void SetBorder(bool on) { setFrame(on); }
    // The largest number of characters the user can type; 0 = no limit. Text set by code is
    // not cut.
    int LimitText() const { return limit_; }
    void SetLimitText(int characters) { limit_ = std::max(0, characters); }
    QString CueText() const { return placeholderText(); }
    void SetCueText(const QString& text) { setPlaceholderText(text); }
    // Tab is typed into the field (a tab character, where the field is writable) instead of
    // moving the focus on; Shift+Tab still moves it back.
    bool AcceptTabs() const { return acceptTabs_; }
    void SetAcceptTabs(bool on) { acceptTabs_ = on; }
    // 0 default (left), 1 left, 2 centre, 3 right.
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    int SelStart() const;
    void SetSelStart(int position);
    int SelLength() const { return selectedText().size(); }
    void SetSelLength(int length);
    QString SelText() const { return selectedText(); }

    // A change the user made to the text (a key typed, a paste or cut from a menu), never one
    // made by SetText.
    std::function<void()> TextEdited;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Whether one more typed character fits within LimitText.
    bool hasRoom() const;
    int limit_ = 0;
    int alignment_ = 0;
    bool acceptTabs_ = false;
};

// A multi-line text. A carriage return (13) in Text shows as a line break and Text gives back
// exactly the text set; text the user edits comes back with a carriage return at each line break.
// Subclasses (the spell-checking area) keep these properties and add their own events.
class TextArea : public QTextEdit, public Control, public EditableColors {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent);

    QString Text() const;
    void SetText(const QString& text);
    void AppendText(const QString& text);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }
    bool Multiline() const { return multiline_; }
    void SetMultiline(bool on);
    bool Border() const { return frameShape() != QFrame::NoFrame; }
    void SetBorder(bool on) { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }
    bool ScrollbarVertical() const { return verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff; }
    void SetScrollbarVertical(bool on);
    bool ScrollbarHorizontal() const { return horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff; }
    void SetScrollbarHorizontal(bool on);
    // Styled: the text may carry styles (the layer keeps plain text either way).
    bool Styled() const { return styled_; }
    void SetStyled(bool on) { styled_ = on; }
    // 0 default (left), 1 left, 2 centre, 3 right.
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    int SelStart() const;
    void SetSelStart(int position);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;

    // A change the user made to the text (a key typed, a paste or cut from a menu, a correction
    // of the spelling dialog), never one made by SetText nor a change of style alone.
    std::function<void()> TextEdited;

protected:
    // A single-line area types no line break.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString setText_;
    QString shownText_; // the plain text after the last change, to tell a change of style apart
    bool edited_ = false, settingText_ = false;
    bool multiline_ = true, styled_ = false;
    int alignment_ = 0;
};

// Static text. A carriage return (13) shows as a line break and stays in Text; the text is also
// the label's accessible name.
class Label : public QLabel, public Control {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);

    QString Text() const { return text_; }
    void SetText(const QString& text);
    // The framework names the same property Caption too.
    QString Caption() const { return text_; }
    void SetCaption(const QString& text) { SetText(text); }
    // 0 left, 1 centre, 2 right.
    int TextAlign() const { return textAlign_; }
    void SetTextAlign(int align);
    bool Multiline() const { return wordWrap(); }
    void SetMultiline(bool on) { setWordWrap(on); }
    bool Selectable() const;
    void SetSelectable(bool on);
    QColor TextColor() const;
    void SetTextColor(const QColor& color);
    // The control, by name, that this label names for a screen reader: a control without a
    // caption of its own (a choice button, a check box, a text field or area, a list, a pop-up)
    // takes the label's text as its name, and keeps it in step when the text changes, since a
    // label may be reworded as the window changes its task.
    QString LabelFor() const { return labelFor_; }
    void SetLabelFor(const QString& control) { labelFor_ = control; }

private:
    QString text_;
    QString labelFor_;
    int textAlign_ = 0;
};

class GroupBox : public QGroupBox, public Control {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent);
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption);
};

// A check box; Action runs whenever its value changes, by a click or from code.
class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    void SetValue(bool on) { setChecked(on); }
    // 0 unchecked, 1 checked, 2 mixed.
    int State() const;
    void SetState(int state);

    std::function<void()> Action;
};

// A radio button. The radio buttons placed directly in one container (or on the window) are one
// group: turning one on turns the others off. All may be off. Turning one on, by a click or by
// SetValue(true) from code, raises its Action once; a click on one already on changes nothing.
// The arrow keys move the focus among the group's buttons and turn none on.
class RadioButton : public QRadioButton, public Control {
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    void SetValue(bool on);

    std::function<void()> Action;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Shared by the two list-of-texts kinds: rows, the selected row, Change.
class RowChoice {
public:
    virtual ~RowChoice() = default;
    void AddRow(const QString& text);
    void AddRows(const QStringList& texts);
    void InsertRow(int row, const QString& text);
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const;
    QString List(int row) const;
    // The selected row from 0, or -1 for none. Setting it raises Change.
    int ListIndex() const;
    void SetListIndex(int row);
    // The rows present at creation, one per line; setting it from code only records it.
    QString InitialValue() const { return initialValue_; }
    void SetInitialValue(const QString& rows) { initialValue_ = rows; }

    std::function<void()> Change;

protected:
    explicit RowChoice(QComboBox* box) : box_(box) {}
    QComboBox* box_;
    QString initialValue_;
};

class PopupMenu : public QComboBox, public Control, public RowChoice {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent);
    // The selected row's text.
    QString Text() const { return currentText(); }
};

// An editable pop-up. Change runs when a row is chosen and when the text is edited.
class ComboBox : public QComboBox, public Control, public RowChoice {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);
    QString Text() const { return currentText(); }
    void SetText(const QString& text) { setEditText(text); }
    bool AutoComplete() const;
    void SetAutoComplete(bool on);
};

// Filled to Value out of Maximum; a Value beyond the range is kept and shown as full or empty.
class ProgressBar : public QProgressBar, public Control {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent);
    int Value() const { return value_; }
    void SetValue(int value);
    int Maximum() const { return maximum(); }
    void SetMaximum(int maximum);
    bool HasText() const override { return false; }

private:
    void display();
    int value_ = 0;
};

} // namespace fw
