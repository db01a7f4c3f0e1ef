// The lesson player's message table: the texts of its alerts by key.
#pragma once

#include <QString>

// The alert text of a key ("in_play", "in_bidding", "not_suggested",
// "follow_suit"); the key itself for a key the table does not have.
QString uLessonMessage(QString const& key);

// The title of every alert of the lesson player.
inline constexpr const char* kLessonPlayerName = "Bridge Orvell Zurediv";
