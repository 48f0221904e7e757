// The spell-check dialog's walk over the areas and its corrections.
#include "platform/SpellCheckDialog.h"

#include "platform/SpellChecker.h"
#include "platform/SpellingMenu.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace fw {
namespace {

// The driver lives in a function-local static, so it exists before first use and outlives every
// dialog; run() consults it each time, so a test sets it once for any number of dialogs.
std::function<void(SpellCheckDialog&)>& driver() {
    static std::function<void(SpellCheckDialog&)> d;
    return d;
}

} // namespace

SpellCheckDialog::SpellCheckDialog(const QList<QTextEdit*>& areas, QWidget* parent) : QDialog(parent) {
    // Each area is kept once, in the order given, and null entries are dropped, so the walk never
    // visits an area twice.
    for (QTextEdit* area : areas)
        if (area && !m_areas.contains(area)) m_areas.append(area);

    setWindowTitle(tr("Spell Check"));
    setModal(true);
    m_prompt = new QLabel(tr("Not in dictionary:"), this);
    m_wordField = new QLineEdit(this);
    m_wordField->setReadOnly(true);
    m_replacement = new QLineEdit(this);
    m_suggestions = new QListWidget(this);
    m_change = new QPushButton(tr("Change"), this);
    m_ignore = new QPushButton(tr("Ignore"), this);
    m_learn = new QPushButton(tr("Learn"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    m_done = new QPushButton(tr("Done"), this);

    auto* changeLabel = new QLabel(tr("Change to:"), this);
    changeLabel->setBuddy(m_replacement);
    auto* suggestionsLabel = new QLabel(tr("Suggestions:"), this);
    suggestionsLabel->setBuddy(m_suggestions);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_change, m_ignore, m_learn, cancel, m_done})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_prompt, 0, 0);
    grid->addWidget(m_wordField, 1, 0);
    grid->addWidget(changeLabel, 2, 0);
    grid->addWidget(m_replacement, 3, 0);
    grid->addWidget(suggestionsLabel, 4, 0);
    grid->addWidget(m_suggestions, 5, 0);
    grid->addLayout(buttons, 0, 1, 6, 1);

    connect(m_change, &QPushButton::clicked, this, &SpellCheckDialog::Change);
    connect(m_ignore, &QPushButton::clicked, this, &SpellCheckDialog::Ignore);
    connect(m_learn, &QPushButton::clicked, this, &SpellCheckDialog::Learn);
    connect(cancel, &QPushButton::clicked, this, &SpellCheckDialog::Cancel);
    connect(m_done, &QPushButton::clicked, this, &SpellCheckDialog::Done);
    // Picking a suggestion copies it into the "Change to" field, so Change puts in whatever was
    // last picked or typed there.
    connect(m_suggestions, &QListWidget::currentTextChanged, m_replacement, &QLineEdit::setText);
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this, &SpellCheckDialog::Change);

    // The first misspelt word, or the completed state, is presented before run() is reached, so a
    // driver finds the dialog already on its first word.
    advance(0);
}

QTextEdit* SpellCheckDialog::currentArea() const {
    // m_areas holds QPointers, so this is nullptr both past the last area and for an area deleted
    // since the walk started.
    return complete() ? nullptr : m_areas.value(m_area);
}

QStringList SpellCheckDialog::suggestions() const {
    QStringList list;
    for (int i = 0; i < m_suggestions->count(); ++i)
        list.append(m_suggestions->item(i)->text());
    return list;
}

QString SpellCheckDialog::replacement() const {
    return m_replacement->text();
}
void SpellCheckDialog::setReplacement(const QString& text) {
    m_replacement->setText(text);
}

// Finds the next misspelt word at or after position `from` of the current area, then in the
// areas that follow.
void SpellCheckDialog::advance(int from) {
    const SpellChecker& kit = SpellChecker::instance();
    // m_area is left on the area holding the word presented, so the next advance resumes there;
    // each following area is searched from position 0.
    for (; m_area < m_areas.size(); ++m_area, from = 0) {
        const QTextEdit* area = m_areas[m_area];
        if (!area) continue;
        for (QTextBlock block = area->document()->findBlock(from); block.isValid(); block = block.next()) {
            for (const SpellWord& w : kit.Misspellings(block.text())) {
                if (block.position() + w.start < from) continue;
                present(m_area, block.position() + w.start, w.word);
                return;
            }
        }
    }
    // Nothing left: an empty word marks the walk complete, and m_area now equals the area count,
    // so currentArea() returns nullptr.
    present(m_area, 0, {});
}

void SpellCheckDialog::present(int areaIndex, int start, const QString& word) {
    m_area = areaIndex;
    m_start = start;
    m_word = word;
    m_wordField->setText(word);
    m_suggestions->clear();
    m_replacement->clear();
    const bool walking = !word.isEmpty();
    m_prompt->setText(walking ? tr("Not in dictionary:") : tr("The spelling check is complete."));
    for (QPushButton* b : {m_change, m_ignore, m_learn})
        b->setEnabled(walking);
    (walking ? m_change : m_done)->setDefault(true);
    if (!walking) return;

    m_suggestions->addItems(SpellChecker::instance().Suggestions(word));
    // Without suggestions the field holds the word itself, so Change then alters nothing and only
    // moves on.
    m_replacement->setText(m_suggestions->count() ? m_suggestions->item(0)->text() : word);
    // Show the word in its area, behind the dialog.
    QTextEdit* area = m_areas[m_area];
    QTextCursor cursor(area->document());
    cursor.setPosition(start);
    cursor.setPosition(start + word.size(), QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
    area->ensureCursorVisible();
}

// A change is recorded with the new text's length and the old word, which is all Cancel needs to
// put it back: "teh" at 5 changed to "the" records (area, 5, 3, "teh") and the walk resumes at 8,
// past the replacement.
void SpellCheckDialog::Change() {
    QTextEdit* area = currentArea();
    if (!area) return;
    const QString text = replacement();
    if (text != m_word) {
        m_edits.append({area, m_start, int(text.size()), m_word});
        replaceText(area, m_start, m_word.size(), text);
    }
    advance(m_start + text.size());
}

void SpellCheckDialog::Ignore() {
    if (complete()) return;
    // Ignoring is session-wide, so the same word later in this or any other area is passed over as
    // well.
    SpellChecker::instance().Ignore(m_word);
    advance(m_start + m_word.size());
}

void SpellCheckDialog::Learn() {
    if (complete()) return;
    SpellChecker::instance().Learn(m_word);
    advance(m_start + m_word.size());
}

// Edits whose area has been deleted hold a null QPointer and are skipped.
void SpellCheckDialog::Cancel() {
    // Later changes first, so that each recorded place is still where it was.
    for (auto it = m_edits.crbegin(); it != m_edits.crend(); ++it)
        if (it->area) replaceText(it->area, it->start, it->length, it->before);
    m_edits.clear();
    QDialog::reject();
}

// Escape and the window's close button come here, so they take back the changes just as Cancel
// does.
void SpellCheckDialog::reject() {
    Cancel();
}

void SpellCheckDialog::Done() {
    accept();
}

bool SpellCheckDialog::run() {
    if (driver()) {
        driver()(*this);
        // The driver closes the dialog through Done or Cancel; a driver that does neither leaves
        // the result at Rejected.
        return result() == QDialog::Accepted;
    }
    return exec() == QDialog::Accepted;
}

void SpellCheckDialog::SetDriver(std::function<void(SpellCheckDialog&)> d) {
    driver() = std::move(d);
}

bool RunSpellCheck(const QList<QTextEdit*>& areas) {
    // With no areas, or a null first one, the dialog has no parent window.
    QWidget* parent = areas.isEmpty() || !areas.first() ? nullptr : areas.first()->window();
    SpellCheckDialog dialog(areas, parent);
    return dialog.run();
}

} // namespace fw
