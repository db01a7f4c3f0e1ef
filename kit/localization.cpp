/*
 * Finds translated texts in tables that are read from resource files on demand and kept in one
 * process-wide cache. BundleString takes the current language and asks Lookup, which locks the
 * cache and lets GetTable find the table or load it through ParseTable. One mutex guards both the
 * language and the tables. It is not recursive, so the public functions take it one after another
 * and never nested.
 */
#include "kit/localization.h"

#include <map>
#include <mutex>

#include <QLocale>
#include <QRegularExpression>

#include "kit/nfile.h"

namespace NLocalization {

namespace {

struct Cache {
    std::mutex mutex;
    QString language = QStringLiteral("en");
    std::map<std::pair<QString, QString>, QHash<QString, QString>> tables;
};

Cache& GetCache() {
    static Cache cache;
    return cache;
}

// Cuts at the first hyphen or underscore: "de-CH" and "fr_CA" become "de" and "fr". A tag without
// either is only lowercased.
QString PrimaryTag(QString const& language) {
    qsizetype const cut = language.indexOf(QRegularExpression(QStringLiteral("[-_]")));
    return (cut < 0 ? language : language.left(cut)).toLower();
}

// The table of one language, read on first use; empty when missing or unreadable.
QHash<QString, QString> const& GetTable(Cache& cache, QString const& table, QString const& language) {
    // The caller must hold the cache's mutex and keep it while using the returned reference, since
    // ClearCache destroys the tables. Adding other tables does not move this one, because std::map
    // nodes stay put.
    auto const key = std::make_pair(table, language);
    auto it = cache.tables.find(key);
    if (it != cache.tables.end()) {
        return it->second;
    }
    QHash<QString, QString> entries;
    if (NFileUtilities::IsPlainFileName(NString(table)) && NFileUtilities::IsPlainFileName(NString(language))) {
        NFile const file = NFileUtilities::FindResource("strings", NString(table + u'.' + language), "txt");
        QByteArray bytes;
        QString error;
        if (file.IsValid() && NFileUtilities::ReadFile(file, bytes, &error)) {
            if (!ParseTable(bytes, entries, &error)) {
                qWarning("Localisation table %s: %s", qPrintable(file.GetPathText().ToQString()), qPrintable(error));
                // ParseTable stores entries as it goes, so those before the bad line are already
                // in. Dropping them makes a table load whole or not at all.
                entries.clear();
            }
        }
    }
    // Failures are stored too, as an empty table, so a missing file is not searched for again
    // until ClearCache.
    return cache.tables.emplace(key, std::move(entries)).first->second;
}

}  // namespace

QString ChooseLanguage(QStringList const& preferred, QStringList const& available) {
    for (QString const& wanted : preferred) {
        QString const tag = PrimaryTag(wanted);
        for (QString const& language : available) {
            if (PrimaryTag(language) == tag) {
                return language;
            }
        }
    }
    return available.isEmpty() ? QStringLiteral("en") : available.first();
}

QStringList GetPreferredLanguages() { return QLocale::system().uiLanguages(); }

void SetLanguage(QString const& language) {
    std::lock_guard lock(GetCache().mutex);
    GetCache().language = language;
}

QString GetLanguage() {
    std::lock_guard lock(GetCache().mutex);
    return GetCache().language;
}

std::optional<QString> Lookup(QString const& table, QString const& key, QString const& language) {
    Cache& cache = GetCache();
    std::lock_guard lock(cache.mutex);
    auto const& entries = GetTable(cache, table, language);
    auto it = entries.constFind(key);
    if (it == entries.constEnd()) {
        return std::nullopt;
    }
    return *it;
}

QString BundleString(QString const& key, QString const& defaultText, QString const& table) {
    // GetLanguage has released the mutex before Lookup locks it again.
    if (auto text = Lookup(table, key, GetLanguage())) {
        return *text;
    }
    return defaultText.isEmpty() ? key : defaultText;
}

bool Unescape(QStringView field, QString& text) {
    text.clear();
    text.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        QChar const c = field[i];
        if (c != u'\\') {
            text += c;
            continue;
        }
        // Steps on to the character after the backslash; a backslash that ends the field has none
        // and is refused.
        if (++i == field.size()) {
            return false;
        }
        switch (field[i].unicode()) {
            case u'n': text += u'\n'; break;
            case u't': text += u'\t'; break;
            case u'\\': text += u'\\'; break;
            default: return false;
        }
    }
    return true;
}

bool ParseTable(QByteArray const& bytes, QHash<QString, QString>& entries, QString* error) {
    QString const all = QString::fromUtf8(bytes);
    int lineNumber = 0;
    for (QStringView line : QStringView(all).split(u'\n')) {
        ++lineNumber;
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        qsizetype const tab = line.indexOf(u'\t');
        QString key;
        QString text;
        // The first tab separates, so later tabs stay in the text. An index of -1 means no tab and
        // 0 an empty key, and both are refused. An empty text is accepted.
        if (tab <= 0 || !Unescape(line.left(tab), key) || !Unescape(line.mid(tab + 1), text) || key.isEmpty()) {
            if (error) *error = QStringLiteral("line %1 is not a key, a tab and a text").arg(lineNumber);
            return false;
        }
        // A repeated key replaces the earlier text.
        entries.insert(key, text);
    }
    return true;
}

void ClearCache() {
    std::lock_guard lock(GetCache().mutex);
    GetCache().tables.clear();
}

}  // namespace NLocalization
