/*
 * Tests removeLeftoverStoreCopies, which clears leftover private store copies out of a temporary
 * folder. Each row of the data table plants one entry of one of four kinds. It can be a real copy
 * made as a write makes it, or a folder built by hand with a chosen name, mode, contents and age.
 * It can also be a symlink to such a folder, or a folder handed to another user. The test lists
 * the folder, runs the clean-up, and checks that the entry is gone exactly when the row says so;
 * otherwise it checks that the folder listing and the entry's contents are unchanged. The helpers
 * use raw POSIX calls so that modes, link counts and timestamps are exactly as set.
 */
#include "settings/storecopies.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How a row plants its entry; the switch in onlyOldCopiesGo builds one entry per kind.
enum class Made
{
    ByWrite,     // the folder a write makes, with its QTemporaryDir; name ignored
    ByHand,      // a folder made with the row's name, mode and files
    LinkToACopy, // a link of the row's name to an old copy made by hand elsewhere
    OtherUsers   // made by hand, then given to another user
};

// The age of every entry meant to count as old; compare the 20-second row, whose copy must stay.
constexpr qint64 hour = 3600;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// O_EXCL makes the open fail if anything already stands at the path, so an existing file is never
// reused; true only when both open and close succeed.
bool makeFile(const QString &path)
{
    const int fd = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    return fd >= 0 && ::close(fd) == 0;
}

// Sets both access and modification time to ageSeconds before now: with hour, both become now
// minus 3600. AT_SYMLINK_NOFOLLOW stamps a link itself rather than its target, which the link row
// relies on.
bool setAge(const QString &path, qint64 ageSeconds)
{
    const timespec times[2] = {{std::time(nullptr) - ageSeconds, 0},
                               {std::time(nullptr) - ageSeconds, 0}};
    return ::utimensat(AT_FDCWD, encoded(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// A folder of exactly the mode, holding the files ("name/" a folder, "name->" a link,
// "name+" a file with a second name), last changed ageSeconds ago.
bool makeFolder(const QString &folder, int mode, const QStringList &files, qint64 ageSeconds)
{
    // Created 0700 so that its files can be added whatever the row's mode; the requested mode is
    // applied only at the end.
    if (::mkdir(encoded(folder).constData(), 0700) != 0)
        return false;
    for (const QString &file : files) {
        const QString path = folder + QLatin1Char('/') + file;
        bool made = false;
        // The suffix picks the kind. For "store.conf->" the link is made at "store.conf" and
        // points to /etc/hostname. For "store.conf+" the file store.conf is made and hard-linked
        // as second-name in the parent folder, which leaves it with two names.
        if (file.endsWith(QLatin1Char('/')))
            made = QDir().mkdir(path);
        else if (file.endsWith(QStringLiteral("->")))
            made = ::symlink("/etc/hostname", encoded(path.chopped(2)).constData()) == 0;
        else if (file.endsWith(QLatin1Char('+')))
            made = makeFile(path.chopped(1)) &&
                   ::link(encoded(path.chopped(1)).constData(),
                          encoded(folder + QStringLiteral("/../second-name")).constData()) == 0;
        else
            made = makeFile(path);
        // One entry that cannot be made fails the whole folder, and the caller's QVERIFY stops the
        // row.
        if (!made)
            return false;
    }
    // Adding files changes the folder's modification time, so the age is set after them and after
    // chmod.
    return ::chmod(encoded(folder).constData(), mode_t(mode)) == 0 && setAge(folder, ageSeconds);
}

} // namespace

// Lets Made serve as a QTest data column.
Q_DECLARE_METATYPE(Made)

// The start's clean-up of the private copies a killed write left: a folder goes only when
// it is certainly one, and everything else in the temporary folder stays as it is.
class TestStoreCopies : public QObject
{
    Q_OBJECT

private slots:
    void onlyOldCopiesGo_data()
    {
        QTest::addColumn<Made>("made");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<qint64>("ageSeconds");
        // Whether the entry must be gone after the clean-up; every other row also checks that
        // nothing else changed.
        QTest::addColumn<bool>("removed");

        // A name of the copy's form: the prefix and six letters. Later rows differ from it by a
        // digit, one letter fewer or more, case, or other characters.
        const QString copyName = QStringLiteral("torvanel-store-aBcDeZ");
        const QStringList copy{QStringLiteral("store.conf")};
        // Killed in QSettings' write (its lock and QSaveFile's new file) and in the file
        // layer's (its new file's letters and digits).
        const QStringList killed{QStringLiteral("store.conf"), QStringLiteral("store.conf.lock"),
                                 QStringLiteral("store.conf.TqUZMh"),
                                 QStringLiteral("store.conf.a1B2c3")};

        // A copy an hour old goes; the same copy 20 seconds old stays, since a write may still be
        // at work in it.
        QTest::newRow("a copy a write made")
            << Made::ByWrite << QString() << 0700 << copy << hour << true;
        QTest::newRow("a copy of a killed write")
            << Made::ByHand << copyName << 0700 << killed << hour << true;
        // An empty folder of the right name and mode counts as a copy as well.
        QTest::newRow("a copy killed before its file")
            << Made::ByHand << copyName << 0700 << QStringList() << hour << true;
        QTest::newRow("a write at work")
            << Made::ByWrite << QString() << 0700 << copy << qint64(20) << false;

        // Names a copy never has: in another letter case, or with other characters than
        // QTemporaryDir's letters.
        const QStringList own{QStringLiteral("notes.txt")};
        QTest::newRow("torvanel-store-backup")
            << Made::ByHand << QStringLiteral("torvanel-store-backup") << 0700 << own << hour
            << false;
        QTest::newRow("Torvanel-Store-Backup")
            << Made::ByHand << QStringLiteral("Torvanel-Store-Backup") << 0700 << copy << hour
            << false;
        QTest::newRow("TORVANEL-STORE-2025Q4")
            << Made::ByHand << QStringLiteral("TORVANEL-STORE-2025Q4") << 0700 << copy << hour
            << false;
        QTest::newRow("torvanel-store-my.kee")
            << Made::ByHand << QStringLiteral("torvanel-store-my.kee") << 0700 << copy << hour
            << false;
        // Rows from here to "seven letters" differ from a copy's name only in the characters after
        // the prefix, so the folder is kept even with a copy's contents.
        QTest::newRow("a digit") << Made::ByHand << QStringLiteral("torvanel-store-aB3dEf") << 0700
                                 << copy << hour << false;
        QTest::newRow("five letters") << Made::ByHand << QStringLiteral("torvanel-store-aBcDe")
                                      << 0700 << copy << hour << false;
        QTest::newRow("seven letters") << Made::ByHand << QStringLiteral("torvanel-store-aBcDeZz")
                                       << 0700 << copy << hour << false;

        // A copy's name, but not what a copy is or holds.
        QTest::newRow("an extra file")
            << Made::ByHand << copyName << 0700
            << QStringList{QStringLiteral("store.conf"), QStringLiteral("notes.txt")} << hour
            << false;
        QTest::newRow("another's temporary name")
            << Made::ByHand << copyName << 0700 << QStringList{QStringLiteral("store.conf.bak")}
            << hour << false;
        QTest::newRow("a folder inside")
            << Made::ByHand << copyName << 0700 << QStringList{QStringLiteral("store.conf/")}
            << hour << false;
        QTest::newRow("a link inside")
            << Made::ByHand << copyName << 0700 << QStringList{QStringLiteral("store.conf->")}
            << hour << false;
        QTest::newRow("a file with a second name")
            << Made::ByHand << copyName << 0700 << QStringList{QStringLiteral("store.conf+")}
            << hour << false;
        // Only mode 0700 exactly counts: group and other rights, or the sticky bit in 01700, keep
        // the folder.
        QTest::newRow("mode 0755") << Made::ByHand << copyName << 0755 << copy << hour << false;
        QTest::newRow("mode 1700") << Made::ByHand << copyName << 01700 << copy << hour << false;
        // The link itself is planted and aged; the clean-up must leave both the link and the
        // folder it points to.
        QTest::newRow("a link named like a copy")
            << Made::LinkToACopy << copyName << 0700 << copy << hour << false;
        QTest::newRow("another user's")
            << Made::OtherUsers << copyName << 0700 << copy << hour << false;
    }

    void onlyOldCopiesGo()
    {
        QFETCH(Made, made);
        QFETCH(QString, name);
        QFETCH(int, mode);
        QFETCH(QStringList, files);
        QFETCH(qint64, ageSeconds);
        QFETCH(bool, removed);
        // chown to another user needs root, so this row is skipped for other users.
        if (made == Made::OtherUsers && ::geteuid() != 0)
            QSKIP("giving a folder to another user needs the superuser");

        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        QString entry;
        switch (made) {
        case Made::ByWrite: {
            // Made just as a real write makes its copy: QTemporaryDir fills in the template and
            // QSettings writes the store file into it. Auto-removal is off so that the clean-up,
            // and not the destructor, decides whether it goes.
            QTemporaryDir copy(temporary.filePath(QLatin1String(StoreCopyFolderTemplate)));
            QVERIFY(copy.isValid());
            copy.setAutoRemove(false);
            QSettings(copy.filePath(QLatin1String(StoreCopyFileName)), QSettings::IniFormat)
                .setValue(QStringLiteral("units/Speed"), 1);
            // Aged after the write, since creating the store file changed the folder's
            // modification time.
            QVERIFY(setAge(copy.path(), ageSeconds));
            entry = copy.path();
            break;
        }
        case Made::ByHand:
        case Made::OtherUsers:
            entry = temporary.filePath(name);
            QVERIFY(makeFolder(entry, mode, files, ageSeconds));
            if (made == Made::OtherUsers)
                QVERIFY(::chown(encoded(entry).constData(), 65534, 65534) == 0);
            break;
        case Made::LinkToACopy: {
            QVERIFY(QDir(temporary.path()).mkdir(QStringLiteral("elsewhere")));
            const QString copy = temporary.filePath(QStringLiteral("elsewhere/") + name);
            QVERIFY(makeFolder(copy, mode, files, ageSeconds));
            entry = temporary.filePath(name);
            QVERIFY(QFile::link(copy, entry));
            QVERIFY(setAge(entry, ageSeconds));
            break;
        }
        }
        // Taken with hidden and system entries too, so that a kept entry can be checked below
        // against an unchanged folder.
        const QStringList before =
            QDir(temporary.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);

        removeLeftoverStoreCopies(temporary.path());

        struct stat status;
        // lstat and not stat, so a link is checked itself: lstat fails only when the entry at that
        // name is gone.
        QCOMPARE(::lstat(encoded(entry).constData(), &status) != 0, removed);
        if (removed)
            return;
        QCOMPARE(
            QDir(temporary.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            before);
        // For the link row the contents are read from the real folder behind the link.
        const QString folder = made == Made::LinkToACopy
                                   ? temporary.filePath(QStringLiteral("elsewhere/") + name)
                                   : entry;
        const QStringList listed = QDir(folder).entryList(QDir::AllEntries | QDir::System |
                                                          QDir::Hidden | QDir::NoDotAndDotDot);
        // A write's copy holds just the store file, and a hand-made folder keeps every file it was
        // given: four for the killed-write list.
        QCOMPARE(listed.size(), made == Made::ByWrite ? 1 : files.size());
    }
};

QTEST_GUILESS_MAIN(TestStoreCopies)
#include "tst_storecopies.moc"
