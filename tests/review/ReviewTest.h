// The fixture of a review-mode test: a question bank of its own, the study window opened from the
// contents window on a chapter, the review window opened by the study window's Review button, and
// readers of what was spoken and printed (PrintingTest's).
#pragma once

#include "platform/Controls.h"
#include "printing/PrintingTest.h"
#include "review/frmRead.h"

#include <stdexcept>

class ReviewTest : public PrintingTest {
protected:
    // The review window opened by the study window's Review button.
    frmRead& openReview(frmMain& study) {
        support::click(study.cmdReview1);
        frmRead* review = fw::Existing<frmRead>();
        if (!review) throw std::runtime_error("the review window did not open");
        return *review;
    }
    // The study window on question `n` of its set, reached with its Next button.
    static void goToQuestion(frmMain& study, int n) {
        support::click(study.cmdFirst);
        for (int i = 1; i < n; ++i)
            support::click(study.cmdNext);
    }
    // Every Speak call from the `from`-th on: each text handed to the synthesizer, a call that
    // interrupts marked so.
    QStringList speakCallsFrom(size_t from) const {
        QStringList calls;
        for (size_t i = from; i < seam->speakCalls().size(); ++i) {
            const support::TestSeam::SpeakCall& call = seam->speakCalls()[i];
            calls << (call.interrupt ? "[interrupt] " : "") + call.text;
        }
        return calls;
    }
    // Where the study window stands: its question, the position it shows, the cursor's position
    // and the Mark row's ID, as one line.
    static QString standing(frmMain& study) {
        return study.txtQuestion->Text() + " at " + study.txtSet->Text() + "/" +
               QString::number(study.questionSet.position()) + " mark " +
               study.questionSet.mark().Field("ID").StringValue();
    }
};
