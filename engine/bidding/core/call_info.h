// The explanation of one call: what it may mean, plus what the engine needs
// to know of the call itself (CEngineCallInfo) and what the explanation panels
// show (CCallInfo).
//
// Other texts: m_typeCode -> m_type; m_explanation, m_description -> m_convention;
// m_externalMeaning, m_externalDescription -> m_explained, m_externallyExplained.
#pragma once

#include "engine/bidding/core/interpretation.h"
#include "engine/bidding/core/type.h"

class CEngineCallInfo : public CInterpretation {
public:
    // Partner must bid at least once more.
    bool m_forcing = false;
    // Forcing to game (the interpretation critic then also sets m_forcing).
    bool m_gameForcing = false;
    int m_call = 0;
    eType m_type = TYPE_NONE;
    // The call came with an explanation from outside the charts.
    bool m_explained = false;

    CEngineCallInfo() = default;
    bool operator==(const CEngineCallInfo&) const = default;

    // The interpretation record, then forcing, game forcing, call, type, explained.
    std::ostream& mWriteToStream(std::ostream& out) const override;
    bool mReadFromStream(std::istream& in) override;
};

class CCallInfo : public CEngineCallInfo {
public:
    // Convention codes of the explanation panel; 0 is "Natural".
    static constexpr int kNaturalConvention = 0;
    static constexpr int kExternallyExplainedConvention = 197;

    int m_convention = kNaturalConvention;
    bool m_alert = false;
    bool m_externallyExplained = false;
    // 0 none; 1 notrump range; 2 "Transfer"; 3 "Could be short"; 4 "Forcing"; 5 "Semi-forcing".
    int m_announcement = 0;

    CCallInfo() = default;
    bool operator==(const CCallInfo&) const = default;

    // Replaces the alternatives and the denials only; every flag and code stays.
    CCallInfo& operator=(CInterpretation const& interpretation);

    // Intersects the explanation with a meaning that knows nothing: an empty
    // explanation gets one alternative, and of several alternatives only the
    // least contradictory survive.
    CInterpretation& mResolveContradictions();

    // The engine record, then convention, alert, externally explained, announcement.
    std::ostream& mWriteToStream(std::ostream& out) const override;
    bool mReadFromStream(std::istream& in) override;
};
