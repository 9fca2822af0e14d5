#include "programfiles/programfilewriter.h"

#include <QtTest>

class TestProgramFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesTheWholeFile_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("new file") << false;
        QTest::newRow("replaces an existing file") << true;
    }
    void writesTheWholeFile()
    {
        QFETCH(bool, fileExists);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fileName = dir.filePath(QStringLiteral("test.vsp"));
        if (fileExists) {
            QFile old(fileName);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older and much longer program that must disappear entirely\r\n");
        }
        const QByteArray bytes("[GENERAL]\nSteps=0\nCRC=1\r\n");
        QString error;
        QVERIFY2(writeProgramFile(fileName, bytes, &error), qPrintable(error));
        QFile written(fileName);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), bytes);
        // No temporary file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("test.vsp")});
    }

    void missingFolderFailsAndLeavesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fileName = dir.filePath(QStringLiteral("gone/test.vsp"));
        QString error;
        QVERIFY(!writeProgramFile(fileName, QByteArray("CRC=1\r\n"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo::exists(fileName));
        QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
};

QTEST_GUILESS_MAIN(TestProgramFileWriter)
#include "tst_programfilewriter.moc"
