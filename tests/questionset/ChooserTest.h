// The fixture of the random-test chooser's tests: the chooser opened as the Questions menu opens
// it, and a user's double-clicks on the rows of its two lists.
#pragma once

#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <gtest/gtest.h>

namespace support {

class ChooserTest : public BankWindowTest {
protected:
    // Opened by its Questions menu item: shown over the card, which it hides, and filled with
    // every chapter.
    static void showChooser(frmMain& window) {
        ASSERT_TRUE(window.ChooseMenuItem("RandomMultiple"));
        ASSERT_TRUE(window.canChapters->Visible());
        ASSERT_FALSE(window.Canvas1->Visible());
    }
    static void doubleClickRow(fw::Listbox* list, int row) {
        doubleClick(list->viewport(), list->visualItemRect(list->topLevelItem(row)).center());
    }
    // A double-click on the list's empty area, below its rows.
    static void doubleClickBelowRows(fw::Listbox* list) {
        doubleClick(list->viewport(), QPoint(10, list->viewport()->height() - 5));
    }
    // Moves the available chapter of that name into the chapters to include.
    static void include(frmMain& window, const QString& chapter) {
        for (int row = 0; row < window.List11->ListCount(); ++row)
            if (window.List11->List(row) == chapter) return doubleClickRow(window.List11, row);
        FAIL() << "no available chapter " << chapter.toStdString();
    }
};

} // namespace support
