// The "Deal Generator" window: the user describes the hands (each seat's
// high-card points and suit lengths, as ranges) and the start of the
// auction (who calls first, after how many passes, and up to four calls,
// each fixed or any); the deal generator searches deals that fit and the
// computer's bidding follows; the deals found are then played at the table.
#pragma once

#include <memory>
#include <vector>

#include "engine/generation/hand_constraint.h"
#include "orvell/practice/deal_search_window.h"

class QComboBox;
class QSpinBox;

class CDealGenWindow : public CDealSearchWindow {
public:
    // The deal type of the generator's deals.
    static constexpr eDGDealType kGeneratedDealType = 114;

    // Null when the window cannot be built; the caller owns it.
    static CDealGenWindow* Create(COrvellState& session, QWidget* parent);
    ~CDealGenWindow() override;

    // A seat's range of high-card points, or of its length in a suit.
    QSpinBox* GetPointsBox(ePlayer seat, bool maximum) const;
    QSpinBox* GetLengthBox(ePlayer seat, eSuit suit, bool maximum) const;
    QComboBox* GetFirstCaller() const { return FirstCaller; }
    QSpinBox* GetLeadingPasses() const { return LeadingPasses; }
    // Call popup 0 .. 3: item 0 any call, 1 pass, 2 double, 3 redouble, then the bids.
    QComboBox* GetCall(int i) const { return m_calls[i]; }
    QSpinBox* GetDealCount() const { return DealCount; }

    // The call of a call popup's item (INVALID_BID for any call).
    static int uCallOfItem(int item);

protected:
    bool mMakePatterns(std::vector<sDealPattern>& patterns, CFixedLenVecPartnership2<sPairProfile>& profiles,
                       short& wanted) override;

private:
    CDealGenWindow(COrvellState& session, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;

    CFixedLenVecPlayer4<QSpinBox*> m_pointsMin;
    CFixedLenVecPlayer4<QSpinBox*> m_pointsMax;
    CFixedLenVecPlayer4<CFixedLenVecSuit4<QSpinBox*>> m_lengthMin;
    CFixedLenVecPlayer4<CFixedLenVecSuit4<QSpinBox*>> m_lengthMax;
    QComboBox* FirstCaller = nullptr;
    QSpinBox* LeadingPasses = nullptr;
    CFixedLenVec4<QComboBox*> m_calls;
    QSpinBox* DealCount = nullptr;
    // The constraints of the last search's patterns.
    std::vector<std::unique_ptr<CHandConstraint>> m_constraints;
};
