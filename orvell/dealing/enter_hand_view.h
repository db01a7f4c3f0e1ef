// One rank row of the hand-entry dialog: the thirteen ranks of one suit of
// one seat, "A  K  Q ... 3  2", with a box around each rank the seat holds.
// A click on a rank selects or deselects it and tells the dialog which
// rank bit it toggled. The row's value is a 13-bit mask read from the left:
// bit 0 the ace ... bit 12 the two, the mirror image of the engine's
// holdings (the engine's rank bit of row bit k is 4096 >> k).
#pragma once

#include <functional>

#include <QFont>
#include <QString>
#include <QWidget>

class CEnterHandView : public QWidget {
public:
    static constexpr double kLeftInset = 3;
    static constexpr double kBaseline = 17;

    explicit CEnterHandView(QWidget* parent = nullptr);

    int GetValue() const { return m_value; }
    // Kept within 0 .. 8191.
    void SetValue(int value);
    // The row's text, with one blank appended, measured for drawing and hits.
    void SetTextValue(QString const& text);
    QString GetTextValue() const { return m_text; }

    // The part under a point: 1 for the ace .. 13 for the two, 0 for none.
    int HitTest(QPointF const& point) const;
    // The centre of a rank's glyph (part 1 .. 13), for a click.
    QPointF GetRankCentre(int part) const;

    // Called after a click has toggled a bit, with that bit (2^(part - 1)).
    void SetHitHandler(std::function<void(int bit)> handler) { m_handler = std::move(handler); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The x of the boundary before character i of the text.
    double mBoundary(int i) const;
    // The rectangle around the glyph of a rank (part 1 .. 13).
    QRectF mRankBox(int part) const;

    int m_value = 0;
    QString m_text;
    QFont m_font;
    double m_lineHeight = 0;
    std::function<void(int)> m_handler;
};
