// One row of the signals window: a holding of the lead tables, its card
// letters spaced out (a space before each card, so card k stands at text
// offset 2k - 1), with a thin box around each card the partnership leads.
//
// A click on a card reports its position (1 for the first card) to the
// owner; the view never changes its own marks: the owner decides what the
// click means and hands the new marks back. Which card a point falls on is
// decided from the laid-out text (the caret offset nearest the point), so it
// follows the font and the letters of the interface language, not a grid.
#pragma once

#include <functional>

#include <QString>
#include <QTextLayout>
#include <QWidget>

#include "engine/model/fixed_len_vec.h"

class CSignalView : public QWidget {
public:
    // Results of PointToOffset.
    static constexpr int kNoError = 0;
    static constexpr int kParamErr = -50;  // an output pointer was null
    // The status PointToOffset writes for a point above or below the text line.
    static constexpr int kOffLine = -1;

    explicit CSignalView(QWidget* parent = nullptr);
    ~CSignalView() override;

    // Shows the text (kept with one space added at its end) and lays it out anew.
    void SetTextValue(QString const& value);
    QString const& GetText() const { return m_text; }
    // Replaces the marks (entry k marks card k + 1); asks for no redraw.
    void SetCurrentValue(CFixedLenVec13<bool> const& selection) { m_selected = selection; }
    CFixedLenVec13<bool> const& GetSelection() const { return m_selected; }
    // The position (1..13) of the card last clicked; 1 before any click.
    int GetCurrentValue() const { return m_clickedPosition; }
    // The last click was made with the Command key (Control here) alone held.
    bool GetCommandClick() const { return m_commandClick; }

    // Maps a point in view coordinates to the caret offset nearest it in the
    // text. On the text line: writes the offset, whether the point lies on
    // the leading half of the character at that offset, and a status of 0.
    // Above or below the line: writes the status kOffLine only. Returns
    // kParamErr when a pointer is null, else kNoError.
    int PointToOffset(QPointF point, unsigned long* offset, unsigned long* status, unsigned char* leadingEdge) const;
    // The card under the point (1..13), or 0: outside the view, off the text
    // line, before the first card, on a closing "+" or past the last card.
    int HitTest(QPointF point) const;
    // A click on a card (part non-zero): records the position and whether
    // Command alone was held, redraws and reports the click to the owner.
    void Hit(int part, Qt::KeyboardModifiers modifiers);

    // The owner's command handler: called with the row after each hit.
    void SetCommandHandler(std::function<void(CSignalView&)> handler) { m_handler = std::move(handler); }

    // The box drawn around card k (1..13): its glyph's extent over the whole
    // line box, widened by 2.5 on each side and 0.5 above and below; empty
    // when the text has no card k.
    QRectF CardBox(int position) const;
    // The x of a caret offset of the text, in view coordinates.
    qreal OffsetToX(int offset) const;
    // The vertical centre of the text line, in view coordinates.
    qreal LineCentre() const { return LineTop() + m_lineHeight / 2; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Whether card k (1..13) carries a box.
    virtual bool IsMarked(int position) const;
    // Drawn before the text (nothing here).
    virtual void DrawBackground(QPainter&) {}

private:
    qreal TextLeft() const { return m_textLeft == 0 ? 3.0 : m_textLeft; }
    qreal LineTop() const { return m_lineBottom == 0 ? 0 : m_lineBottom - m_lineHeight; }

    QString m_text;
    int m_clickedPosition = 1;
    CFixedLenVec13<bool> m_selected;
    bool m_commandClick = false;
    qreal m_textLeft = 3.0;     // the text's left inset
    qreal m_lineBottom = 20.0;  // the bottom of the text line below the view's top
    qreal m_lineHeight = 0;     // ascent plus descent of the laid-out line
    qreal m_descent = 0;
    QTextLayout m_layout;
    int m_pressedPart = 0;
    std::function<void(CSignalView&)> m_handler;
};
