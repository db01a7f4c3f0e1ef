#include "kit/preferences.h"

#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include <QEvent>
#include <QStandardPaths>

#include "engine/model/file_reading.h"

namespace {

// A settings file holds a few kilobytes: a larger one is not read.
constexpr std::uintmax_t kMostSettingsBytes = std::uintmax_t(4) << 20;

// The file QSettings keeps the user's own settings of the application in.
QString NativeSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Bridge Orvell/Bridge Orvell.conf");
}

// Why the settings file at `path` may not be read or written, or empty when it may.
QString RefusalOf(QString const& path) {
    std::string const name = path.toStdString();
    // QSettings locks the file by a lock file beside it, already as it is
    // built, and creates it or, when one is there, reads it: a pipe there
    // would keep it waiting for ever, a device would be opened, and a link
    // to nothing, which it can neither create nor read, has it try again for
    // ever. Only nothing or a regular file itself is let through (one left by
    // a program no longer running is removed by QSettings).
    QString const lock = path + QStringLiteral(".lock");
    if (KindOfPathItself(lock.toStdString()) == ePathKind::OTHER)
        return QStringLiteral("its lock file %1 is not a regular file").arg(lock);
    switch (KindOfPath(name)) {
        case ePathKind::MISSING:
            return QString();
        case ePathKind::OTHER:
            return QStringLiteral("%1 is not a regular file").arg(path);
        case ePathKind::REGULAR_FILE:
            break;
    }
    std::error_code error;
    std::uintmax_t const size = std::filesystem::file_size(name, error);
    if (!error && size > kMostSettingsBytes)
        return QStringLiteral("%1 is too large (more than %2 bytes)").arg(path).arg(kMostSettingsBytes);
    return QString();
}

}  // namespace

NPreferences::NPreferences(QString const& settingsFile, QObject* parent)
    : QObject(parent), m_fileName(settingsFile.isEmpty() ? NativeSettingsPath() : settingsFile) {
    m_fileExisted = KindOfPath(m_fileName.toStdString()) != ePathKind::MISSING;
    // QSettings opens the file as it is built: a named pipe would keep it
    // waiting, a device or a huge file would fill the memory, and a save
    // would put a file in the place of what is there. Such a file is neither
    // read nor written: the settings of this run are kept in memory only.
    // So is one whose lock file is anything but a regular file.
    m_refusal = RefusalOf(m_fileName);
    if (!m_refusal.isEmpty()) {
        m_fileUnreadable = true;
        return;
    }
    if (settingsFile.isEmpty()) {
        m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                 QStringLiteral("Bridge Orvell"), QStringLiteral("Bridge Orvell"));
    } else {
        m_settings = std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
    }
    m_fileName = m_settings->fileName();
    // The automatic saves QSettings posts to itself go through the same check as ours.
    m_settings->installEventFilter(this);
    // Reading every key parses the whole file, which reports a text that is not settings.
    m_settings->allKeys();
    m_fileUnreadable = m_fileExisted && m_settings->status() == QSettings::FormatError;
}

NPreferences::~NPreferences() {
    // QSettings saves what is pending as it goes; where the file was replaced
    // by something else meanwhile, it is left unsaved rather than written over that.
    if (m_settings && !RefusalOf(m_fileName).isEmpty()) static_cast<void>(m_settings.release());
}

bool NPreferences::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_settings.get() && event->type() == QEvent::UpdateRequest && !RefusalOf(m_fileName).isEmpty())
        return true;
    return QObject::eventFilter(watched, event);
}

bool NPreferences::HasStoredValue(QString const& key) const {
    return m_settings ? m_settings->contains(key) : m_memory.contains(key);
}

QVariant NPreferences::GetValue(QString const& key) const {
    if (HasStoredValue(key)) {
        return m_settings ? m_settings->value(key) : m_memory.value(key);
    }
    return m_defaults.value(key);
}

void NPreferences::Store(QString const& key, QVariant const& value) {
    if (m_settings) {
        m_settings->setValue(key, value);
    } else {
        m_memory.insert(key, value);
    }
}

void NPreferences::SetValue(QString const& key, QVariant const& value) {
    Store(key, value);
    emit changed(key);
}

void NPreferences::RemoveValue(QString const& key) {
    if (m_settings) {
        m_settings->remove(key);
    } else {
        m_memory.remove(key);
    }
    emit changed(key);
}

void NPreferences::SetValues(QVariantMap const& values) {
    for (auto it = values.begin(); it != values.end(); ++it) {
        Store(it.key(), it.value());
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
    QString const refusal = m_settings ? RefusalOf(m_fileName) : m_refusal;
    if (!refusal.isEmpty()) {
        if (error) *error = QStringLiteral("Cannot save the preferences: %1").arg(refusal);
        return false;
    }
    m_settings->sync();
    // The status keeps the first error met; a text that could not be read
    // when the store was opened is not a failure to save.
    QSettings::Status const status = m_settings->status();
    if (status == QSettings::AccessError || (status == QSettings::FormatError && !m_fileUnreadable)) {
        if (error) *error = QStringLiteral("Cannot save the preferences to %1").arg(m_fileName);
        return false;
    }
    return true;
}
