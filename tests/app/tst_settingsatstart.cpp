/*
 * Tests how the main window reads nine settings at start and writes them at close. Each test uses
 * its own UserSandbox, and the checks cover the folders, instrument model, test page, units and
 * data folder, including unusable or out-of-range stores. The binary doubles as a child program:
 * with startAndCloseArgument, main opens and closes the window once and prints what it saw instead
 * of running tests. The FIFO test runs a fresh copy that way under a time limit, so a window that
 * blocks shows up as an unfinished child instead of stalling the suite.
 */
#include "support/windowfixture.h"

#include "childprocess.h"
#include "fifo.h"

#include "editor/editorstate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QtTest>

using Kind = RecordingDialogs::Kind;

namespace {

// Each entry is "section : key", in the order the window reports failed reads and saves. boxesFor
// relies on this order.
const QStringList nineSettings = {QStringLiteral("UserDirectories : SaveDir"),
                                  QStringLiteral("UserDirectories : Loaddir"),
                                  QStringLiteral("instrument : Instrument"),
                                  QStringLiteral("lastTestInUse : Test"),
                                  QStringLiteral("units : Speed"),
                                  QStringLiteral("units : Temperature"),
                                  QStringLiteral("units : Density"),
                                  QStringLiteral("units : Viscosity"),
                                  QStringLiteral("units : Stress")};

// Prefixes each of the nine settings with a box's text. For example, "Setting cannot be read from
// the registry: " gives "Setting cannot be read from the registry: units : Speed" as the sixth
// line.
QStringList boxesFor(const QString &beginning)
{
    QStringList boxes;
    for (const QString &setting : nineSettings)
        boxes << beginning + setting;
    return boxes;
}

// Asks this program (see main) to start and close the window instead of testing.
const QString startAndCloseArgument = QStringLiteral("--start-and-close");

// Starts the window in the user the environment names and closes it: the error boxes of
// the start, the data folder and the boxes of the close, one a line on the output.
int startAndCloseTheWindow()
{
    // The child process never runs initTestCase, so it prepares the units itself.
    initialiseProgramUnits();
    // No sandbox is passed, so the process's own environment decides which user the window starts
    // in.
    WindowFixture fixture(QLatin1Char('.'), nullptr);
    // Start boxes are taken before the clear and close boxes after it. The printed order is start
    // boxes, data folder line, close boxes, which is the order the FIFO test expects.
    QStringList seen = fixture.dialogs.texts(Kind::Error);
    seen << QStringLiteral("data folder ") + user_doc_path;
    fixture.dialogs.clear();
    fixture.close();
    seen << fixture.dialogs.texts(Kind::Error);
    // Qt::endl flushes, so the parent reads every line once the child exits.
    QTextStream(stdout) << seen.join(QLatin1Char('\n')) << Qt::endl;
    return 0;
}

} // namespace

// The window remembers the operator's folders, model, test page and units across runs,
// and finds its data folder in the user's documents.
class TestSettingsAtStart : public QObject
{
    Q_OBJECT

private slots:
    // Prepares the program's shared units once, before any fixture is built.
    void initTestCase() { initialiseProgramUnits(); }

    void aFirstRunCreatesTheDataFolderAndStoresEverySettingAtClose()
    {
        auto user = std::make_shared<UserSandbox>();
        WindowFixture fixture(QLatin1Char('.'), user);
        const QString userData =
            user->documentsFolder() + QStringLiteral("/QVN/Torvanel/V4/User_Data");
        // The user data path has no trailing slash, while the application data path ends in one.
        QCOMPARE(user_doc_path, userData);
        QCOMPARE(com_app_data_path, user->documentsFolder() + QStringLiteral("/QVN/Torvanel/V4/"));
        QVERIFY(QDir(userData).exists());
        QCOMPARE(SaveFolder, userData);
        QCOMPARE(LoadFolder, userData);
        // First-run defaults: model 1 and tab index 1 of the tool bar pager.
        QCOMPARE(instrument, qint16(1));
        QCOMPARE(fixture.control<QTabWidget>("AdvToolBarPager1")->currentIndex(), 1);

        fixture.close();
        // With a usable store, closing shows no box at all.
        QVERIFY(fixture.dialogs.shown.isEmpty());
        const QMap<QString, QString> stored = user->settings().storedValues();
        // Exactly four sections holding nine keys. Every unit is stored as the list index "0".
        QCOMPARE(user->settings().storedSections(),
                 QStringList({QStringLiteral("UserDirectories"), QStringLiteral("instrument"),
                              QStringLiteral("lastTestInUse"), QStringLiteral("units")}));
        QCOMPARE(stored.size(), 9);
        QCOMPARE(stored.value(QStringLiteral("UserDirectories/SaveDir")), userData);
        QCOMPARE(stored.value(QStringLiteral("UserDirectories/Loaddir")), userData);
        QCOMPARE(stored.value(QStringLiteral("instrument/Instrument")), QStringLiteral("1"));
        QCOMPARE(stored.value(QStringLiteral("lastTestInUse/Test")), QStringLiteral("1"));
        for (const char *unit : {"Speed", "Temperature", "Density", "Viscosity", "Stress"})
            QCOMPARE(stored.value(QStringLiteral("units/") + QLatin1String(unit)),
                     QStringLiteral("0"));
    }

    void closingAndStartingAgainRestoresFoldersAndPage()
    {
        auto user = std::make_shared<UserSandbox>();
        const QString saved = user->homeFolder() + QStringLiteral("/saved here");
        const QString loaded = user->homeFolder() + QStringLiteral("/loaded, there");
        {
            // The block destroys the first window before the second one starts on the same
            // sandbox, so the second can only learn the folders and page from the store.
            WindowFixture first(QLatin1Char('.'), user);
            first.control<QTabWidget>("AdvToolBarPager1")->setCurrentIndex(0);
            // Close stores whatever the folder globals hold. The space and comma in the names show
            // that such values come back intact.
            SaveFolder = saved;
            LoadFolder = loaded;
            first.close();
        }
        WindowFixture second(QLatin1Char('.'), user);
        QCOMPARE(SaveFolder, saved);
        QCOMPARE(LoadFolder, loaded);
        QCOMPARE(second.control<QTabWidget>("AdvToolBarPager1")->currentIndex(), 0);
        QVERIFY(second.dialogs.shown.isEmpty());
    }

    void eachUnitListIsStoredUnderItsOwnName()
    {
        auto user = WindowFixture::viscosityPageUser();
        WindowFixture fixture(QLatin1Char('.'), user);
        const QList<QPair<const char *, int>> picks = {{"SPDUnitCmbBox", 1},
                                                       {"TempUnitCmbBox", 1},
                                                       {"DensityUnitCmbBox", 1},
                                                       {"ViscUnitCmbBox", 5},
                                                       {"StressUnitCmbBox", 2}};
        // Each index is stored as decimal text under a "units/" key whose name differs from the
        // list's object name. For example, ViscUnitCmbBox at 5 is stored as units/Viscosity=5.
        for (const auto &[list, index] : picks)
            fixture.control<QComboBox>(list)->setCurrentIndex(index);
        fixture.close();
        const QMap<QString, QString> stored = user->settings().storedValues();
        QCOMPARE(stored.value(QStringLiteral("units/Speed")), QStringLiteral("1"));
        QCOMPARE(stored.value(QStringLiteral("units/Temperature")), QStringLiteral("1"));
        QCOMPARE(stored.value(QStringLiteral("units/Density")), QStringLiteral("1"));
        QCOMPARE(stored.value(QStringLiteral("units/Viscosity")), QStringLiteral("5"));
        QCOMPARE(stored.value(QStringLiteral("units/Stress")), QStringLiteral("2"));
    }

    void aStoredSecondModelIsChosenWhenShown()
    {
        auto user = std::make_shared<UserSandbox>();
        // Test=0 opens on tab 0, and Instrument=2 ticks RadioButton3 instead of RadioButton2.
        user->settings().writeStoreFile("[instrument]\nInstrument=2\n[lastTestInUse]\nTest=0\n");
        WindowFixture fixture(QLatin1Char('.'), user);
        QCOMPARE(instrument, qint16(2));
        QVERIFY(fixture.control<QAbstractButton>("RadioButton3")->isChecked());
        QVERIFY(!fixture.control<QAbstractButton>("RadioButton2")->isChecked());
    }

    void storedValuesOutsideTheirMeaningOpenTheWindowWithDefaults()
    {
        auto user = std::make_shared<UserSandbox>();
        // Model 7, page 5 and viscosity unit 9 are all outside their lists. The window falls back
        // to model 1 and page 1, shows no box, and still opens.
        user->settings().writeStoreFile(
            "[instrument]\nInstrument=7\n[lastTestInUse]\nTest=5\n[units]\nViscosity=9\n");
        WindowFixture fixture(QLatin1Char('.'), user);
        QCOMPARE(instrument, qint16(1));
        QCOMPARE(fixture.control<QTabWidget>("AdvToolBarPager1")->currentIndex(), 1);
        QVERIFY(fixture.window->isVisible());
        QVERIFY(fixture.dialogs.shown.isEmpty());
    }

    void aStoreThatCannotBeUsedShowsOneBoxPerSettingAtStartAndClose()
    {
        auto user = std::make_shared<UserSandbox>();
        // A blocked store fails every read and write, giving one box per setting in the order of
        // the nine settings.
        user->settings().blockStore();
        WindowFixture fixture(QLatin1Char('.'), user);
        QCOMPARE(fixture.dialogs.texts(Kind::Error),
                 boxesFor(QStringLiteral("Setting cannot be read from the registry: ")));
        // Failed reads: the viscosity page, and the folders still become User_Data.
        QCOMPARE(fixture.control<QTabWidget>("AdvToolBarPager1")->currentIndex(), 0);
        // After failed reads, the save folder still becomes the data folder.
        QCOMPARE(SaveFolder, user_doc_path);

        fixture.dialogs.clear();
        fixture.close();
        QCOMPARE(fixture.dialogs.texts(Kind::Error),
                 boxesFor(QStringLiteral("Settings cannot be saved to the registry: ")));
    }

    // A FIFO waits in its opening for a writer that never comes. Among the files the
    // window reads at start or writes at close, it holds up neither: a store or lock file
    // that is no regular file is a store that cannot be used, and a list of user folders
    // that is none leaves the documents folder unknown, so the data folder goes home.
    void aSpecialSettingsFileHoldsUpNeitherStartNorClose_data()
    {
        // The path of the FIFO, relative to the sandbox's configuration folder.
        QTest::addColumn<QString>("fifo"); // below the configuration folder
        QTest::addColumn<bool>("storeUsable");
        QTest::addColumn<bool>("documentsKnown");
        QTest::newRow("the store") << "Quorvel Engineering/Corvisk.conf" << false << true;
        QTest::newRow("its lock file") << "Quorvel Engineering/Corvisk.conf.lock" << false << true;
        // The store stays usable here, but with the documents folder unknown, the expected data
        // folder is under the home folder.
        QTest::newRow("the list of user folders") << "user-dirs.dirs" << true << false;
    }
    void aSpecialSettingsFileHoldsUpNeitherStartNorClose()
    {
        QFETCH(QString, fifo);
        QFETCH(bool, storeUsable);
        QFETCH(bool, documentsKnown);
        auto user = std::make_shared<UserSandbox>();
        // Put in place before the child starts, so the window meets the FIFO both at start and at
        // close.
        QVERIFY(makeFifo(user->settings().configFolder() + QLatin1Char('/') + fifo));

        // A fresh copy of this program, which may wait for good if the window does.
        const FreshCopyRun program = runFreshCopy({startAndCloseArgument}, 5000);
        // An unfinished run means the 5000 ms limit ran out while the child was still waiting.
        QVERIFY2(program.finished, "the window waited for the FIFO");
        QVERIFY(program.endedNormally);
        QCOMPARE(program.exitCode, 0);
        const QStringList &seen = program.lines;

        QStringList expected;
        // Built in the same order the child prints: read boxes, data folder line, save boxes.
        if (!storeUsable)
            expected << boxesFor(QStringLiteral("Setting cannot be read from the registry: "));
        expected << QStringLiteral("data folder ") +
                        (documentsKnown ? user->documentsFolder() : user->homeFolder()) +
                        QStringLiteral("/QVN/Torvanel/V4/User_Data");
        if (!storeUsable)
            expected << boxesFor(QStringLiteral("Settings cannot be saved to the registry: "));
        QCOMPARE(seen, expected);
    }
};

// One executable serves as both the test runner and the start-and-close child.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Fixes the font resolution at 96 DPI, so laid-out sizes do not depend on the screen.
    application.setAttribute(Qt::AA_Use96Dpi, true);
    // Checked before qExec, so the child only opens and closes the window and never runs the
    // tests.
    if (application.arguments().contains(startAndCloseArgument))
        return startAndCloseTheWindow();
    TestSettingsAtStart test;
    // Needed because this main replaces QTEST_MAIN, which would otherwise record the source path.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settingsatstart.moc"
