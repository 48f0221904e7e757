// The fixture of a printing test: a question bank of its own, the contents window (whose key the
// study window opens on), the study window's "Print" button that opens the printing centre, and
// readers of what was printed: the texts of a recorded page with their places, or a PDF's pages.
#pragma once

#include "contents/ContentsTest.h"
#include "platform/Controls.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"
#include "support/UserInput.h"

#include <stdexcept>

class PrintingTest : public support::ContentsTest {
protected:
    // Adds the questions "Q1" to "Q<count>" of the chapter (choices "<Q> A" to "<Q> D", answer A).
    void addQuestions(const QString& chapter, int count) {
        fx().addChapter(chapter);
        for (int i = 1; i <= count; ++i) {
            const QString q = QString("Q%1").arg(i);
            fx().addQuestion({{"Chapter", chapter},
                              {"Question", q},
                              {"A", q + " A"},
                              {"B", q + " B"},
                              {"C", q + " C"},
                              {"D", q + " D"},
                              {"Memo", q + " notes"}});
        }
    }

    // The study window opened from the contents window on the key.
    frmMain& openStudy(const QString& key) {
        contents().txtK->SetText(key);
        return fw::Instance<frmMain>();
    }
    // The printing centre opened by the study window's "Print" button.
    frmBuild& openCentre(frmMain& study) {
        support::click(study.cmdBuild);
        frmBuild* centre = fw::Existing<frmBuild>();
        if (!centre) throw std::runtime_error("the printing centre did not open");
        return *centre;
    }

    // The recorded job's body: the texts drawn at x 50 below the title, as "page y text".
    static QStringList bodyLines(const support::GraphicsLog& log) {
        QStringList out;
        for (const support::DrawCall& call : log.calls)
            if (call.kind == support::DrawCall::Text && call.x == 50 && call.y >= 50 && call.y < 730)
                out << QString("%1 %2 %3").arg(call.page).arg(call.y).arg(call.text);
        return out;
    }
    // The texts of the recorded job, without positions.
    static QStringList bodyTexts(const support::GraphicsLog& log) {
        QStringList out;
        for (const support::DrawCall& call : log.calls)
            if (call.kind == support::DrawCall::Text && call.x == 50 && call.y >= 50 && call.y < 730)
                out << call.text;
        return out;
    }
    // The non-empty lines of a printed PDF page, trimmed.
    static QStringList pageLines(const QString& pdf, int page) {
        QStringList out;
        for (const QString& line : support::pdfPageText(pdf, page).split('\n'))
            if (!line.trimmed().isEmpty()) out << line.trimmed();
        return out;
    }
    const support::GraphicsLog& lastRecording() {
        if (seam->printJobs().empty() || !seam->printJobs().back().log)
            throw std::runtime_error("nothing was recorded");
        return *seam->printJobs().back().log;
    }
};
