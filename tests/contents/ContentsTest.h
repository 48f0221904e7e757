// The fixture of a contents-window test: a scripted seam, a question bank of its own (the shipped
// rows: one Settings1 row, the first Recall row with "Normal"), and the shared menu bar's two
// window-mode items put back as built, since the bar outlives every window.
#pragma once

#include "app/MenuBar1.h"
#include "contents/frmContents.h"
#include "platform/Controls.h"
#include "platform/Listbox.h"
#include "platform/Menu.h"
#include "support/BankWindowTest.h"
#include "support/ListRows.h"

namespace support {

class ContentsTest : public BankWindowTest {
protected:
    void TearDown() override {
        BankWindowTest::TearDown();
        for (const char* name : {"mnuMax", "mnuNormal"}) {
            fw::MenuItem* item = theMenuBar1().Item(name);
            item->SetAutoEnable(true);
            item->SetEnabled(true);
        }
    }

    // The contents window, made and opened as the program opens it.
    frmContents& contents() { return fw::Instance<frmContents>(); }

    // The last session the Settings1 row holds.
    void setLastSession(const QMap<QString, QString>& columns) {
        for (auto it = columns.begin(); it != columns.end(); ++it)
            fx().exec(QStringLiteral("UPDATE Settings1 SET %1 = ?").arg(it.key()), {it.value()});
    }

    static QStringList rows(const fw::Listbox* list) { return rowsOf(list); }
    static QStringList rows(const fw::PopupMenu* popup) { return rowsOf(popup); }
};

} // namespace support
