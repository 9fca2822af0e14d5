#include "settings/sfpathlist.h"
#include "settings/standardfolderprovider.h"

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
    QTemporaryDir m_home;
    QByteArray m_savedHome;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_home.path()));
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qunsetenv(variable);
    }
    void cleanupTestCase() { qputenv("HOME", m_savedHome); }
    void init() { QDir(m_home.path() + QStringLiteral("/Documents")).removeRecursively(); }

    void documentsAreThePersonalAndPublicDocuments()
    {
        const QString documents = m_home.path() + QStringLiteral("/Documents");
        QVERIFY(QDir().mkpath(documents));
        StandardFolderProvider provider;
        QCOMPARE(provider.folderPath(5), documents);
        QCOMPARE(provider.folderPath(46), QString()); // no public documents here
        QCOMPARE(provider.folderPath(40), m_home.path());

        const TSFPathList list(provider);
        QCOMPARE(list.Values(QStringLiteral("%COMMON_DOCUMENTS%")), documents);
        QCOMPARE(list.Values(QStringLiteral("%PROFILE%")), m_home.path());
    }

    void missingFolderIsAbsentUntilCreated()
    {
        const QString documents = m_home.path() + QStringLiteral("/Documents");
        StandardFolderProvider provider;
        QCOMPARE(provider.folderPath(5), QString());

        TSFPathList list(provider);
        QCOMPARE(list.Values(QStringLiteral("%COMMON_DOCUMENTS%")), QString());
        QVERIFY(list.CreateShellFolder(QStringLiteral("%PERSONAL%")));
        QVERIFY(QFileInfo(documents).isDir());
        QCOMPARE(list.Values(QStringLiteral("%COMMON_DOCUMENTS%")), documents);
    }

    void folderWithoutACounterpartIsNotCreated()
    {
        StandardFolderProvider provider;
        TSFPathList list(provider);
        QVERIFY(!list.CreateShellFolder(QStringLiteral("%COMMON_DOCUMENTS%")));
        QVERIFY(!list.CreateShellFolder(QStringLiteral("%WINDOWS%")));
        QVERIFY(!QFileInfo::exists(m_home.path() + QStringLiteral("/Documents")));
    }

    void temporaryAndCurrentFolders()
    {
        StandardFolderProvider provider;
        QCOMPARE(provider.temporaryFolder(), QDir::tempPath());
        QCOMPARE(provider.currentFolder(), QDir::currentPath());
    }
};

QTEST_GUILESS_MAIN(TestStandardFolderProvider)
#include "tst_standardfolderprovider.moc"
