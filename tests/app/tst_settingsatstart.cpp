#include "support/windowfixture.h"

#include "units/editorstate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QtTest>

using Kind = RecordingDialogs::Kind;

namespace {

const QStringList nineSettings = {QStringLiteral("UserDirectories : SaveDir"),
                                  QStringLiteral("UserDirectories : Loaddir"),
                                  QStringLiteral("instrument : Instrument"),
                                  QStringLiteral("lastTestInUse : Test"),
                                  QStringLiteral("units : Speed"),
                                  QStringLiteral("units : Temperature"),
                                  QStringLiteral("units : Density"),
                                  QStringLiteral("units : Viscosity"),
                                  QStringLiteral("units : Stress")};

QStringList boxesFor(const QString &beginning)
{
    QStringList boxes;
    for (const QString &setting : nineSettings)
        boxes << beginning + setting;
    return boxes;
}

} // namespace

// The window remembers the operator's folders, model, test page and units across runs,
// and finds its data folder in the user's documents.
class TestSettingsAtStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initialiseProgramUnits(); }

    void aFirstRunCreatesTheDataFolderAndStoresEverySettingAtClose()
    {
        auto user = std::make_shared<UserSandbox>();
        WindowFixture fixture(QLatin1Char('.'), user);
        const QString userData =
            user->documentsFolder() + QStringLiteral("/QVN/Torvanel/V4/User_Data");
        QCOMPARE(user_doc_path, userData);
        QCOMPARE(com_app_data_path, user->documentsFolder() + QStringLiteral("/QVN/Torvanel/V4/"));
        QVERIFY(QDir(userData).exists());
        QCOMPARE(SaveFolder, userData);
        QCOMPARE(LoadFolder, userData);
        QCOMPARE(instrument, qint16(1));
        QCOMPARE(fixture.control<QTabWidget>("AdvToolBarPager1")->currentIndex(), 1);

        fixture.close();
        QVERIFY(fixture.dialogs.shown.isEmpty());
        const QMap<QString, QString> stored = user->settings().storedValues();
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
            WindowFixture first(QLatin1Char('.'), user);
            first.control<QTabWidget>("AdvToolBarPager1")->setCurrentIndex(0);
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
        user->settings().writeStoreFile("[instrument]\nInstrument=2\n[lastTestInUse]\nTest=0\n");
        WindowFixture fixture(QLatin1Char('.'), user);
        QCOMPARE(instrument, qint16(2));
        QVERIFY(fixture.control<QAbstractButton>("RadioButton3")->isChecked());
        QVERIFY(!fixture.control<QAbstractButton>("RadioButton2")->isChecked());
    }

    void storedValuesOutsideTheirMeaningOpenTheWindowWithDefaults()
    {
        auto user = std::make_shared<UserSandbox>();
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
        user->settings().blockStore();
        WindowFixture fixture(QLatin1Char('.'), user);
        QCOMPARE(fixture.dialogs.texts(Kind::Error),
                 boxesFor(QStringLiteral("Setting cannot be read from the registry: ")));
        // Failed reads: the viscosity page, and the folders still become User_Data.
        QCOMPARE(fixture.control<QTabWidget>("AdvToolBarPager1")->currentIndex(), 0);
        QCOMPARE(SaveFolder, user_doc_path);

        fixture.dialogs.clear();
        fixture.close();
        QCOMPARE(fixture.dialogs.texts(Kind::Error),
                 boxesFor(QStringLiteral("Settings cannot be saved to the registry: ")));
    }
};

QTEST_MAIN(TestSettingsAtStart)
#include "tst_settingsatstart.moc"
