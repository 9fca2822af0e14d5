#include "support/windowfixture.h"
#include "support/yieldpagehelpers.h"

#include "childprocess.h"

#include "app/platform/filesizelimit.h"
#include "editor/editorstate.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

namespace {

using Kind = RecordingDialogs::Kind;

const QByteArray goodFile = "[GENERAL]\nSpindle=70\nCRC=123\r\n";

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

// A save the disk takes only in part (a full disk; here a file-size limit): both writers
// keep the file they were to replace, leave no temporary file and name the system's
// reason, and the program goes on, the limit's signal ignored as at its start.
class TestFailedSaves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initialiseProgramUnits(); }

    void aSaveCutShortKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("yield");
        QTest::addColumn<QByteArray>("oldBytes"); // empty: a new file
        QTest::addColumn<QString>("box");         // kind and text
        const QString viscosityBox =
            QStringLiteral("information Error Saving Test!\n") + systemReason(EFBIG);
        const QString yieldBox = QStringLiteral("error ") + systemReason(EFBIG);
        QTest::newRow("viscosity over a good file") << false << goodFile << viscosityBox;
        QTest::newRow("viscosity, new file") << false << QByteArray() << viscosityBox;
        QTest::newRow("yield over a good file") << true << goodFile << yieldBox;
        QTest::newRow("yield, new file") << true << QByteArray() << yieldBox;
    }
    void aSaveCutShortKeepsTheOldFile()
    {
        QFETCH(bool, yield);
        QFETCH(QByteArray, oldBytes);
        QFETCH(QString, box);
        WindowFixture fixture;
        if (yield)
            showYieldPage(fixture);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString name = yield ? QStringLiteral("test.ysp") : QStringLiteral("test.vsp");
        const QString path = folder.filePath(name);
        if (!oldBytes.isEmpty()) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QCOMPARE(old.write(oldBytes), oldBytes.size());
        }
        const QString folderBefore = SaveFolder;
        fixture.dialogs.answerNextFileDialog(FileChoice{QDir::toNativeSeparators(path), 1});

        const std::optional<QStringList> seen = runInChild([&] {
            failWritesPastTheFileSizeLimit();
            limitFileSize(100);
            fixture.control<QPushButton>(yield ? "SaveYldProgram_bttn" : "SaveViscProgram_btn")
                ->click();
            QStringList boxes;
            for (const RecordingDialogs::Shown &shown : fixture.dialogs.shown)
                boxes << (shown.kind == Kind::Error         ? QStringLiteral("error ")
                          : shown.kind == Kind::Information ? QStringLiteral("information ")
                                                            : QStringLiteral("other ")) +
                             shown.text;
            return boxes << QStringLiteral("SaveFolder ") + SaveFolder;
        });

        QVERIFY(seen);
        QCOMPARE(*seen, (QStringList{box, QStringLiteral("SaveFolder ") + folderBefore}));
        QStringList left;
        if (!oldBytes.isEmpty()) {
            left << name;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), oldBytes);
        }
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            left);
    }
};

QTEST_MAIN(TestFailedSaves)
#include "tst_failedsaves.moc"
