// The hand-entry dialog: the user sets up a deal card by card. Sixteen rank
// rows, one per seat and suit; clicking a rank gives that card to the row's
// seat and takes it from whichever seat held it. A label per seat counts its
// cards; popups choose the dealer and the vulnerability; a button deals the
// cards nobody holds yet at random, another clears everything. OK accepts
// only a complete deal of thirteen cards a hand and otherwise offers to deal
// the rest, leaving the dialog open so that the user sees the deal.
#pragma once

#include "engine/model/deal.h"
#include "engine/model/fixed_len_vec.h"
#include "kit/window_controller.h"

class CEnterHandView;
class QAbstractButton;
class QComboBox;
class QLabel;

class CEnterHand : public NCommandDialog {
public:
    static constexpr tFourCharCode kSuitCommand = FourCharCode("Suit");
    static constexpr tFourCharCode kDealRest = FourCharCode("DAll");
    static constexpr tFourCharCode kDealer = FourCharCode("Delr");
    static constexpr tFourCharCode kVulnerability = FourCharCode("Vuln");
    static constexpr tFourCharCode kClear = FourCharCode("clea");

    // Null when the dialog cannot be built. The caller owns it and destroys
    // it after one use: each opening starts empty, North dealing, nobody vulnerable.
    static CEnterHand* Create(QWidget* parent);
    ~CEnterHand() override;

    int DoEventCommandProcess(NCommand const& command) override;

    // A click on one rank, after its row has toggled the bit (2^k, k = 0 the ace).
    void DoCardClicked(ePlayer seat, eSuit suit, int bit);
    // Selected ranks over the seat's four rows.
    int mGetCardCount(ePlayer seat) const;
    void mUpdateLabel(ePlayer seat);
    void OnClear();
    void OnDealRest();

    // What the caller reads after OK: a full valid deal, the dealer, and the
    // vulnerability (0 nobody, 1 East-West, 2 North-South, 3 both).
    CDeal const& GetDeal() const { return deal; }
    ePlayer GetDealer() const { return m_dealer; }
    int GetVulnerability() const { return m_vulnerability; }

    CEnterHandView* GetRow(ePlayer seat, eSuit suit) const;
    QLabel* GetSeatLabel(ePlayer seat) const;
    QComboBox* GetDealerPopup() const { return DealerPopup; }
    QComboBox* GetVulnerabilityPopup() const { return VulnerabilityPopup; }

private:
    explicit CEnterHand(QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;
    // Every row set from the deal, every label rewritten.
    void mShowDeal();

    CDeal deal;
    CFixedLenVecPlayer4<CFixedLenVecSuit4<CEnterHandView*>> m_rows;
    QAbstractButton* DealRestButton = nullptr;
    QComboBox* DealerPopup = nullptr;
    QComboBox* VulnerabilityPopup = nullptr;
    ePlayer m_dealer = NORTH;
    int m_vulnerability = 0;
    CFixedLenVecPlayer4<QLabel*> m_labels;
    QAbstractButton* m_clearButton = nullptr;
    QAbstractButton* m_okButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
};
