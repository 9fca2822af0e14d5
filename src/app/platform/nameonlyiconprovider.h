#pragma once

#include <QAbstractFileIconProvider>
#include <QFileIconProvider>

// Icons and type names for the file dialogs, told from a file's name and from whether it
// is a folder, so that listing a folder opens no file. Qt's own provider reads the start
// of each file shown to tell its type, and that read waits for good on a FIFO put in a
// file's place.
class NameOnlyIconProvider : public QAbstractFileIconProvider
{
public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;

private:
    QFileIconProvider m_styleIcons; // the style's folder and file icons, no file opened
};

// The one the dialogs share, for the program's life: a dialog does not own it.
NameOnlyIconProvider *nameOnlyIconProvider();
