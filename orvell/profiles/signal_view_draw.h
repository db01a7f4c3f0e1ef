// The single-mark card row: a holding in the same text form, type and
// geometry as the signals window's rows (CSignalView), inside a thin frame,
// with a box around one card; a click on another card moves the box there
// and reports the click to the owner. No window of the program places it by
// code; an interface file may use it where one card of a holding is chosen.
#pragma once

#include "orvell/profiles/signal_view.h"

class CSignalViewDraw : public CSignalView {
public:
    explicit CSignalViewDraw(QWidget* parent = nullptr) : CSignalView(parent) {}

protected:
    // The card last clicked carries the box (when the text has that card).
    bool IsMarked(int position) const override { return position == GetCurrentValue(); }
    // The view's bounds, stroked as a frame.
    void DrawBackground(QPainter& painter) override;
};
