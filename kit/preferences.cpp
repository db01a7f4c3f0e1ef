#include "kit/preferences.h"

#include <limits>

#include <QFileInfo>

NPreferences::NPreferences(QString const& settingsFile, QObject* parent) : QObject(parent) {
    if (settingsFile.isEmpty()) {
        m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                 QStringLiteral("Bridge Orvell"), QStringLiteral("Bridge Orvell"));
    } else {
        m_settings = std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
    }
    m_fileExisted = QFileInfo::exists(m_settings->fileName());
    // Reading every key parses the whole file, which reports a text that is not settings.
    m_settings->allKeys();
    m_fileUnreadable = m_fileExisted && m_settings->status() == QSettings::FormatError;
}

NPreferences::~NPreferences() = default;

bool NPreferences::HasStoredValue(QString const& key) const { return m_settings->contains(key); }

QVariant NPreferences::GetValue(QString const& key) const {
    if (m_settings->contains(key)) {
        return m_settings->value(key);
    }
    return m_defaults.value(key);
}

void NPreferences::SetValue(QString const& key, QVariant const& value) {
    m_settings->setValue(key, value);
    emit changed(key);
}

void NPreferences::RemoveValue(QString const& key) {
    m_settings->remove(key);
    emit changed(key);
}

void NPreferences::SetValues(QVariantMap const& values) {
    for (auto it = values.begin(); it != values.end(); ++it) {
        m_settings->setValue(it.key(), it.value());
    }
    emit changed(kAllKeys);
}

std::uint32_t NPreferences::GetValueUInt32(QString const& key) const {
    QVariant const value = GetValue(key);
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? 1 : 0;
    }
    bool ok = false;
    qlonglong const number = value.toLongLong(&ok);
    if (!ok || number < 0 || number > std::numeric_limits<std::uint32_t>::max()) {
        return 0;
    }
    return static_cast<std::uint32_t>(number);
}

bool NPreferences::GetValueBoolean(QString const& key) const {
    QVariant const value = GetValue(key);
    if (value.typeId() == QMetaType::QString) {
        // The settings file keeps scalars as text.
        QString const text = value.toString();
        return text == QLatin1String("true") || (text.toLongLong() != 0);
    }
    return value.toBool();
}

double NPreferences::GetValueFloat64(QString const& key) const {
    bool ok = false;
    double const number = GetValue(key).toDouble(&ok);
    return ok ? number : 0.0;
}

QString NPreferences::GetValueString(QString const& key) const {
    QVariant const value = GetValue(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

QVariantList NPreferences::GetValueArray(QString const& key) const {
    QVariant const value = GetValue(key);
    if (value.typeId() == QMetaType::QStringList) {
        QStringList const texts = value.toStringList();
        return QVariantList(texts.begin(), texts.end());
    }
    return value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
}

QVariantMap NPreferences::GetValueDictionary(QString const& key) const {
    QVariant const value = GetValue(key);
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

bool NPreferences::Synchronize(QString* error) {
    m_settings->sync();
    // The status keeps the first error met; a text that could not be read
    // when the store was opened is not a failure to save.
    QSettings::Status const status = m_settings->status();
    if (status == QSettings::AccessError || (status == QSettings::FormatError && !m_fileUnreadable)) {
        if (error) *error = QStringLiteral("Cannot save the preferences to %1").arg(m_settings->fileName());
        return false;
    }
    return true;
}
