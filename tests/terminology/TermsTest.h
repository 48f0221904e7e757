// The fixture of a terminology-library test: a question bank of its own whose Terms table holds
// only the rows the test adds, and the library driven as a user drives it (clicks on its buttons
// and list rows, keys typed into its fields).
#pragma once

#include "platform/Controls.h"
#include "platform/Listbox.h"
#include "platform/MagicSpellerTA.h"
#include "support/BankWindowTest.h"
#include "support/ListRows.h"
#include "support/UserInput.h"
#include "terminology/frmTerms.h"

#include <QTreeWidgetItem>
#include <stdexcept>

class TermsTest : public support::BankWindowTest {
protected:
    // Adds a Terms row; returns its ID.
    qint64 addTerm(const QString& term, const QString& definition) {
        fx().exec("INSERT INTO Terms (terms, def) VALUES (?, ?)", {term, definition});
        return fx().value("SELECT MAX(ID) FROM Terms").toLongLong();
    }
    // The stored rows as "term = definition", in table order.
    QStringList storedTerms() { return fx().column("SELECT terms || ' = ' || def FROM Terms ORDER BY ID"); }

    frmTerms& library() { return fw::Instance<frmTerms>(); }

    static QStringList rows(const frmTerms& w) { return support::rowsOf(w.List1); }
    // Clicks the list row that shows the text.
    static void pick(frmTerms& w, const QString& text) {
        const QStringList texts = rows(w);
        const int row = int(texts.indexOf(text));
        if (row < 0) throw std::runtime_error("no list row " + text.toStdString());
        const QRect place = w.List1->visualItemRect(w.List1->topLevelItem(row));
        support::click(w.List1->viewport(), place.center());
    }
    // Replaces a field's text as a user does: selects all of it and types the new text.
    static void retype(fw::MagicSpellerTA* field, const QString& text) {
        field->selectAll();
        support::typeKey(field, Qt::Key_Delete, QString(QChar(127)));
        support::typeText(field, text);
    }
    static void search(frmTerms& w, const QString& text) {
        w.txtSearch->selectAll();
        support::typeKey(w.txtSearch, Qt::Key_Delete, QString(QChar(127)));
        support::typeText(w.txtSearch, text);
    }
    // What the card and the two fields show, as one line.
    static QString shown(const frmTerms& w) {
        return w.lblTerm->Text() + " / " + w.lblDef->Text() + " | " + w.txtTerm->Text() + " / " +
               w.txtDef->Text();
    }
    // Which of New, Update and Delete are enabled, as "NUD" with "-" for a disabled one.
    static QString editButtons(const frmTerms& w) {
        return QString(w.cmdNew->Enabled() ? "N" : "-") + (w.cmdSave->Enabled() ? "U" : "-") +
               (w.cmdDelete->Enabled() ? "D" : "-");
    }
};
