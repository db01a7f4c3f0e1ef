// XML property lists: reading and writing a tree of dictionaries, arrays,
// strings, integers, reals, booleans, data and dates in the published XML
// property-list format (version 1.0).
//
// In memory: dict -> QVariantMap, array -> QVariantList, string -> QString,
// integer -> qlonglong, real -> double, true/false -> bool, data -> QByteArray,
// date -> QDateTime (UTC).
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "kit/nfile.h"

namespace NPropertyList {

// Reads a property list from bytes. Anything else (not XML, not a property
// list, truncated, an unknown element, a bad number, nesting deeper than 256,
// a document type other than the property list's own or one declaring
// entities) is refused: false, with a message naming the fault.
bool Read(QByteArray const& bytes, QVariant& value, QString* error);

// Writes a value as an XML property list. Values of other types than those
// above are refused (false, with a message).
bool Write(QVariant const& value, QByteArray& bytes, QString* error);

// The same through a file; writing replaces the file only once it is complete.
bool ReadFile(NFile const& file, QVariant& value, QString* error);
bool WriteFile(NFile const& file, QVariant const& value, QString* error);

}  // namespace NPropertyList
