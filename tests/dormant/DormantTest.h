// The fixture of a test of the contents window's hidden buttons and the windows they open: a
// question bank of its own (the shipped rows: one Settings1 row, the first Recall row holding the
// window mode "Normal"), the contents window made as the program opens it, and the hidden buttons
// pushed as nothing in the program does.
#pragma once

#include "contents/frmContents.h"
#include "dormant/frmReview.h"
#include "platform/Controls.h"
#include "platform/Listbox.h"
#include "platform/MagicSpellerTA.h"
#include "support/BankWindowTest.h"
#include "support/ListRows.h"
#include "support/UserInput.h"

class DormantTest : public support::BankWindowTest {
protected:
    frmContents& contents() { return fw::Instance<frmContents>(); }

    // Adds a Recall row holding a narrative; returns its ID.
    qint64 addReview(const QString& title, const QString& text) {
        fx().exec("INSERT INTO Recall (Chapter, Time) VALUES (?, ?)", {title, text});
        return fx().value("SELECT MAX(ID) FROM Recall").toLongLong();
    }
    // The Recall rows as "title = text", in table order.
    QStringList storedReviews() {
        return fx().column(
            "SELECT COALESCE(Chapter, '') || ' = ' || COALESCE(Time, '') FROM Recall ORDER BY ID");
    }

    // The chapter-review notes window, opened by its hidden button on the contents window.
    frmReview& openReviews() {
        contents().cmdReview->Push();
        frmReview* review = fw::Existing<frmReview>();
        if (!review) throw std::runtime_error("the chapter-review notes window did not open");
        return *review;
    }

    // Replaces a field's text as a user does: selects all of it and types the new text.
    static void retype(fw::MagicSpellerTA* field, const QString& text) {
        field->selectAll();
        support::typeKey(field, Qt::Key_Delete, QString(QChar(127)));
        support::typeText(field, text);
    }
    // Which of New, Update and Delete are enabled, as "NUD" with "-" for a disabled one.
    static QString editButtons(const frmReview& w) {
        return QString(w.cmdNew->Enabled() ? "N" : "-") + (w.cmdSave->Enabled() ? "U" : "-") +
               (w.cmdDelete->Enabled() ? "D" : "-");
    }
    // What the fields and the card labels show, as one line.
    static QString shown(const frmReview& w) {
        return w.txtTerm->Text() + " / " + w.txtDef->Text() + " | " + w.lblTerm->Text() + " / " +
               w.lblDef->Text();
    }
};
