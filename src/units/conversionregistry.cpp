/*
 * Keeps one registry for the whole process, built on first use, that maps 16-bit identifiers to
 * unit families and to units that have either a factor or a pair of functions. Registration checks
 * the family and the description before it takes an identifier from a counter that only climbs. So
 * a refusal uses no identifier, and a removed unit's identifier never names another unit. Convert
 * finds both units, requires one family and a finite value, and passes through the common unit,
 * with each step narrowed by toReal64, which refuses a result that is not finite.
 */
#include "units/conversionregistry.h"

#include "numbers/conversionerror.h"
#include "numbers/realnarrowing.h"

#include <map>

namespace {

struct ConvTypeInfo
{
    TConvFamily family = 0;
    QString description;
    double factor = 1;
    ConversionFunction toCommon = nullptr; // both null: the factor applies
    ConversionFunction fromCommon = nullptr;
};

struct Registry
{
    std::map<TConvFamily, QString> families;
    std::map<TConvType, ConvTypeInfo> types;
    // Identifiers are never reused, so a stale one cannot name a newer unit.
    quint32 nextFamily = 1;
    quint32 nextType = 1;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

quint16 takeIdentifier(quint32 &next)
{
    // The counter is 32 bits wide so it cannot wrap: after 65535 is handed out it stands at 65536,
    // and every later call throws.
    if (next > 0xFFFF)
        throw ConversionError(QStringLiteral("No conversion identifier left"));
    return quint16(next++);
}

const ConvTypeInfo *findType(TConvType type)
{
    const auto found = registry().types.find(type);
    return found == registry().types.end() ? nullptr : &found->second;
}

double toCommon(const ConvTypeInfo &info, double value)
{
    // A step that overflows, such as 1e308 with a factor of 10, gives infinity, and toReal64
    // throws.
    if (info.toCommon)
        return toReal64(info.toCommon(value));
    return toReal64(value * info.factor);
}

double fromCommon(const ConvTypeInfo &info, double value)
{
    if (info.fromCommon)
        return toReal64(info.fromCommon(value));
    return toReal64(value / info.factor);
}

TConvType addType(TConvFamily family, const QString &description, ConvTypeInfo info)
{
    Registry &reg = registry();
    const auto familyEntry = reg.families.find(family);
    if (familyEntry == reg.families.end())
        throw ConversionError(QStringLiteral("Unknown conversion family [%1]").arg(family));
    // A linear scan over all units: a description must be unique only within its family, so the
    // same name may appear in two families.
    for (const auto &entry : reg.types) {
        if (entry.second.family == family && entry.second.description == description)
            throw ConversionError(QStringLiteral("Conversion type (%1) already registered in %2")
                                      .arg(description, familyEntry->second));
    }
    info.family = family;
    info.description = description;
    const TConvType type = takeIdentifier(reg.nextType);
    reg.types.emplace(type, std::move(info));
    return type;
}

} // namespace

TConvFamily RegisterConversionFamily(const QString &description)
{
    Registry &reg = registry();
    for (const auto &entry : reg.families) {
        if (entry.second == description)
            throw ConversionError(
                QStringLiteral("Conversion family (%1) already registered").arg(description));
    }
    const TConvFamily family = takeIdentifier(reg.nextFamily);
    reg.families.emplace(family, description);
    return family;
}

TConvType RegisterConversionType(TConvFamily family, const QString &description, double factor)
{
    ConvTypeInfo info;
    info.factor = factor;
    return addType(family, description, std::move(info));
}

TConvType RegisterConversionType(TConvFamily family, const QString &description,
                                 ConversionFunction toCommon, ConversionFunction fromCommon)
{
    ConvTypeInfo info;
    info.toCommon = toCommon;
    info.fromCommon = fromCommon;
    return addType(family, description, std::move(info));
}

double Convert(double value, TConvType from, TConvType to)
{
    const ConvTypeInfo *fromInfo = findType(from);
    const ConvTypeInfo *toInfo = findType(to);
    // Identifiers of removed or never registered units fail here, and their descriptions show as
    // empty in the message. The value is checked only after the units, so a bad pair is reported
    // first.
    if (!fromInfo || !toInfo || fromInfo->family != toInfo->family)
        throw ConversionError(QStringLiteral("Incompatible conversion types [%1, %2]")
                                  .arg(ConvTypeToDescription(from), ConvTypeToDescription(to)));
    requireFinite(value);
    // With a source factor of 1000 and a target factor of 1, the value 2 becomes 2000 in the
    // common unit and stays 2000.
    return fromCommon(*toInfo, toCommon(*fromInfo, value));
}

QString ConvTypeToDescription(TConvType type)
{
    const ConvTypeInfo *info = findType(type);
    return info ? info->description : QString();
}

void UnregisterConversionFamily(TConvFamily family)
{
    Registry &reg = registry();
    if (reg.families.erase(family) == 0)
        return;
    for (auto it = reg.types.begin(); it != reg.types.end();) {
        if (it->second.family == family)
            it = reg.types.erase(it);
        else
            ++it;
    }
}
