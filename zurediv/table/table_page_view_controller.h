// The table page of the lesson window: four hands around a compass, the trick
// in the centre, the dealer, vulnerability, contract and tricks-won panels,
// the auction box and the bidding keyboard, built from its form
// "table_page_view.ui". It shows each table page the lesson's flow hands it:
// as the static picture the page writes, or as part of a live deal that the
// engine bridge plays, with the user's bidding or play and the computer at
// the other seats. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "kit/window_controller.h"
#include "zurediv/lesson/table_page.h"
#include "zurediv/table/table_page_responder.h"

class BiddingBox;
class BiddingKeyboardView;
class CrossView;
class HandController;
class LessonFlow;
class TrickPlacer;
class handPlacer;

class TablePageViewController : public NWindowController, public TablePageResponder {
public:
    // The page's view, built from its form; nullptr when a control is missing.
    static std::unique_ptr<TablePageViewController> create();
    ~TablePageViewController() override;

    QWidget* view() const { return GetWindow(); }
    // The form's size; the page is drawn at the largest scale of it that the
    // view's room holds (smaller or larger), centred.
    static constexpr int kDesignWidth = 900;
    static constexpr int kDesignHeight = 680;
    double scale() const { return m_scale; }

    // Sent once, before the first table page.
    void customize(LessonFlow* flowController);
    void setTableData(TablePage const& page) { m_tableData = page; }
    TablePage const& tableData() const { return m_tableData; }
    bool loadContent();
    void rotate(int angle);
    void loadHand(QString const& text, HandController* hand);
    void killTS();
    // A snapshot without a table page: nothing of the last page stays on the
    // table (a live deal goes on in the engine for a later page).
    void showNoTable();

    // The progression.
    void advanceToNextBid(int call);
    void advanceToNextTrick();

    bool inTSPlayMode() const { return m_inTSPlayMode; }
    bool playStarted() const { return m_playStarted; }
    bool biddingStarted() const { return m_biddingStarted; }
    bool singlePlayMode() const { return m_singlePlayMode; }
    bool loadedSinglePlayMode() const { return m_loadedSinglePlayMode; }
    // The page's deal stopped at a fault of the lesson or a refused move.
    bool failed() const { return m_failed; }
    QPushButton* resetTrickButton() const { return m_resetTrickButton; }
    void setSnapShotIndex(QString const& text);
    BiddingKeyboardView* biddingKeyboard() const { return m_biddingKeyboard; }
    BiddingBox* biddingBoxDataSource() const { return m_biddingBox; }
    QLabel* contractViewContent() const { return m_contractViewContent; }
    QLabel* dealerViewContent() const { return m_dealerViewContent; }
    QLabel* vulnarabilityViewContent() const { return m_vulnarabilityViewContent; }
    QLabel* tricksNS() const { return m_tricksNS; }
    QLabel* tricksEW() const { return m_tricksEW; }
    QWidget* contractView() const { return m_contractView; }
    QWidget* dealerView() const { return m_dealerView; }
    QWidget* vulnarabilityView() const { return m_vulnarabilityView; }
    QWidget* tricksCountView() const { return m_tricksCountView; }
    QTableView* biddingBoxView() const { return m_biddingBoxView; }
    CrossView* compassView() const { return m_compassView; }
    CrossView* compassLargeView() const { return m_compassLargeView; }
    TrickPlacer* trickPlacer() const { return m_trickPlacer; }
    QPushButton* trickViewScreen() const { return m_trickViewScreen; }
    // The hand controllers at the four sides.
    HandController* topHand() const { return m_sides[0].get(); }
    HandController* rightHand() const { return m_sides[1].get(); }
    HandController* bottomHand() const { return m_sides[2].get(); }
    HandController* leftHand() const { return m_sides[3].get(); }

    // TablePageResponder
    HandController* getHandHandler(int seat) override;
    void addCall(int call, QColor const& border) override;
    void advanceToPlayPhase() override;
    void canGoToNextTrick() override;
    void backToAuctionPhase() override;
    void updateTrickCount() override;
    void clearTrick() override;
    void timeToBid() override;
    void displayHint(QString const& html) override;
    void removeHint() override;
    std::optional<QString> requiredPlay() const override { return m_tableData.requiredplay; }
    void setLoadedSinglePlayMode(bool played) override { m_loadedSinglePlayMode = played; }
    void stepForward(oCard* card) override;
    void alert(QString const& key) override;
    void lessonStopped(QString const& message) override;

protected:
    void RegisterControls() override;
    void InitializeSelf() override;

private:
    TablePageViewController() = default;
    // The contract text in its colours: the second character red for a red suit symbol.
    void setContractText(QString const& text);
    void hideBiddingKeyboard();
    bool loadDeal();
    void showPanels();
    void hidePanels();
    void loadStaticPage();

    // The frames of the form's views as drawn at scale 1, and the scaling to the view's room.
    void recordDesign(QWidget* parent);
    void scaleToRoom();

    struct sDesignFrame {
        QWidget* view;
        QRect frame;
        bool topLevel;
        QString style;  // a label's own style, which keeps it from taking the page's font
    };
    std::vector<sDesignFrame> m_design;
    QFont m_designFont;
    double m_scale = 1.0;
    std::unique_ptr<QObject> m_resizeWatcher;

    TablePage m_tableData;
    LessonFlow* m_flowController = nullptr;
    std::array<std::unique_ptr<HandController>, 4> m_sides;  // top, right, bottom, left
    std::array<HandController*, 4> m_handlersByPosition{};   // by seat
    bool m_inTSPlayMode = false;
    bool m_playStarted = false;
    bool m_biddingStarted = false;
    bool m_singlePlayMode = false;
    bool m_loadedSinglePlayMode = false;
    bool m_failed = false;

    CrossView* m_compassView = nullptr;
    CrossView* m_compassLargeView = nullptr;
    TrickPlacer* m_trickPlacer = nullptr;
    QPushButton* m_trickViewScreen = nullptr;
    QPushButton* m_resetTrickButton = nullptr;
    QWidget* m_tricksCountView = nullptr;
    QWidget* m_dealerView = nullptr;
    QWidget* m_vulnarabilityView = nullptr;
    QWidget* m_contractView = nullptr;
    QLabel* m_tricksNS = nullptr;
    QLabel* m_tricksEW = nullptr;
    QLabel* m_dealerViewContent = nullptr;
    QLabel* m_vulnarabilityViewContent = nullptr;
    QLabel* m_contractViewContent = nullptr;
    QLabel* m_snapShotIndex = nullptr;
    QTableView* m_biddingBoxView = nullptr;
    BiddingBox* m_biddingBox = nullptr;
    BiddingKeyboardView* m_biddingKeyboard = nullptr;
    QWidget* m_cardScale = nullptr;
    struct sSideViews {
        handPlacer* hand = nullptr;
        std::array<handPlacer*, 4> dummy{};
        QWidget* slot = nullptr;
        QWidget* arrow = nullptr;
    };
    std::array<sSideViews, 4> m_views;
};
