// The "Conventions Practice" window: the user ticks the conventions to
// practise and how many deals of each; the deal generator searches the
// practice database's patterns for them, North-South playing the
// conventions; the deals found are then played at the table, the
// convention named before each deal when the announce box is on.
#pragma once

#include <memory>
#include <vector>

#include "orvell/practice/deal_search_window.h"

class CConvPracticeDB;
class QCheckBox;
class QListWidget;
class QSpinBox;

class CConvPracticeWindow : public CDealSearchWindow {
public:
    // Null when the window cannot be built; the caller owns it.
    static CConvPracticeWindow* Create(COrvellState& session, QWidget* parent);
    ~CConvPracticeWindow() override;

    // The practice database of the shipped resources.
    static std::string uDatabasePath();

    // The conventions the list offers (those the database has deals for), in order.
    std::vector<eDGDealType> const& GetOfferedTypes() const { return m_offered; }
    // Ticks the convention in the list (as a click on its box does).
    void mChoose(eDGDealType type, bool chosen);
    bool GetAnnounce() const;
    // The profiles the deals were found with: North-South play the conventions.
    CFixedLenVecPartnership2<sPairProfile> const& GetPracticeProfiles() const { return m_practiceProfiles; }

    QListWidget* GetList() const { return ConventionList; }
    QSpinBox* GetDealCount() const { return DealCount; }
    QCheckBox* GetAnnounceBox() const { return AnnounceCB; }

protected:
    bool mMakePatterns(std::vector<sDealPattern>& patterns, CFixedLenVecPartnership2<sPairProfile>& profiles,
                       short& wanted) override;

private:
    CConvPracticeWindow(COrvellState& session, QWidget* parent);
    void RegisterControls() override;
    void InitializeSelf() override;

    QListWidget* ConventionList = nullptr;
    QSpinBox* DealCount = nullptr;
    QCheckBox* NearMissesCB = nullptr;
    QCheckBox* AnnounceCB = nullptr;
    std::vector<eDGDealType> m_offered;
    // The database of the last search: it owns its patterns' constraints.
    std::unique_ptr<CConvPracticeDB> m_database;
    CFixedLenVecPartnership2<sPairProfile> m_practiceProfiles;
};
