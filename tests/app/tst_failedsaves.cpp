#include "support/windowfixture.h"
#include "support/yieldpagehelpers.h"

#include "childprocess.h"
#include "fifo.h"

#include "app/platform/filesizelimit.h"
#include "editor/editorstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

using Kind = RecordingDialogs::Kind;

const QByteArray goodFile = "[GENERAL]\nSpindle=70\nCRC=123\r\n";

// Asks this program (see main) to save under a file-size limit instead of testing.
const QString saveArgument = QStringLiteral("--save-under-the-limit");

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

// A save the disk takes only in part (a full disk; here a file-size limit): both writers
// keep the file they were to replace, leave no temporary file and name the file and the
// system's reason, and the program goes on, the limit's signal ignored as at its start.
class TestFailedSaves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initialiseProgramUnits(); }

    void aSaveCutShortKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("yield");
        QTest::addColumn<QByteArray>("oldBytes"); // empty: a new file
        QTest::addColumn<QString>("box");         // kind and text; %1 the file's cause line
        const QString viscosityBox = QStringLiteral("information Error Saving Test!\n%1");
        const QString yieldBox = QStringLiteral("error %1");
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
        const std::shared_ptr<UserSandbox> user = WindowFixture::viscosityPageUser();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString name = yield ? QStringLiteral("test.ysp") : QStringLiteral("test.vsp");
        const QString path = folder.filePath(name);
        if (!oldBytes.isEmpty()) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QCOMPARE(old.write(oldBytes), oldBytes.size());
        }
        const QString folderBefore = user->documentsFolder();

        // The save runs in a fresh copy of this program (see main), started under the
        // limit in the same user; a forked copy of a process with a window could inherit
        // a lock a Qt thread held at the fork.
        const FreshCopyRun program = runFreshCopy(
            {saveArgument, yield ? QStringLiteral("yield") : QStringLiteral("viscosity"), path,
             folderBefore},
            10000, [] {
                ignoreFileSizeSignal();
                limitFileSize(100);
            });
        QVERIFY2(program.finished, "the save did not end");
        QVERIFY(program.endedNormally);
        QCOMPARE(program.exitCode, 0);
        const QStringList &seen = program.lines;

        // The cause names the file.
        const QString cause = QStringLiteral("\"%1\": %2").arg(path, systemReason(EFBIG));
        QString boxes = box.arg(cause);
        if (!oldBytes.isEmpty())
            boxes.prepend("question " + name + " already exists.\nDo you want to replace it?\n");
        QCOMPARE(seen, boxes.split(QLatin1Char('\n'))
                           << QStringLiteral("SaveFolder ") + folderBefore);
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

    // A FIFO, device or folder chosen as the target is refused as the loader refuses it,
    // and left as it is, also when the operator answered Yes to replacing it.
    void aSpecialFileIsNotReplaced_data()
    {
        QTest::addColumn<bool>("yield");
        QTest::addColumn<QString>("kind");
        for (const bool yield : {false, true}) {
            const char *page = yield ? "yield" : "viscosity";
            QTest::addRow("%s over a FIFO", page) << yield << "fifo";
            QTest::addRow("%s over a link to a FIFO", page) << yield << "link";
            QTest::addRow("%s over a folder", page) << yield << "folder";
        }
    }
    void aSpecialFileIsNotReplaced()
    {
        QFETCH(bool, yield);
        QFETCH(QString, kind);
        WindowFixture fixture;
        if (yield)
            showYieldPage(fixture);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString target = folder.filePath(kind + (yield ? ".ysp" : ".vsp"));
        const QString fifo =
            kind == QLatin1String("link") ? folder.filePath(QStringLiteral("fifo")) : target;
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir(folder.path()).mkdir(QFileInfo(target).fileName()));
        else
            QVERIFY(makeFifo(fifo));
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(fifo, target));
        const QString folderBefore = SaveFolder;
        fixture.dialogs.answerNextFileDialog(FileChoice{QDir::toNativeSeparators(target), 1});
        fixture.dialogs.answerNextConfirmation(true);

        fixture.control<QPushButton>(yield ? "SaveYldProgram_bttn" : "SaveViscProgram_btn")
            ->click();

        QList<RecordingDialogs::Shown> shown;
        if (kind != QLatin1String("folder")) // no file to replace
            shown << RecordingDialogs::Shown{Kind::ReplaceQuestion,
                                             QFileInfo(target).fileName() +
                                                 " already exists.\nDo you want to replace it?"};
        shown << RecordingDialogs::Shown{
            Kind::Message, QStringLiteral("\"%1\" is not a regular file and cannot be saved as a "
                                          "program file.")
                               .arg(target)};
        QCOMPARE(fixture.dialogs.shown, shown);
        QCOMPARE(SaveFolder, folderBefore);
        QFileInfo left(kind == QLatin1String("folder") ? target : fifo);
        QVERIFY(kind == QLatin1String("folder") ? left.isDir() : !left.isFile() && left.exists());
        QVERIFY(kind != QLatin1String("link") || QFileInfo(target).isSymLink());
    }
};

namespace {

// The copy's save, in the user the environment names: the boxes it showed, one line
// each, and the save folder afterwards.
int saveUnderTheLimit(const QStringList &arguments)
{
    const bool yield = arguments.at(0) == QLatin1String("yield");
    failWritesPastTheFileSizeLimit();
    initialiseProgramUnits();
    WindowFixture fixture(QLatin1Char('.'), nullptr);
    if (yield)
        showYieldPage(fixture);
    SaveFolder = arguments.at(2);
    fixture.dialogs.clear();
    fixture.dialogs.answerNextFileDialog(FileChoice{QDir::toNativeSeparators(arguments.at(1)), 1});
    fixture.dialogs.answerNextConfirmation(true); // replace the file there is
    fixture.control<QPushButton>(yield ? "SaveYldProgram_bttn" : "SaveViscProgram_btn")->click();
    QStringList seen;
    for (const RecordingDialogs::Shown &shown : fixture.dialogs.shown)
        seen << (shown.kind == Kind::Error             ? QStringLiteral("error ")
                 : shown.kind == Kind::Information     ? QStringLiteral("information ")
                 : shown.kind == Kind::ReplaceQuestion ? QStringLiteral("question ")
                                                       : QStringLiteral("other ")) +
                    shown.text;
    seen << QStringLiteral("SaveFolder ") + SaveFolder;
    QTextStream(stdout) << seen.join(QLatin1Char('\n')) << Qt::endl;
    fixture.dialogs.clear();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    const QStringList arguments = application.arguments();
    const qsizetype save = arguments.indexOf(saveArgument);
    if (save >= 0 && arguments.size() == save + 4)
        return saveUnderTheLimit(arguments.mid(save + 1));
    TestFailedSaves test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_failedsaves.moc"
