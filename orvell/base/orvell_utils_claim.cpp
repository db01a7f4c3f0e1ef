// The claim question: the claiming seat and its tricks, then the line of
// play in words, every word from the interface string table.
#include <algorithm>

#include "engine/supervisor/table_supervisor.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/orvell_string_table.h"
#include "orvell/base/orvell_utils.h"

namespace OrvellUtils {

namespace {

constexpr int kClaimRemainingTricks = 8079;
constexpr int kClaimTricks = 8080;
// The first and "then" forms lie 11 numbers apart, each indexed by the sentence kind, with the
// suit words right behind them. A kind of 11 added to 9082 would already read the first "then"
// text.
constexpr int kFirstForm = 9082;
constexpr int kThenForm = 9093;
constexpr int kSuitWords = 9104;

QString Text(int id) { return OrvellStringTable::GetString(id).ToQString(); }

// A printf-style text with its %s filled from texts in order, %d with the number and %% as %.
QString Fill(QString const& format, QStringList const& texts, int number = 0) {
    QString result;
    qsizetype nextText = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        QChar const c = format.at(i);
        QChar const next = i + 1 < format.size() ? format.at(i + 1) : QChar();
        if (c == u'%' && next == u's') {
            if (nextText < texts.size()) result += texts.at(nextText++);
            ++i;
        } else if (c == u'%' && next == u'd') {
            result += QString::number(number);
            ++i;
        } else if (c == u'%' && next == u'%') {
            result += u'%';
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

// Two characters: the rank character and the suit letter ("AS", "TC").
QString ClaimCardText(sCard const& card) {
    QString const suit = card.suit >= CLUBS && card.suit <= SPADES ? Text(kStrainLetters + card.suit) : QStringLiteral("?");
    return uRankCharacter(card.rank).ToQString() + suit;
}

// Decides between "Cashing ..." and "Then cashing ...". The first step takes the first form, and
// so does the second after "Trumps are drawn." unless it speaks of drawn trumps too. A ruff
// directly after the crossruff sentence also does, since that sentence announces it; the next ruff
// follows a ruff and reads "Then ruffing ...".
bool FirstForm(sClaimDescription const& description, int i) {
    int const kind = description.m_sentences[i].m_kind;
    if (i == 0) return true;
    if (i == 1 && description.m_sentences[0].m_kind == CS_TRUMPS_DRAWN && kind != CS_TRUMPS_KNOWN_DRAWN &&
        kind != CS_TRUMPS_DRAWN) {
        return true;
    }
    return kind == CS_RUFF && description.m_sentences[i - 1].m_kind == CS_CROSSRUFF;
}

QString SentenceText(sClaimDescription const& description, int i) {
    sClaimSentence const& sentence = description.m_sentences[i];
    int const kind = sentence.m_kind;
    // An unknown kind gives no text, which keeps the string number below inside the tables.
    if (kind < CS_CASH || kind > CS_HAND_GOOD) return QString();
    QString const format = Text((FirstForm(description, i) ? kFirstForm : kThenForm) + kind);
    switch (kind) {
        case CS_CASH:
            return Fill(format, {ClaimCardText(sentence.m_card)});
        case CS_CASH_DISCARDING:
        case CS_LEAD_TO:
        case CS_RUFF:
            return Fill(format, {ClaimCardText(sentence.m_card), ClaimCardText(sentence.m_otherCard)});
        case CS_CASH_SUIT_DOWN: {
            // Only the suit of the card counts here; its rank may be 0.
            eSuit const suit = sentence.m_card.suit;
            return Fill(format, {suit >= CLUBS && suit <= SPADES ? Text(kSuitWords + suit) : QStringLiteral("?")});
        }
        default:
            return format;
    }
}

}  // namespace

NString uGetClaimMessage(ePlayer claimer, int remainingTricks, sClaimDescription const& description) {
    // A value outside the seats becomes NO_PLAYER, whose name reads "None" in English.
    int const seat = claimer >= NORTH && claimer <= NO_PLAYER ? claimer : NO_PLAYER;
    QString const name = Text(kSeatNames + seat);
    QString text = remainingTricks == 1 ? Fill(Text(kClaimRemainingTricks), {name})
                                        : Fill(Text(kClaimTricks), {name}, remainingTricks);
    text += QStringLiteral("\n\n");
    // Limits the count before it is used as an index into m_sentences.
    int const count = std::clamp(description.m_numSentences, 0, 17);
    for (int i = 0; i < count; ++i) {
        text += SentenceText(description, i);
        text += QStringLiteral("  ");
        // Breaks after the second, fourth and later even sentences: three sentences give one
        // break, after the second.
        if (i % 2 == 1) text += u'\n';
    }
    return NString(text);
}

NString uGetClaimMessage(COrvellState const& state) {
    CTableSupervisor const& table = *state.m_tableSupervisor;
    sClaimDescription description;
    // Must run before the message is built, since it fills the description as well as naming the
    // claimer.
    ePlayer const claimer = table.mWhoCanClaimRestOfTricks(description);
    // The trick number counts from 0, so at trick number 10 three tricks remain, the one under way
    // included.
    return uGetClaimMessage(claimer, 13 - table.mGetTrickNumber(), description);
}

}  // namespace OrvellUtils
