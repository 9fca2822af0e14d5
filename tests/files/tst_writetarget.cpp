#include "files/regularfile.h"

#include "files/diskcalls.h"

#include "childprocess.h"
#include "fifo.h"
#include "support/diskstandin.h"
#include "support/filebytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// What a save's target is swapped for while the save runs, once its new bytes are down.
QString swappedName;
QString swappedFor; // "FIFO", "link" (to swappedLinkTarget) or "file"
QString swappedLinkTarget;

bool swapTheName()
{
    const QByteArray name = encoded(swappedName);
    if (swappedFor == QLatin1String("file")) {
        const QString other = swappedName + QStringLiteral(".other");
        return writeFile(other, "another save's") &&
               ::rename(encoded(other).constData(), name.constData()) == 0;
    }
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        return false;
    if (swappedFor == QLatin1String("FIFO"))
        return ::mkfifo(name.constData(), 0600) == 0;
    return ::symlink(encoded(swappedLinkTarget).constData(), name.constData()) == 0;
}

// Syncs a file's bytes, and swaps the target's name after the first: between the save's
// look at the name and its rename.
int syncSwappingTheName(int fd)
{
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ++DiskStandIn::calls == 1 &&
        !swapTheName())
        ::abort();
    return ::fsync(fd);
}

} // namespace

// A save finds its file once, as the system resolves the name: links are followed by the
// system, with its protections, and nothing that takes the name during the save is
// followed or replaced but a regular file.
class TestWriteTarget : public QObject
{
    Q_OBJECT

private slots:
    // With fs.protected_symlinks, the system follows no link that another user made in a
    // sticky, world-writable folder (as /tmp is): a save through it is refused with the
    // system's reason, and the file it names keeps its bytes, the superuser's too.
    void aLinkTheSystemRefusesIsNotWrittenThrough()
    {
        if (::geteuid() != 0)
            QSKIP("making another user's link needs the superuser");
        QFile setting(QStringLiteral("/proc/sys/fs/protected_symlinks"));
        if (!setting.open(QIODevice::ReadOnly) || setting.readAll().trimmed() != "1")
            QSKIP("needs the kernel setting fs.protected_symlinks = 1, which a test does not "
                  "change");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(::chmod(encoded(dir.path()).constData(), 0755) == 0);
        const QString shared = dir.filePath(QStringLiteral("shared"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("shared")));
        QVERIFY(::chmod(encoded(shared).constData(), 01777) == 0);
        const QString victim = dir.filePath(QStringLiteral("accounts"));
        QVERIFY(writeFile(victim, "root:x:0:0"));
        const QString link = shared + QStringLiteral("/test.vsp");
        const std::optional<QStringList> made = runInChild([&] {
            const bool linked =
                runWithoutSuperuserRights() &&
                ::symlink(encoded(victim).constData(), encoded(link).constData()) == 0;
            return QStringList{linked ? QStringLiteral("linked") : QStringLiteral("not linked")};
        });
        QCOMPARE(made, std::optional<QStringList>(QStringList{QStringLiteral("linked")}));

        const FileWrite write = writeWholeFile(link, "[GENERAL]\r\n", Links::Follow);

        QCOMPARE(write.outcome, FileWrite::Outcome::Failed);
        QCOMPARE(write.reason, QString::fromLocal8Bit(std::strerror(EACCES)));
        QCOMPARE(contents(victim), QByteArray("root:x:0:0"));
        QVERIFY(QFileInfo(link).isSymLink());
    }

    // The name is swapped after the new bytes are down and before they take it: a FIFO or
    // a link there is left as it is, and what the link leads to is not written; a regular
    // file there (another editor's save) is replaced, the last save winning. No temporary
    // file is left, and nothing waits on the FIFO.
    void aNameSwappedDuringASaveIsNotFollowed_data()
    {
        QTest::addColumn<QString>("swapped");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("outcome");
        const int refused = int(FileWrite::Outcome::NotARegularFile);
        for (const bool existing : {true, false}) {
            const char *before = existing ? "file replaced" : "new file";
            QTest::addRow("%s, FIFO put in its place", before) << "FIFO" << existing << refused;
            QTest::addRow("%s, link put in its place", before) << "link" << existing << refused;
            QTest::addRow("%s, another save's file in its place", before)
                << "file" << existing << int(FileWrite::Outcome::Written);
        }
    }
    void aNameSwappedDuringASaveIsNotFollowed()
    {
        QFETCH(QString, swapped);
        QFETCH(bool, existing);
        QFETCH(int, outcome);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("test.vsp"));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(writeFile(elsewhere, "not a program"));
        if (existing)
            QVERIFY(writeFile(file, "old"));
        swappedName = file;
        swappedFor = swapped;
        swappedLinkTarget = elsewhere;

        const std::optional<QStringList> seen = runInChild(
            [&] {
                const DiskStandIn disk;
                diskCalls().sync = syncSwappingTheName;
                const FileWrite write = writeWholeFile(file, "new", Links::Follow);
                return QStringList{QString::number(int(write.outcome)), write.reason};
            },
            3000);

        QVERIFY2(seen, "the save waited");
        QCOMPARE(seen->value(0), QString::number(outcome));
        QCOMPARE(contents(elsewhere), QByteArray("not a program"));
        struct stat status;
        QVERIFY(::lstat(encoded(file).constData(), &status) == 0);
        if (swapped == QLatin1String("FIFO"))
            QVERIFY(S_ISFIFO(status.st_mode));
        else if (swapped == QLatin1String("link"))
            QVERIFY(S_ISLNK(status.st_mode));
        else
            QCOMPARE(contents(file), QByteArray("new"));
        QCOMPARE(namesIn(dir.path()),
                 (QStringList{QStringLiteral("elsewhere"), QStringLiteral("test.vsp")}));
    }
};

QTEST_GUILESS_MAIN(TestWriteTarget)
#include "tst_writetarget.moc"
