// A long text printed in blocks: each block is a rectangle of the page, of the printer's width and
// a given height, that takes as many of the text's lines as fit, wrapped at the width, and the next
// block goes on where it stopped. A block breaks only between lines, never through one.
//
//     fw::StyledTextPrinter printer(*page, text, 468);
//     while (!printer.AtEOF()) {
//         printer.DrawBlock(50, 50, 540);
//         if (!printer.AtEOF()) page->NextPage();
//     }
#pragma once

#include <QString>

namespace fw {

class Graphics;

class StyledTextPrinter {
public:
    // The text is drawn in the page's text style as it stands at each block.
    StyledTextPrinter(Graphics& page, QString text, double width);

    // Draws the lines that fit in the block whose top-left corner is (x, y). A block too low for a
    // single line still takes the start of the first, so that every block makes progress.
    void DrawBlock(double x, double y, double height);
    // True when nothing remains to print. Blank lines at the end of the text print nothing and
    // never take a block of their own.
    bool AtEOF() const;

private:
    Graphics& page_;
    QString rest_;
    double width_;
};

} // namespace fw
