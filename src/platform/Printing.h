// Print jobs: a printer set up for the program's pages (US Letter, portrait, the whole sheet,
// 72 dots per inch so that one device unit is one point) and the page graphics that draws on it.
// The real seam hands the printer to the print dialog first; the tests print it to a PDF file.
#pragma once

#include <QString>
#include <memory>

class QPrinter;

namespace fw {

class Graphics;

// A printer for US Letter pages whose coordinates are points from the paper's top-left corner.
std::unique_ptr<QPrinter> newLetterPrinter();

// A printer that writes a PDF file at `path`, set up as newLetterPrinter.
std::unique_ptr<QPrinter> newPdfPrinter(const QString& path);

// Starts the document and returns the page graphics (612 x 792 points on Letter). The graphics
// owns the printer; the document is finished when the graphics is destroyed. nullptr when the
// printer cannot be started. A job that cannot start, or fails before it is finished, is reported
// in a message box with the cause in its detail. A print-out to a file over a regular file takes
// its place only when whole, and is drawn in grays when the printer's colour mode is grayscale.
std::unique_ptr<Graphics> startPrinting(std::unique_ptr<QPrinter> printer);

} // namespace fw
