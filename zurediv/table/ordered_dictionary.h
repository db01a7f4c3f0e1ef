// A key-value table that remembers the order in which its keys were first
// set: listing the keys gives them in that order. Setting a present key
// replaces its value and keeps its place; removing a key and setting it again
// puts it last. Values are any QVariant; a value may be another table.
#pragma once

#include <QHash>
#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

class OrderedDictionary {
public:
    OrderedDictionary() = default;
    explicit OrderedDictionary(int capacity);

    void setObject(QVariant const& value, QString const& key);
    // The key-value form: setting no value (an invalid QVariant) removes the key.
    void setValue(QVariant const& value, QString const& key);
    void removeObjectForKey(QString const& key);
    void removeAllObjects();
    int count() const { return static_cast<int>(m_dictionary.size()); }
    // The value, or an invalid QVariant.
    QVariant objectForKey(QString const& key) const { return m_dictionary.value(key); }
    // The keys, first set first.
    QStringList const& keyEnumerator() const { return m_array; }
    OrderedDictionary copy() const { return *this; }

    // The text form at an indent level n:
    //   <indent>{
    //   <indent>    key = value;
    //   <indent>}
    // with the indent four spaces n times. A value that is a table is written
    // at the same level n; numbers are written by the locale.
    QString descriptionWithLocale(QLocale const& locale, int indent) const;

    bool operator==(OrderedDictionary const& other) const = default;

private:
    QHash<QString, QVariant> m_dictionary;
    QStringList m_array;
};

Q_DECLARE_METATYPE(OrderedDictionary)
