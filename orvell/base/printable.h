// The printing interface of the printable windows: a window registers itself
// with the application (COrvellServices::SetPrintable) while it is the print
// target; Print and Page Setup then let it choose its page range and draw
// each page.
#pragma once

class QPainter;
class QPrinter;

// The kinds of print dialog.
enum PrintDialogKind : int { kPrintDialogPageSetup = 1, kPrintDialogPrint = 2 };

class CPrintable {
public:
    virtual ~CPrintable() = default;
    // May change the page range of the printer (first and last page).
    virtual int UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer) = 0;
    // Draws one page (numbered from 1); non-zero stops the print run.
    virtual int PrintSelf(QPainter& painter, QPrinter& printer, int page) = 0;
};
