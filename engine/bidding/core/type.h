// The call-type code that every explained call carries (CEngineCallInfo::m_type,
// also met as m_typeCode). Charts recognise earlier calls by it, reading the
// last six through the interpretation situation (m_typeBack1 .. m_typeBack6).
//
// It is an int enumeration with one comment per value. A value is defined by
// the chart that sets it; where another chart gives the same value it gives it
// with the meaning written here. Values not listed here are still to come with
// the charts that give them.
#pragma once

enum eType : int {
    // No particular type; a pass keeps it.
    TYPE_NONE = 0,
    // An opening bid: every opening chart gives it to every opening it explains.
    TYPE_OPENING_BID = 1,
    // A new suit at its cheapest level (Constr1).
    TYPE_NEW_SUIT = 2,
    // A raise of partner's suit (Constr1).
    TYPE_RAISE = 3,
    // Preference for partner's first suit (Constr1).
    TYPE_PREFERENCE = 4,
    // A rebid of the bidder's own suit at its cheapest level (Constr1).
    TYPE_REBID = 5,
    // A jump rebid of the bidder's own suit (Constr1).
    TYPE_JUMP_REBID = 6,
    // A jump in a new suit (Constr1).
    TYPE_JUMP_SHIFT = 7,
    // A notrump bid (Constr1).
    TYPE_NOTRUMP = 8,
    // A bid in a suit the opponents have shown (Constr1).
    TYPE_OPPONENTS_SUIT = 9,
    // A cuebid of the opener's suit after partner's overcall showing 14 or more points (RespOver).
    TYPE_STRENGTH_CUEBID = 10,
    // The fourth suit: the one suit nobody has shown (Constr1).
    TYPE_FOURTH_SUIT = 11,
    // Stayman, given by the notrump-response chart with "Stayman".
    TYPE_STAYMAN = 12,
    // An answer to Stayman, given by the continuation chart with "Stayman Response".
    TYPE_STAYMAN_RESPONSE = 13,
    // 4NT asking for aces (the standard opening chart gives it to an opening
    // 4NT; Constr1 also to 5NT after the bidder's own 4NT of this type).
    TYPE_ACE_ASK = 14,
    // Gerber 4C (Constr1).
    TYPE_GERBER = 16,
    // 5NT grand slam force (Constr1).
    TYPE_GRAND_SLAM_FORCE = 18,
    // A simple overcall in a suit, given by the overcall charts; Solo gives it
    // to the natural suit bids of a player whose partner has only passed.
    TYPE_SIMPLE_OVERCALL = 20,
    // A weak jump overcall, given by the overcall chart with "Weak Jump Overcall".
    TYPE_WEAK_JUMP_OVERCALL = 21,
    // A two-suited notrump overcall, given by the overcall chart with "Unusual".
    TYPE_UNUSUAL_NOTRUMP = 22,
    // 4C over partner's gambling 3NT (Acol, La Majeure): at most 9 HCP, pass or correct (RespNT).
    TYPE_GAMBLING_3NT_ESCAPE = 23,
    // A take-out double of an opening bid (also the double of a notrump
    // opening under some defences), given by the overcall charts with "for
    // Takeout" or "for Penalty"; Solo gives it to its takeout and balancing doubles.
    TYPE_TAKEOUT_DOUBLE = 24,
    // A double of the opponents' bid, read for penalty: Constr1 gives it to
    // every double of a bid, the interpretation critic to doubles of contracts
    // the opponents bid on to, and the compute critic keeps its own penalty
    // doubles only where the charts would read them so.
    TYPE_PENALTY_DOUBLE = 25,
    // A negative double (Constr1, under La Majeure only).
    TYPE_NEGATIVE_DOUBLE = 26,
    // A redouble of the opponents' double (Constr1).
    TYPE_REDOUBLE = 27,
    // A forcing or semi-forcing 1NT response to a major (RespSuit).
    TYPE_FORCING_1NT = 29,
    // Any other call: what Constr1's table of call types starts from.
    TYPE_OTHER = 31,
    // A Jacoby transfer over partner's 1NT or 2NT: five or more cards in the next suit up (RespNT).
    TYPE_JACOBY_TRANSFER = 32,
    // The notrump bidder's answer to a Jacoby transfer: the completion, a super-accept, or the
    // pass after the transfer was doubled (Convresp); the Jacoby chart reads it.
    TYPE_JACOBY_ANSWER = 33,
    // A Cappelletti overcall of 1NT (also Multi-Landy's two-suiters), given by
    // the overcall charts.
    TYPE_CAPPELLETTI = 35,
    // The answer to partner's Cappelletti overcall (Cappelle).
    TYPE_CAPPELLETTI_ANSWER = 36,
    // The Cappelletti overcaller's rebid (Cappelle).
    TYPE_CAPPELLETTI_REBID = 37,
    // A Texas transfer 4D or 4H over partner's notrump: six or more cards in the next suit up (RespNT).
    TYPE_TEXAS_TRANSFER = 38,
    // Flannery 2D: five hearts and four spades, 11-15 HCP.
    TYPE_FLANNERY = 41,
    // Drury 2C by a passed hand (RespSuit).
    TYPE_DRURY = 44,
    // Reverse Drury 2C by a passed hand (RespSuit).
    TYPE_REVERSE_DRURY = 47,
    // A splinter bid (Constr1).
    TYPE_SPLINTER = 50,
    // A control cue bid below game in the agreed suit (Constr1).
    TYPE_CONTROL_CUEBID = 52,
    // Responder's Lebensohl call over interference after partner's 1NT: the
    // 2NT relay, the cue bids, the doubles, the forcing three-level suit bids
    // and the 3NT that denies a stopper (Leben).
    TYPE_LEBENSOHL = 53,
    // The notrump opener's 3C completing responder's 2NT relay (Leben).
    TYPE_LEBENSOHL_RELAY_COMPLETION = 54,
    // Responder's cue bid in the interferer's suit after the relay was
    // completed: a stopper and a major (Leben).
    TYPE_LEBENSOHL_STOPPER_CUEBID = 55,
    // The advancer's 2NT relay after partner doubled a weak two-bid (Leben).
    TYPE_LEBENSOHL_ADVANCE = 56,
    // The doubler's Lebensohl rebids: 3C or a suit over the advancer's 2NT,
    // and the answers to the advancer's cue bid (Leben).
    TYPE_LEBENSOHL_DOUBLER_REBID = 57,
    // Minor-suit Stayman 2S over 1NT or 3S over 2NT: four or more cards in each minor (RespNT).
    TYPE_MINOR_SUIT_STAYMAN = 62,
    // Smolen: 3H or 3S after a Stayman answer that denied a major, showing five cards in the
    // other major and four in the bid one (Stayman).
    TYPE_SMOLEN = 59,
    // A voluntary bid of five of a major (Constr1).
    TYPE_VOLUNTARY_FIVE_MAJOR = 65,
    // A competitive bid or double in the partnership's fit after the
    // opponents have taken the contract (Constr1). Solo gives it to a run
    // from the player's own doubled contract while partner has only passed.
    TYPE_COMPETITIVE = 69,
    // A Multi transfer: the weak two shown in the major above partner's 4C (OpenRbd).
    TYPE_MULTI_TRANSFER = 71,
    // A Roman 4-4-4-1 showing its singleton, after a Multi 2D (OpenRbd).
    TYPE_ROMAN_4441 = 72,
    // Checkback Stayman 2C (Constr1).
    TYPE_CHECKBACK_STAYMAN = 73,
    // A two-suited overcall, given by the overcall chart with "Ghestem".
    TYPE_GHESTEM = 74,
    // The Michaels cue bid, given by the overcall charts with "Michaels"; Solo
    // gives it to the cue bid of the opening over a 1NT answer.
    TYPE_MICHAELS = 75,
    // Landy or Multi-Landy 2C over 1NT: both majors.
    TYPE_BOTH_MAJORS = 76,
    // A La Majeure two-suited overcall, given by the overcall chart with "La Majeure Two-Suiter".
    TYPE_LA_MAJEURE_TWO_SUITER = 80,
    // A stopper-showing bid (Constr1, under La Majeure only).
    TYPE_STOPPER_SHOWING = 81,
    // A bid asking for a stopper (Constr1).
    TYPE_STOPPER_ASKING = 82,
    // An Ogust answer after a weak two (OpenRbd).
    TYPE_OGUST_ANSWER = 83,
    // A D.O.N.T. call over 1NT.
    TYPE_DONT = 84,
    // An Astro call over 1NT.
    TYPE_ASTRO = 87,
    // New minor forcing (Constr1).
    TYPE_NEW_MINOR_FORCING = 89,
    // An answer to extended Stayman, given by the continuation chart with
    // "Extended Stayman Response".
    TYPE_EXTENDED_STAYMAN_RESPONSE = 90,
    // A Bergen raise of a major, or the balanced three-card raise 3NT (RespSuit).
    TYPE_BERGEN_RAISE = 91,
    // A Brozel call over 1NT.
    TYPE_BROZEL = 92,
    // A double of the opponents' three-level bid as a game try after a raise (OpenRbd, "Maximal Overcall Double").
    TYPE_MAXIMAL_OVERCALL_DOUBLE = 94,
    // The Mathe asking bid (Constr1).
    TYPE_MATHE = 95,
    // A five-level control-asking bid in an unbid suit (Constr1).
    TYPE_CONTROL_ASKING = 97,
    // An invisible cuebid over a two-suited overcall (RespSuit).
    TYPE_INVISIBLE_CUEBID = 100,
    // A preemptive reraise of the major after a single raise (OpenRbd).
    TYPE_PREEMPTIVE_RERAISE = 101,
    // A trial bid: a game try after a single major raise (OpenRbd).
    TYPE_TRIAL_BID = 102,
    // The Bergen short-suit ask: the step above the raise showing a singleton (OpenRbd).
    TYPE_BERGEN_SHORT_SUIT_ASK = 103,
    // A conventional call of the defence to a Precision opening: Double or
    // 1NT over 1C (both majors, both minors), Double or 3C over 2D (PDefense).
    TYPE_PRECISION_DEFENCE = 115,
    // The notrump ask for the minor after a Michaels cue bid of a major
    // (Unusual).
    TYPE_MICHAELS_MINOR_ASK = 118,
    // A double of the opponents' bid after the player's own bid with partner
    // and the right-hand opponent passing: the reopening double (Solo).
    TYPE_REOPENING_DOUBLE = 119,
    // A cuebid of the overcall showing a limit raise or better (RespSuit).
    TYPE_LIMIT_RAISE_CUEBID = 121,
    // A support double or redouble: exactly three cards in partner's major (OpenRbd).
    TYPE_SUPPORT_DOUBLE = 122,
    // The minor-suit sign-off 2S over 1NT or 3S over 2NT, relay to 3C (RespNT).
    TYPE_MINOR_SIGN_OFF = 123,
    // Puppet Stayman 3C over partner's 2NT (RespNT).
    TYPE_PUPPET_STAYMAN_2NT = 124,
    // Gambling 3NT: a solid seven-card minor and nothing outside.
    TYPE_GAMBLING_3NT = 126,
    // After a penalty double of partner's 1NT with redouble-minor runouts: the
    // rescue redouble, and the pass that denies a runout (RespNT).
    TYPE_RESCUE_REDOUBLE = 130,
    // The sandwich 1NT: the unbid suits and a weak hand (Solo).
    TYPE_SANDWICH_NOTRUMP = 129,
    // Truscott 2NT over a double of a major: a limit raise or better (RespSuit).
    TYPE_TRUSCOTT_2NT = 128,
    // A call of the defence to a Flannery 2D.
    TYPE_FLANNERY_DEFENCE = 132,
    // The feature-asking 2NT over partner's weak two (RespSuit).
    TYPE_FEATURE_ASK = 133,
    // The Ogust 2NT over partner's weak two (RespSuit).
    TYPE_OGUST_ASK = 134,
    // A minor-suit transfer over 1NT: six or more cards in the minor shown (RespNT).
    TYPE_MINOR_TRANSFER = 135,
    // A Hello call over 1NT.
    TYPE_HELLO = 138,
    // The 2C relay after 1X-1M-1NT (Constr1).
    TYPE_RELAY_2C = 143,
    // Forum D 2C over partner's 1NT overcall: a transfer to diamonds (RespNT).
    TYPE_FORUM_D_DIAMOND_TRANSFER = 145,
    // Forum D 4D over partner's notrump: both majors five or more, game forcing (RespNT).
    TYPE_BOTH_MAJORS_4D = 148,
    // A two-suiter of the Forum D methods (Solo).
    TYPE_FORUM_D_TWO_SUITER = 146,
    // An Eastern cue-bid of the overcall (RespSuit).
    TYPE_EASTERN_CUEBID = 151,
    // A Western cue-bid of the overcall (RespSuit).
    TYPE_WESTERN_CUEBID = 152,
    // The Eastern 3NT over an overcall of a major (RespSuit).
    TYPE_EASTERN_3NT = 157,
    // A weak jump raise of a major in competition (RespSuit).
    TYPE_WEAK_JUMP_RAISE = 165,
    // A long-suit (help-suit) game try (OpenRbd).
    TYPE_LONG_SUIT_GAME_TRY = 153,
    // A short-suit game try (OpenRbd).
    TYPE_SHORT_SUIT_GAME_TRY = 154,
    // A suit-setting jump after a strong 2C and a step or control answer (OpenRbd).
    TYPE_SUIT_SETTING_JUMP = 158,
    // Crowhurst 2C (Constr1).
    TYPE_CROWHURST = 167,
    // Fourth suit forcing (Constr1).
    TYPE_FOURTH_SUIT_FORCING = 168,
    // The opener's answer to partner's fourth suit (Convresp).
    TYPE_FOURTH_SUIT_ANSWER = 178,
    // The pass after a penalty double of partner's 1NT that forces his redouble (RespNT).
    TYPE_PASS_FORCING_REDOUBLE = 171,
    // An exit-transfer runout after a penalty double of partner's 1NT (RespNT).
    TYPE_EXIT_TRANSFER = 172,
    // The single-suited runout redouble after a penalty double of partner's 1NT (RespNT).
    TYPE_SINGLE_SUITED_RUNOUT = 173,
    // A Robinson call over 1NT, and the Multi-Landy 2D (a single-suited major).
    TYPE_ROBINSON = 174,
    // A Helvic two-suited runout after a penalty double of partner's 1NT (RespNT).
    TYPE_HELVIC_TWO_SUITED = 176,
    // A D.O.N.T. two-suited runout after a penalty double of partner's 1NT (RespNT).
    TYPE_DONT_TWO_SUITED = 177,
    // The relay to the next suit over partner's two-suited runout: pass or correct (Convresp).
    TYPE_RUNOUT_RELAY = 179,
    // Mini Roman 2D: a 4-4-4-1 or 5-4-4-0 hand with 11-15 HCP.
    TYPE_MINI_ROMAN = 180,
    // A double of an artificial bid asking for the lead of its suit (Solo).
    TYPE_LEAD_DIRECTING_DOUBLE = 181,
    // The Wolff relay 3C and its 3D continuation (Constr1).
    TYPE_WOLFF_RELAY = 182,
    // Namyats 4C or 4D: a strong four-level opening in hearts or spades.
    TYPE_NAMYATS = 184,
    // The cuebid of the opener's suit raising partner's overcall: a limit raise or better (RespOver).
    TYPE_OVERCALL_CUEBID_RAISE = 186,
    // The jump cuebid raising partner's overcall: a mixed raise, four-card support (RespOver).
    TYPE_OVERCALL_MIXED_RAISE = 187,
    // A splinter raise of partner's overcall (RespOver).
    TYPE_OVERCALL_SPLINTER = 188,
    // A forcing new suit in answer to partner's overcall (RespOver).
    TYPE_OVERCALL_NEW_SUIT_FORCING = 189,
    // 3D over 1NT: five-five in the minors, game forcing (RespNT).
    TYPE_MINORS_FORCING_3D = 191,
    // 3C over 1NT: five-five in the minors, weak (RespNT).
    TYPE_MINORS_WEAK_3C = 192,
    // 3H over 1NT: five-five in the majors, invitational (RespNT).
    TYPE_MAJORS_INVITATIONAL_3H = 193,
    // 3S over 1NT: five-five in the majors, game forcing (RespNT).
    TYPE_MAJORS_FORCING_3S = 194,
    // Puppet Stayman 3C over partner's 1NT (RespNT).
    TYPE_PUPPET_STAYMAN_3C = 195,
    // A major-suit splinter 3H or 3S over 1NT: a singleton in the bid major (RespNT).
    TYPE_MAJOR_SPLINTER_1NT = 196,
    // A Leaping Michaels bid over a weak two.
    TYPE_LEAPING_MICHAELS = 202,
    // McCabe over partner's doubled weak two: 2NT, or a lead-directing
    // raise in a new suit (RespSuit).
    TYPE_MCCABE = 204,
    // A Snapdragon double, given by the response chart after an overcall with "Snapdragon".
    TYPE_SNAPDRAGON = 205,
    // The Rosenkranz redouble after partner's overcall: two cards to an honour in his suit (RespOver).
    TYPE_ROSENKRANZ = 208,
    // 3S over partner's 2NT: relay to 3NT, no four-card major (RespNT).
    TYPE_RELAY_3NT = 212,
    // A 4NT two-suiter over the opponents' auction (Solo).
    TYPE_TWO_SUITED_4NT = 221,
    // Two-way Reverse Drury 2C or 2D by a passed hand (RespSuit).
    TYPE_TWO_WAY_DRURY = 214,
    // The Bart 2D: responder's artificial answer to opener's 2C rebid over the
    // forcing 1NT, showing five hearts (Forc1NT, "Bart").
    TYPE_BART_2D = 207,
    // The McCabe puppet 3C after partner's 2NT over a double of the weak two (OpenRbd).
    TYPE_MCCABE_ANSWER = 206,
    // The transfer bidder's retransfer request after partner's super-accept or pass of the doubled
    // transfer (Jacoby).
    TYPE_RETRANSFER = 209,
    // The transfer bidder's call that places the contract after partner's super-accept (Jacoby).
    TYPE_TRANSFER_PLACED = 210,
    // The advancer's jump answer to partner's take-out double (DblResp).
    TYPE_TAKEOUT_JUMP_ANSWER = 161,
    // The advancer's pass of partner's take-out double, converting it to penalties (DblResp).
    TYPE_PENALTY_PASS = 163,
    // The advancer's double-jump answer to partner's take-out double (DblResp).
    TYPE_TAKEOUT_DOUBLE_JUMP_ANSWER = 164,
    // The take-out doubler's jump raise of partner's simple answer (DblRebid).
    TYPE_DOUBLER_JUMP_RAISE = 162,
    // A responsive double: the advancer's double after partner's take-out double and the
    // opponents' raise (DblResp).
    TYPE_RESPONSIVE_DOUBLE = 67,
    // A double jump in a short suit after partner's one-level major response (OpenRbd).
    TYPE_SPLINTER_AFTER_RAISE = 223,
    // The answer to partner's splinter, and the splinter bidder's game or
    // slam try after it (Convresp).
    TYPE_SPLINTER_ANSWER = 224,
    // The weak relay over the opener's reverse, 2NT or the fourth suit, weak
    // hand (Reverse, also Forc1NT over 1H - 1NT - 2S; "Relay After a Reverse").
    TYPE_REVERSE_RELAY = 226,
    // The opener's puppet answer that completes the weak relay (Reverse).
    TYPE_RELAY_PUPPET = 227,
    // A weak jump shift response (RespSuit).
    TYPE_WEAK_JUMP_SHIFT = 228,
    // A Soloway jump shift response (RespSuit).
    TYPE_SOLOWAY_JUMP_SHIFT = 229,
    // A strong jump shift response (RespSuit).
    TYPE_STRONG_JUMP_SHIFT = 230,
    // An invitational three-level jump shift response (RespSuit).
    TYPE_INVITATIONAL_JUMP_SHIFT = 231,
    // A reverse: a new suit above the opening suit at the two level, forcing (OpenRbd).
    TYPE_REVERSE = 233,
    // Meckwell over 1NT: the double (one minor or both majors), 2NT (both
    // minors), 2C and 2D (the minor and a major).
    TYPE_MECKWELL_DOUBLE = 234,
    TYPE_MECKWELL_MINORS = 236,
    TYPE_MECKWELL_MINOR_AND_MAJOR = 240,
};
