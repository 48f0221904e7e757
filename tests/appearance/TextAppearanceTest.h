// The fixture of a question-text appearance test: a chapter of two questions to step between, the
// study window opened on it, and the six text areas read as the user sees them.
#pragma once

#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"

#include <array>

namespace support {

struct TextAppearance {
    QString face;
    double size;
    QColor colour;
};

class TextAppearanceTest : public BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "One?"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Two?"}});
    }

    void storeAppearance(const QString& face, const QString& size, QRgb colour) {
        fx().exec("UPDATE Settings1 SET fontmain = ?, fontbold = ?, backcolor = ?",
                  {face, size, qlonglong(colour & 0xFFFFFF)});
    }

    frmMain& openStudy() {
        fw::Instance<frmContents>().txtK->SetText("Pumps");
        return fw::Instance<frmMain>();
    }

    // The question, the four choices and the notes, which always look alike.
    static void expectAreas(const frmMain& w, const TextAppearance& expected) {
        const std::array<fw::MagicSpellerTA*, 6> areas = {w.txtQuestion, w.txtA, w.txtB,
                                                          w.txtC,        w.txtD, w.txtNotes};
        for (const fw::MagicSpellerTA* area : areas) {
            SCOPED_TRACE(area->Name().toStdString());
            EXPECT_EQ(area->TextFont(), expected.face);
            EXPECT_DOUBLE_EQ(area->TextSize(), expected.size);
            EXPECT_EQ(area->TextColor(), expected.colour);
        }
    }

    // The columns the font panel writes, as stored.
    QStringList storedAppearance() {
        return {fx().value("SELECT fontmain FROM Settings1"), fx().value("SELECT fontbold FROM Settings1"),
                fx().value("SELECT backcolor FROM Settings1"), fx().value("SELECT fontItal FROM Settings1")};
    }
};

} // namespace support
