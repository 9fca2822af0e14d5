#include "settings/reginisettings.h"

#include "numbers/conversionerror.h"
#include "numbers/numberconversion.h"
#include "settings/storecopies.h"
#include "settings/storefile.h"

#include "files/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <optional>

namespace {

bool isKnownKind(int kind)
{
    return kind == rvBoolean || kind == rvInteger || kind == rvText || kind == rvReal;
}

QString storeFileName()
{
    const QStringList parts = RegINIFilename.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return settingsStoreFile(parts.at(parts.size() - 2), parts.last());
}

// Another editor closing at the same time holds the store's lock for milliseconds.
constexpr int lockWaitMs = 1500;

bool isIntegral(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

std::optional<QVariant> asInteger(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        try {
            return QVariant(textToInteger(value.toString()));
        } catch (const ConversionError &) {
            return std::nullopt;
        }
    }
    if (!isIntegral(value))
        return std::nullopt;
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<qint32>::min() ||
        number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return QVariant(qint32(number));
}

std::optional<QVariant> asBoolean(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return QVariant(true);
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return QVariant(false);
        return std::nullopt;
    }
    if (isIntegral(value))
        return QVariant(value.toLongLong() != 0);
    return std::nullopt;
}

std::optional<QVariant> asReal(const QVariant &value)
{
    double number = 0;
    bool ok = false;
    if (value.typeId() == QMetaType::QString)
        number = QLocale::c().toDouble(value.toString(), &ok); // stored with a period
    else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float ||
             isIntegral(value))
        number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return QVariant(number);
}

// The value as the kind, or nothing when it cannot be read as that kind.
std::optional<QVariant> toKind(int kind, const QVariant &value)
{
    switch (kind) {
    case rvBoolean:
        return asBoolean(value);
    case rvInteger:
        return asInteger(value);
    case rvText:
        if (value.typeId() == QMetaType::QString)
            return value;
        return std::nullopt;
    case rvReal:
        return asReal(value);
    default:
        return std::nullopt;
    }
}

// How a value of the kind is laid down: Booleans as "true"/"false" and reals as text
// with a period, so the store reads the same under every locale.
QVariant storedForm(int kind, const QVariant &value)
{
    if (kind == rvBoolean)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (kind == rvReal)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value;
}

// A store file with a damaged line still gives every value Qt could read, and the next
// write puts it right; only a store that cannot be reached or written has failed.
bool usable(const QSettings &settings)
{
    return settings.status() != QSettings::AccessError;
}

// The store's text with one value set, laid down by QSettings in a private copy, so that
// the store itself is only ever written whole, by the checked writer. None when the
// copy could not be made or was cut short.
std::optional<QByteArray> storeTextWith(const QByteArray &text, const QString &key,
                                        const QVariant &value)
{
    const QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') +
                               QLatin1String(StoreCopyFolderTemplate));
    if (!folder.isValid())
        return std::nullopt;
    const QString copy = folder.filePath(QLatin1String(StoreCopyFileName));
    if (!writeWholeFile(copy, text, Links::Refuse).written())
        return std::nullopt;
    int keyCount = 0;
    {
        QSettings settings(copy, QSettings::IniFormat);
        if (!usable(settings))
            return std::nullopt;
        settings.setValue(key, value);
        settings.sync();
        if (!usable(settings))
            return std::nullopt;
        keyCount = int(settings.allKeys().size());
    }
    FileBytes written = readRegularFile(copy, MaxStoreFileSize + 1, Links::Refuse);
    if (written.outcome != FileBytes::Outcome::Read || written.bytes.size() > MaxStoreFileSize ||
        !storeTextHoldsKeys(written.bytes, keyCount))
        return std::nullopt;
    return std::move(written.bytes);
}

QString settingKey(const QString &section, const QString &ident)
{
    return section + QLatin1Char('/') + ident;
}

QString settingName(const QString &section, const QString &ident)
{
    return section + QStringLiteral(" : ") + ident;
}

} // namespace

RegIniSettings::RegIniSettings(SettingsErrorBox errorBox) : m_errorBox(std::move(errorBox)) {}

void RegIniSettings::CreateNewRegIniFile()
{
    // A store that exists is taken when it can be read, whether or not it can be
    // written: only the writing then fails. A missing one must be made: its folder is
    // made and must take files. First the private copies a killed editor left go.
    removeLeftoverStoreCopies(QDir::tempPath());
    const QString file = storeFileName();
    switch (readStoreFile(file).state) {
    case StoreBytes::State::Read:
        m_opened = true;
        break;
    case StoreBytes::State::Absent: {
        const QString folder = QFileInfo(file).absolutePath();
        m_opened = QDir().mkpath(folder) && QFileInfo(folder).isWritable();
        break;
    }
    case StoreBytes::State::Unusable:
        m_opened = false;
        break;
    }
}

void RegIniSettings::SaveIniSettings(int rvtype, const QString &rvsection, const QString &rvid,
                                     const QVariant &rvvalue)
{
    if (!isKnownKind(rvtype))
        return;
    bool written = false;
    const std::optional<QVariant> value = toKind(rvtype, rvvalue);
    if (m_opened && m_lockCanBeTaken && value) {
        const QString file = storeFileName();
        QDir().mkpath(QFileInfo(file).absolutePath());
        const StoreLock lock(file, lockWaitMs);
        // Held longer than a close takes: no later write waits for it again.
        if (lock.state() == StoreLock::State::Busy)
            m_lockCanBeTaken = false;
        // A folder this user cannot write takes no lock; the store is rewritten in place.
        if (lock.state() == StoreLock::State::Held ||
            lock.state() == StoreLock::State::NoLockFile) {
            const StoreBytes store = readStoreFile(file);
            if (store.state != StoreBytes::State::Unusable) {
                const std::optional<QByteArray> text = storeTextWith(
                    store.bytes, settingKey(rvsection, rvid), storedForm(rvtype, *value));
                written = text && writeStoreFile(file, *text);
            }
        }
    }
    if (!written)
        m_errorBox(msg_cntsavetoini + settingName(rvsection, rvid));
}

QVariant RegIniSettings::ReadIniSettings(int rvtype, const QString &rvsection, const QString &rvid,
                                         const QVariant &rvdefault)
{
    if (!isKnownKind(rvtype))
        return QVariant();
    if (m_opened) {
        const QString file = storeFileName();
        if (readStoreFile(file).state != StoreBytes::State::Unusable) {
            // Opened by its file name, the store reads no fall-back files.
            const QSettings settings(file, QSettings::IniFormat);
            const QString key = settingKey(rvsection, rvid);
            if (usable(settings)) {
                const std::optional<QVariant> value =
                    toKind(rvtype, settings.contains(key) ? settings.value(key) : rvdefault);
                if (value)
                    return *value;
            }
        }
    }
    m_errorBox(msg_cntreadini + settingName(rvsection, rvid));
    return QVariant();
}
