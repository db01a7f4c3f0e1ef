/*
 * Offers the conventions found in the practice database and turns the ticked ones into patterns
 * for the deal search. InitializeSelf reads the database once to fill the list; mMakePatterns
 * reads it again for the ticked types alone, with North-South's card set to play them. The list
 * rows and m_offered run in parallel, and ticks are turned into types through that shared index.
 * The second database stays in a member because the patterns handed out depend on it.
 */
#include "orvell/practice/conv_practice_window.h"

#include <set>

#include <QCheckBox>
#include <QListWidget>
#include <QSpinBox>

#include "engine/generation/conv_practice_db.h"
#include "kit/localization.h"
#include "kit/message_box.h"
#include "kit/nfile.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "ui_conv_practice_window.h"

namespace {

// The names of the conventions: strings 4800 + type.
constexpr int kConventionNames = 4800;
// An exclusive bound: types 0 to 113 are offered, with names in strings 4800 to 4913. Type 114,
// which the deal generator gives its own deals, stays out.
constexpr int kOfferedTypes = 114;

}  // namespace

CConvPracticeWindow* CConvPracticeWindow::Create(COrvellState& session, QWidget* parent) {
    std::unique_ptr<CConvPracticeWindow> window(new CConvPracticeWindow(session, parent));
    Ui::ConvPractice form;
    form.setupUi(window.get());
    if (!window->Initialize(window.get())) return nullptr;
    return window.release();
}

CConvPracticeWindow::CConvPracticeWindow(COrvellState& session, QWidget* parent)
    : CDealSearchWindow(QStringLiteral("Conventions Practice"), session, QStringLiteral("ConvPracticeDeals.dlg"),
                        parent) {}

CConvPracticeWindow::~CConvPracticeWindow() = default;

std::string CConvPracticeWindow::uDatabasePath() {
    NFile const file = NFileUtilities::FindResource(NString("CPractice"), NString("ConvPracticeDB"), NString());
    return file.IsValid() ? file.GetPath().string() : std::string();
}

void CConvPracticeWindow::RegisterControls() {
    CDealSearchWindow::RegisterControls();
    Register(ConventionList, "ConventionList");
    Register(DealCount, "DealCount");
    Register(NearMissesCB, "NearMissesCB");
    Register(AnnounceCB, "AnnounceCB");
}

void CConvPracticeWindow::InitializeSelf() {
    CDealSearchWindow::InitializeSelf();
    // The conventions the database has deals for, read once with a copy of the profiles.
    std::vector<eDGDealType> all;
    for (int type = 0; type < kOfferedTypes; ++type) all.push_back(type);
    // The database gets this copy, so that nothing it changes in the profiles reaches the session.
    CFixedLenVecPartnership2<sPairProfile> profiles = m_session.m_pairProfiles;
    CConvPracticeDB const database(uDatabasePath(), all, true, profiles);
    // The set drops duplicates and sorts: patterns of types 7, 3 and 7 give two rows, 3 and then
    // 7.
    std::set<eDGDealType> present;
    for (sDealPattern const& pattern : database.m_dealPatterns) present.insert(pattern.m_dealType);
    for (eDGDealType type : present) {
        if (type < 0 || type >= kOfferedTypes) continue;
        // Pushed together with the new list row, so that row i is m_offered[i]. A type skipped
        // above must be skipped in both, and sorting or removing rows alone would tick the wrong
        // conventions.
        m_offered.push_back(type);
        auto* item = new QListWidgetItem(OrvellStringTable::GetString(kConventionNames + type).ToQString(), ConventionList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The check state must be set even when it is off: Qt draws no box for an item that has
        // none.
        item->setCheckState(Qt::Unchecked);
    }
    if (database.mError() != nullptr) {
        NMessageBox::Show(NBundleString(QStringLiteral("The practice deals cannot be read.")),
                          kMessageBoxButtonsOK | kMessageBoxIconCaution, QString::fromUtf8(database.mError()));
    }
}

// A type that is not offered matches no row and changes nothing.
void CConvPracticeWindow::mChoose(eDGDealType type, bool chosen) {
    for (std::size_t i = 0; i < m_offered.size(); ++i) {
        if (m_offered[i] == type) ConventionList->item(static_cast<int>(i))->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    }
}

bool CConvPracticeWindow::GetAnnounce() const { return AnnounceCB->isChecked(); }

bool CConvPracticeWindow::mMakePatterns(std::vector<sDealPattern>& patterns,
                                        CFixedLenVecPartnership2<sPairProfile>& profiles, short& wanted) {
    std::vector<eDGDealType> chosen;
    for (std::size_t i = 0; i < m_offered.size(); ++i) {
        if (ConventionList->item(static_cast<int>(i))->checkState() == Qt::Checked) chosen.push_back(m_offered[i]);
    }
    if (chosen.empty()) {
        NMessageBox::Show(NBundleString(QStringLiteral("Please choose at least one convention.")), kMessageBoxOK);
        return false;
    }
    // North-South play the chosen conventions; the database fits East-West's card to them.
    for (eDGDealType type : chosen) {
        // Each type is tried by itself, so that one refusal does not keep the later ones off the
        // card.
        try {
            profiles[NORTH_SOUTH].m_conventionCard.mTurnOnDealGeneratorType(type);
        } catch (char const*) {
            // A card that cannot take the convention is searched as it is.
        }
    }
    // The assignment destroys the previous database and the constraints its patterns use, so
    // patterns from an earlier search must no longer be in use here.
    m_database = std::make_unique<CConvPracticeDB>(uDatabasePath(), chosen, NearMissesCB->isChecked(), profiles);
    if (m_database->mError() != nullptr || m_database->m_dealPatterns.empty()) {
        NMessageBox::Show(NBundleString(QStringLiteral("The practice deals cannot be read.")),
                          kMessageBoxButtonsOK | kMessageBoxIconCaution,
                          m_database->mError() != nullptr ? QString::fromUtf8(m_database->mError()) : QString());
        return false;
    }
    // The patterns are copied but their constraints still belong to m_database, which has to
    // outlive the search.
    patterns = m_database->m_dealPatterns;
    // Copied after the database was built, so that East-West's fitted card is included.
    m_practiceProfiles = profiles;
    wanted = static_cast<short>(DealCount->value());
    return true;
}
