// The fixture of the saved-session tests: the study window opened on a chapter in a chosen answer
// mode, sessions stored as the save stores them, and the Clone table read back.
#pragma once

#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"

class SavedSessionTest : public support::BankWindowTest {
protected:
    frmMain& openOn(const QString& chapter, const QString& mode = "Bypass Answer Button") {
        fx().exec("UPDATE Settings1 SET state = ?", {mode});
        fw::Instance<frmContents>().txtK->SetText(chapter);
        return fw::Instance<frmMain>();
    }
    // One stored row of a saved session.
    void storeRow(const QString& number, const QString& call, const QString& markLast,
                  const QString& chapter = "Pumps", const QString& score = "50") {
        fx().exec(
            "INSERT INTO Clone (Bookmark, Question, Call, QNUM, Chapter, Answer, A, B, C, D, Right, Wrong, "
            "Score, MarkLast, Date, Time) VALUES (?, ?, ?, ?, ?, 'A', 'a', 'b', 'c', 'd', '1', '1', ?, ?, "
            "'Friday, May 1, 2026', '8:00:00 AM')",
            {number, "Saved " + number + "/" + call, call, call, chapter, score, markLast});
    }
    // The Clone table's column, in stored order.
    QStringList stored(const QString& column) {
        return fx().column(QString("SELECT %1 FROM Clone ORDER BY ID").arg(column));
    }
    // The panel's rows: each row's cells joined by "|".
    static QStringList listed(const frmMain& w) {
        QStringList rows;
        for (int row = 0; row < w.List2->ListCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 5; ++column)
                cells << w.List2->Cell(row, column);
            rows << cells.join('|');
        }
        return rows;
    }
};
