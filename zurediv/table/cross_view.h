// The compass of the table page: the seat letters at its top, right, bottom
// and left, turned with the page's rotation.
#pragma once

#include <array>

#include <QLabel>
#include <QWidget>

class CrossView : public QWidget {
public:
    explicit CrossView(QWidget* parent = nullptr);
    // 0: N E S W; 90: W N E S; 180: S W N E; 270: E S W N (top, right,
    // bottom, left); any other angle changes nothing.
    void rotate(int angle);
    // The letters top, right, bottom, left.
    std::array<QString, 4> labels() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QLabel*, 4> m_labels{};
};
