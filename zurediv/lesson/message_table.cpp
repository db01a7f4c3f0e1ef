/*
 * Turns an alert's key into its English text through one fixed table.
 */
#include "zurediv/lesson/message_table.h"

#include <QHash>

QString uLessonMessage(QString const& key)
{
    // Static, so the table is filled on the first call and shared by the later ones.
    static QHash<QString, QString> const texts{
        {QStringLiteral("in_play"), QStringLiteral("Please play a card first.")},
        {QStringLiteral("in_bidding"), QStringLiteral("Please make your call first.")},
        {QStringLiteral("not_suggested"),
         QStringLiteral("That is not the card this lesson asks for here. Look at the hands again.")},
        {QStringLiteral("follow_suit"), QStringLiteral("You must follow suit.")},
    };
    return texts.value(key, key);
}
