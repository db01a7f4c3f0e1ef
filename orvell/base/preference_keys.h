// The keys of the playing program's preferences.
#pragma once

// A value is stored under the text in quotes, not under the constant's name. Changing a text
// therefore leaves values saved under the old one unread, while a constant can be renamed freely.
// The value here is an eGuiDealSource kept as an unsigned number.
inline constexpr char kPrefDealSourceKey[] = "DealSource";
inline constexpr char kPrefPreferredBestHandKey[] = "PreferredBestHand";
inline constexpr char kPrefPreferredDealerKey[] = "PreferredDealer";
// A boolean that decides which panel opens when the deal source asks for a number: true brings up
// CNewDealNumberPanel, false CDealNumberPanel.
inline constexpr char kPrefUsingNewDealNumbersKey[] = "UsingNewDealNumbers";
inline constexpr char kPrefScoringTypeKey[] = "ScoringType";
inline constexpr char kPrefDRInvisibleKey[] = "DuplicateReplayInvisible";
inline constexpr char kPrefDRImmediateKey[] = "DuplicateReplayImmediate";
inline constexpr char kPrefDelayKey[] = "Delay";
// A text cannot be derived from its constant: this one and the next begin with "Always", but the
// two "DoNot" texts after them lack that word although their constants have the same A.
inline constexpr char kPrefAAutoPlayQuickKey[] = "AlwaysAutoPlayQuick";
inline constexpr char kPrefABidForContractKey[] = "AlwaysBidForContract";
inline constexpr char kPrefADoNotDisplayArrowKey[] = "DoNotDisplayArrow";
inline constexpr char kPrefADoNotRotateHandsKey[] = "DoNotRotateHands";
inline constexpr char kPrefAAutoPlaySingletonsKey[] = "AlwaysAutoPlaySingletons";
inline constexpr char kPrefHintDisplayKey[] = "HintDisplay";
inline constexpr char kPrefPauseAfterTrickKey[] = "PauseAfterTrick";
inline constexpr char kPrefPplDisplayAuctionKey[] = "PplDisplayAuction";
inline constexpr char kPrefPplDisplayPlayKey[] = "PplDisplayPlay";
inline constexpr char kPrefPplDisplayAllHandsKey[] = "PplDisplayAllHands";
inline constexpr char kPrefSoundHintsKey[] = "SoundHints";
inline constexpr char kPrefSoundBidsAndPlaysKey[] = "SoundBidsAndPlays";
inline constexpr char kPrefSoundGreetingsKey[] = "SoundGreetings";
// One key per seat, in the order North, East, South, West. The statistics and picture-index keys
// repeat the pattern, so code that picks a key by seat must keep to the same order in each group.
inline constexpr char kPrefPlayerTypeNorthKey[] = "PlayerTypeNorth";
inline constexpr char kPrefPlayerTypeEastKey[] = "PlayerTypeEast";
inline constexpr char kPrefPlayerTypeSouthKey[] = "PlayerTypeSouth";
inline constexpr char kPrefPlayerTypeWestKey[] = "PlayerTypeWest";
inline constexpr char kPrefTableColorKey[] = "TableColor";
inline constexpr char kPrefTableTextColorKey[] = "TableTextColor";
inline constexpr char kPrefHighlightColorKey[] = "HighlightColor";
inline constexpr char kPrefCardBackColorKey[] = "CardBackColor";
inline constexpr char kPrefDisplayThinkingKey[] = "DisplayThinking";
inline constexpr char kPrefShowAlertsKey[] = "ShowAlerts";
inline constexpr char kPrefShowAnnouncementsKey[] = "ShowAnnouncements";
inline constexpr char kPrefGameOptionsSelectedTabKey[] = "GameOptionsSelectedTab";
inline constexpr char kPrefTournamentScoreGuessContractsKey[] = "TournamentScoreGuessContracts";
inline constexpr char kPrefStatsNorthKey[] = "StatisticsNorth";
inline constexpr char kPrefStatsEastKey[] = "StatisticsEast";
inline constexpr char kPrefStatsSouthKey[] = "StatisticsSouth";
inline constexpr char kPrefStatsWestKey[] = "StatisticsWest";
// The constant and its text share almost nothing, so a search for one does not find places that
// use the other.
inline constexpr char kSUBridgeOrvellKey[] = "SUOVinGameMode";  // true while a game mode is active
inline constexpr char kPrefNorthHandIsDummyKey[] = "NorthHandIsDummy";
// The value is a dictionary: the kChallengesDict constants further down are names inside it, not
// preferences of their own.
inline constexpr char kPrefChallengesDictKey[] = "ChallengesInfo";
// Kept per pair, not per seat, so there are two keys here where the player types have four.
inline constexpr char kPrefPairProfNameNSKey[] = "PairProfileNameNS";
inline constexpr char kPrefPairProfNameEWKey[] = "PairProfileNameEW";
inline constexpr char kPrefCardFacesKey[] = "CardFaces";
inline constexpr char kSUCheckEnabledKey[] = "SUCheckEnabled";
inline constexpr char kSUCheckIntervalKey[] = "SUCheckInterval";
// The update feed's address (https only; empty: nothing is ever fetched) and the publisher's
// Ed25519 public key (32 bytes in base64) that a download must be signed with.
inline constexpr char kSUFeedURLKey[] = "SUFeedURL";
// The base64 text of 32 bytes is 44 characters long: ten groups of three bytes give 40, and the
// two bytes left over give three more and one "=".
inline constexpr char kSUPublicKeyKey[] = "SUPublicKey";

// Keys without a registered default: absent until written.
// The opening screen's message feed (https only; absent or empty: nothing is fetched).
inline constexpr char kPrefWebMsgURLKey[] = "WebMsgURL";
// With no registered default, the fallback has to come from the code that reads the value; absent
// is not the same as a stored false.
inline constexpr char kPrefToolbarShowingKey[] = "ToolbarShowing";
inline constexpr char kPrefStatusBarShowingKey[] = "StatusBarShowing";
inline constexpr char kPrefSaveOptionsOnExitKey[] = "SaveOptionsOnExit";
inline constexpr char kPrefProfPictIndexNorthKey[] = "ProfPictIndexNorth";
inline constexpr char kPrefProfPictIndexEastKey[] = "ProfPictIndexEast";
inline constexpr char kPrefProfPictIndexSouthKey[] = "ProfPictIndexSouth";
inline constexpr char kPrefProfPictIndexWestKey[] = "ProfPictIndexWest";
inline constexpr char kPrefMainWindowSizeKey[] = "MainWindowSize";  // a rectangle: x, y, width, height
inline constexpr char kPrefWhichRunKey[] = "WhichRun";              // the first-run mark
// Not Unix time: 0 here is 978307200 there, so that offset must be subtracted from a Unix time
// before it is stored or compared.
inline constexpr char kSULastCheckedKey[] = "SULastChecked";  // seconds since 1 January 2001 UTC
inline constexpr char kSUSkipVersionKey[] = "SUSkipVersion";  // the build version the user skips

// Names no setting: passed to change handlers when every setting changed.
inline constexpr char kPrefChangedAllKey[] = "*";

// The challenge sets of "ChallengesInfo".
inline constexpr char kChallengesDictBookKey[] = "comptwist";
inline constexpr char kChallengesDictClassKey[] = "pellam1";
// From here to 2011 the number in the text is the year less 1998: 2000 gives 2 and 2011 gives 13.
// The texts name stored entries, so they must not be renumbered to match the years.
inline constexpr char kChallengesDict2000Key[] = "pellam2";
inline constexpr char kChallengesDict2001Key[] = "pellam3";
inline constexpr char kChallengesDict2002Key[] = "pellam4";
inline constexpr char kChallengesDict2003Key[] = "pellam5";
inline constexpr char kChallengesDict2004Key[] = "pellam6";
inline constexpr char kChallengesDict2005Key[] = "pellam7";
inline constexpr char kChallengesDict2006Key[] = "pellam8";
inline constexpr char kChallengesDict2007Key[] = "pellam9";
inline constexpr char kChallengesDict2008Key[] = "pellam10";
inline constexpr char kChallengesDict2009Key[] = "pellam11";
inline constexpr char kChallengesDict2010Key[] = "pellam12";
inline constexpr char kChallengesDict2011Key[] = "pellam13";
// The numbering by offset stops here: from 2012 on the text carries the full year.
inline constexpr char kChallengesDict2012Key[] = "grisby2012";
inline constexpr char kChallengesDict2013Key[] = "grisby2013";
inline constexpr char kChallengesDict2014Key[] = "grisby2014";

// The options file.
inline constexpr char kOptionsFileType[] = "com.bridgeorvell.borvell.options";
// The extension is part of the suggested name, and it is separate from the type identifier above.
inline constexpr char kOptionsFileSuggestedName[] = "OrvellOptions.borvellopt";
