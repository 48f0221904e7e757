// What a screen reader meets: every button, check box and choice a user can see in the program's
// windows is named by its caption, and every window by its title.
#include "authoring/frmImage.h"
#include "authoring/frmTeach.h"
#include "contents/frmContents.h"
#include "questionset/frmInput.h"
#include "review/frmRead.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "terminology/frmTerms.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>

namespace {

class Accessibility : public support::BankWindowTest {};

QString accessibleName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// The visible buttons of the window that a screen reader would read out without a name.
QStringList namelessButtons(QWidget* window) {
    QStringList nameless;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window) && accessibleName(button).trimmed().isEmpty())
            nameless << button->objectName();
    return nameless;
}

TEST_F(Accessibility, EveryVisibleButtonAndEveryWindowHasAName) {
    fx().addChapter("Pumps");
    fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Which pump?"}});
    frmContents& contents = fw::Instance<frmContents>();
    contents.txtK->SetText("Pumps");
    frmMain& study = fw::Instance<frmMain>();
    ASSERT_TRUE(study.ChooseMenuItem("RandomFromCurrent"));
    frmInput* input = fw::Existing<frmInput>();
    ASSERT_NE(input, nullptr);
    // The panels that take the card's place, each in turn.
    ASSERT_TRUE(study.ChooseMenuItem("RandomMultiple"));
    const QStringList chooser = namelessButtons(&study);
    study.cmdCancel1->Push();
    study.cmdRecall->Push();
    const QStringList sessions = namelessButtons(&study);
    study.cmdCancel2->Push();

    frmTerms& terms = fw::Instance<frmTerms>();
    study.cmdReview1->Push();
    frmRead* review = fw::Existing<frmRead>();
    ASSERT_NE(review, nullptr);
    // The editors of the question on screen, opened as the user opens them.
    ASSERT_TRUE(study.ChooseMenuItem("QuestionsUnlockQuestions"));
    study.cmdTeach->Push();
    study.cmdImage->Push();
    frmTeach* teach = fw::Existing<frmTeach>();
    frmImage* image = fw::Existing<frmImage>();
    ASSERT_TRUE(teach && image);

    for (QWidget* window :
         std::initializer_list<QWidget*>{&contents, &study, input, &terms, teach, image, review}) {
        SCOPED_TRACE(window->metaObject()->className());
        EXPECT_FALSE(accessibleName(window).trimmed().isEmpty());
        EXPECT_EQ(namelessButtons(window), QStringList{});
    }
    EXPECT_EQ(chooser, QStringList{});
    EXPECT_EQ(sessions, QStringList{});
}

} // namespace
