// The printing centre's terminology print-outs: the custom vocabulary test as terms or as
// definitions, the glossary, and random tests of terms or of definitions. Each walks rows of its
// own (Vocab or Terms) in the centre's page frame and print settings, one numbered entry a row,
// the tests with a line below each entry for the answer.
#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "printing/PageFrame.h"
#include "printing/frmBuild.h"
#include "questionset/RandomCount.h"

#include <memory>

namespace {

const QString kAnswerLine = QString(75, u'_') + u' ';
const char* const kGlossary = "select ID, terms, def, chapter from Terms order by terms";
const char* const kRandomTerms = "select * from Terms order by random() limit ?";

struct TermSheet {
    const char* defaultTitle;
    QString sql;
    QVariantList params;
    // The lines kept free below an entry's first line before it begins.
    int reserve;
    bool answerLine;
    // The entry of the row the centre's working fields hold.
    std::function<QString(const frmBuild&)> entry;
};

QString numberedTerm(const frmBuild& w) {
    return w.txtN->Text() + ") " + w.txtTerms->Text();
}

QString numberedDefinition(const frmBuild& w) {
    return w.txtN->Text() + ")  The Answer Is -->  " + w.txtDef->Text();
}

// With "Use Default Title" chosen the sheet's own title goes into the title field before anything
// else, and stays there for the print-outs after it, also when nothing is printed. The rows are
// read afresh into rs; an empty table prints no blank sheet. Entries are numbered from 1 in the
// rows' order; the page frame never lets an entry run over the footer.
void printTermSheet(frmBuild& w, const TermSheet& sheet) {
    if (w.optDefaultTitle->Value()) w.txtTestTitle->SetText(sheet.defaultTitle);
    fw::RecordSet rows;
    const BankRead read = readBank(
        w.QR5D,
        [&] {
            rows = w.QR5D.SQLSelect(sheet.sql, sheet.params);
            return !rows.IsNull();
        },
        BankInUseCancelLeaves);
    if (read == BankRead::Failed) reportBankFailure(w.QR5D, "The terms to print could not be read.");
    if (read != BankRead::Done) return;
    w.rs = rows;
    if (w.rs.AtEOF()) {
        fw::seam().MsgBox("There are no terms to print.");
        return;
    }
    const std::unique_ptr<fw::Graphics> page = fw::seam().OpenPrinter();
    if (!page) return;
    printing::PageFrame frame(
        *page, w.printStyle(), [&w] { return w.txtTestTitle->Text(); },
        [&w](int number) { w.txtP->SetText(fw::Format(number, "0")); });
    int n = 0;
    for (w.rs.MoveFirst(); !w.rs.AtEOF(); w.rs.MoveNext()) {
        w.txtN->SetText(fw::Format(++n, "0"));
        w.txtTerms->SetText(w.rs.Field("Terms").StringValue());
        w.txtDef->SetText(w.rs.Field("Def").StringValue());
        frame.useTypeface();
        if (frame.page() == 0) frame.beginPage();
        const QString entry = sheet.entry(w);
        // Measured in the size in force: the footer's on the first entry, the body's after.
        frame.keepTogether(entry, sheet.reserve);
        frame.useBodySize();
        frame.line(entry);
        frame.gap();
        if (sheet.answerLine) {
            frame.line(kAnswerLine, 504);
            frame.gap();
        }
    }
}

// A refused count keeps the focus in its field and changes nothing else.
void printRandomTerms(frmBuild& w, fw::TextField* countField, const char* defaultTitle,
                      std::function<QString(const frmBuild&)> entry) {
    const std::optional<int> count =
        questionset::randomDrawCount(countField->Text(), questionset::BeyondRange::Everything);
    if (!count) {
        countField->SetFocus();
        return;
    }
    printTermSheet(w, {defaultTitle, kRandomTerms, {*count}, 5, true, std::move(entry)});
}

} // namespace

// The rows come in the table's order; the drag order of the editor's list is not the test's.
void frmBuild::cmCustomTest_Action() {
    printTermSheet(*this, {"Custom Vocab Test", bank::sql::VocabList, {}, 10, true, numberedTerm});
}

void frmBuild::cmdCustomJeopardy_Action() {
    printTermSheet(*this,
                   {"Custom Jeopardy Vocab Test", bank::sql::VocabList, {}, 10, true, numberedDefinition});
}

void frmBuild::cmdGlossary_Action() {
    const bool numbered = chkNumbered->Value();
    printTermSheet(*this, {"Glossary", kGlossary, {}, 5, false, [numbered](const frmBuild& w) {
                               const QString entry = w.txtTerms->Text() + "  -  " + w.txtDef->Text();
                               return numbered ? w.txtN->Text() + ") " + entry : entry;
                           }});
}

void frmBuild::cmdTermTest_Action() {
    printRandomTerms(*this, txtRanTest, "Random Terminology Test", numberedTerm);
}

void frmBuild::cmdRanJep_Action() {
    printRandomTerms(*this, txtJep, "Random Jeopardy Test", numberedDefinition);
}
