/*
 * Saves and restores call records as a chain in which each class streams its base part first and
 * then its own fields, so every reader must take the fields in exactly the order its writer put
 * them.
 */
#include "engine/bidding/core/call_info.h"

#include "engine/bidding/core/stream_record.h"

std::ostream& CEngineCallInfo::mWriteToStream(std::ostream& out) const
{
    using orvell_record::Put;
    CInterpretation::mWriteToStream(out);
    Put(out, m_forcing);
    Put(out, m_gameForcing);
    Put(out, m_call);
    Put(out, m_type);
    Put(out, m_explained);
    return out;
}

bool CEngineCallInfo::mReadFromStream(std::istream& in)
{
    using orvell_record::Get;
    using orvell_record::GetFlag;
    // Read as a plain int and cast afterwards; if a read up to here fails, m_type keeps its old
    // value.
    int type = 0;
    if (!CInterpretation::mReadFromStream(in) || !GetFlag(in, m_forcing) || !GetFlag(in, m_gameForcing) ||
        !Get(in, m_call) || !Get(in, type))
        return false;
    m_type = static_cast<eType>(type);
    return GetFlag(in, m_explained);
}

// Takes over only the alternatives and denials; call, type, forcing flags and alert data stay as
// they were.
CCallInfo& CCallInfo::operator=(CInterpretation const& interpretation)
{
    m_alternatives = interpretation.m_alternatives;
    m_denied = interpretation.m_denied;
    return *this;
}

// Changes this object in place and returns a reference to it, not a copy.
CInterpretation& CCallInfo::mResolveContradictions()
{
    *this &= m_defaultMeaning;
    return *this;
}

std::ostream& CCallInfo::mWriteToStream(std::ostream& out) const
{
    using orvell_record::Put;
    CEngineCallInfo::mWriteToStream(out);
    Put(out, m_convention);
    Put(out, m_alert);
    Put(out, m_externallyExplained);
    Put(out, m_announcement);
    return out;
}

bool CCallInfo::mReadFromStream(std::istream& in)
{
    using orvell_record::Get;
    using orvell_record::GetFlag;
    // The && chain stops at the first failed read, leaving later fields untouched.
    return CEngineCallInfo::mReadFromStream(in) && Get(in, m_convention) && GetFlag(in, m_alert) &&
           GetFlag(in, m_externallyExplained) && Get(in, m_announcement);
}
