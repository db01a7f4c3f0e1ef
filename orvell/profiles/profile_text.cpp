/*
 * Turns a pair profile into words: rows describing its settings, category by category, and a page
 * that sets them out in two columns. uDrawProfilePage drives the rest: it asks uPrintedCategories
 * which categories to print, then fetches a name and a list of rows for each. Most rows come from
 * small tables that pair a card slot and a value with a string number; CRows checks them against
 * the card in the order they stand. No state outlives a call, and the profile passed in is only
 * read.
 */
#include "orvell/profiles/profile_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include "engine/model/calls.h"
#include "kit/localization.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"
#include "orvell/profiles/pair_profile_base.h"

namespace OrvellProfileText {

namespace {

// The tables below carry string numbers instead of words; this is where a number becomes text.
QString S(int id) { return OrvellStringTable::GetString(id).ToQString(); }
// The English text itself is the lookup key, so rewording a literal passed here also changes the
// key. Keys are read as Latin-1.
QString B(char const* key) { return NBundleString(QString::fromLatin1(key)); }

// One slot's value and the row it gives.
struct sRow {
    eBiddingConventionCardSlot slot;
    eBiddingConventionCardValue value;
    // A number for S(), looked up only if the row matches.
    int text;
};

// Indexed by category minus 1, so the order must match the cases in uCategoryRows. The Precision
// entry has to stay last, because uPrintedCategories drops it by shortening the range.
constexpr char const* kConventionSectionName[kCategories] = {
    "Aggressiveness", "One Notrump", "Minor Suit Openings", "Major Suit Openings", "High Level Openings",
    "Two and Three Notrump", "Responses to Partner's Overcalls", "Slam Bidding", "Other Conventions",
    "Precision Conventions"};

// Indexed by the slot's value minus ONE_NT_10_12, so the order here must follow the enum's: index
// 0 is "10-12", index 3 is "13-15".
constexpr char const* kOneNtStrings[7] = {"10-12", "11-13", "12-14", "13-15", "14-16", "15-17", "16-18"};

// Gathers the rows of one category in the order of the calls made on it. It works on one card from
// construction until Take() hands the rows over.
class CRows {
public:
    explicit CRows(CBiddingConventionCard const& card) : m_card(card) {}
    bool Holds(eBiddingConventionCardSlot slot, eBiddingConventionCardValue value) const {
        return m_card.mValue(slot) == value;
    }
    // Adds a row without looking at the card, for computed texts and for the fallback rows used
    // when First() finds nothing.
    void Add(QString const& text) { m_rows.push_back(text); }
    // The first row of the list whose slot holds its value; false when none does.
    bool First(std::initializer_list<sRow> rows) {
        // The search stops at the first match, so a list gives at most one row. That suits
        // alternatives of a single slot; settings that can be on together go through Each().
        for (sRow const& row : rows) {
            if (Holds(row.slot, row.value)) {
                Add(S(row.text));
                return true;
            }
        }
        // Nothing was added, which lets the caller put in a row for the remaining case, as in if
        // (!r.First(...)) r.Add(...).
        return false;
    }
    // Every row of the list whose slot holds its value.
    void Each(std::initializer_list<sRow> rows) {
        // Passing one row at a time keeps a match from ending the loop, so three slots that are on
        // give three rows, in list order.
        for (sRow const& row : rows) First({row});
    }
    // Moves the rows out instead of copying them, so it belongs at the end, after the last Add().
    std::vector<QString> Take() { return std::move(m_rows); }

private:
    // Held by reference: the card must outlive this object. In uCategoryRows it is part of the
    // caller's profile.
    CBiddingConventionCard const& m_card;
    std::vector<QString> m_rows;
};

}  // namespace

QString uCategoryName(int category) {
    // Categories count from 1. Anything outside 1 to kCategories, such as 0, gives an empty string
    // instead of reading past the array.
    return category >= 1 && category <= kCategories ? B(kConventionSectionName[category - 1]) : QString();
}

// The order of the calls in a case is the order of the printed rows. The result can be empty:
// category 10 has no fallback row, and an unknown category matches no case.
std::vector<QString> uCategoryRows(sPairProfile const& profile, int category) {
    CBiddingConventionCard const& card = profile.m_conventionCard;
    CRows r(card);
    switch (category) {
        case 1: {
            // String 7925 stands for riskiness 0, with two neighbours on either side: -2 gives
            // 7923 and 2 gives 7927. The clamp keeps a value such as 5 at 7927 instead of running
            // into unrelated strings.
            auto risk = [](int riskiness) { return S(7925 + std::clamp(riskiness, -2, 2)); };
            // These rows come from the profile itself, not from its card. std::pair deduces char
            // const* for literals of different lengths, which gives the list a single element
            // type.
            for (auto const& [label, value] : {std::pair{"Overcalling", profile.m_overcallingRiskiness},
                                               std::pair{"Preempting", profile.m_preemptingRiskiness},
                                               std::pair{"Opening", profile.m_openingRiskiness}}) {
                // Looked up in two stages: first the pattern and its parts, then the filled row as
                // a key of its own.
                r.Add(NBundleString(OrvellUtils::uFillFormat(B("%@: %@"), {B(label), risk(value)})));
            }
            break;
        }
        case 2: {
            int const range = card.mValue(ONE_NT_OPENING_RANGE) - ONE_NT_10_12;
            // A slot value outside the seven ranges leaves the row out and never reaches the
            // array.
            if (range >= 0 && range < 7) {
                r.Add(NBundleString(OrvellUtils::uFillFormat(B("%s HCP"), {QString::fromLatin1(kOneNtStrings[range])})));
            }
            r.First({{RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT, 9015},
                     {RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN, 7852},
                     {RESPONSE_OF_2C_TO_1NT, STAYMAN_CONVENTION, 7853}});
            r.Each({{GARBAGE_STAYMAN, IS_ON, 9027}, {JACOBY_SUPER_ACCEPTS, IS_ON, 9028}});
            r.First({{THREE_LEVEL_MINOR_BIDS, PUPPET_STAYMAN_3C_OVER_1NT, 9029},
                     {THREE_LEVEL_MINOR_BIDS, FIVE_FIVE_MINOR_BIDS, 9030},
                     {THREE_LEVEL_MINOR_BIDS, BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS, 9031}});
            r.First({{THREE_LEVEL_MAJOR_BIDS, FIVE_FIVE_MAJOR_BIDS, 9036},
                     {THREE_LEVEL_MAJOR_BIDS, MAJOR_SUIT_SPLINTER_BIDS, 9037}});
            r.Each({{SMOLEN, IS_ON, 7854}, {JACOBY_TRANSFERS, IS_ON, 7855}, {TEXAS_TRANSFERS, IS_ON, 7856}});
            r.First({{ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE, 7857},
                     {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE, 7858},
                     {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_STAYMAN_CONVENTION, 7859},
                     {ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C, 7860}});
            r.Each({{SYSTEMS_AFTER_1NT_OVERCALL, IS_ON, 7861}, {LEBENSOHL_RESPONSES_TO_1NT, IS_ON, 7862}});
            r.First({{DEFENSE_TO_1NT, DONT, 7863},
                     {DEFENSE_TO_1NT, CAPPELLETTI, 7864},
                     {DEFENSE_TO_1NT, ASTRO, 7865},
                     {DEFENSE_TO_1NT, BROZEL, 7866},
                     {DEFENSE_TO_1NT, LANDY, 7867},
                     {DEFENSE_TO_1NT, HELLO, 7868},
                     {DEFENSE_TO_1NT, ROBINSON, 9000},
                     {DEFENSE_TO_1NT, MULTI_LANDY, 10127},
                     {DEFENSE_TO_1NT, MECKWELL, 10139}});
            r.Each({{ALLOW_FIVE_FOUR_TWO_TWO_NT, IS_ON, 2501},
                    {ALLOW_FIVE_CARD_MAJOR_1NT, IS_ON, 2502},
                    {ONE_NT_WITH_SIX_CARD_MINOR, IS_ON, 9013},
                    {ONE_NT_WITH_STIFF_HONOR, IS_ON, 9014},
                    {NT_DEFENSE_IN_BALANCING_SEAT, IS_ON, 2528}});
            r.First({{NOTRUMP_RUNOUTS, HELVIC_RUNOUTS, 9001},
                     {NOTRUMP_RUNOUTS, DONT_RUNOUTS, 9002},
                     {NOTRUMP_RUNOUTS, EXIT_TRANSFERS, 9003},
                     {NOTRUMP_RUNOUTS, REDOUBLE_MINOR_RUNOUTS, 9004}});
            break;
        }
        case 3:
            r.Each({{MINOR_SUIT_OPENINGS, SHORT_CLUB, 2524}, {ONE_MINOR_THREE_MINOR, INVERTED_RAISES, 7877},
                    {WALSH, IS_ON, 9007}});
            // The slot always yields a row: 2529 for the invitational jump, 2538 for any other
            // value.
            if (!r.First({{ONE_MINOR_TWO_NOTRUMP, INVITATIONAL_JUMP_TO_2NT, 2529}})) r.Add(S(2538));
            r.First({{AFTER_1X_1M_1NT, CHECKBACK_STAYMAN, 7878},
                     {AFTER_1X_1M_1NT, NEW_MINOR_FORCING_CONVENTION, 7879},
                     {AFTER_1X_1M_1NT, GERMAN_2C_RELAYS, 2506},
                     {AFTER_1X_1M_1NT, CROWHURST, 9008}});
            r.Each({{WOLFF_RELAY_BIDS, IS_ON, 9016}});
            // Any value other than these two is shown as 7881, so a new kind of jump shift needs
            // its own entry here.
            if (!r.First({{JUMP_SHIFTS, WEAK_JUMP_SHIFTS, 7880}, {JUMP_SHIFTS, SOLOWAY_JUMP_SHIFTS, 10137}})) r.Add(S(7881));
            r.First({{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME, 9009},
                     {FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND, 9010}});
            r.First({{REVERSES, LEBENSOHL_AFTER_REVERSE, 10135}, {REVERSES, FOURTH_SUIT_AFTER_REVERSE, 10136}});
            r.Each({{PASSED_HAND_WEAK_JUMP_SHIFTS, IS_ON, 10138}});
            break;
        case 4:
            r.First({{ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES, 7869},
                     {ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES, 7870},
                     {ONE_MAJOR_THREE_MAJOR, INVERTED_BERGEN_RAISES, 9006}});
            r.Each({{TRUSCOTT_2NT_CONVENTION, IS_ON, 7871},
                    {SPLINTERS, IS_ON, 7873},
                    {DELAYED_SPLINTERS, IS_ON, 10133},
                    {INVITATIONAL_THREE_LEVEL_JUMPS, IS_ON, 10134},
                    {ARTIFICIAL_MINORS_AFTER_DOUBLE, IS_ON, 9017},
                    {PREEMPTIVE_RERAISES, IS_ON, 7874}});
            r.First({{ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT, 7872}, {ONE_MAJOR_ONE_NOTRUMP, SEMIFORCING_1NT, 2503}});
            r.Each({{BART, IS_ON, 9032}});
            // The card answers these two through methods of its own instead of a slot comparison.
            // They are independent, so both rows can appear.
            if (card.mLongSuitGameTries()) r.Add(S(2504));
            if (card.mShortSuitGameTries()) r.Add(S(2505));
            r.First({{PASSED_HAND_RESPONSES, DRURY_CONVENTION, 7875},
                     {PASSED_HAND_RESPONSES, REVERSE_DRURY_CONVENTION, 7876},
                     {PASSED_HAND_RESPONSES, TWO_WAY_REVERSE_DRURY, 10128}});
            r.Each({{JACOBY_2NT_CONVENTION, IS_ON, 2519}});
            break;
        case 5: {
            if (!r.First({{TWO_LEVEL_OPENINGS, WEAK_TWOS, 7882}, {TWO_LEVEL_OPENINGS, BENJAMIN, 7883}})) r.Add(S(7884));
            r.First({{ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION, 7885},
                     {ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI, 7886},
                     {ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI_ROMAN, 7887},
                     {ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_MULTI, 7888},
                     {ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_ROMAN, 9005}});
            r.First({{RESPONSE_TO_STRONG_TWO_CLUBS, TWO_DIAMONDS_WAITING, 2507},
                     {RESPONSE_TO_STRONG_TWO_CLUBS, DOUBLE_NEGATIVE_CONVENTION, 2508},
                     {RESPONSE_TO_STRONG_TWO_CLUBS, CONTROL_RESPONSES, 2509},
                     {RESPONSE_TO_STRONG_TWO_CLUBS, STEP_RESPONSES, 2510}});
            r.Each({{KOKISH, IS_ON, 9033}});
            // The fallback 7890 appears only if the two-level openings are WEAK_TWOS or BENJAMIN.
            // The two Ogust rows are not tied to that: OGUST gives 7889 whatever the openings are.
            if (!r.First({{WEAK_TWO_TWO_NOTRUMPS, OGUST, 7889}, {WEAK_TWO_TWO_NOTRUMPS, GRADED_OGUST, 10129}}) &&
                (r.Holds(TWO_LEVEL_OPENINGS, WEAK_TWOS) || r.Holds(TWO_LEVEL_OPENINGS, BENJAMIN))) {
                r.Add(S(7890));
            }
            r.Each({{MCCABE, IS_ON, 9034},
                    {LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, IS_ON, 7891},
                    {LEAPING_MICHAELS, IS_ON, 9035},
                    {NAMYATS_BIDS, IS_ON, 9018}});
            int const limit = card.mTakeoutDoublesLimit();
            // A limit of 0 means there is no such row.
            if (limit != 0) {
                // The limit is a call, split into level and strain. The strain is added to 8058,
                // so the strings from there on must follow the strain numbering: level 4 with
                // strain 2 gives "4" followed by string 8060.
                QString const bid = OrvellUtils::uFillFormat(B("%d%@"), {QString::number(BID_LEVEL(limit)), S(8058 + BID_STRAIN(limit))});
                r.Add(NBundleString(S(9081) + bid));
            }
            break;
        }
        case 6:
            r.Add(NBundleString(OrvellUtils::uFillFormat(
                B("2NT: %d-%d HCP"), {QString::number(card.mLower2NTLimit()), QString::number(card.mUpper2NTLimit())})));
            // The plain row 7893 depends on a slot of the 1NT category: it needs
            // STAYMAN_CONVENTION there. With EXTENDED_STAYMAN over 1NT and no PUPPET_STAYMAN over
            // 2NT, neither row is printed.
            if (!r.First({{RESPONSE_OF_3C_TO_2NT, PUPPET_STAYMAN, 7892}}) && r.Holds(RESPONSE_OF_2C_TO_1NT, STAYMAN_CONVENTION)) {
                r.Add(S(7893));
            }
            r.First({{TWO_NOTRUMP_THREE_SPADES_BIDS, TWO_NOTRUMP_THREE_SPADES_MSS, 10131},
                     {TWO_NOTRUMP_THREE_SPADES_BIDS, TWO_NOTRUMP_THREE_SPADES_RELAY, 10130}});
            r.Add(S(card.mGambling3NT() ? 7894 : 7895));
            break;
        case 7:
            if (!r.First({{NEW_SUIT_RESPONSE_TO_OVERCALL, NEW_SUIT_FORCING, 9040},
                          {NEW_SUIT_RESPONSE_TO_OVERCALL, NEW_SUIT_NON_FORCING, 9041}})) {
                r.Add(S(9042));
            }
            r.Each({{CUE_BID_RESPONSE_TO_OVERCALL, LIMIT_RAISE_OR_BETTER, 9043},
                    {JUMP_CUE_RESPONSE_TO_OVERCALL, MIXED_RAISE, 9044}});
            r.First({{JUMP_RAISE_RESPONSE_TO_OVERCALL, JUMP_RAISE_INV, 9045},
                     {JUMP_RAISE_RESPONSE_TO_OVERCALL, JUMP_RAISE_PREEMPTIVE, 9046}});
            // WEAK_JUMP_SHIFTS is a value of two slots: in JUMP_SHIFTS it gives 7880 under
            // category 3, here it gives 9047.
            r.First({{JUMP_SHIFT_RESPONSE_TO_OVERCALL, WEAK_JUMP_SHIFTS, 9047},
                     {JUMP_SHIFT_RESPONSE_TO_OVERCALL, FIT_SHOWING_JUMP_SHIFT, 9048},
                     {JUMP_SHIFT_RESPONSE_TO_OVERCALL, FORCING_JUMP_SHIFT, 9049}});
            break;
        case 8:
            if (!r.First({{BLACKWOOD_TYPE, RKC_BLACKWOOD, 7896}, {BLACKWOOD_TYPE, RKC1430_BLACKWOOD, 7897}})) r.Add(S(7898));
            r.First({{KING_ASK, STANDARD_KING_ASK, 2511}, {KING_ASK, SPECIFIC_KING_ASK, 2512}});
            r.Each({{DOPI_CONVENTION, IS_ON, 7899},
                    {VOLUNTARY_CONVENTION, IS_ON, 7900},
                    {MATHE_CONVENTION, IS_ON, 7901},
                    {GSF_CONVENTION, IS_ON, 7902},
                    {CUEBIDS_CONVENTION, IS_ON, 7903},
                    {CAB_CONVENTION, IS_ON, 7904}});
            break;
        case 9: {
            r.Each({{UNUSUAL_NT_CONVENTION, IS_ON, 7905}, {MICHAELS_CONVENTION, IS_ON, 7906}});
            r.First({{COMPREHENSIVE_TWO_SUITER_CONVENTION, GHESTEM_TWO_SUITERS, 7907},
                     {COMPREHENSIVE_TWO_SUITER_CONVENTION, LA_MAJEURE_TWO_SUITERS, 2513},
                     {COMPREHENSIVE_TWO_SUITER_CONVENTION, JACK_GHESTEM_TWO_SUITERS, 2514}});
            r.First({{DELAYED_TWO_SUITER, FORUM_D_TWO_SUITERS, 2515},
                     {DELAYED_TWO_SUITER, STANDARD_DELAYED_TWO_SUITERS, 10132}});
            // OPPONENTS_SUIT_CUEBIDDING is read again further down for LIMIT_RAISE_PLUS. One slot
            // holds one value, so at most one of the three rows appears.
            r.First({{OPPONENTS_SUIT_CUEBIDDING, WESTERN_CUEBIDS, 2516}, {OPPONENTS_SUIT_CUEBIDDING, EASTERN_CUEBIDS, 2517}});
            if (int const limit = card.mNegativeDoubleLimit(); limit != 0) {
                r.Add(NBundleString(OrvellUtils::uFillFormat(
                    B("%@ %@"), {S(2518), OrvellUtils::CallToString(limit, false, false).ToQString()})));
            }
            r.First({{TWO_SUITER_DEFENSE, UNUSUAL_OVER_UNUSUAL_CONVENTION, 7908},
                     {TWO_SUITER_DEFENSE, INVISIBLE_CUEBIDS, 7909}});
            r.Each({{WEAK_JUMP_OVERCALLS, IS_ON, 7910},
                    {SANDWICH_NOTRUMP, IS_ON, 7911},
                    {RESPONSIVE_DOUBLES, IS_ON, 7913},
                    {LEAD_DIRECTING_DOUBLES, IS_ON, 9019},
                    {SUPPORT_DOUBLES, IS_ON, 7914},
                    {MAXIMAL_OVERCALL_DOUBLES, IS_ON, 7915},
                    {OPPONENTS_SUIT_CUEBIDDING, LIMIT_RAISE_PLUS, 2532},
                    {SNAPDRAGON_DOUBLES, IS_ON, 9038},
                    {ROSENKRANZ, IS_ON, 9039},
                    {GOREN, IS_ON, 9312}});
            break;
        }
        // The bidding system is not checked here; uPrintedCategories decides whether this category
        // is printed.
        case 10:
            r.Each({{GAMMA_TRUMP_ASK, IS_ON, 7916}, {EPSILON_CONTROL_ASK, IS_ON, 7917}});
            r.First({{FOUR_FOUR_FOUR_ONE, IMPOSSIBLE_NEGATIVE_TWO_NT, 7918}, {FOUR_FOUR_FOUR_ONE, UNUSUAL_POSITIVE, 7919}});
            r.Each({{TRANSFER_STAYMAN, IS_ON, 7920}, {PRECISION_TWO_OVER_ONE, IS_ON, 7921}, {ORVELL, IS_ON, 7922}});
            break;
        default: break;
    }
    return r.Take();
}

std::vector<int> uPrintedCategories(sPairProfile const& profile) {
    std::vector<int> categories;
    // The last category is for PRECISION only: such a card prints 1 to 10, any other 1 to 9.
    int const last = profile.m_conventionCard.mValue(BIDDING_SYSTEM) == PRECISION ? kCategories : kCategories - 1;
    for (int c = 1; c <= last; ++c) categories.push_back(c);
    return categories;
}

void uDrawProfilePage(QPainter& painter, QRect const& page, QString const& profileName, sPairProfile const& profile) {
    // Paired with the restore() at the end, so the caller gets back its own origin and font.
    painter.save();
    // From here on (0, 0) is the page's corner, so page.width() and page.height() serve directly
    // as limits.
    painter.translate(page.topLeft());
    QFont title = painter.font();
    // Both other sizes are scaled from the painter's current font, which must be sized in points:
    // Qt reports -1 here for a font sized in pixels.
    title.setPointSizeF(title.pointSizeF() * 1.4);
    title.setBold(true);
    QFont body = painter.font();
    QFont small = body;
    small.setPointSizeF(body.pointSizeF() * 0.9);

    QString const heading = OrvellUtils::uFillFormat(B("Profile: %@"), {profileName});
    painter.setFont(title);
    QFontMetrics const titleMetrics(title);
    int const h = titleMetrics.height();
    painter.drawText(QRect(0, 0, page.width(), h), Qt::AlignHCenter | Qt::AlignTop, heading);
    // One title height for the heading and one left blank below it.
    int y = 2 * h;
    painter.setFont(body);
    int const bodyHeight = QFontMetrics(body).height();
    // drawText with a point places the baseline there. y is kept as the top of the next line,
    // hence the added line height, here and in the calls below.
    painter.drawText(QPoint(0, y + bodyHeight),
                     OrvellUtils::uFillFormat(B("Bidding system: %@"),
                                              {CPairProfileBase::uBiddingSystemName(profile.m_conventionCard)}));
    // Multiplied before dividing, since 6 / 5 alone is 1 in integers: a height of 15 advances y by
    // 18.
    y += bodyHeight * 6 / 5;
    int const method = profile.m_conventionCard.mValue(POINT_COUNTING_METHOD);
    // The strings from 8892 on must follow the order of the slot's values.
    painter.drawText(QPoint(0, y + bodyHeight),
                     OrvellUtils::uFillFormat(B("Point count method: %@"), {S(8892 + method)}));
    y += 2 * bodyHeight;
    // Remembered so that the second column starts level with the first, below the heading lines.
    int const columnTop = y;

    painter.setFont(small);
    int const g = QFontMetrics(small).height();
    int x = 0;
    // Changes y and x of the enclosing function by reference; a nonzero x then marks that the
    // second column is in use.
    auto secondColumn = [&] {
        y = columnTop;
        x = page.width() / 2;
    };
    for (int category : uPrintedCategories(profile)) {
        std::vector<QString> const rows = uCategoryRows(profile, category);
        // Keeps a category together: its name plus its rows must fit in what is left. With g 10, 9
        // rows and y 650, the block ends at 750, so on a page 740 high it moves over. The test on
        // x allows the move only once.
        if (static_cast<int>(rows.size() + 1) * g + y > page.height() && x == 0) secondColumn();
        painter.drawText(QPoint(x, y + g), uCategoryName(category));
        y += g;
        // Rows are indented by one line height. The same amount is taken off after the loop,
        // because the column tests rely on x being exactly 0 in the first column.
        x += g;
        for (QString const& row : rows) {
            // Trimmed so that spaces around a looked-up text don't disturb the indent.
            painter.drawText(QPoint(x, y + g), row.trimmed());
            y += g;
        }
        x -= g;
        y += g;
        // Reached when the blank line after a category that just fitted crosses the bottom: text
        // ending at 735 with g 10 puts y at 745 on a page 740 high.
        if (y > page.height() && x == 0) secondColumn();
    }
    painter.restore();
}

}  // namespace OrvellProfileText
