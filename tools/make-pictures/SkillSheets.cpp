// Draws the skill sheets: plain forms in black on white, laid out in proportion to the sheet.
#include "SkillSheets.h"

#include <QPainter>

namespace pictures {

QImage skillSheet(QSize size, const QString& skill, int steps) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double w = size.width(), h = size.height();
    const double margin = w * 0.07, inner = w - 2 * margin;
    const QColor ink(24, 24, 28), rule(120, 120, 128), shade(232, 236, 242);

    // The heading: who issues the sheet, then the skill's name.
    p.setPen(ink);
    // The heading is sized from the sheet height, then shrunk by fitted until it fits between the
    // margins.
    p.setFont(fitted("DejaVu Sans", h * 0.016, false, "Marrowvale Software - Practical Skills", inner));
    p.drawText(QRectF(margin, h * 0.035, inner, h * 0.025), Qt::AlignCenter,
               "Marrowvale Software - Practical Skills");
    const QRectF titleBox(margin, h * 0.065, inner, h * 0.06);
    // The title is fitted to 10 pixels less than the inner width, and word wrap only matters if
    // the text is still too wide at the 6-pixel floor.
    p.setFont(fitted("DejaVu Sans", h * 0.026, true, skill, inner - 10));
    p.drawText(titleBox, Qt::AlignCenter | Qt::TextWordWrap, skill);
    p.setPen(QPen(ink, 2));
    // The rule under the title sits 4 pixels below the title box.
    p.drawLine(QPointF(margin, titleBox.bottom() + 4), QPointF(margin + inner, titleBox.bottom() + 4));

    // The lines to fill in.
    QFont small("DejaVu Sans");
    small.setPixelSize(int(h * 0.013));
    p.setFont(small);
    const char* const fields[] = {"Candidate:", "Examiner:", "Date:", "Signature:"};
    double y = titleBox.bottom() + h * 0.035;
    // The four fields form a 2 x 2 grid: i % 2 picks the left or right half and i / 2 picks the
    // row, so Date falls under Candidate.
    for (int i = 0; i < 4; ++i) {
        const double x = margin + (i % 2) * inner / 2;
        const double row = y + (i / 2) * h * 0.03;
        p.setPen(ink);
        p.drawText(QPointF(x, row), fields[i]);
        p.setPen(QPen(rule, 1));
        // Each fill-in line starts after a label space of 12% of the inner width and stops 16
        // pixels short of its half of the sheet.
        p.drawLine(QPointF(x + inner * 0.12, row + 2), QPointF(x + inner / 2 - 16, row + 2));
    }

    // The table of steps.
    const double top = y + h * 0.06, rowHeight = h * 0.026;
    // The Possible and Awarded columns each take 14% of the width, starting at 72% and 86%, so
    // together they reach the right margin.
    const double pointsX = margin + inner * 0.72, awardedX = margin + inner * 0.86;
    p.fillRect(QRectF(margin, top, inner, rowHeight), shade);
    p.setPen(ink);
    QFont bold = small;
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRectF(margin + 6, top, inner * 0.6, rowHeight), Qt::AlignVCenter, "Performance step");
    p.drawText(QRectF(pointsX, top, inner * 0.14, rowHeight), Qt::AlignCenter, "Possible");
    p.drawText(QRectF(awardedX, top, inner * 0.14, rowHeight), Qt::AlignCenter, "Awarded");
    p.setFont(small);
    // Row i sits i row heights below the header, and the line drawn at its top separates it from
    // the row above.
    for (int i = 1; i <= steps; ++i) {
        const double rowTop = top + i * rowHeight;
        p.setPen(ink);
        p.drawText(QRectF(margin + 6, rowTop, inner * 0.6, rowHeight), Qt::AlignVCenter,
                   QString("Step %1").arg(i));
        p.drawText(QRectF(pointsX, rowTop, inner * 0.14, rowHeight), Qt::AlignCenter, "1");
        p.setPen(QPen(rule, 1));
        p.drawLine(QPointF(margin, rowTop), QPointF(margin + inner, rowTop));
    }
    // The total row follows the header and every step row; with 5 steps it starts at top + 6 row
    // heights.
    const double bottom = top + (steps + 1) * rowHeight;
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(margin, bottom), QPointF(margin + inner, bottom));
    p.setFont(bold);
    p.drawText(QRectF(margin + 6, bottom, inner * 0.6, rowHeight), Qt::AlignVCenter, "Total");
    // Each step is worth one point, so the possible total equals steps.
    p.drawText(QRectF(pointsX, bottom, inner * 0.14, rowHeight), Qt::AlignCenter, QString::number(steps));
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    // The frame and both column dividers run from the header down through the total row.
    p.drawRect(QRectF(margin, top, inner, bottom + rowHeight - top));
    p.drawLine(QPointF(pointsX, top), QPointF(pointsX, bottom + rowHeight));
    p.drawLine(QPointF(awardedX, top), QPointF(awardedX, bottom + rowHeight));

    // The critical criteria: a box of lines for the examiner.
    const double criteria = bottom + rowHeight * 2;
    // The heading sits two row heights below the total row's top, which leaves one empty row under
    // the table.
    p.setFont(bold);
    p.drawText(QPointF(margin, criteria), "Critical criteria");
    p.setPen(QPen(rule, 1));
    // Ruled lines repeat every row height until they come within the margin of the bottom edge, so
    // more steps leave fewer lines.
    for (double line = criteria + rowHeight; line < h - margin; line += rowHeight)
        p.drawLine(QPointF(margin, line), QPointF(margin + inner, line));
    // The painter is ended before the image is returned, so that it no longer paints on it.
    p.end();
    return img;
}

} // namespace pictures
