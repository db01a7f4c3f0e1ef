// The message feed of the opening screen: two lines of news fetched from an
// address the user sets (off while it is empty) and shown as plain text.
// The feed is an RSS-shaped document: "rss" holds "channel", whose first
// child, when it is "line1", gives the first line (followed by a line end)
// and whose second child, when it is "line2", gives the second. Only https
// addresses are fetched, with the certificate checked; a failed request or a
// reply that is not such a document shows the lines that were found (none:
// an empty text).
#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

class CMessageFeed : public QObject {
public:
    // The most of a reply that is read; a longer one is cut off there.
    static constexpr qint64 kMostBytes = 64 * 1024;

    explicit CMessageFeed(QObject* parent = nullptr);
    ~CMessageFeed() override;

    // The text of a feed document.
    static QString uParse(QByteArray const& document);
    // True when the address is one the feed fetches: an https URL with a host.
    static bool uFetchable(QUrl const& address);

    // Fetches the address and calls done with the text once the request has
    // ended, on the thread's event loop. An empty or refused address fetches
    // nothing and calls nothing; false then.
    bool mFetch(QUrl const& address, std::function<void(QString const&)> done);

    // The TLS settings of the requests; without them, the process's default.
    void SetSslConfiguration(QSslConfiguration const& configuration) { m_ssl = configuration; }

private:
    QNetworkAccessManager* m_manager;
    std::optional<QSslConfiguration> m_ssl;
};
