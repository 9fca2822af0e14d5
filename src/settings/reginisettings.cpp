#include "settings/reginisettings.h"

#include "numbers/conversionerror.h"
#include "numbers/numberconversion.h"
#include "settings/storefile.h"

#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStringList>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace {

bool isKnownKind(int kind)
{
    return kind == rvBoolean || kind == rvInteger || kind == rvText || kind == rvReal;
}

// A QSettings object per operation: its status() keeps the first error for the
// object's life, so a fresh one gives every write and read a verdict of its own. None
// when the store's files could block the opening or the writing.
std::unique_ptr<QSettings> openStore()
{
    const QStringList parts = RegINIFilename.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    const QString &organisation = parts.at(parts.size() - 2);
    const QString &application = parts.last();
#ifdef Q_OS_WIN
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                organisation, application);
    settings->setFallbacksEnabled(false);
    return settings;
#else
    // Opened by its file name, the store reads no fall-back files, which nothing checks.
    const QString file = settingsStoreFile(organisation, application);
    if (!storeFilesCanBeOpened(file))
        return nullptr;
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
#endif
}

// A write counts once the disk holds it: a store file cut short by a full disk or a
// file-size limit is no error to QSettings.
bool reachedTheDisk(const QSettings &settings)
{
#ifdef Q_OS_WIN
    Q_UNUSED(settings)
    return true;
#else
    return storeFileHoldsKeys(settings.fileName(), int(settings.allKeys().size()));
#endif
}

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
    // written: only the writing then fails. A missing one must be made: isWritable()
    // makes its folder (or registry key) and proves it can be written.
    const auto settings = openStore();
    m_opened = settings && usable(*settings) &&
               (QFileInfo::exists(settings->fileName()) || settings->isWritable());
}

void RegIniSettings::SaveIniSettings(int rvtype, const QString &rvsection, const QString &rvid,
                                     const QVariant &rvvalue)
{
    if (!isKnownKind(rvtype))
        return;
    bool written = false;
    const std::optional<QVariant> value = toKind(rvtype, rvvalue);
    if (m_opened && value) {
        const auto settings = openStore();
        if (settings && usable(*settings)) {
            settings->setValue(settingKey(rvsection, rvid), storedForm(rvtype, *value));
            settings->sync();
            written = usable(*settings) && reachedTheDisk(*settings);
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
        const auto settings = openStore();
        const QString key = settingKey(rvsection, rvid);
        if (settings && usable(*settings)) {
            const std::optional<QVariant> value =
                toKind(rvtype, settings->contains(key) ? settings->value(key) : rvdefault);
            if (value)
                return *value;
        }
    }
    m_errorBox(msg_cntreadini + settingName(rvsection, rvid));
    return QVariant();
}
