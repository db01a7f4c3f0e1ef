// The table content of one snapshot of a lesson, as the lesson parser fills
// it, with the two look-ups a table page makes of it: the call map (which
// snapshot follows a call, or the contract at the end of the auction) and the
// end-of-play list (which snapshot follows the tricks won).
#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QString>

// A map from calls to snapshot names, written as call texts each followed by
// its quoted target: `2h "raise" 3h "jump" default "other"`.
class CallMap {
public:
    CallMap() = default;
    explicit CallMap(QString const& text) : m_text(text.toLower()) {}

    QString const& text() const { return m_text; }
    bool isEmpty() const { return m_text.trimmed().isEmpty(); }

    // The target of the first call text that contains the name or "default";
    // none when that target is "next" or no call text matches.
    std::optional<QString> getNextSnapShot(QString const& name) const;
    // As above, the call texts taken without surrounding blanks; a call text
    // also matches when the declarer's name in lower case begins with the
    // call text's first character.
    std::optional<QString> getNextSnapShot(QString const& name, QString const& declarer) const;

private:
    QString m_text;
};

// One entry of an end-of-play list: an optional g (at least) or l (at most),
// a number of tricks, "=" and a snapshot name ("g9=made").
class EndPlay {
public:
    EndPlay() = default;
    explicit EndPlay(QString const& entry);

    // The snapshot name (lower-cased) when the tricks won satisfy the entry.
    std::optional<QString> getNextSnapShot(int tricksWon) const;
    bool isValid() const { return m_valid; }

private:
    bool m_valid = false;
    char m_kind = '=';
    int m_tricks = 0;
    QString m_name;
};

// A forced call of a page: the call's short name and the border colour of
// its cell (invalid for none).
struct sForcedBid {
    QString name;
    QColor color;
};

struct TablePage {
    bool killts = false;
    QString dealnum;
    QString guidedPlay;
    int rotate = 0;
    int dealer = 0;
    QString strDealer;
    bool nsvul = false;
    bool ewvul = false;
    QString vul;
    bool northhandVisible = true;
    bool easthandVisible = true;
    bool southhandVisible = true;
    bool westhandVisible = true;
    QString northhand, easthand, southhand, westhand;
    QString northhandHighLight, easthandHighLight, southhandHighLight, westhandHighLight;
    QString northTrick, eastTrick, southTrick, westTrick;
    bool northdummystyle = false;
    int setsuitpattern = 4;
    QString auction;
    QString contractStr;
    QString doublingStr;
    QString declarerStr;
    QString nsTricksWan, ewTricksWan;
    bool showDealer = false;
    bool showContract = false;
    bool showBiddingBox = false;
    bool showTricksWon = false;
    bool showVulnerability = false;
    bool showLargeDirectionalCompass = false;
    bool showSmallDirectionalCompass = false;
    bool pausewhileforcingplays = false;
    std::vector<sForcedBid> forceBids;
    std::vector<QString> forcePlays;
    bool showoriginaldeal = false;
    bool startbidding = false;
    bool singlebid = false;
    bool startplay = false;
    bool singleplay = false;
    bool endbidding = false;
    QString guidedBidding;
    CallMap startCallMap;
    CallMap endCallMap;
    std::vector<EndPlay> endplay;
    // The cards the user is expected to play (names, lower-cased); none when
    // the page does not say.
    std::optional<QString> requiredplay;

    // The page has a loaddeal element.
    bool loaddeal = false;

    // A page that loads a deal into the engine (or, when its loaddeal names
    // none, stops at it).
    bool namesDeal() const { return loaddeal || !dealnum.isEmpty() || !guidedPlay.isEmpty(); }
};

// The colour of a border letter of an auction or forced call: y, r, g, b
// (yellow, red, green, blue); invalid for any other text.
QColor uBorderColor(QString const& letter);
