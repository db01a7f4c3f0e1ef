// The IMP table: the scale that turns a point difference into IMPs, the one
// the program scores with, for reference. Its texts and rules are the form's;
// the program adds only printing, which draws them on the page as text and
// lines, not as a picture.
#pragma once

#include "kit/window_controller.h"
#include "orvell/base/printable.h"

class CImpsTable : public NCommandDialog, public CPrintable {
public:
    // A new table over the parent; null when its form could not be built.
    static CImpsTable* Create(QWidget* parent);

    // 'prnt' prints the table, which stays open; any other command ends its wait.
    int DoEventCommandProcess(NCommand const& command) override;
    int UpdatePrintDialog(PrintDialogKind kind, QPrinter& printer) override;
    // The window's own texts and rules at their places: each text in its frame
    // with its alignment, every other view as a grey line along its frame;
    // buttons, and views inside other views, are left out.
    int PrintSelf(QPainter& painter, QPrinter& printer, int page) override;

private:
    explicit CImpsTable(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override { LocalizeForm(); }
};
