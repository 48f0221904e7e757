// Every caption of the contents and study windows and of their panels fits its designed box in
// the platform's default typeface, at the designed window size: a label's text within its box
// (wrapped where the label wraps), a button's caption within the room its frame leaves. Texts the
// program writes at run time (figures, the last session, the date and time) are left out.
#include "contents/ContentsTest.h"
#include "platform/Controls.h"
#include "study/frmMain.h"
#include "support/DesignCheck.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <optional>

namespace {

// A caption with the room it needs and the room its control gives it, in the control's font.
struct Room {
    QString caption;
    QSize needed, given;
};

std::optional<Room> roomOf(const fw::Control* control) {
    const QFontMetrics metrics(control->widget()->font());
    if (const auto* label = dynamic_cast<const fw::Label*>(control)) {
        const QRect box = label->contentsRect();
        const int flags = Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, label->text());
        return Room{label->text(), needed.size(), box.size()};
    }
    QString caption;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (const auto* button = dynamic_cast<const fw::PushButton*>(control)) {
        caption = button->Caption();
    } else if (const auto* check = dynamic_cast<const fw::CheckBox*>(control)) {
        caption = check->Caption();
        contents = QStyle::SE_CheckBoxContents;
    } else if (const auto* radio = dynamic_cast<const fw::RadioButton*>(control)) {
        caption = radio->Caption();
        contents = QStyle::SE_RadioButtonContents;
    } else {
        return std::nullopt;
    }
    QWidget* widget = control->widget();
    QStyleOptionButton option;
    option.initFrom(widget);
    option.text = caption;
    const QRect box = widget->style()->subElementRect(contents, &option, widget);
    return Room{caption, QSize(metrics.horizontalAdvance(caption), metrics.height()), box.size()};
}

// The captions of the window's controls, each of its own Visible flag (a panel's members count
// while their panel is hidden), that do not fit: "name: \"caption\" needs WxH in WxH"; `measured`
// counts the captions measured.
QStringList captionsCutOff(const fw::Window& window, const QStringList& writtenAtRunTime, int& measured) {
    QStringList cut;
    measured = 0;
    for (const QString& name : support::controlNames(window)) {
        const fw::Control* control = window.Control(name);
        if (!control->Visible() || writtenAtRunTime.contains(name)) continue;
        const std::optional<Room> room = roomOf(control);
        if (!room || room->caption.isEmpty()) continue;
        ++measured;
        if (room->needed.width() > room->given.width() || room->needed.height() > room->given.height())
            cut << QString("%1: \"%2\" needs %3x%4 in %5x%6")
                       .arg(name, room->caption)
                       .arg(room->needed.width())
                       .arg(room->needed.height())
                       .arg(room->given.width())
                       .arg(room->given.height());
    }
    return cut;
}

class CaptionsFit : public support::ContentsTest {};

TEST_F(CaptionsFit, EveryCaptionOfBothWindowsAndTheirPanelsFitsItsBox) {
    fx().addChapter("Pumps");
    fx().addQuestion({{"Chapter", "Pumps"}});
    frmContents& window = contents();
    ASSERT_EQ(QSize(window.Width(), window.Height()), QSize(1280, 778));
    int measured = 0;
    // The statistics, the last session's figures and the best score.
    EXPECT_EQ(captionsCutOff(window, {"staCount", "staScores2", "txtLastScore"}, measured), QStringList{});
    EXPECT_GE(measured, 25);

    window.txtK->SetText("Pumps");
    frmMain& study = fw::Instance<frmMain>();
    ASSERT_EQ(QSize(study.Width(), study.Height()), QSize(1277, 765));
    // The position, the stopwatch, the session's date and time.
    EXPECT_EQ(captionsCutOff(study, {"txtSet", "txtTimer2", "lblDate", "lblTime"}, measured), QStringList{});
    EXPECT_GE(measured, 70);
}

} // namespace
