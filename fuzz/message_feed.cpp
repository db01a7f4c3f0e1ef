// The opening screen's message feed (a document from the network): any
// reply gives its text, the same each time it is read.
#include <QByteArray>
#include <QString>

#include "fuzz/fuzz_check.h"
#include "orvell/table/message_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray document(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = CMessageFeed::uParse(document);
    FuzzCheck(text == CMessageFeed::uParse(document), "a feed gives the same text each time");
    return 0;
}
