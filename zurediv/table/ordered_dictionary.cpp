/*
 * Keeps the keys twice, in a hash that finds the value and in a list that holds the place, and the
 * methods that change the table keep the two in step. The text form walks the list, so its lines
 * follow the order of the keys. Describe calls back into descriptionWithLocale for a value that is
 * itself a table.
 */
#include "zurediv/table/ordered_dictionary.h"

#include <algorithm>

OrderedDictionary::OrderedDictionary(int capacity)
{
    m_dictionary.reserve(capacity);
    m_array.reserve(capacity);
}

void OrderedDictionary::setObject(QVariant const& value, QString const& key)
{
    // Asked before the insert, because afterwards the key would be present in any case and a new
    // one would not reach the list.
    if (!m_dictionary.contains(key)) m_array.append(key);
    m_dictionary.insert(key, value);
}

void OrderedDictionary::setValue(QVariant const& value, QString const& key)
{
    if (value.isValid())
        setObject(value, key);
    else
        removeObjectForKey(key);
}

void OrderedDictionary::removeObjectForKey(QString const& key)
{
    m_dictionary.remove(key);
    m_array.removeAll(key);
}

void OrderedDictionary::removeAllObjects()
{
    m_dictionary.clear();
    m_array.clear();
}

namespace {

QString Describe(QVariant const& value, QLocale const& locale, int indent)
{
    if (value.metaType() == QMetaType::fromType<OrderedDictionary>())
        return value.value<OrderedDictionary>().descriptionWithLocale(locale, indent);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: return locale.toString(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong: return locale.toString(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: return locale.toString(value.toDouble());
    default: return value.toString();
    }
}

}  // namespace

QString OrderedDictionary::descriptionWithLocale(QLocale const& locale, int indent) const
{
    // A negative indent counts as 0; an indent of 2 gives eight spaces.
    QString const pad(4 * std::max(indent, 0), QLatin1Char(' '));
    QString text = pad + QStringLiteral("{\n");
    for (QString const& key : m_array)
        text += QStringLiteral("%1    %2 = %3;\n").arg(pad, key, Describe(m_dictionary.value(key), locale, indent));
    text += pad + QStringLiteral("}\n");
    return text;
}
