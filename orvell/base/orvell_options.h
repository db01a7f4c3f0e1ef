// The playing program's typed preferences: accessors over the preference
// store under their keys, the registered defaults, and the options file (an
// XML property list holding a fixed subset of the settings).
#pragma once

#include <cstdint>

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "engine/model/fixed_len_vec.h"
#include "engine/model/seats.h"
#include "engine/scoring/raw_score.h"
#include "engine/supervisor/supervisor_codes.h"
#include "kit/ncolor.h"
#include "kit/nfile.h"
#include "kit/nstring.h"
#include "kit/preferences.h"

// The interface language.
enum eGuiLang : int { GUI_LANG_ENGLISH = 0, GUI_LANG_FRENCH = 1, GUI_LANG_GERMAN = 2 };

// Where the next deal comes from, as the "DealSource" option names it.
enum eGuiDealSource : int {
    GUI_DEAL_SOURCE_GIVEN = 0,          // a deal given by the window (hand entry, library, tournament, challenge)
    GUI_DEAL_SOURCE_RANDOM = 1,         // random deal numbers
    GUI_DEAL_SOURCE_21_TO_25 = 2,       // a partnership holds 21-25 points
    GUI_DEAL_SOURCE_26_TO_32 = 3,       // 26-32 points
    GUI_DEAL_SOURCE_33_OR_MORE = 4,     // 33 points or more
    GUI_DEAL_SOURCE_DEAL_LIST = 5,      // deal numbers read from a deal list
    GUI_DEAL_SOURCE_ASK_NUMBER = 6,     // a deal number asked for before each deal
    GUI_DEAL_SOURCE_NOTRUMP = 7,        // notrump deals
};

// The card faces: the face folder the card pictures come from.
enum eCardFaces : int {
    CARD_FACES_DEFAULT = 0,
    CARD_FACES_ENGLISH = 1,
    CARD_FACES_FRENCH = 2,
    CARD_FACES_GERMAN = 3,
    CARD_FACES_SPANISH = 4,
    CARD_FACES_ENGLISH_SMALL = 5,
    CARD_FACES_SYMBOLS = 6,
};

class COrvellOptions {
public:
    // Results of the options-file operations.
    static constexpr int kStatusOK = 0;
    static constexpr int kStatusIOError = -36;   // the file could not be read or written
    static constexpr int kStatusBadFile = -39;   // not an options file: nothing was changed
    // An options file is a few kilobytes; a file larger than this is neither
    // read nor written.
    static constexpr std::int64_t kMostFileBytes = std::int64_t(4) << 20;

    COrvellOptions(NPreferences& store, eGuiLang language);

    // The interface language of the user's preferred languages (first of en, de, fr).
    static eGuiLang uChooseLanguage(QStringList const& preferredLanguages);
    static QString uLanguageCode(eGuiLang language);  // "en", "fr", "de"
    // Every registered default, with the rows that depend on the language.
    static QVariantMap uDefaultPreferences(eGuiLang language);

    eGuiLang GetLanguage() const { return m_language; }

    eDealScoreType GetPreferredScoringMethod() const;
    void SetPreferredScoringMethod(eDealScoreType method);
    eDealerType GetPreferredDealer() const;
    eGuiDealSource GetDealSource() const;
    void SetDealSource(eGuiDealSource source);
    bool GetNorthIsDummy() const;
    void SetNorthIsDummy(bool north);
    eBestHandType GetPreferredBestHand() const;
    bool GetUsingNewDealNumbers() const;
    void SetUsingNewDealNumbers(bool on);
    // The profile the partnership plays: the one the settings name, or the one
    // played in its place for this session.
    NString GetPairProfileName(ePartnership partnership) const;
    // A choice of profile: stored in the settings (and ends a session's stand-in).
    void SetPairProfileName(ePartnership partnership, NString const& name);
    // A profile played for this session only, in place of the settings' one whose
    // files could not be read; the settings go on naming the person's own.
    void SetSessionPairProfileName(ePartnership partnership, NString const& name);
    NColor GetHighlightColor() const;
    NColor GetCardBackColor() const;
    int GetWindowScale() const { return m_windowScale; }
    int GetCardScale() const { return m_cardScale; }
    int SetWindowScale(QSizeF size);
    int SetCardScale(QSizeF size);
    eCardFaces GetCardFaces() const;
    void SetCardFaces(eCardFaces faces);
    void OverrideDoNotRotateHands(bool on) { m_doNotRotateHands = on; }
    bool RestoreDoNotRotateHands();
    bool GetAutoPlaySingletons() const;
    bool GetAlwaysAutoPlayQuick() const;
    bool GetAlwaysBidForContract() const;
    bool GetSoundHints() const;
    bool GetSoundBidsAndPlays() const;
    bool GetSoundGreetings() const;
    bool GetDisplayArrow() const;
    bool GetDRInvisible() const;
    bool GetDRImmediate() const;
    bool GetDisplayAlerts() const;
    int GetDisplayThinking() const;
    int GetDelay() const;
    bool GetPlayerStatsEnabled(ePlayer seat) const;
    void SetPlayerStatsEnabled(ePlayer seat, bool on);
    // True for each seat a person plays.
    CFixedLenVecPlayer4<bool> GetPlayerTypes() const;

    // Challenge progress, by the challenge file's name (its key: the name less
    // its extension, lower-cased). A set or deal not recorded reads as unplayed;
    // marking a deal beyond the recorded ones extends the set.
    bool GetChallengeDealPlayed(NString const& setFile, int deal) const;
    void SetChallengeDealPlayed(NString const& setFile, int deal);
    void SetChallengeDealsUnPlayed(NString const& setFile);
    static QString uChallengeKey(NString const& setFile);

    // The option subset: copies it from the store into the dictionary, or from
    // the dictionary into the store. Decoding checks the whole dictionary
    // first: a value of the wrong type, or a profile name that is not a plain
    // name, refuses it and changes nothing (kStatusBadFile with a message).
    // A key the dictionary lacks keeps its current setting.
    int EncodeProperties(QVariantMap& properties) const;
    int DecodeProperties(QVariantMap const& properties, QString* error = nullptr);
    // The check alone.
    static bool uValidProperties(QVariantMap const& properties, QString* error);

    // The options file. Failures are returned with a message; a file that
    // cannot be read or is not an options file changes nothing.
    int SaveToFile(NFile const& file, QString* error = nullptr) const;
    int LoadFromFile(NFile const& file, QString* error = nullptr);
    int LoadFromBytes(QByteArray const& bytes, QString* error = nullptr);
    // Every setting of the subset back to its registered default.
    int ResetToDefaults();

private:
    NPreferences& m_store;
    eGuiLang m_language;
    int m_windowScale = 1;
    int m_cardScale = 1;
    bool m_doNotRotateHands = false;
    NString m_sessionProfileNames[2];
};
