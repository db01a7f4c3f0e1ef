// The preference store: the user's settings under their keys, kept by
// QSettings, with registered defaults that answer for keys never written, and
// a change signal naming the key that changed ("*" when many changed at once).
// Only a regular settings file of a bounded size is read or written: where
// the file is, or links to, anything else (a pipe, a device, a folder), or
// where its lock file is anything but a regular file (a link of any kind
// included), the settings are kept in memory for the run and every save is
// refused.
#pragma once

#include <cstdint>

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class NPreferences : public QObject {
    Q_OBJECT
public:
    // The key passed to the change signal when several settings changed together.
    static inline const QString kAllKeys = QStringLiteral("*");

    // settingsFile empty: the user's own settings of the application;
    // otherwise an explicit file (tests, portable use).
    explicit NPreferences(QString const& settingsFile = QString(), QObject* parent = nullptr);
    ~NPreferences() override;

    // The settings file, and what was found there when the store was opened:
    // whether it existed, and whether its text could not be read as settings
    // (the values it did give are still used) or it was not read at all.
    QString GetFileName() const { return m_fileName; }
    bool FileExisted() const { return m_fileExisted; }
    bool FileUnreadable() const { return m_fileUnreadable; }

    void SetDefaults(QVariantMap defaults) { m_defaults = std::move(defaults); }
    QVariantMap const& GetDefaults() const { return m_defaults; }

    bool HasStoredValue(QString const& key) const;
    // The stored value, else the registered default, else an invalid QVariant.
    QVariant GetValue(QString const& key) const;
    void SetValue(QString const& key, QVariant const& value);
    void RemoveValue(QString const& key);
    // Writes several settings and signals one change of kAllKeys.
    void SetValues(QVariantMap const& values);

    // Typed readers: the empty value of the type (0, false, "", empty list or
    // dictionary) when the key has no value or one of another type.
    std::uint32_t GetValueUInt32(QString const& key) const;
    bool GetValueBoolean(QString const& key) const;
    double GetValueFloat64(QString const& key) const;
    QString GetValueString(QString const& key) const;
    QVariantList GetValueArray(QString const& key) const;
    QVariantMap GetValueDictionary(QString const& key) const;

    // Writes pending changes to disk; false with a message when that failed.
    bool Synchronize(QString* error = nullptr);

signals:
    void changed(QString const& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Store(QString const& key, QVariant const& value);

    QString m_fileName;
    // Why the file is neither read nor written (m_settings is then empty and
    // the values are kept in m_memory).
    QString m_refusal;
    std::unique_ptr<QSettings> m_settings;
    QVariantMap m_memory;
    QVariantMap m_defaults;
    bool m_fileExisted = false;
    bool m_fileUnreadable = false;
};
