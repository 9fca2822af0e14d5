/*
 * Tests writeProgramFile, which writes bytes to a named file and returns Written or Failed. On
 * failure it fills the error text with the quoted file name, a colon and the system's reason. The
 * tests check that an existing file is replaced entirely and that no temporary file is left beside
 * it. They also cover a write cut short by a file-size limit, run in a child process so the limit
 * stays there, and a folder that does not exist.
 */
#include "programfiles/programfilewriter.h"

#include "childprocess.h"

#include <QtTest>

#include <cerrno>
#include <cstring>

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
            // The old content is longer than the new bytes. Any tail left over would show in the
            // comparison of the whole file.
            old.write("an older and much longer program that must disappear entirely\r\n");
        }
        const QByteArray bytes("[GENERAL]\nSteps=0\nCRC=1\r\n");
        QString error;
        QVERIFY2(writeProgramFile(fileName, bytes, &error) == ProgramFileWrite::Written,
                 qPrintable(error));
        QFile written(fileName);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), bytes);
        // No temporary file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("test.vsp")});
    }

    // A disk that takes only part of the bytes (here a file-size limit, as on a full
    // disk) fails the write with the file's name and the system's reason; the file it was
    // to replace keeps its bytes, and no temporary file is left.
    void aWriteCutShortKeepsTheOldFile_data()
    {
        QTest::addColumn<QByteArray>("oldBytes"); // empty: no file yet
        QTest::newRow("replacing a file") << QByteArray("[GENERAL]\nSteps=1\nCRC=7\r\n");
        QTest::newRow("new file") << QByteArray();
    }
    void aWriteCutShortKeepsTheOldFile()
    {
        QFETCH(QByteArray, oldBytes);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fileName = dir.filePath(QStringLiteral("test.vsp"));
        if (!oldBytes.isEmpty()) {
            QFile old(fileName);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QCOMPARE(old.write(oldBytes), oldBytes.size());
        }
        // More than 3,000 bytes, well past the 1,000-byte limit set in the child.
        const QByteArray bytes = "[GENERAL]\n" + QByteArray(3000, 'x') + "\nCRC=1\r\n";

        // The limit and the ignored signal apply only inside the child. The child's result comes
        // back as a string list, and an empty optional means no result arrived.
        const std::optional<QStringList> outcome = runInChild([&] {
            // A process that writes past its file-size limit is sent a signal that ends it by
            // default. Ignored, the write fails with EFBIG instead, and that reason is the one
            // expected.
            ignoreFileSizeSignal();
            limitFileSize(1000);
            QString error;
            const bool written =
                writeProgramFile(fileName, bytes, &error) == ProgramFileWrite::Written;
            return QStringList{written ? QStringLiteral("written") : error};
        });

        QVERIFY(outcome);
        QCOMPARE(*outcome, QStringList{"\"" + fileName +
                                       "\": " + QString::fromLocal8Bit(std::strerror(EFBIG))});
        QStringList left = {QStringLiteral("test.vsp")};
        // For a new file, nothing at all may remain in the folder, neither the file nor a
        // temporary one.
        if (oldBytes.isEmpty()) {
            QVERIFY(!QFileInfo::exists(fileName));
            left.clear();
        } else {
            QFile file(fileName);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), oldBytes);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 left);
    }

    void missingFolderFailsAndLeavesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fileName = dir.filePath(QStringLiteral("gone/test.vsp"));
        QString error;
        QCOMPARE(writeProgramFile(fileName, QByteArray("CRC=1\r\n"), &error),
                 ProgramFileWrite::Failed);
        QCOMPARE(error, "\"" + fileName + "\": " + QString::fromLocal8Bit(std::strerror(ENOENT)));
        QVERIFY(!QFileInfo::exists(fileName));
        // The missing folder is not created either; the temporary folder stays empty.
        QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
};

QTEST_GUILESS_MAIN(TestProgramFileWriter)
#include "tst_programfilewriter.moc"
