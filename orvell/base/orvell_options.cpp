/*
 * Reads and writes typed settings over a preference store, and moves a fixed subset of them
 * between the store and an options file. The table kOptionSubset drives that subset: encoding,
 * checking and decoding each walk it and switch on the field's type. A load goes from file to
 * bytes to property list to DecodeProperties, which checks the whole dictionary before it changes
 * anything; a reset sends the registered defaults down the same last step. Some state lives only
 * in the object, such as the two scales, the session's profile names and the working do-not-rotate
 * flag, which may differ from the store.
 */
#include "orvell/base/orvell_options.h"

#include <array>
#include <limits>

#include "kit/localization.h"
#include "kit/property_list.h"
#include "orvell/base/preference_keys.h"

namespace {

// How a setting of the option subset travels in the options file.
enum class eOptionType {
    Integer,        // integer in the store and in the file
    Bool,           // bool in the store and in the file
    SwitchInteger,  // bool in the store, integer 0 or 1 in the file
    // Decoding treats this type and SwitchInteger alike, storing 0 or 1; they differ in encoding,
    // where this one gives a bool and SwitchInteger a number.
    StatsSwitch,    // bool in the file, integer 0 or 1 when written into the store
    Color,
    String,
    ProfileName,    // a string that names a profile file: a plain name
    Challenges,     // dictionary of arrays of bools
};

// One row of the table below. Adding a row is enough to make a setting travel through encoding,
// checking, decoding and reset, provided its type fits the default's type. The array's count must
// grow with it: too small a count does not compile, while too large a one leaves a row with a null
// key.
struct sOptionField {
    const char* key;
    eOptionType type;
};

// The option subset, in the order of the file.
constexpr std::array<sOptionField, 43> kOptionSubset = {{
    {kPrefDealSourceKey, eOptionType::Integer},
    {kPrefPreferredBestHandKey, eOptionType::Integer},
    {kPrefPreferredDealerKey, eOptionType::Integer},
    {kPrefUsingNewDealNumbersKey, eOptionType::Bool},
    {kPrefScoringTypeKey, eOptionType::Integer},
    {kPrefDRInvisibleKey, eOptionType::Bool},
    {kPrefDRImmediateKey, eOptionType::Bool},
    {kPrefDelayKey, eOptionType::Integer},
    {kPrefAAutoPlayQuickKey, eOptionType::Bool},
    {kPrefABidForContractKey, eOptionType::Bool},
    {kPrefADoNotDisplayArrowKey, eOptionType::Bool},
    {kPrefADoNotRotateHandsKey, eOptionType::Bool},
    {kPrefAAutoPlaySingletonsKey, eOptionType::Bool},
    {kPrefHintDisplayKey, eOptionType::Integer},
    {kPrefPauseAfterTrickKey, eOptionType::Bool},
    {kPrefPplDisplayAuctionKey, eOptionType::Bool},
    {kPrefPplDisplayPlayKey, eOptionType::Bool},
    {kPrefPplDisplayAllHandsKey, eOptionType::Bool},
    {kPrefSoundHintsKey, eOptionType::Bool},
    {kPrefSoundBidsAndPlaysKey, eOptionType::Bool},
    {kPrefSoundGreetingsKey, eOptionType::Bool},
    {kPrefPlayerTypeNorthKey, eOptionType::Integer},
    {kPrefPlayerTypeEastKey, eOptionType::Integer},
    {kPrefPlayerTypeSouthKey, eOptionType::Integer},
    {kPrefPlayerTypeWestKey, eOptionType::Integer},
    {kPrefCardBackColorKey, eOptionType::Color},
    {kPrefTableColorKey, eOptionType::Color},
    {kPrefTableTextColorKey, eOptionType::Color},
    {kPrefHighlightColorKey, eOptionType::Color},
    {kPrefDisplayThinkingKey, eOptionType::Integer},
    {kPrefShowAlertsKey, eOptionType::SwitchInteger},
    {kPrefShowAnnouncementsKey, eOptionType::SwitchInteger},
    {kPrefPairProfNameNSKey, eOptionType::ProfileName},
    {kPrefPairProfNameEWKey, eOptionType::ProfileName},
    {kPrefGameOptionsSelectedTabKey, eOptionType::Integer},
    {kPrefCardFacesKey, eOptionType::Integer},
    {kPrefTournamentScoreGuessContractsKey, eOptionType::Bool},
    {kPrefStatsNorthKey, eOptionType::StatsSwitch},
    {kPrefStatsEastKey, eOptionType::StatsSwitch},
    {kPrefStatsSouthKey, eOptionType::StatsSwitch},
    {kPrefStatsWestKey, eOptionType::StatsSwitch},
    {kPrefNorthHandIsDummyKey, eOptionType::Bool},
    {kPrefChallengesDictKey, eOptionType::Challenges},
}};

// Indexed by seat, as is kPlayerTypeKeys, so the order must stay North, East, South, West to match
// the ePlayer values from NORTH to WEST.
constexpr std::array<const char*, 4> kStatsKeys = {kPrefStatsNorthKey, kPrefStatsEastKey, kPrefStatsSouthKey,
                                                   kPrefStatsWestKey};
constexpr std::array<const char*, 4> kPlayerTypeKeys = {kPrefPlayerTypeNorthKey, kPrefPlayerTypeEastKey,
                                                        kPrefPlayerTypeSouthKey, kPrefPlayerTypeWestKey};

// Looks at the stored type, not at whether the value would convert: QVariant would turn the text
// "6" or the double 6.0 into a number, and both are refused here. A bool is not an integer either.
bool IsInteger(QVariant const& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return true;
        default:
            return false;
    }
}

// An integer that fits the store's 32-bit unsigned settings.
bool IsUInt32(QVariant const& value) {
    if (!IsInteger(value)) {
        return false;
    }
    // Unsigned 64-bit values are compared unsigned, because the largest of them would turn
    // negative in the signed conversion below.
    if (value.typeId() == QMetaType::ULongLong) {
        return value.toULongLong() <= std::numeric_limits<std::uint32_t>::max();
    }
    qlonglong const n = value.toLongLong();
    return n >= 0 && n <= static_cast<qlonglong>(std::numeric_limits<std::uint32_t>::max());
}

// Accepts the numbers 0 and 1 beside real bools, since EncodeProperties writes the SwitchInteger
// settings as numbers. A 2 is refused, although toBool() would take it as true.
bool IsBool(QVariant const& value) {
    return value.typeId() == QMetaType::Bool ||
           (IsInteger(value) && (value.toLongLong() == 0 || value.toLongLong() == 1));
}

// Checks shape only: a dictionary whose values are lists of real bools. Unlike IsBool it does not
// take 0 or 1 for a flag. Set names and list lengths are not checked, so an empty dictionary or an
// empty list passes; the readers of the flags cope with short lists.
bool IsChallenges(QVariant const& value, QString& why) {
    if (value.typeId() != QMetaType::QVariantMap) {
        why = QStringLiteral("is not a dictionary");
        return false;
    }
    QVariantMap const sets = value.toMap();
    for (auto it = sets.begin(); it != sets.end(); ++it) {
        if (it.value().typeId() != QMetaType::QVariantList) {
            why = QStringLiteral("holds \"%1\", which is not a list").arg(it.key());
            return false;
        }
        for (QVariant const& flag : it.value().toList()) {
            if (flag.typeId() != QMetaType::Bool) {
                why = QStringLiteral("holds \"%1\", whose flags are not all true or false").arg(it.key());
                return false;
            }
        }
    }
    return true;
}

// Tells whether a value may be stored for the field. The reason is filled in before the test, so
// it can hold text even when the result is true and means something only after false. It is worded
// to follow the setting's name in the message of uValidProperties.
bool IsValidField(sOptionField const& field, QVariant const& value, QString& why) {
    switch (field.type) {
        case eOptionType::Integer:
            why = QStringLiteral("is not a whole number from 0 to 4294967295");
            return IsUInt32(value);
        case eOptionType::Bool:
        case eOptionType::StatsSwitch:
        case eOptionType::SwitchInteger:
            why = QStringLiteral("is not true or false");
            return IsBool(value);
        case eOptionType::Color: {
            NColor color;
            why = QStringLiteral("is not a colour (four numbers from 0 to 1)");
            // The colour is parsed only to learn whether it can be; DecodeProperties parses it
            // again when it stores it.
            return value.typeId() == QMetaType::QVariantList && NColor::FromVariant(value, color);
        }
        case eOptionType::String:
            why = QStringLiteral("is not a text");
            return value.typeId() == QMetaType::QString;
        case eOptionType::ProfileName:
            if (value.typeId() != QMetaType::QString) {
                why = QStringLiteral("is not a text");
                return false;
            }
            // Empty means no profile chosen; anything else names a file of the profiles folder.
            why = QStringLiteral("is not a plain profile name");
            // One name that fails here refuses the whole dictionary, not just this setting.
            return value.toString().isEmpty() || NFileUtilities::IsPlainFileName(NString(value.toString()));
        case eOptionType::Challenges:
            return IsChallenges(value, why);
    }
    // Reached only by a type the switch does not list, so a new type is refused until it gets a
    // case of its own.
    return false;
}

// The flags are tried from the largest scale down, so a size that meets several limits gets the
// highest scale, and one that meets none gets 1.
int ScaleOf(bool four, bool three, bool two) { return four ? 4 : three ? 3 : two ? 2 : 1; }

// The round brackets matter: braces would make a list of two elements, the count and the flag.
QVariantList Unplayed(int deals) { return QVariantList(deals, QVariant(false)); }

}  // namespace

// Keeps a reference to the store, so the store must outlive this object. Nothing is read here: the
// do-not-rotate flag stays false until RestoreDoNotRotateHands or a decode sets it.
COrvellOptions::COrvellOptions(NPreferences& store, eGuiLang language) : m_store(store), m_language(language) {}

eGuiLang COrvellOptions::uChooseLanguage(QStringList const& preferredLanguages) {
    QString const chosen = NLocalization::ChooseLanguage(preferredLanguages, NLocalization::kShippedLanguages);
    if (chosen == QLatin1String("de")) {
        return GUI_LANG_GERMAN;
    }
    if (chosen == QLatin1String("fr")) {
        return GUI_LANG_FRENCH;
    }
    // English is also the answer for any code other than "de" and "fr".
    return GUI_LANG_ENGLISH;
}

QString COrvellOptions::uLanguageCode(eGuiLang language) {
    switch (language) {
        case GUI_LANG_FRENCH: return QStringLiteral("fr");
        case GUI_LANG_GERMAN: return QStringLiteral("de");
        default: return QStringLiteral("en");
    }
}

// These values also pass through DecodeProperties if they are the store's registered defaults when
// ResetToDefaults runs. Their types must therefore satisfy IsValidField: a number setting given as
// a double or a text would make the whole reset fail, not just that row. Keys outside
// kOptionSubset, such as those for the update check, are free of this rule and are left alone by a
// reset.
QVariantMap COrvellOptions::uDefaultPreferences(eGuiLang language) {
    QVariantMap d;
    // GUI_DEAL_SOURCE_ASK_NUMBER.
    d[kPrefDealSourceKey] = 6u;
    d[kPrefPreferredBestHandKey] = 0u;
    d[kPrefPreferredDealerKey] = 0u;
    d[kPrefUsingNewDealNumbersKey] = false;
    d[kPrefScoringTypeKey] = 0u;
    d[kPrefDRInvisibleKey] = false;
    d[kPrefDRImmediateKey] = false;
    d[kPrefDelayKey] = 0u;
    d[kPrefAAutoPlayQuickKey] = false;
    d[kPrefABidForContractKey] = false;
    d[kPrefADoNotDisplayArrowKey] = false;
    d[kPrefADoNotRotateHandsKey] = false;
    d[kPrefAAutoPlaySingletonsKey] = true;
    d[kPrefHintDisplayKey] = 0u;
    d[kPrefPauseAfterTrickKey] = true;
    d[kPrefPplDisplayAuctionKey] = false;
    d[kPrefPplDisplayPlayKey] = false;
    d[kPrefPplDisplayAllHandsKey] = false;
    d[kPrefSoundHintsKey] = true;
    d[kPrefSoundBidsAndPlaysKey] = false;
    d[kPrefSoundGreetingsKey] = true;
    d[kPrefPlayerTypeNorthKey] = 0u;
    d[kPrefPlayerTypeEastKey] = 0u;
    // A value other than 0 marks a seat played by a person, so by default South is the person's
    // seat and the other three are not. The statistics defaults below follow the same pattern,
    // with South alone switched on.
    d[kPrefPlayerTypeSouthKey] = 1u;
    d[kPrefPlayerTypeWestKey] = 0u;
    d[kPrefTableColorKey] = NColor{0, 0.5, 0, 1}.ToVariant();
    d[kPrefTableTextColorKey] = NColor{0, 0, 0, 1}.ToVariant();
    d[kPrefHighlightColorKey] = NColor{1, 1, 0.5, 1}.ToVariant();
    d[kPrefCardBackColorKey] = NColor{1, 0.5, 0.5, 1}.ToVariant();
    d[kPrefDisplayThinkingKey] = 1u;
    d[kPrefShowAlertsKey] = true;
    d[kPrefShowAnnouncementsKey] = true;
    d[kPrefGameOptionsSelectedTabKey] = 0u;
    d[kPrefTournamentScoreGuessContractsKey] = false;
    d[kPrefStatsNorthKey] = false;
    d[kPrefStatsEastKey] = false;
    d[kPrefStatsSouthKey] = true;
    d[kPrefStatsWestKey] = false;
    d[kSUBridgeOrvellKey] = false;
    d[kPrefNorthHandIsDummyKey] = true;

    // Keys must be in the form uChallengeKey produces, lower-cased and without extension, or the
    // lookups will not find them. The lengths are starting sizes, not limits, as
    // SetChallengeDealPlayed extends a list when needed.
    QVariantMap challenges;
    challenges[kChallengesDictBookKey] = Unplayed(26);
    for (const char* key : {kChallengesDictClassKey, kChallengesDict2000Key, kChallengesDict2001Key,
                            kChallengesDict2002Key, kChallengesDict2003Key, kChallengesDict2004Key,
                            kChallengesDict2005Key, kChallengesDict2006Key, kChallengesDict2007Key,
                            kChallengesDict2008Key, kChallengesDict2009Key, kChallengesDict2010Key,
                            kChallengesDict2011Key, kChallengesDict2012Key, kChallengesDict2013Key,
                            kChallengesDict2014Key}) {
        challenges[key] = Unplayed(24);
    }
    d[kPrefChallengesDictKey] = challenges;

    QString profile;
    // The faces are eCardFaces numbers: 1 is the English set, 2 the French and 3 the German.
    unsigned faces = 1;
    switch (language) {
        case GUI_LANG_GERMAN:
            profile = QStringLiteral("Forum D - Fortgeschritten");
            faces = 3;
            break;
        case GUI_LANG_FRENCH:
            // Stored with decomposed accents (c + combining cedilla, e + combining grave),
            // as the shipped profile's name is spelt.
            profile = QStringLiteral("Franc\u0327ais (majeure 5e\u0300me) - de Base");
            faces = 2;
            break;
        default:
            profile = QStringLiteral("Std Am with Strong Two Bids");
            break;
    }
    // Both partnerships start with the same profile.
    d[kPrefPairProfNameNSKey] = profile;
    d[kPrefPairProfNameEWKey] = profile;
    d[kPrefCardFacesKey] = faces;
    // Automatic update checks are off until the user turns them on, and nothing is fetched
    // before a feed address is set.
    d[kSUCheckEnabledKey] = false;
    d[kSUCheckIntervalKey] = 604800.0;
    d[kSUFeedURLKey] = QString::fromUtf8(ORVELL_UPDATE_FEED_URL);
    d[kSUPublicKeyKey] = QString::fromUtf8(ORVELL_UPDATE_PUBLIC_KEY);
    return d;
}

// Several stored numbers map to one method: 0 and 2 give duplicate, 1 and 3 give rubber, and the
// rest, such as 4, give raw scoring.
eDealScoreType COrvellOptions::GetPreferredScoringMethod() const {
    switch (m_store.GetValueUInt32(kPrefScoringTypeKey)) {
        case 0:
        case 2:
            return DUPLICATE_SCORING;
        case 1:
        case 3:
            return RUBBER_SCORING;
        default:
            return RAW_SCORING;
    }
}

// Writes only 0 or 1; the values 2 and 3 are understood by the getter but never written here.
void COrvellOptions::SetPreferredScoringMethod(eDealScoreType method) {
    m_store.SetValue(kPrefScoringTypeKey, method == DUPLICATE_SCORING ? 0u : 1u);
}

// The stored number is cast as it stands, and the options file check only requires 32 bits, so a
// caller's switch needs a default branch. The same holds for the deal source, the best hand and
// the card faces.
eDealerType COrvellOptions::GetPreferredDealer() const {
    return static_cast<eDealerType>(m_store.GetValueUInt32(kPrefPreferredDealerKey));
}

eGuiDealSource COrvellOptions::GetDealSource() const {
    return static_cast<eGuiDealSource>(m_store.GetValueUInt32(kPrefDealSourceKey));
}

void COrvellOptions::SetDealSource(eGuiDealSource source) {
    m_store.SetValue(kPrefDealSourceKey, static_cast<unsigned>(source));
}

bool COrvellOptions::GetNorthIsDummy() const { return m_store.GetValueBoolean(kPrefNorthHandIsDummyKey); }

void COrvellOptions::SetNorthIsDummy(bool north) { m_store.SetValue(kPrefNorthHandIsDummyKey, north); }

eBestHandType COrvellOptions::GetPreferredBestHand() const {
    return static_cast<eBestHandType>(m_store.GetValueUInt32(kPrefPreferredBestHandKey));
}

bool COrvellOptions::GetUsingNewDealNumbers() const { return m_store.GetValueBoolean(kPrefUsingNewDealNumbersKey); }

void COrvellOptions::SetUsingNewDealNumbers(bool on) { m_store.SetValue(kPrefUsingNewDealNumbersKey, on); }

NString COrvellOptions::GetPairProfileName(ePartnership partnership) const {
    // A session name wins over the stored one, and an empty session name means there is none. The
    // partnership is tested before it is used as an index, because the array has just two entries.
    if ((partnership == NORTH_SOUTH || partnership == EAST_WEST) && !m_sessionProfileNames[partnership].IsEmpty()) {
        return m_sessionProfileNames[partnership];
    }
    switch (partnership) {
        case NORTH_SOUTH: return NString(m_store.GetValueString(kPrefPairProfNameNSKey));
        case EAST_WEST: return NString(m_store.GetValueString(kPrefPairProfNameEWKey));
        default: return NString();
    }
}

void COrvellOptions::SetSessionPairProfileName(ePartnership partnership, NString const& name) {
    if (partnership == NORTH_SOUTH || partnership == EAST_WEST) m_sessionProfileNames[partnership] = name;
}

void COrvellOptions::SetPairProfileName(ePartnership partnership, NString const& name) {
    // Cleared first, because GetPairProfileName prefers the session name: left in place, it would
    // hide the profile now being stored.
    SetSessionPairProfileName(partnership, NString());
    switch (partnership) {
        case NORTH_SOUTH: m_store.SetValue(kPrefPairProfNameNSKey, name.ToQString()); break;
        case EAST_WEST: m_store.SetValue(kPrefPairProfNameEWKey, name.ToQString()); break;
        default: break;
    }
}

NColor COrvellOptions::GetHighlightColor() const {
    NColor color;
    NColor::FromVariant(m_store.GetValue(kPrefHighlightColorKey), color);
    return color;
}

NColor COrvellOptions::GetCardBackColor() const {
    NColor color;
    NColor::FromVariant(m_store.GetValue(kPrefCardBackColorKey), color);
    return color;
}

// Picks the scale from 1 to 4 and remembers it. Width and height must both pass, and the limits
// are strict except for the width of 800. For example, 1300 by 800 gives 3, since the height
// misses 850; 800 by 541 gives 2, and 800 by 540 gives 1.
int COrvellOptions::SetWindowScale(QSizeF size) {
    double const w = size.width();
    double const h = size.height();
    m_windowScale = ScaleOf(w > 1280 && h > 850, w > 1024 && h > 720, w >= 800 && h > 540);
    return m_windowScale;
}

int COrvellOptions::SetCardScale(QSizeF size) {
    double const w = size.width();
    double const h = size.height();
    // Scale 3 has two ways in, so that a wider area may be a little lower: 1400 by 760 passes by
    // the second pair and gives 3, while 1250 by 760 passes neither and gives 2.
    m_cardScale = ScaleOf(w > 1500 && h > 800, (w > 1200 && h > 780) || (w > 1350 && h > 750), w > 970 && h > 630);
    return m_cardScale;
}

eCardFaces COrvellOptions::GetCardFaces() const {
    return static_cast<eCardFaces>(m_store.GetValueUInt32(kPrefCardFacesKey));
}

void COrvellOptions::SetCardFaces(eCardFaces faces) { m_store.SetValue(kPrefCardFacesKey, static_cast<unsigned>(faces)); }

// Ends the effect of OverrideDoNotRotateHands, which changes only the working flag and never the
// store, by reading the person's own setting again.
bool COrvellOptions::RestoreDoNotRotateHands() {
    m_doNotRotateHands = m_store.GetValueBoolean(kPrefADoNotRotateHandsKey);
    return m_doNotRotateHands;
}

bool COrvellOptions::GetAutoPlaySingletons() const { return m_store.GetValueBoolean(kPrefAAutoPlaySingletonsKey); }
bool COrvellOptions::GetAlwaysAutoPlayQuick() const { return m_store.GetValueBoolean(kPrefAAutoPlayQuickKey); }
bool COrvellOptions::GetAlwaysBidForContract() const { return m_store.GetValueBoolean(kPrefABidForContractKey); }
bool COrvellOptions::GetSoundHints() const { return m_store.GetValueBoolean(kPrefSoundHintsKey); }
bool COrvellOptions::GetSoundBidsAndPlays() const { return m_store.GetValueBoolean(kPrefSoundBidsAndPlaysKey); }
bool COrvellOptions::GetSoundGreetings() const { return m_store.GetValueBoolean(kPrefSoundGreetingsKey); }
// The setting is stored in the negative, so it is turned round here: the default of false means
// the arrow is shown.
bool COrvellOptions::GetDisplayArrow() const { return !m_store.GetValueBoolean(kPrefADoNotDisplayArrowKey); }
bool COrvellOptions::GetDRInvisible() const { return m_store.GetValueBoolean(kPrefDRInvisibleKey); }
bool COrvellOptions::GetDRImmediate() const { return m_store.GetValueBoolean(kPrefDRImmediateKey); }
bool COrvellOptions::GetDisplayAlerts() const { return m_store.GetValueBoolean(kPrefShowAlertsKey); }
int COrvellOptions::GetDisplayThinking() const { return static_cast<int>(m_store.GetValueUInt32(kPrefDisplayThinkingKey)); }
int COrvellOptions::GetDelay() const { return static_cast<int>(m_store.GetValueUInt32(kPrefDelayKey)); }

bool COrvellOptions::GetPlayerStatsEnabled(ePlayer seat) const {
    // The seat indexes a table of four keys, so a value outside NORTH to WEST must stop here. It
    // reads as off, and the setter ignores it likewise.
    if (seat < NORTH || seat > WEST) {
        return false;
    }
    return m_store.GetValueBoolean(kStatsKeys[seat]);
}

void COrvellOptions::SetPlayerStatsEnabled(ePlayer seat, bool on) {
    if (seat >= NORTH && seat <= WEST) {
        m_store.SetValue(kStatsKeys[seat], on);
    }
}

CFixedLenVecPlayer4<bool> COrvellOptions::GetPlayerTypes() const {
    CFixedLenVecPlayer4<bool> persons;
    for (int seat = NORTH; seat <= WEST; ++seat) {
        // Any number but 0 counts as a person. With the defaults only the South entry is true.
        persons[seat] = m_store.GetValueUInt32(kPlayerTypeKeys[seat]) != 0;
    }
    return persons;
}

QString COrvellOptions::uChallengeKey(NString const& setFile) {
    QString const name = setFile.ToQString();
    // Cuts the last four characters, a dot and three letters, without looking for the dot:
    // "Abcd.xyz" becomes "abcd". A name of four characters or fewer gives an empty key.
    return name.size() <= 4 ? QString() : name.left(name.size() - 4).toLower();
}

bool COrvellOptions::GetChallengeDealPlayed(NString const& setFile, int deal) const {
    // An unrecorded set needs no test of its own: the missing entry becomes an empty list, and the
    // range check below then answers false. Deals are counted from 0.
    QVariantList const flags = m_store.GetValueDictionary(kPrefChallengesDictKey).value(uChallengeKey(setFile)).toList();
    return deal >= 0 && deal < flags.size() && flags[deal].toBool();
}

void COrvellOptions::SetChallengeDealPlayed(NString const& setFile, int deal) {
    if (deal < 0) {
        return;
    }
    QVariantMap sets = m_store.GetValueDictionary(kPrefChallengesDictKey);
    QString const key = uChallengeKey(setFile);
    QVariantList flags = sets.value(key).toList();
    // Fills the gap with unplayed deals. With 24 flags recorded and deal 25 to mark, two are
    // appended and the last of the 26 is then set to true.
    while (flags.size() <= deal) {
        flags.append(false);
    }
    flags[deal] = true;
    sets[key] = flags;
    // The flags and the sets were changed as local copies, so the whole dictionary is written
    // back; without this the mark would be lost.
    m_store.SetValue(kPrefChallengesDictKey, sets);
}

void COrvellOptions::SetChallengeDealsUnPlayed(NString const& setFile) {
    QVariantMap sets = m_store.GetValueDictionary(kPrefChallengesDictKey);
    QString const key = uChallengeKey(setFile);
    // Keeps the number of recorded deals and clears each flag. For a set not recorded before, this
    // stores an empty list, which still reads as unplayed.
    sets[key] = Unplayed(static_cast<int>(sets.value(key).toList().size()));
    m_store.SetValue(kPrefChallengesDictKey, sets);
}

int COrvellOptions::EncodeProperties(QVariantMap& properties) const {
    for (sOptionField const& field : kOptionSubset) {
        QString const key = QString::fromLatin1(field.key);
        switch (field.type) {
            case eOptionType::Integer:
                // The signed 64-bit type holds the full unsigned 32-bit range, so 4294967295 stays
                // positive and passes IsUInt32 when read back.
                properties[key] = static_cast<qlonglong>(m_store.GetValueUInt32(key));
                break;
            case eOptionType::SwitchInteger:
                properties[key] = m_store.GetValueBoolean(key) ? 1LL : 0LL;
                break;
            case eOptionType::Bool:
            case eOptionType::StatsSwitch:
                properties[key] = m_store.GetValueBoolean(key);
                break;
            case eOptionType::Color: {
                NColor color;
                NColor::FromVariant(m_store.GetValue(key), color);
                properties[key] = color.ToVariant();
                break;
            }
            case eOptionType::String:
            case eOptionType::ProfileName:
                properties[key] = m_store.GetValueString(key);
                break;
            case eOptionType::Challenges:
                properties[key] = m_store.GetValueDictionary(key);
                break;
        }
    }
    return kStatusOK;
}

// Looks up only the keys of the subset, so a key it does not know is ignored, not refused. The
// check stops at the first bad value in table order, and the message names that one only.
bool COrvellOptions::uValidProperties(QVariantMap const& properties, QString* error) {
    for (sOptionField const& field : kOptionSubset) {
        auto const it = properties.constFind(QString::fromLatin1(field.key));
        if (it == properties.constEnd()) {
            continue;
        }
        QString why;
        if (!IsValidField(field, it.value(), why)) {
            if (error) *error = QStringLiteral("The setting \"%1\" %2.").arg(it.key(), why);
            return false;
        }
    }
    return true;
}

int COrvellOptions::DecodeProperties(QVariantMap const& properties, QString* error) {
    // Must come before everything else: the conversions below do not check their input, and a
    // refusal has to leave both the store and the members as they were.
    if (!uValidProperties(properties, error)) {
        return kStatusBadFile;
    }
    // New values are gathered here and handed to the store in one call at the end.
    QVariantMap values;
    for (sOptionField const& field : kOptionSubset) {
        QString const key = QString::fromLatin1(field.key);
        auto const it = properties.constFind(key);
        if (it == properties.constEnd()) {
            continue;  // a setting the file does not name keeps its value
        }
        QVariant const& value = it.value();
        switch (field.type) {
            case eOptionType::Integer:
                // Cannot lose digits, because IsUInt32 has already limited the value to 32 bits.
                values[key] = static_cast<unsigned>(value.toLongLong());
                break;
            case eOptionType::Bool:
                values[key] = value.toBool();
                break;
            case eOptionType::SwitchInteger:
            case eOptionType::StatsSwitch:
                values[key] = value.toBool() ? 1u : 0u;
                break;
            case eOptionType::Color: {
                NColor color;
                NColor::FromVariant(value, color);
                values[key] = color.ToVariant();
                break;
            }
            case eOptionType::String:
            case eOptionType::ProfileName:
                values[key] = value.toString();
                break;
            case eOptionType::Challenges:
                values[key] = value.toMap();
                break;
        }
    }
    // The working flag is a copy, so it has to follow a newly loaded setting. When the dictionary
    // lacks the key, an override in force stays.
    if (values.contains(kPrefADoNotRotateHandsKey)) {
        m_doNotRotateHands = values.value(kPrefADoNotRotateHandsKey).toBool();
    }
    // Profiles the options now name end this session's stand-ins.
    if (values.contains(kPrefPairProfNameNSKey)) m_sessionProfileNames[NORTH_SOUTH] = NString();
    if (values.contains(kPrefPairProfNameEWKey)) m_sessionProfileNames[EAST_WEST] = NString();
    m_store.SetValues(values);
    return kStatusOK;
}

int COrvellOptions::SaveToFile(NFile const& file, QString* error) const {
    // The status can be ignored, as encoding has no failing path.
    QVariantMap properties;
    EncodeProperties(properties);
    QByteArray bytes;
    if (!NPropertyList::Write(properties, bytes, error)) return kStatusIOError;
    // A file its reader refuses would be saved and never read again.
    if (bytes.size() > kMostFileBytes) {
        if (error) {
            *error = QStringLiteral("%1 would be too large (more than %2 bytes)")
                         .arg(file.GetPathText().ToQString())
                         .arg(kMostFileBytes);
        }
        return kStatusIOError;
    }
    return NFileUtilities::WriteFile(file, bytes, error) ? kStatusOK : kStatusIOError;
}

int COrvellOptions::LoadFromFile(NFile const& file, QString* error) {
    QByteArray bytes;
    if (!NFileUtilities::ReadFile(file, bytes, error, kMostFileBytes)) {
        return kStatusIOError;
    }
    // A local text collects the reason, so that the path can be put in front of it and a caller
    // may pass a null error. A failed read above reports its own message instead.
    QString message;
    int const status = LoadFromBytes(bytes, &message);
    if (status != kStatusOK && error) {
        *error = QStringLiteral("%1 is not an options file: %2").arg(file.GetPathText().ToQString(), message);
    }
    return status;
}

int COrvellOptions::LoadFromBytes(QByteArray const& bytes, QString* error) {
    QVariant value;
    if (!NPropertyList::Read(bytes, value, error)) {
        return kStatusBadFile;
    }
    // A property list may be well formed and yet hold something else at the top, such as a list or
    // a single text, which has no settings to look up.
    if (value.typeId() != QMetaType::QVariantMap) {
        if (error) *error = QStringLiteral("the property list does not hold a dictionary of settings");
        return kStatusBadFile;
    }
    return DecodeProperties(value.toMap(), error);
}

int COrvellOptions::ResetToDefaults() { return DecodeProperties(m_store.GetDefaults()); }
