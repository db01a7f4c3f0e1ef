// A session state over a temporary folder: its own preferences, user and
// all-users data folders, and scripted message boxes; a listener that
// records the broadcasts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "kit/message_box.h"
#include "kit/nfile.h"
#include "kit/preferences.h"
#include "orvell/base/orvell_options.h"
#include "orvell/base/orvell_state.h"
#include "orvell/base/preference_keys.h"

class BroadcastLog : public NMsgListener {
public:
    void DoMessage(NMsgBroadcaster&, tFourCharCode message, std::intptr_t data) override {
        heard.push_back(FourCharCodeText(message));
        lastData = data;
    }
    // The messages heard since the last call, in order, and forgets them.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::intptr_t lastData = 0;
};

class SessionFixture : public ::testing::Test {
protected:
    SessionFixture() {
        store.SetDefaults(COrvellOptions::uDefaultPreferences(GUI_LANG_ENGLISH));
        store.SetValue(kPrefScoringTypeKey, 4u);  // total points: no second table to replay
        NFileUtilities::SetUserDataFolder(NFile(dir.path() + "/user"));
        NFileUtilities::SetLocalDataFolder(NFile(dir.path() + "/local"));
    }
    ~SessionFixture() override {
        NFileUtilities::SetUserDataFolder(NFile());
        NFileUtilities::SetLocalDataFolder(NFile());
    }

    // The session, built on first use from the options as they then stand.
    COrvellState& State() {
        if (!state) {
            state = std::make_unique<COrvellState>(options);
            state->AddListener(&log);
        }
        return *state;
    }

    // Every seat played by the computer (or by a person where asked).
    void SetPersons(bool north, bool east, bool south, bool west) {
        store.SetValue(kPrefPlayerTypeNorthKey, north ? 1 : 0);
        store.SetValue(kPrefPlayerTypeEastKey, east ? 1 : 0);
        store.SetValue(kPrefPlayerTypeSouthKey, south ? 1 : 0);
        store.SetValue(kPrefPlayerTypeWestKey, west ? 1 : 0);
    }

    // A table dealing random 32-bit deal numbers from a fixed seed.
    void CreateTable(int32_t unmaskedSeed = 1) {
        store.SetValue(kPrefDealSourceKey, static_cast<unsigned>(GUI_DEAL_SOURCE_RANDOM));
        State().m_randomSeed = unmaskedSeed ^ 85001562;
        ASSERT_TRUE(State().mCreateTS());
    }

    void Run(eCommandVariety variety) {
        State().m_command.m_variety = variety;
        State().mStep(true);
    }

    // A new deal played in the given contract, without an auction.
    void DealInContract(ePlayer declarer, int call, eContractDoubling doubling) {
        Run(CV_NEXT_DEAL_NORMAL);
        State().m_command.m_variety = CV_SPECIFY_CONTRACT;
        State().m_command.m_contract = sContract{declarer, call, doubling};
        State().mStep(true);
        ASSERT_EQ(State().m_tableState, START_OF_CARDPLAY);
    }

    // Steps along the supervisor's suggestions until the state is reached (at
    // most limit steps); a person's turn is taken by the computer for them.
    void StepUntil(eTableSupervisorState wanted, int limit = 400) {
        for (int i = 0; i < limit && State().m_tableState != wanted; ++i) {
            eCommandVariety const next = State().m_command.m_variety;
            if (next == CV_CALL || next == CV_PLAY) State().m_command.m_variety = CV_AUTOMATIC_NEXT;
            State().mStep(true);
            ASSERT_EQ(State().m_lastErrorCode, TS_NO_ERROR) << uErrorCodes[State().m_lastErrorCode];
        }
        ASSERT_EQ(State().m_tableState, wanted);
    }

    QTemporaryDir dir;
    NPreferences store{dir.path() + "/prefs.ini"};
    COrvellOptions options{store, GUI_LANG_ENGLISH};
    NScriptedMessageBoxes boxes;
    BroadcastLog log;
    std::unique_ptr<COrvellState> state;
};
