// The fixture of a vocabulary-test editor test: the library's bank with Terms and Vocab rows the
// test adds, and the editor driven as a user drives it (double-clicks on list rows, its buttons).
#pragma once

#include "terminology/TermsTest.h"
#include "terminology/frmVocab.h"

class VocabTest : public TermsTest {
protected:
    // Adds a Vocab row; returns its ID.
    qint64 addWord(const QString& term, const QString& definition) {
        fx().exec("INSERT INTO Vocab (Terms, Def) VALUES (?, ?)", {term, definition});
        return fx().value("SELECT MAX(ID) FROM Vocab").toLongLong();
    }
    // The stored test as "ID term = definition", in table order.
    QStringList storedWords() {
        return fx().column("SELECT ID || ' ' || Terms || ' = ' || Def FROM Vocab ORDER BY ID");
    }

    frmVocab& editor() { return fw::Instance<frmVocab>(); }

    static QStringList left(const frmVocab& w) { return support::rowsOf(w.List1); }
    static QStringList right(const frmVocab& w) { return support::rowsOf(w.List2); }
    static QString counts(const frmVocab& w) { return w.txtCountWords->Text() + " / " + w.txtCount->Text(); }

    // Double-clicks the list's row at that place (0 the top one).
    static void doubleClickRow(fw::Listbox* list, int row) {
        if (row < 0 || row >= list->ListCount()) throw std::runtime_error("no such list row");
        const QRect place = list->visualItemRect(list->topLevelItem(row));
        support::doubleClick(list->viewport(), place.center());
    }
    // Double-clicks the first row that shows the text.
    static void doubleClickRow(fw::Listbox* list, const QString& text) {
        doubleClickRow(list, int(support::rowsOf(list).indexOf(text)));
    }
};
