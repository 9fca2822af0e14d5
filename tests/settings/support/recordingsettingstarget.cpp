/*
 * A settings target that logs each setter call as one line before storing the value, so tests can
 * check both the final state and the order of the calls. The getters return the stored fields
 * unchanged and add nothing to the log.
 */
#include "recordingsettingstarget.h"

#include "editor/editorstate.h"

QString RecordingSettingsTarget::saveFolder() const
{
    return SaveFolder;
}

void RecordingSettingsTarget::setSaveFolder(const QString &folder)
{
    log.append(QStringLiteral("SaveFolder ") + folder);
    SaveFolder = folder;
}

QString RecordingSettingsTarget::loadFolder() const
{
    return LoadFolder;
}

void RecordingSettingsTarget::setLoadFolder(const QString &folder)
{
    log.append(QStringLiteral("LoadFolder ") + folder);
    LoadFolder = folder;
}

qint16 RecordingSettingsTarget::instrumentModel() const
{
    return instrument;
}

void RecordingSettingsTarget::setInstrumentModel(qint16 model)
{
    log.append(QStringLiteral("instrument %1").arg(model));
    instrument = model;
}

void RecordingSettingsTarget::setActiveTestPage(int value)
{
    log.append(QStringLiteral("page %1").arg(value));
    page = value;
}

void RecordingSettingsTarget::applyUnitIndex(DisplayUnitList list, int index)
{
    // A log line reads like "Speed 2". The index is stored under the list's enum value as an int.
    log.append(QStringLiteral("%1 %2").arg(unitListName(list)).arg(index));
    units[int(list)] = index;
}

QString unitListName(DisplayUnitList list)
{
    switch (list) {
    case DisplayUnitList::Speed:
        return QStringLiteral("Speed");
    case DisplayUnitList::Temperature:
        return QStringLiteral("Temperature");
    case DisplayUnitList::Density:
        return QStringLiteral("Density");
    case DisplayUnitList::Viscosity:
        return QStringLiteral("Viscosity");
    case DisplayUnitList::Stress:
        return QStringLiteral("Stress");
    }
    // A value outside the listed cases gets an empty name, so its log line begins with a space.
    return QString();
}
