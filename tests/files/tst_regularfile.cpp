#include "files/regularfile.h"

#include "childprocess.h"
#include "fifo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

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

    // Where a new file in the old one's place would change what the file is, the file
    // is rewritten in place: it keeps its inode, owner and other names; and where the
    // disk cannot take the new bytes (here a file-size limit), its old bytes.
    void aWriteKeepsWhatTheFileIs_data()
    {
        QTest::addColumn<bool>("folderWritable"); // by the writing user
        QTest::addColumn<bool>("writersFile");    // else root's
        QTest::addColumn<bool>("secondLink");
        QTest::addColumn<bool>("full");
        for (const bool full : {false, true}) {
            const char *disk = full ? ", full disk" : "";
            QTest::addRow("folder the user cannot write%s", disk) << false << true << false << full;
            QTest::addRow("file with a second link%s", disk) << true << true << true << full;
            QTest::addRow("another user's file%s", disk) << true << false << false << full;
            QTest::addRow("the user's own file%s", disk) << true << true << false << full;
        }
    }
    void aWriteKeepsWhatTheFileIs()
    {
        QFETCH(bool, folderWritable);
        QFETCH(bool, writersFile);
        QFETCH(bool, secondLink);
        QFETCH(bool, full);
        if (::geteuid() != 0)
            QSKIP("making another user's files needs the superuser");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("test.vsp"));
        const QString other = dir.filePath(QStringLiteral("other.vsp"));
        const QByteArray oldBytes = "[GENERAL]\nSteps=1\nCRC=7\r\n";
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
        const QByteArray newBytes = "[GENERAL]\n" + QByteArray(full ? 3000 : 30, 'x') + "\r\n";

        const std::optional<QStringList> seen = runInChild([&] {
            if (!runWithoutSuperuserRights())
                return QStringList{QStringLiteral("no other user")};
            if (full) {
                ignoreFileSizeSignal();
                limitFileSize(1000);
            }
            const FileWrite written = writeWholeFile(file, newBytes, Links::Follow);
            return QStringList{written.written() ? QStringLiteral("written") : written.reason};
        });

        QVERIFY(seen);
        QCOMPARE(*seen, QStringList{full ? QString::fromLocal8Bit(std::strerror(EFBIG))
                                         : QStringLiteral("written")});
        const struct stat after = statusOf(file);
        QCOMPARE(contents(file), full ? oldBytes : newBytes);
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
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
