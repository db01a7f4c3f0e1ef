// The command codes of the application-wide commands, which the windows post
// and the application carries out.
#pragma once

#include "kit/command.h"

// Command codes of the application.
namespace OrvellCommands {
// Commands are told apart by these numbers alone, so no two may share a code. Case counts: 'PPNS',
// 'PpNS' and 'ppNS' are three different commands, and folding the case would make them one.
inline constexpr tFourCharCode kPairProfileNS = FourCharCode("PPNS");
inline constexpr tFourCharCode kPairProfileEW = FourCharCode("PPEW");
inline constexpr tFourCharCode kEditCardNS = FourCharCode("PpNS");
inline constexpr tFourCharCode kEditCardEW = FourCharCode("PpEW");
inline constexpr tFourCharCode kSimpleProfileNS = FourCharCode("ppNS");
inline constexpr tFourCharCode kSimpleProfileEW = FourCharCode("ppEW");
inline constexpr tFourCharCode kPlayingLevels = FourCharCode("PPlV");
inline constexpr tFourCharCode kStatistics = FourCharCode("PlSt");
inline constexpr tFourCharCode kDealLibrary = FourCharCode("PplS");
inline constexpr tFourCharCode kResetOptions = FourCharCode("RFSs");
inline constexpr tFourCharCode kSaveOptions = FourCharCode("SOpt");
inline constexpr tFourCharCode kLoadOptions = FourCharCode("LOpt");
inline constexpr tFourCharCode kGameOptions = FourCharCode("GOpt");
inline constexpr tFourCharCode kUpdateSettings = FourCharCode("SUpd");
// Differs from kUpdateSettings in case only: 'supd' here, 'SUpd' there.
inline constexpr tFourCharCode kUpdateCheckNow = FourCharCode("supd");  // a check the user asks for
inline constexpr tFourCharCode kPageSetup = FourCharCode("page");
inline constexpr tFourCharCode kPrint = FourCharCode("prnt");
// Shares the 'CdF' prefix with the codes that CardFacesCommand builds by adding the number of the
// faces to 'CdF0', so that 3 gives 'CdF3'. The faces end at 6, which leaves 'CdF8' clear of them.
// The function does not check its argument, and faces numbered 8 would yield this very command, so
// keep new numbers away from it.
inline constexpr tFourCharCode kNorthIsDummy = FourCharCode("CdF8");
inline constexpr tFourCharCode kCardBackColor = FourCharCode("CCrd");
inline constexpr tFourCharCode kHighlightColor = FourCharCode("CHil");
inline constexpr tFourCharCode kTableColor = FourCharCode("CTbl");
inline constexpr tFourCharCode kTableTextColor = FourCharCode("CTxt");
inline constexpr tFourCharCode kAbout = FourCharCode("abou");
inline constexpr tFourCharCode kPreferences = FourCharCode("pref");
inline constexpr tFourCharCode kQuit = FourCharCode("quit");
inline constexpr tFourCharCode kOnlinePlay = FourCharCode("POnl");
inline constexpr tFourCharCode kPlayBridge = FourCharCode("PBri");
inline constexpr tFourCharCode kWebSite = FourCharCode("WebS");
inline constexpr tFourCharCode kReleaseNotes = FourCharCode("RelN");
// 'CdF0' .. 'CdF6': the card faces of the digit.
constexpr tFourCharCode CardFacesCommand(int faces) { return FourCharCode("CdF0") + static_cast<tFourCharCode>(faces); }
}  // namespace OrvellCommands
