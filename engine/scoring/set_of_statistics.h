// A player's statistics over one set of deals: the all-deals section and one
// section per scoring kind. Every addition can be undone by deleting the same record.
#pragma once

#include <iosfwd>

#include "engine/scoring/statistics_section.h"
#include "engine/scoring/any_imp_score_type_set_of_statistics.h"
#include "engine/scoring/duplicate_score_type_set_of_statistics.h"
#include "engine/scoring/matchpoint_score_type_set_of_statistics.h"
#include "engine/scoring/rubber_score_type_set_of_statistics.h"
#include "engine/scoring/score_type_set_of_statistics.h"

class CSetOfStatistics : public CStatisticsSection<CSetOfStatistics> {
public:
    CScoreTypeSetOfStatistics m_all;
    CRubberScoreTypeSetOfStatistics m_rubber;
    CDuplicateScoreTypeSetOfStatistics m_duplicate;
    CMatchpointScoreTypeSetOfStatistics m_matchpoint;
    CScoreTypeSetOfStatistics m_raw;
    CAnyIMPScoreTypeSetOfStatistics m_butlerImp;
    CAnyIMPScoreTypeSetOfStatistics m_crossImp;

    bool operator==(const CSetOfStatistics&) const = default;

    // The record goes to m_all and to the section of its score type (1..6).
    // A contract that is neither 0 nor a bid throws "BID_STRAIN" and changes nothing.
    // Throws "BID_STRAIN" when the record could not be added: a contract (or
    // a duplicate record's second contract) that is neither 0 nor a bid.
    static void mCheckRecord(sSingleDealStatistic const& record);

    // The text form: 1340 lines.
    bool mReadFromFileStream(std::istream& in);
    bool mWriteToFileStream(std::ostream& out) const;

private:
    friend class CStatisticsSection<CSetOfStatistics>;
    void mChange(sSingleDealStatistic const& record, bool add);
};
