/*
 * Checks StandardFolderProvider and the TSFPathList built on it against a temporary HOME, so that
 * every lookup resolves under a folder the test owns. initTestCase redirects HOME and clears the
 * XDG folder variables, and init deletes the Documents folder before each test so that each test
 * decides whether it exists. The tests compare numbered folder lookups with expected paths and
 * check that names in the list resolve through the same provider. They also check that creating a
 * folder by name makes it appear. One lookup runs in a child process with a time limit, so a read
 * that blocks ends the child and not the suite.
 */
#include "settings/sfpathlist.h"
#include "settings/standardfolderprovider.h"

#include "childprocess.h"
#include "fifo.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The system's folders, with HOME pointed at a temporary folder so the real user's
// folders are never touched.
class TestStandardFolderProvider : public QObject
{
    Q_OBJECT

private:
    // Serves as HOME for the whole run; QTemporaryDir deletes it with its contents when the test
    // object is destroyed.
    QTemporaryDir m_home;
    // HOME as it was before initTestCase, put back by cleanupTestCase.
    QByteArray m_savedHome;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // Unset so the XDG config, data and cache folders fall back to paths under the new HOME
        // instead of wherever the environment pointed.
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qunsetenv(variable);
    }
    void cleanupTestCase() { qputenv("HOME", m_savedHome); }
    // Earlier tests create Documents, so each test starts without it and makes it only when it
    // needs it.
    void init() { QDir(m_home.path() + QStringLiteral("/Documents")).removeRecursively(); }

    // Without a list of user folders (user-dirs.dirs) the documents are ~/Documents.
    void documentsAreThePersonalAndPublicDocuments()
    {
        // This test depends on there being no list of user folders; with one present, the answer
        // would come from it instead of the default under HOME.
        QVERIFY(!QFileInfo::exists(m_home.path() + QStringLiteral("/.config/user-dirs.dirs")));
        const QString documents = m_home.path() + QStringLiteral("/Documents");
        QVERIFY(QDir().mkpath(documents));
        StandardFolderProvider provider;
        // folderPath gives a path only for a folder that exists, which is why Documents is made
        // just above.
        QCOMPARE(provider.folderPath(5), documents);
        QCOMPARE(provider.folderPath(46), QString()); // no public documents here
        QCOMPARE(provider.folderPath(40), m_home.path());

        // The list gives %COMMON_DOCUMENTS% the Documents path even though folderPath(46) is empty
        // above.
        const TSFPathList list(provider);
        QCOMPARE(list.Values(QStringLiteral("%COMMON_DOCUMENTS%")), documents);
        QCOMPARE(list.Values(QStringLiteral("%PROFILE%")), m_home.path());
    }

    void missingFolderIsAbsentUntilCreated()
    {
        const QString documents = m_home.path() + QStringLiteral("/Documents");
        StandardFolderProvider provider;
        // init removed Documents, so the lookup is empty rather than a path to nothing.
        QCOMPARE(provider.folderPath(5), QString());

        TSFPathList list(provider);
        QCOMPARE(list.Values(QStringLiteral("%COMMON_DOCUMENTS%")), QString());
        // Creating %PERSONAL% makes the folder on disk, and the same list then resolves
        // %COMMON_DOCUMENTS% to it; the earlier empty answer is not kept.
        QVERIFY(list.CreateShellFolder(QStringLiteral("%PERSONAL%")));
        QVERIFY(QFileInfo(documents).isDir());
        QCOMPARE(list.Values(QStringLiteral("%COMMON_DOCUMENTS%")), documents);
    }

    void folderWithoutACounterpartIsNotCreated()
    {
        StandardFolderProvider provider;
        TSFPathList list(provider);
        // Neither name gets a folder made for it, and nothing appears under HOME as a side effect.
        QVERIFY(!list.CreateShellFolder(QStringLiteral("%COMMON_DOCUMENTS%")));
        QVERIFY(!list.CreateShellFolder(QStringLiteral("%WINDOWS%")));
        QVERIFY(!QFileInfo::exists(m_home.path() + QStringLiteral("/Documents")));
    }

    // The user's list of folders, user-dirs.dirs, as anything but a regular file (here a
    // FIFO, whose opening waits for a writer): the folders read from it are absent, so
    // the substitutes apply, and the others are still there.
    void aSpecialListOfUserFoldersBlocksNothing()
    {
        QVERIFY(QDir().mkpath(m_home.path() + QStringLiteral("/Documents")));
        const QString list = m_home.path() + QStringLiteral("/.config/user-dirs.dirs");
        // Opening a FIFO for reading blocks until some process opens it for writing, and none ever
        // does here.
        QVERIFY(makeFifo(list));

        // The lookups run in a child with a 3000 ms limit; an empty optional means the child was
        // still blocked when the limit ran out.
        const std::optional<QStringList> found = runInChild(
            [] {
                StandardFolderProvider provider;
                const QString created = provider.createFolder(5) ? QStringLiteral("created")
                                                                 : QStringLiteral("not created");
                return QStringList{provider.folderPath(0), provider.folderPath(5),
                                   provider.folderPath(39), created, provider.folderPath(40)};
            },
            3000);
        // The FIFO is removed before the checks, which end the test early when they fail.
        QFile::remove(list);

        QVERIFY2(found, "the lookup waited for the FIFO");
        // Folders 0, 5 and 39 come back empty and 5 is not created, while folder 40 is still the
        // home folder.
        QCOMPARE(*found, (QStringList{QString(), QString(), QString(),
                                      QStringLiteral("not created"), m_home.path()}));
    }

    void temporaryAndCurrentFolders()
    {
        StandardFolderProvider provider;
        // Both are passed through from QDir unchanged.
        QCOMPARE(provider.temporaryFolder(), QDir::tempPath());
        QCOMPARE(provider.currentFolder(), QDir::currentPath());
    }
};

QTEST_GUILESS_MAIN(TestStandardFolderProvider)
#include "tst_standardfolderprovider.moc"
