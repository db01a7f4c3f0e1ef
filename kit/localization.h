// Localisation tables: texts looked up by key in a named table ("BridgeOrvell",
// "Vudu") of the interface language. Each table is a file of the resources
// folder, strings/<table>.<language>.txt, read on first use: one entry a
// line, key and text separated by a tab; \n, \t and \\ stand for a line
// break, a tab and a backslash; lines beginning with # are comments.
#pragma once

#include <optional>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace NLocalization {

// The interface languages the program ships, in their order of precedence.
inline const QStringList kShippedLanguages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")};

// The first of the user's preferred languages (in the user's order, "de-CH"
// matching "de") that is available; the first available one when none is.
QString ChooseLanguage(QStringList const& preferred, QStringList const& available = kShippedLanguages);
// The user's preferred languages as the desktop gives them.
QStringList GetPreferredLanguages();

// The language of BundleString; "en" until set.
void SetLanguage(QString const& language);
QString GetLanguage();

// The text of the key in the table of the language; nothing when the table or the key is missing.
std::optional<QString> Lookup(QString const& table, QString const& key, QString const& language);
// The text of the key in the current language, or the default when there is none
// (the key itself when the default is empty).
QString BundleString(QString const& key, QString const& defaultText = QString(),
                     QString const& table = QStringLiteral("BridgeOrvell"));

// Parses the text of one table. A line without a tab, an empty key or a bad
// escape is refused: false, with its line number.
bool ParseTable(QByteArray const& bytes, QHash<QString, QString>& entries, QString* error);
// Decodes the escapes of one field; false for a bad escape.
bool Unescape(QStringView field, QString& text);

// Forgets the tables read so far (after the resources folder changed).
void ClearCache();

}  // namespace NLocalization

// A localised bundle text: the translation of the key in the table, else the
// default (the key itself when the default is empty).
inline QString NBundleString(QString const& key, QString const& defaultText = QString(),
                             QString const& table = QStringLiteral("BridgeOrvell")) {
    return NLocalization::BundleString(key, defaultText, table);
}
