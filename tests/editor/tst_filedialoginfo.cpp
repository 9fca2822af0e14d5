/*
 * Checks that SetFileDlgInfo copies the title, start folder, extension and filter into a
 * FileDialogInfo as given. It also checks that the file name becomes "*." plus the extension when
 * none is given, and the given name otherwise.
 */
#include "editor/filedialoginfo.h"

#include <QtTest>

class TestFileDialogInfo : public QObject
{
    Q_OBJECT

private slots:
    void setFileDlgInfo_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("fname");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("empty name proposes the extension") << "vsp"
                                                           << ""
                                                           << "*.vsp";
        // The extension keeps its case in the proposed pattern; nothing lowers it.
        QTest::newRow("upper-case extension") << "VSP"
                                              << ""
                                              << "*.VSP";
        QTest::newRow("name kept") << "ysp"
                                   << "run1.ysp"
                                   << "run1.ysp";
    }
    void setFileDlgInfo()
    {
        QFETCH(QString, ext);
        QFETCH(QString, fname);
        QFETCH(QString, expectedName);
        FileDialogInfo dialog;
        // A stale name is placed first, so each row proves the field is overwritten rather than
        // kept.
        dialog.fileName = QStringLiteral("left over");
        // The '|'-separated filter must come back character for character.
        const QString filter = QStringLiteral("VSP Files (*.VSP)|*.VSP| YSP Files (*.YSP)|*.YSP");
        SetFileDlgInfo(dialog, QStringLiteral("Load Existing Program"), ext, filter, fname,
                       QStringLiteral("/data/User_Data"));
        QCOMPARE(dialog.title, QStringLiteral("Load Existing Program"));
        QCOMPARE(dialog.initialFolder, QStringLiteral("/data/User_Data"));
        QCOMPARE(dialog.defaultExtension, ext);
        QCOMPARE(dialog.filter, filter);
        QCOMPARE(dialog.fileName, expectedName);
    }
};

QTEST_APPLESS_MAIN(TestFileDialogInfo)
#include "tst_filedialoginfo.moc"
