#pragma once

#include "settings/settingstarget.h"

#include <QStringList>

// Stands in for the main window: folders and instrument live in the shared editor
// state as they do there; the page and the unit indexes are fields. Every apply and
// every error box lands in one log, in the order they happen.
class RecordingSettingsTarget : public SettingsTarget
{
public:
    QStringList log;
    int page = 0;
    int units[5] = {0, 0, 0, 0, 0}; // by DisplayUnitList

    // The error box the store shows through.
    void showError(const QString &message) { log.append(QStringLiteral("box ") + message); }

    QString saveFolder() const override;
    void setSaveFolder(const QString &folder) override;
    QString loadFolder() const override;
    void setLoadFolder(const QString &folder) override;
    qint16 instrumentModel() const override;
    void setInstrumentModel(qint16 model) override;
    int activeTestPage() const override { return page; }
    void setActiveTestPage(int value) override;
    int unitIndex(DisplayUnitList list) const override { return units[int(list)]; }
    void applyUnitIndex(DisplayUnitList list, int index) override;
};

QString unitListName(DisplayUnitList list);
