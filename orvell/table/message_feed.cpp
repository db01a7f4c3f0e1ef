/*
 * Downloads a small XML document over https and hands the one or two lines of text found in it to
 * a callback. A fetch first checks the address, then gathers the reply piece by piece in a buffer
 * shared by its two signal handlers, up to a fixed limit. When the request ends, the buffer is
 * parsed and the callback gets the text, which is empty after a failure.
 */
#include "orvell/table/message_feed.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QXmlStreamReader>

CMessageFeed::CMessageFeed(QObject* parent) : QObject(parent), m_manager(new QNetworkAccessManager(this)) {}

CMessageFeed::~CMessageFeed() = default;

bool CMessageFeed::uFetchable(QUrl const& address)
{
    return address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty();
}

QString CMessageFeed::uParse(QByteArray const& document)
{
    QXmlStreamReader xml(document);
    QString text;
    // Where the reader is: 1 inside "rss", 2 inside its "channel".
    int level = 0, child = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (level == 0 && name == QLatin1String("rss")) {
                level = 1;
            } else if (level == 1 && name == QLatin1String("channel")) {
                level = 2;
                child = 0;
            } else if (level == 2) {
                // Children count by position, whatever their name: with "title" first and "line2"
                // second, only the second line is returned.
                const int index = child++;
                const bool wanted = (index == 0 && name == QLatin1String("line1")) ||
                                    (index == 1 && name == QLatin1String("line2"));
                // Reads through the child's end tag, so an end tag met by the loop at level 2 is
                // the channel's own.
                const QString value = xml.readElementText(QXmlStreamReader::SkipChildElements);
                if (wanted) text += index == 0 ? value + QLatin1Char('\n') : value;
                if (index >= 1) break;
            } else {
                xml.skipCurrentElement();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // The end of "channel" or "rss": nothing more is read.
            if (level == 2) break;
        }
    }
    return text;
}

bool CMessageFeed::mFetch(QUrl const& address, std::function<void(QString const&)> done)
{
    if (!uFetchable(address)) return false;
    QNetworkRequest request(address);
    if (m_ssl) request.setSslConfiguration(*m_ssl);
    // The address check covers only the first address; this policy refuses a redirect from https
    // to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_manager->get(request);
    auto received = std::make_shared<QByteArray>();
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, received] {
        // Asks only for the room left: with 60000 bytes held, at most 5536 more are taken.
        received->append(reply->read(kMostBytes - received->size()));
        if (received->size() >= kMostBytes) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, this, [reply, received, done = std::move(done)] {
        // Picks up what is still unread; skipped at the limit, where the reply may already have
        // been aborted.
        if (received->size() < kMostBytes) received->append(reply->read(kMostBytes - received->size()));
        // A failed request shows nothing; the lines found in a reply are shown as they are.
        const QString text = reply->error() == QNetworkReply::NoError || received->size() >= kMostBytes
                                 ? uParse(*received)
                                 : QString();
        reply->deleteLater();
        done(text);
    });
    return true;
}
