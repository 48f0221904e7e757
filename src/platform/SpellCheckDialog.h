// The kit's modal "Spell Check" dialog: it walks the misspelt words of a list of text areas, area
// by area in list order and word by word in text order, and lets the user change, ignore or learn
// each. Changes go straight into the areas (as edits of the text, not key presses); Done keeps
// them, Cancel takes back the changes made in this dialog. Words learned or ignored stay so.
//
// The dialog runs modal for the user. Tests never run it modal: they install a driver that plays
// the user's part on the dialog object through its public slots and accessors.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace fw {

class SpellCheckDialog : public QDialog {
    Q_OBJECT
public:
    explicit SpellCheckDialog(const QList<QTextEdit*>& areas, QWidget* parent = nullptr);

    // The misspelt word shown and the area it stands in; "" and nullptr once the walk is complete.
    QString currentWord() const { return m_word; }
    QTextEdit* currentArea() const;
    // The word's place in its area's text.
    int currentPosition() const { return m_start; }
    bool complete() const { return m_word.isEmpty(); }
    QStringList suggestions() const;
    // What Change puts in: the first suggestion, a suggestion the user picked, or what they typed.
    QString replacement() const;
    void setReplacement(const QString& text);

    // Runs the dialog: modal, or through the installed driver. Returns true when the user closed
    // it with Done.
    bool run();
    // Tests install a driver (nullptr removes it): run() hands it the dialog instead of waiting.
    static void SetDriver(std::function<void(SpellCheckDialog&)> driver);

public slots:
    void Change();
    void Ignore();
    void Learn();
    void Cancel();
    void Done();

protected:
    void reject() override;

private:
    struct Edit {
        QPointer<QTextEdit> area;
        int start;
        int length;
        QString before;
    };
    void advance(int from);
    void present(int areaIndex, int start, const QString& word);

    QList<QPointer<QTextEdit>> m_areas;
    int m_area = 0;
    int m_start = 0;
    QString m_word;
    QList<Edit> m_edits;

    QLabel* m_prompt;
    QLineEdit* m_wordField;
    QLineEdit* m_replacement;
    QListWidget* m_suggestions;
    QPushButton* m_change;
    QPushButton* m_ignore;
    QPushButton* m_learn;
    QPushButton* m_done;
};

// Runs the spell-check dialog over the areas (each once, in order), modal over the first area's
// window. Returns true when the user closed it with Done.
bool RunSpellCheck(const QList<QTextEdit*>& areas);

} // namespace fw
