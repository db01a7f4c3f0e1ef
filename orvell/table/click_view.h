// An invisible view laid over the whole card table: while it is shown, any
// click on the table is the click the window waits for after a trick.
#pragma once

#include <functional>

#include <QWidget>

class CClickView : public QWidget {
public:
    explicit CClickView(QWidget* parent = nullptr);
    void SetClickHandler(std::function<void()> handler) { m_clicked = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mCoverParent();
    std::function<void()> m_clicked;
};
