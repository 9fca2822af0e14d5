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
#include <csignal>
#include <cstring>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

struct stat statusOf(const QString &path)
{
    struct stat status
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// One of each kind of name in the folder: "file" (with the given bytes), "fifo",
// "folder", and links "link" to the file, "fifolink" to the FIFO and "dangling".
bool makeOneOfEachKind(const QTemporaryDir &dir, const QByteArray &fileBytes)
{
    const QString file = dir.filePath(QStringLiteral("file"));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    return writeFile(file, fileBytes) && makeFifo(fifo) &&
           QDir(dir.path()).mkdir(QStringLiteral("folder")) &&
           QFile::link(file, dir.filePath(QStringLiteral("link"))) &&
           QFile::link(fifo, dir.filePath(QStringLiteral("fifolink"))) &&
           QFile::link(dir.filePath(QStringLiteral("gone")),
                       dir.filePath(QStringLiteral("dangling")));
}

// A file system that cannot reserve room (NFS 3, ext3, many FUSE mounts).
int reserveUnsupported(int, off_t)
{
    ++DiskStandIn::calls;
    errno = EOPNOTSUPP;
    return -1;
}

// A disk that takes half the first write and fails the next, then works again.
ssize_t writeStoppingHalfWay(int fd, const void *bytes, size_t count, off_t offset)
{
    switch (++DiskStandIn::calls) {
    case 1:
        return ::pwrite(fd, bytes, count / 2, offset);
    case 2:
        errno = EIO;
        return -1;
    default:
        return ::pwrite(fd, bytes, count, offset);
    }
}

int cutFailingOnce(int fd, off_t length)
{
    if (++DiskStandIn::calls == 1) {
        errno = EIO;
        return -1;
    }
    return ::ftruncate(fd, length);
}

int syncFailingOnce(int fd)
{
    if (++DiskStandIn::calls == 1) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

// A disk that fails to put a file's bytes down (some network file systems report a
// failed write only then); folders sync as ever.
int syncFailingForFiles(int fd)
{
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        ++DiskStandIn::calls;
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

// The folders synced, each with what the file then held.
struct FolderSync
{
    ino_t folder;
    QByteArray fileHeld;
};
QString watchedFile;
QList<FolderSync> folderSyncs;

int syncRecordingFolders(int fd)
{
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode))
        folderSyncs.append({status.st_ino, contents(watchedFile)});
    return ::fsync(fd);
}

// A process killed at its first write, as by a power cut or SIGKILL.
ssize_t writeKilled(int, const void *, size_t, off_t)
{
    ::raise(SIGKILL);
    return -1;
}

// The syncs of a save in a folder it may not read: folders synced by their own
// descriptor, and file systems synced whole.
int folderSyncCount = 0;
int fileSystemSyncCount = 0;

int syncCountingFolders(int fd)
{
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode))
        ++folderSyncCount;
    return ::fsync(fd);
}

int syncFileSystemCounting(int fd)
{
    ++fileSystemSyncCount;
    return ::syncfs(fd);
}

int syncFileSystemFailing(int)
{
    ++fileSystemSyncCount;
    errno = EIO;
    return -1;
}

} // namespace

// Reading and writing whole files without waiting on what is not a regular file, and
// writing so that a file stays what it is.
class TestRegularFile : public QObject
{
    Q_OBJECT

private slots:
    void readsOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind"); // what stands at the name
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QByteArray>("bytes");
        const int follow = int(Links::Follow);
        const int refuse = int(Links::Refuse);
        const int read = int(FileBytes::Outcome::Read);
        const int absent = int(FileBytes::Outcome::Absent);
        const int special = int(FileBytes::Outcome::NotARegularFile);
        QTest::newRow("file, cut at the bound") << "file" << follow << read << QByteArray("0123");
        QTest::newRow("empty file") << "empty" << follow << read << QByteArray();
        QTest::newRow("nothing") << "nothing" << follow << absent << QByteArray();
        QTest::newRow("FIFO") << "fifo" << follow << special << QByteArray();
        QTest::newRow("folder") << "folder" << follow << special << QByteArray();
        QTest::newRow("link to a file") << "link" << follow << read << QByteArray("0123");
        QTest::newRow("link to a file, links refused")
            << "link" << refuse << special << QByteArray();
        QTest::newRow("link to a FIFO") << "fifolink" << follow << special << QByteArray();
        QTest::newRow("dangling link") << "dangling" << follow << absent << QByteArray();
        QTest::newRow("dangling link, links refused")
            << "dangling" << refuse << special << QByteArray();
    }
    void readsOnlyRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(int, links);
        QFETCH(int, outcome);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(makeOneOfEachKind(dir, "0123456789"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("empty")), QByteArray()));

        const std::optional<QStringList> seen = runInChild(
            [&] {
                const FileBytes read = readRegularFile(dir.filePath(kind), 4, Links(links));
                return QStringList{QString::number(int(read.outcome)),
                                   QString::fromLatin1(read.bytes.toHex())};
            },
            3000);

        QVERIFY2(seen, "the reading waited");
        QCOMPARE(*seen,
                 (QStringList{QString::number(outcome), QString::fromLatin1(bytes.toHex())}));
    }

    // The system's reason comes with a file that cannot be opened.
    void aFileThatCannotBeOpenedGivesTheReason()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("file"));
        QVERIFY(writeFile(file, "0123"));
        QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
        const std::optional<QStringList> seen = runInChild([&] {
            if (!runWithoutSuperuserRights())
                return QStringList{QStringLiteral("no other user")};
            const FileBytes read = readRegularFile(file, 100, Links::Follow);
            return QStringList{QString::number(int(read.outcome)), read.reason};
        });
        QVERIFY(seen);
        if (*seen == QStringList{QStringLiteral("no other user")})
            QSKIP("the superuser's rights cannot be dropped here");
        QCOMPARE(*seen, (QStringList{QString::number(int(FileBytes::Outcome::Failed)),
                                     QString::fromLocal8Bit(std::strerror(EACCES))}));
    }

    // Nothing but a regular file is written: what stands in its place is left as it is,
    // and nothing waits on it. A link to a regular file is written through.
    void writesOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("links");
        QTest::addColumn<bool>("written");
        QTest::newRow("FIFO") << "fifo" << int(Links::Follow) << false;
        QTest::newRow("link to a FIFO") << "fifolink" << int(Links::Follow) << false;
        QTest::newRow("folder") << "folder" << int(Links::Follow) << false;
        QTest::newRow("link to a file") << "link" << int(Links::Follow) << true;
        QTest::newRow("link to a file, links refused") << "link" << int(Links::Refuse) << false;
        QTest::newRow("dangling link, links refused") << "dangling" << int(Links::Refuse) << false;
    }
    void writesOnlyRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(int, links);
        QFETCH(bool, written);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("file"));
        QVERIFY(makeOneOfEachKind(dir, "old"));
        const QString path = dir.filePath(kind);
        const struct stat before = statusOf(path);

        const std::optional<QStringList> seen = runInChild(
            [&] {
                return QStringList{
                    QString::number(int(writeWholeFile(path, "new", Links(links)).outcome))};
            },
            3000);

        QVERIFY2(seen, "the writing waited");
        const FileWrite::Outcome expected =
            written ? FileWrite::Outcome::Written : FileWrite::Outcome::NotARegularFile;
        QCOMPARE(*seen, QStringList{QString::number(int(expected))});
        const struct stat after = statusOf(path);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(contents(file), written ? QByteArray("new") : QByteArray("old"));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
    }

    // A link is written through to the file the system reaches by it, which is the file
    // read by it: ".." in a link's text leads from the folder the link really is in, also
    // when that folder was reached through a linked folder. The file the name would
    // give taken as text ("unrelated") is not touched.
    void aLinkLeadsWhereTheSystemFollowsIt_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("to a file") << true;
        QTest::newRow("dangling") << false;
    }
    void aLinkLeadsWhereTheSystemFollowsIt()
    {
        QFETCH(bool, existing);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir top(dir.path());
        QVERIFY(top.mkpath(QStringLiteral("deep/real")));
        if (existing)
            QVERIFY(writeFile(top.filePath(QStringLiteral("deep/test.vsp")), "old"));
        QVERIFY(writeFile(top.filePath(QStringLiteral("test.vsp")), "unrelated"));
        QVERIFY(::symlink("deep/real",
                          QFile::encodeName(top.filePath(QStringLiteral("linked"))).constData()) ==
                0);
        QVERIFY(::symlink("../test.vsp",
                          QFile::encodeName(top.filePath(QStringLiteral("deep/real/link")))
                              .constData()) == 0);
        const QString path = top.filePath(QStringLiteral("linked/link"));
        if (existing)
            QCOMPARE(readRegularFile(path, 100, Links::Follow).bytes, QByteArray("old"));

        QVERIFY(writeWholeFile(path, "new", Links::Follow).written());

        QCOMPARE(readRegularFile(path, 100, Links::Follow).bytes, QByteArray("new"));
        QCOMPARE(contents(top.filePath(QStringLiteral("deep/test.vsp"))), QByteArray("new"));
        QCOMPARE(contents(top.filePath(QStringLiteral("test.vsp"))), QByteArray("unrelated"));
        QVERIFY(QFileInfo(top.filePath(QStringLiteral("deep/real/link"))).isSymLink());
    }

    // Where a new file in the old one's place would change what the file is, the file
    // is rewritten in place: it keeps its inode, owner and other names; and where the
    // disk cannot take the new bytes (here a file-size limit), its old bytes, also when
    // the old file is already longer than the limit lets the new one grow.
    void aWriteKeepsWhatTheFileIs_data()
    {
        QTest::addColumn<bool>("folderWritable"); // by the writing user
        QTest::addColumn<bool>("writersFile");    // else root's
        QTest::addColumn<bool>("secondLink");
        QTest::addColumn<QString>("limit");
        for (const QString &limit : {QStringLiteral("none"), QStringLiteral("full disk"),
                                     QStringLiteral("old file beyond the limit")}) {
            const QByteArray disk =
                limit == QLatin1String("none") ? QByteArray() : ", " + limit.toLatin1();
            QTest::addRow("folder the user cannot write%s", disk.constData())
                << false << true << false << limit;
            QTest::addRow("file with a second link%s", disk.constData())
                << true << true << true << limit;
            QTest::addRow("another user's file%s", disk.constData())
                << true << false << false << limit;
            QTest::addRow("the user's own file%s", disk.constData())
                << true << true << false << limit;
        }
    }
    void aWriteKeepsWhatTheFileIs()
    {
        QFETCH(bool, folderWritable);
        QFETCH(bool, writersFile);
        QFETCH(bool, secondLink);
        QFETCH(QString, limit);
        if (::geteuid() != 0)
            QSKIP("making another user's files needs the superuser");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("test.vsp"));
        const QString other = dir.filePath(QStringLiteral("other.vsp"));
        const bool limited = limit != QLatin1String("none");
        const bool oldBeyond = limit == QLatin1String("old file beyond the limit");
        const QByteArray oldBytes =
            "[GENERAL]\n" + QByteArray(oldBeyond ? 3000 : 0, 'o') + "Steps=1\nCRC=7\r\n";
        QVERIFY(writeFile(file, oldBytes));
        if (secondLink)
            QVERIFY(::link(QFile::encodeName(file).constData(),
                           QFile::encodeName(other).constData()) == 0);
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0666) == 0);
        if (writersFile)
            QVERIFY(::chown(QFile::encodeName(file).constData(), nobody, nobody) == 0);
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), folderWritable ? 0777 : 0755) ==
                0);
        const struct stat before = statusOf(file);
        const QByteArray newBytes =
            "[GENERAL]\n" + QByteArray(limited ? (oldBeyond ? 2000 : 3000) : 30, 'x') + "\r\n";

        const std::optional<QStringList> seen = runInChild([&] {
            if (!runWithoutSuperuserRights())
                return QStringList{QStringLiteral("no other user")};
            if (limited) {
                ignoreFileSizeSignal();
                limitFileSize(1000);
            }
            const FileWrite written = writeWholeFile(file, newBytes, Links::Follow);
            return QStringList{written.written() ? QStringLiteral("written") : written.reason};
        });

        QVERIFY(seen);
        QCOMPARE(*seen, QStringList{limited ? QString::fromLocal8Bit(std::strerror(EFBIG))
                                            : QStringLiteral("written")});
        const struct stat after = statusOf(file);
        QCOMPARE(contents(file), limited ? oldBytes : newBytes);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_mode, before.st_mode);
        if (!writersFile || !folderWritable || secondLink)
            QCOMPARE(after.st_ino, before.st_ino);
        if (secondLink)
            QCOMPARE(contents(other), contents(file));
        QStringList left{QStringLiteral("test.vsp")};
        if (secondLink)
            left.prepend(QStringLiteral("other.vsp"));
        QCOMPARE(QDir(dir.path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 left);
    }

    // A file the system will not say anything about is not taken for an absent one.
    void aFileBelowAFolderThatCannotBeSearchedIsNoAbsentOne()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("closed")));
        const QString file = dir.filePath(QStringLiteral("closed/file"));
        QVERIFY(writeFile(file, "0123"));
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("closed")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
        const std::optional<QStringList> seen = runInChild([&] {
            if (!runWithoutSuperuserRights())
                return QStringList{QStringLiteral("no other user")};
            return QStringList{QString::number(int(fileKind(file, Links::Follow))),
                               QString::number(int(
                                   fileKind(dir.filePath(QStringLiteral("gone")), Links::Follow)))};
        });
        QVERIFY(seen);
        if (*seen == QStringList{QStringLiteral("no other user")})
            QSKIP("the superuser's rights cannot be dropped here");
        QCOMPARE(*seen, (QStringList{QString::number(int(FileKind::Unknown)),
                                     QString::number(int(FileKind::Absent))}));
    }

    // A file rewritten in place (here it has a second name) on a disk that fails part
    // way: what could not be written is reported, and the file holds its old bytes again
    // under both names. Where the file system cannot reserve room, the file is written.
    void aFailedInPlaceWriteLeavesTheOldBytes_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("longer"); // the new bytes than the old
        QTest::addColumn<bool>("written");
        for (const bool longer : {false, true}) {
            const char *size = longer ? "longer" : "shorter";
            QTest::addRow("no reservation, %s", size) << "reserve" << longer << true;
            QTest::addRow("write stops half way, %s", size) << "write" << longer << false;
            QTest::addRow("cut fails, %s", size) << "cut" << longer << false;
            QTest::addRow("sync fails, %s", size) << "sync" << longer << false;
        }
    }
    void aFailedInPlaceWriteLeavesTheOldBytes()
    {
        QFETCH(QString, failing);
        QFETCH(bool, longer);
        QFETCH(bool, written);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("test.vsp"));
        const QString other = dir.filePath(QStringLiteral("other.vsp"));
        const QByteArray oldBytes = QByteArray(5000, 'O');
        const QByteArray newBytes = QByteArray(longer ? 8000 : 3000, 'N');
        QVERIFY(writeFile(file, oldBytes));
        QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()) ==
                0);
        const ino_t inode = statusOf(file).st_ino;

        const DiskStandIn disk;
        if (failing == QLatin1String("reserve"))
            diskCalls().reserve = reserveUnsupported;
        else if (failing == QLatin1String("write"))
            diskCalls().writeAt = writeStoppingHalfWay;
        else if (failing == QLatin1String("cut"))
            diskCalls().cut = cutFailingOnce;
        else
            diskCalls().sync = syncFailingOnce;
        const FileWrite write = writeWholeFile(file, newBytes, Links::Follow);

        QVERIFY(DiskStandIn::calls > 0);
        QCOMPARE(write.reason, written ? QString() : QString::fromLocal8Bit(std::strerror(EIO)));
        QCOMPARE(write.written(), written);
        QCOMPARE(contents(file), written ? newBytes : oldBytes);
        QCOMPARE(contents(other), contents(file));
        QCOMPARE(statusOf(file).st_ino, inode);
    }

    // An in-place save of a file already longer than the file-size limit lets it grow
    // is refused before anything is written, also when the new bytes would fit: the old
    // bytes past the limit could not be put back after a failed sync.
    void anOldFileBeyondTheLimitIsNotRewrittenInPlace()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("test.vsp"));
        const QByteArray oldBytes = QByteArray(3000, 'O');
        QVERIFY(writeFile(file, oldBytes));
        QVERIFY(::link(QFile::encodeName(file).constData(),
                       QFile::encodeName(dir.filePath(QStringLiteral("other.vsp"))).constData()) ==
                0);

        const std::optional<QStringList> seen = runInChild([&] {
            ignoreFileSizeSignal();
            limitFileSize(1000);
            const DiskStandIn disk;
            diskCalls().sync = syncFailingOnce;
            const FileWrite written = writeWholeFile(file, QByteArray(500, 'N'), Links::Follow);
            return QStringList{written.written() ? QStringLiteral("written") : written.reason};
        });

        QCOMPARE(seen, std::optional<QStringList>(
                           QStringList{QString::fromLocal8Bit(std::strerror(EFBIG))}));
        QCOMPARE(contents(file), oldBytes);
    }

    // A save that replaces the file makes the folder's new entry last too: the folder is
    // synced once, after the new bytes took the name. A file rewritten in place keeps
    // its entry and syncs only itself.
    void aReplacedFileHasItsFolderSynced_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("syncs");
        QTest::newRow("new file") << "nothing" << 1;
        QTest::newRow("file replaced") << "file" << 1;
        QTest::newRow("file with a second link, in place") << "linked file" << 0;
    }
    void aReplacedFileHasItsFolderSynced()
    {
        QFETCH(QString, before);
        QFETCH(int, syncs);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        watchedFile = dir.filePath(QStringLiteral("test.vsp"));
        if (before != QLatin1String("nothing"))
            QVERIFY(writeFile(watchedFile, "old"));
        if (before == QLatin1String("linked file"))
            QVERIFY(::link(QFile::encodeName(watchedFile).constData(),
                           QFile::encodeName(dir.filePath(QStringLiteral("other"))).constData()) ==
                    0);
        folderSyncs.clear();

        const DiskStandIn disk;
        diskCalls().sync = syncRecordingFolders;
        QVERIFY(writeWholeFile(watchedFile, "new", Links::Follow).written());

        QCOMPARE(int(folderSyncs.size()), syncs);
        for (const FolderSync &sync : std::as_const(folderSyncs)) {
            QCOMPARE(sync.folder, statusOf(dir.path()).st_ino);
            QCOMPARE(sync.fileHeld, QByteArray("new"));
        }
    }

    // A replacing save whose new bytes the disk does not put down fails, and the old
    // file keeps its place; no temporary file is left.
    void aReplacingSaveWhoseSyncFailsKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("file replaced") << true;
        QTest::newRow("new file") << false;
    }
    void aReplacingSaveWhoseSyncFailsKeepsTheOldFile()
    {
        QFETCH(bool, existing);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("test.vsp"));
        if (existing)
            QVERIFY(writeFile(file, "old"));

        const DiskStandIn disk;
        diskCalls().sync = syncFailingForFiles;
        const FileWrite write = writeWholeFile(file, "new", Links::Follow);

        QCOMPARE(write.reason, QString::fromLocal8Bit(std::strerror(EIO)));
        QCOMPARE(write.outcome, FileWrite::Outcome::Failed);
        QCOMPARE(DiskStandIn::calls, 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 existing ? QStringList{QStringLiteral("test.vsp")} : QStringList());
        if (existing)
            QCOMPARE(contents(file), QByteArray("old"));
    }

    // One in-place writer at a time: a save waits for another's lock on the file and
    // writes once it is let go; when it is held for the whole wait, the save fails,
    // saying so, and the file keeps its bytes.
    void anInPlaceWriteWaitsForAnotherOne_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<bool>("written");
        QTest::newRow("let go within the wait") << 100 << true;
        QTest::newRow("held for the whole wait") << 0 << false; // let go after the save
    }
    void anInPlaceWriteWaitsForAnotherOne()
    {
        QFETCH(int, heldMs);
        QFETCH(bool, written);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("test.vsp"));
        QVERIFY(writeFile(file, "old"));
        QVERIFY(::link(QFile::encodeName(file).constData(),
                       QFile::encodeName(dir.filePath(QStringLiteral("other.vsp"))).constData()) ==
                0);
        const int other = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(other >= 0);
        QVERIFY(::flock(other, LOCK_EX) == 0);
        std::thread holder;
        if (heldMs > 0)
            holder = std::thread([other, heldMs] {
                std::this_thread::sleep_for(std::chrono::milliseconds(heldMs));
                ::close(other);
            });

        const DiskStandIn disk;
        diskCalls().lockWaitMs = 300;
        const FileWrite write = writeWholeFile(file, "new", Links::Follow);
        if (holder.joinable())
            holder.join();
        else
            ::close(other);

        QCOMPARE(write.written(), written);
        QCOMPARE(write.reason,
                 written ? QString() : QStringLiteral("Another save is writing the file"));
        QCOMPARE(contents(file), written ? QByteArray("new") : QByteArray("old"));
    }

    // A process killed after the in-place save reserved room for longer bytes, before its
    // first write, leaves the old file exactly: the reservation does not grow it.
    void aKillBeforeTheFirstInPlaceWriteLeavesTheOldFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("test.vsp"));
        const QByteArray oldBytes = "[GENERAL]\nSteps=1\nCRC=7\r\n";
        QVERIFY(writeFile(file, oldBytes));
        QVERIFY(::link(QFile::encodeName(file).constData(),
                       QFile::encodeName(dir.filePath(QStringLiteral("other.vsp"))).constData()) ==
                0);

        const std::optional<QStringList> seen = runInChild([&] {
            const DiskStandIn disk;
            diskCalls().writeAt = writeKilled;
            (void)writeWholeFile(file, QByteArray(5000, 'N'), Links::Follow);
            return QStringList{QStringLiteral("not killed")};
        });

        QVERIFY(!seen);
        QCOMPARE(contents(file), oldBytes);
    }

    // A folder the user may write and search but not read cannot be opened to sync its
    // new entry: its file system is synced instead, and a failure there fails the save as
    // a failed folder sync does.
    void aFolderThatCannotBeReadIsSyncedThroughItsFileSystem_data()
    {
        QTest::addColumn<bool>("syncWorks");
        QTest::newRow("file system synced") << true;
        QTest::newRow("file system sync fails") << false;
    }
    void aFolderThatCannotBeReadIsSyncedThroughItsFileSystem()
    {
        QFETCH(bool, syncWorks);
        if (::geteuid() != 0)
            QSKIP("giving a folder to another user needs the superuser");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString folder = dir.filePath(QStringLiteral("drop"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("drop")));
        QVERIFY(::chown(QFile::encodeName(folder).constData(), nobody, nobody) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0300) == 0);
        const QString file = folder + QStringLiteral("/test.vsp");

        const std::optional<QStringList> seen = runInChild([&] {
            if (!runWithoutSuperuserRights())
                return QStringList{QStringLiteral("no other user")};
            const DiskStandIn disk;
            diskCalls().sync = syncCountingFolders;
            diskCalls().syncFileSystem = syncWorks ? syncFileSystemCounting : syncFileSystemFailing;
            const FileWrite write = writeWholeFile(file, "new", Links::Follow);
            return QStringList{write.written() ? QStringLiteral("written") : write.reason,
                               QString::number(folderSyncCount + fileSystemSyncCount)};
        });

        QCOMPARE(seen, std::optional<QStringList>(
                           QStringList{syncWorks ? QStringLiteral("written")
                                                 : QString::fromLocal8Bit(std::strerror(EIO)),
                                       QStringLiteral("1")}));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
        QCOMPARE(contents(file), QByteArray("new"));
    }

    // A replacing save gives the new file the old one's group, so that a file shared
    // through a group stays writable for it, and every bit of its mode, set-user-ID,
    // set-group-ID and sticky too; where the group or a bit cannot be given, or the file
    // carries an extended attribute (an ACL among them), the file is rewritten in place
    // and keeps them all. The system clears set-group-ID when a user outside the group
    // writes the file, in place too, and lets no such user set it again.
    void aSaveKeepsTheGroupModeAndAttributes_data()
    {
        QTest::addColumn<bool>("writerIsNobody");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("keptMode");
        QTest::addColumn<QByteArray>("attribute");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("replaced");
        const int nogroup = 65534;
        const QByteArray none;
        QTest::newRow("a group the writer may give")
            << false << nogroup << 0664 << 0777 << 0664 << none << none << true;
        QTest::newRow("a group the writer is not in")
            << true << 0 << 0664 << 0777 << 0664 << none << none << false;
        QTest::newRow("set-group-ID (2664)")
            << false << nogroup << 02664 << 0777 << 02664 << none << none << true;
        QTest::newRow("set-user-ID (4755)")
            << false << 0 << 04755 << 0777 << 04755 << none << none << true;
        QTest::newRow("the writer's own set-user-ID file (4755)")
            << true << nogroup << 04755 << 0777 << 04755 << none << none << true;
        QTest::newRow("the writer's own sticky file (1644)")
            << true << nogroup << 01644 << 0777 << 01644 << none << none << true;
        QTest::newRow("set-group-ID of a group the folder gives, the writer not in it")
            << true << 0 << 02664 << 02777 << 0664 << none << none << false;
        QTest::newRow("the writer's own set-user-ID file with an attribute, in place")
            << true << nogroup << 04755 << 0777 << 04755 << QByteArray("user.origin")
            << QByteArray("lab 3") << false;
        QTest::newRow("a user attribute")
            << false << 0 << 0664 << 0777 << 0664 << QByteArray("user.origin")
            << QByteArray("lab 3") << false;
        // The access ACL u::rw-,u:nobody:rw-,g::r--,m::rw-,o::r-- as the kernel stores it.
        QByteArray acl;
        const auto put = [&acl](quint32 value, int size) {
            for (int at = 0; at < size; ++at)
                acl.append(char((value >> (8 * at)) & 0xff));
        };
        put(2, 4); // version
        for (const auto &[tag, permissions, id] :
             {std::tuple{0x01u, 6u, 0xffffffffu}, std::tuple{0x02u, 6u, 65534u},
              std::tuple{0x04u, 4u, 0xffffffffu}, std::tuple{0x10u, 6u, 0xffffffffu},
              std::tuple{0x20u, 4u, 0xffffffffu}}) {
            put(tag, 2);
            put(permissions, 2);
            put(id, 4);
        }
        QTest::newRow("an ACL") << false << 0 << 0664 << 0777 << 0664
                                << QByteArray("system.posix_acl_access") << acl << false;
    }
    void aSaveKeepsTheGroupModeAndAttributes()
    {
        QFETCH(bool, writerIsNobody);
        QFETCH(int, group);
        QFETCH(int, mode);
        QFETCH(int, folderMode);
        QFETCH(int, keptMode);
        QFETCH(QByteArray, attribute);
        QFETCH(QByteArray, value);
        QFETCH(bool, replaced);
        if (::geteuid() != 0)
            QSKIP("giving files to other users and groups needs the superuser");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), mode_t(folderMode)) == 0);
        const QString file = dir.filePath(QStringLiteral("shared.vsp"));
        const QByteArray name = QFile::encodeName(file);
        QVERIFY(writeFile(file, "old"));
        QVERIFY(::chown(name.constData(), writerIsNobody ? nobody : 0, gid_t(group)) == 0);
        QVERIFY(::chmod(name.constData(), mode_t(mode)) == 0);
        if (!attribute.isEmpty() && ::setxattr(name.constData(), attribute.constData(),
                                               value.constData(), size_t(value.size()), 0) != 0)
            QSKIP(qPrintable(QStringLiteral("the file system keeps no %1: %2")
                                 .arg(QString::fromLatin1(attribute),
                                      QString::fromLocal8Bit(std::strerror(errno)))));
        const struct stat before = statusOf(file);

        const std::optional<QStringList> seen = runInChild([&] {
            if (writerIsNobody && !runWithoutSuperuserRights())
                return QStringList{QStringLiteral("no other user")};
            const FileWrite written = writeWholeFile(file, "new", Links::Follow);
            return QStringList{written.written() ? QStringLiteral("written") : written.reason};
        });

        QCOMPARE(seen, std::optional<QStringList>(QStringList{QStringLiteral("written")}));
        QCOMPARE(contents(file), QByteArray("new"));
        const struct stat after = statusOf(file);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_mode, S_IFREG | mode_t(keptMode));
        QCOMPARE(after.st_ino != before.st_ino, replaced);
        if (!attribute.isEmpty()) {
            QByteArray kept(256, '\0');
            const ssize_t size = ::getxattr(name.constData(), attribute.constData(), kept.data(),
                                            size_t(kept.size()));
            QVERIFY2(size >= 0, std::strerror(errno));
            QCOMPARE(kept.left(size), value);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("shared.vsp")});
    }
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
