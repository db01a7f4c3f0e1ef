/*
 * Resolves which snapshot follows a call, a contract or a count of tricks, and turns border
 * letters into colours. Both call map look-ups cut the stored text into pairs on every call and
 * take the first pair that matches, so the order of the entries decides. An end-of-play entry is
 * parsed once, on construction, and then only compared with the tricks won.
 */
#include "zurediv/lesson/table_page.h"

#include <QRegularExpression>

namespace {

// Call texts with their targets: pieces 0, 2, 4 ... of the text cut at every
// double quote, each followed by its target.
std::vector<std::pair<QString, QString>> Entries(QString const& text)
{
    QStringList const pieces = text.split(QLatin1Char('"'));
    std::vector<std::pair<QString, QString>> entries;
    // The text `2h "raise"` cuts into `2h `, `raise` and an empty last piece; the bound drops such
    // a piece without a target.
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) entries.emplace_back(pieces[i], pieces[i + 1]);
    return entries;
}

// A call text names a call when it contains its name; no name (no contract,
// no call) is in no call text.
bool Names(QString const& call, QString const& name) { return !name.isEmpty() && call.contains(name); }

std::optional<QString> Target(QString const& target)
{
    if (target == QLatin1String("next")) return std::nullopt;
    return target;
}

}  // namespace

std::optional<QString> CallMap::getNextSnapShot(QString const& name) const
{
    // The map's text is lower-cased but the name is compared as given, so it must come in lower
    // case. A matching "next" ends the search too: later entries, "default" included, are not
    // tried.
    for (auto const& [call, target] : Entries(m_text))
        if (Names(call, name) || call.contains(QLatin1String("default"))) return Target(target);
    return std::nullopt;
}

std::optional<QString> CallMap::getNextSnapShot(QString const& name, QString const& declarer) const
{
    QString const seat = declarer.toLower();
    for (auto const& [text, target] : Entries(m_text)) {
        // Without the trim, the blank after a closing quote would be the first character compared
        // with the seat.
        QString const call = text.trimmed();
        bool const bySeat = !call.isEmpty() && seat.startsWith(call[0]);
        if (Names(call, name) || call.contains(QLatin1String("default")) || bySeat) return Target(target);
    }
    return std::nullopt;
}

EndPlay::EndPlay(QString const& entry)
{
    // The lazy name group leaves trailing blanks to the end of the pattern.
    static QRegularExpression const form(QStringLiteral("^\\s*([gl]?)(\\d{1,2})=(.+?)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch const match = form.match(entry);
    if (!match.hasMatch()) return;
    m_valid = true;
    QString const kind = match.captured(1).toLower();
    m_kind = kind.isEmpty() ? '=' : kind[0].toLatin1();
    m_tricks = match.captured(2).toInt();
    m_name = match.captured(3).toLower();
}

std::optional<QString> EndPlay::getNextSnapShot(int tricksWon) const
{
    if (!m_valid) return std::nullopt;
    // With 9 tricks, "g9" holds from 9 up, "l9" up to 9, and a plain "9" at exactly 9.
    bool const holds = m_kind == 'g' ? tricksWon >= m_tricks : m_kind == 'l' ? tricksWon <= m_tricks : tricksWon == m_tricks;
    if (!holds) return std::nullopt;
    return m_name;
}

QColor uBorderColor(QString const& letter)
{
    if (letter == QLatin1String("y")) return QColor(Qt::yellow);
    if (letter == QLatin1String("r")) return QColor(Qt::red);
    if (letter == QLatin1String("g")) return QColor(Qt::green);
    if (letter == QLatin1String("b")) return QColor(Qt::blue);
    return QColor();
}
