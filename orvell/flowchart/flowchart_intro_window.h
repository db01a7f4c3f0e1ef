// The bidding-flowchart window: the list of the charts with the introduction
// of the one chosen, and the chosen chart drawn with the path the computer
// took for its last computed call marked. The cursor box moves with the
// arrow keys (to the box a line joins in that direction), Y and N (along the
// box's yes and no links), Space (one box along the marked path, into the
// next chart where the path goes on there) and Home (back to the start box).
// It owns the flowchart screen it is given. One of a kind.
#pragma once

#include <memory>

#include <QString>
#include <QWidget>

#include "engine/bidding/core/flowchart_screen.h"
#include "orvell/analysis/form_window.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class CFlowchartView;
class CTableWindow;

namespace Ui {
class FlowchartIntroWindow;
}

class CFlowchartIntroWindow : public CFormWindow<CFlowchartIntroWindow, Ui::FlowchartIntroWindow> {
public:
    static constexpr tFourCharCode kOpenChart = FourCharCode("FOpn");

    static CFlowchartIntroWindow* GetInstance(QWidget* parent = nullptr);
    // Takes the screen; preselects and opens chart (none when it is -1, and
    // the window says there is no chart for the seat).
    void SetFlowchartScreen(std::unique_ptr<CFlowchartScreen> screen, int chart);

    // The main window's flowchart command: the computer's call for the seat
    // to call, then its chart and path shown here. Nothing without a game.
    static int uShowForTable(CTableWindow& window);

    int DoEventCommandProcess(NCommand const& command) override;
    // The cursor keys of the drawing.
    bool mKey(int key);

    CFlowchartScreen* GetScreen() const { return m_screen.get(); }
    QListWidget* GetChartList() const { return m_chartList; }
    QString GetStatusText() const;
    QString GetCommentText() const;
    QString GetIntroText() const;
    QString GetChartTitle() const;

private:
    friend class CFormWindow<CFlowchartIntroWindow, Ui::FlowchartIntroWindow>;
    explicit CFlowchartIntroWindow(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    void mOpen(int chart);
    void mChosen();
    void mRefresh();

    std::unique_ptr<CFlowchartScreen> m_screen;
    QListWidget* m_chartList = nullptr;
    QPlainTextEdit* m_introText = nullptr;
    QPushButton* m_openButton = nullptr;
    QLabel* m_chartTitle = nullptr;
    QScrollArea* m_chartArea = nullptr;
    QPlainTextEdit* m_commentText = nullptr;
    QLabel* m_statusText = nullptr;
    CFlowchartView* m_view = nullptr;
    QString m_noChart;
};
