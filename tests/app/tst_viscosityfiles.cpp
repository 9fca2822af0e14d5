#include "support/stepoperator.h"
#include "support/windowfixture.h"
#include "support/yieldpagehelpers.h"

#include "fifo.h"

#include "stepgridcolumns.h"

#include "app/platform/checkbox.h"
#include "app/platform/combolist.h"
#include "app/platform/edit.h"
#include "app/platform/memo.h"
#include "app/platform/pager.h"
#include "editor/editorstate.h"
#include "programfiles/framing.h"
#include "programfiles/programfilesize.h"

#include <QComboBox>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Kind = RecordingDialogs::Kind;

QByteArray goldenFile(const QString &name)
{
    QFile file(QFINDTESTDATA("../programfiles/data/" + name));
    if (!file.open(QIODevice::ReadOnly))
        qWarning("golden file %s is missing", qPrintable(name));
    return file.readAll();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Should a load wait in open() on a FIFO, opens the FIFO for writing once the deadline
// has passed: the load then reads an empty file and returns, and the test fails instead
// of hanging.
class FifoWatchdog
{
public:
    FifoWatchdog(const QString &fifo, std::chrono::milliseconds deadline)
        : m_thread([this, name = QFile::encodeName(fifo), deadline] { watch(name, deadline); })
    {}
    ~FifoWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    bool hadToRelease() const { return m_released; }

private:
    void watch(const QByteArray &name, std::chrono::milliseconds deadline)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, deadline, [this] { return m_stopped; }))
            return;
        // Succeeds only while a reader has the FIFO open, or waits to.
        while (
            !m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_stopped; })) {
            const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                ::close(writer);
                m_released = true;
                return;
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    std::atomic<bool> m_released{false};
    std::thread m_thread; // last: starts once the members it uses exist
};

// Every key of a program text by "section/key", its value as written.
QMap<QString, QString> keyValues(const QByteArray &fileBytes)
{
    QMap<QString, QString> values;
    QString section;
    for (const QString &line : QString::fromLatin1(fileBytes).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            section = line;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && !line.startsWith(QLatin1String("CRC=")))
            values[section + QLatin1Char('/') + line.left(equals)] = line.mid(equals + 1).trimmed();
    }
    return values;
}

// The keys whose values differ from the source's as numbers (or as texts, where one is
// no number), each with both values.
QStringList differingKeys(const QByteArray &source, const QByteArray &written)
{
    const QMap<QString, QString> before = keyValues(source);
    const QMap<QString, QString> after = keyValues(written);
    QStringList differing;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QString now = after.value(it.key());
        bool isNumber = false, isNumberNow = false;
        const double value = it.value().toDouble(&isNumber);
        const double valueNow = now.toDouble(&isNumberNow);
        const bool same = isNumber && isNumberNow ? value == valueNow : it.value() == now;
        if (!same)
            differing << it.key() + QLatin1Char('=') + it.value() + QStringLiteral(" became ") +
                             now;
    }
    return differing;
}

bool makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    qstrcpy(address.sun_path, name.constData());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = listener >= 0 && ::bind(listener, reinterpret_cast<sockaddr *>(&address),
                                               sizeof address) == 0;
    if (listener >= 0)
        ::close(listener);
    return bound;
}

} // namespace

// Saving and loading viscosity program files through the window, with recorded dialogs.
class TestViscosityFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> m_fixture;
    std::unique_ptr<StepOperator> m_operator;
    // Each test, and each row, saves into a folder of its own: a file left by another
    // would bring the question whether to replace it.
    std::unique_ptr<QTemporaryDir> m_folder;

    Tmain_form *window() const { return m_fixture->window.get(); }
    ColumnGrid *grid() const { return m_fixture->grid(); }
    RecordingDialogs &dialogs() const { return m_fixture->dialogs; }
    StepOperator &op() const { return *m_operator; }
    QString path(const QString &name) const { return m_folder->filePath(name); }

    void start(QChar separator = QLatin1Char('.'))
    {
        stop();
        m_fixture = std::make_unique<WindowFixture>(separator);
        m_operator = std::make_unique<StepOperator>(*m_fixture);
    }

    void stop()
    {
        m_operator.reset();
        m_fixture.reset();
    }

    void load(const QString &file, int filterIndex = 1)
    {
        dialogs().answerNextFileDialog(FileChoice{file, filterIndex});
        window()->LoadProgram_BtnClick(nullptr);
    }

    void save(const QString &file)
    {
        dialogs().answerNextFileDialog(FileChoice{file, 1});
        op().click("SaveViscProgram_btn");
    }

    // The step rows the grid highlights.
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QTableWidgetSelectionRange &range : grid()->selectedRanges())
            for (int row = range.topRow(); row <= range.bottomRow(); ++row)
                rows << row + 1;
        return rows;
    }

    void pickUnit(const char *list, int index)
    {
        auto *combo = m_fixture->control<ComboList>(list);
        QVERIFY(combo);
        combo->onItemSelected(index);
    }

    QStringList gridTexts() const
    {
        QStringList texts;
        for (int row = 1; row < grid()->rowCountWithHeader(); ++row)
            for (int column = 0; column < StepCol::count; ++column)
                texts << grid()->cellText(column, row);
        return texts;
    }

    // Three steps of the default file, with the QC limits of step 2 set to `low` and `high`.
    void loadThreeStepsWithQcLimits(const QString &low, const QString &high)
    {
        QVERIFY(writeFile(path("three.vsp"), goldenFile("three_steps_bitfield_5.vsp")));
        load(path("three.vsp"));
        QCOMPARE(grid()->rowCountWithHeader(), 4);
        grid()->setComboIndex(StepCol::QCType, 2, 3); // Torque
        window()->STEP_AdvColumnGridComboChange(grid(), StepCol::QCType, 2, 3, QString());
        grid()->setCellText(StepCol::QCLow, 2, low);
        grid()->setCellText(StepCol::QCHigh, 2, high);
        dialogs().clear();
    }

private slots:
    void initTestCase() { initialiseProgramUnits(); }
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        start();
    }
    void cleanup() { stop(); }

    // A file loaded under the units it was written in is saved again to the same bytes.
    void loadedFileSavesToTheSameBytes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QList<int>>("units"); // speed, temperature, density, viscosity, stress
        const QChar period = QLatin1Char('.');
        QTest::newRow("default units")
            << "default_units.vsp" << period << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("1/S") << "shear_rate_src_022.vsp" << period << QList<int>{1, 0, 0, 0, 0};
        QTest::newRow("°F") << "fahrenheit_100.vsp" << period << QList<int>{0, 1, 0, 0, 0};
        QTest::newRow("°F differences")
            << "fahrenheit_differences.vsp" << period << QList<int>{0, 1, 0, 0, 0};
        QTest::newRow("P, N/m², °F")
            << "poise_npm2_fahrenheit_tolerances.vsp" << period << QList<int>{0, 1, 0, 1, 1};
        QTest::newRow("cSt") << "centistokes_density.vsp" << period << QList<int>{0, 0, 0, 4, 0};
        QTest::newRow("three steps")
            << "three_steps_bitfield_5.vsp" << period << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("no steps") << "no_steps.vsp" << period << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("lists without selection")
            << "no_selection.vsp" << period << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("QC None") << "qc_none.vsp" << period << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("decimal comma")
            << "comma_locale.vsp" << QChar(u',') << QList<int>{0, 0, 0, 0, 0};
    }
    void loadedFileSavesToTheSameBytes()
    {
        QFETCH(QString, file);
        QFETCH(QChar, separator);
        QFETCH(QList<int>, units);
        start(separator);
        const char *lists[] = {"SPDUnitCmbBox", "TempUnitCmbBox", "DensityUnitCmbBox",
                               "ViscUnitCmbBox", "StressUnitCmbBox"};
        for (int k = 0; k < 5; ++k)
            pickUnit(lists[k], units.at(k));
        const QByteArray golden = goldenFile(file);
        QVERIFY(writeFile(path(file), golden));

        load(path(file));
        QVERIFY(dialogs().texts(Kind::Message).isEmpty());
        QVERIFY(dialogs().texts(Kind::Error).isEmpty());
        save(path("again.vsp"));
        QCOMPARE(dialogs().texts(Kind::Information), QStringList());
        QCOMPARE(fileBytes(path("again.vsp")), golden);
        QCOMPARE(SaveFolder, m_folder->path() + QLatin1Char('/'));
    }

    // A load followed by a save writes every value back, also where the display unit
    // shows it converted, rounded, or with more digits than five: a speed of 12.345 RPM,
    // 25.25 °C, a density just below its limit, end values and QC limits above 100000,
    // durations and counts as whole numbers, 0.001 °C (32.0018 °F only to 15 digits).
    void aLoadAndASaveWriteEveryValueBack_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QList<int>>("units"); // speed, temperature, density, viscosity, stress
        const QChar period = QLatin1Char('.');
        QTest::newRow("default units") << period << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("default units, decimal comma") << QChar(u',') << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("P, N/m², °F") << period << QList<int>{0, 1, 0, 1, 1};
        QTest::newRow("Pa·s, Pa, kg/m3, 1/S, decimal comma")
            << QChar(u',') << QList<int>{1, 0, 1, 3, 2};
        QTest::newRow("cSt, °F") << period << QList<int>{0, 1, 0, 4, 0};
    }
    void aLoadAndASaveWriteEveryValueBack()
    {
        QFETCH(QChar, separator);
        QFETCH(QList<int>, units);
        start(separator);
        const char *lists[] = {"SPDUnitCmbBox", "TempUnitCmbBox", "DensityUnitCmbBox",
                               "ViscUnitCmbBox", "StressUnitCmbBox"};
        for (int k = 0; k < 5; ++k)
            pickUnit(lists[k], units.at(k));
        const QString step =
            QStringLiteral("\n\n[STEP %1]\nSpeed=%2\nTemperature=%3\nDataCol=2\nIntTime=10\n"
                           "CollectPointAtEnd=0\nAvgTime=0\nDensity=%4\nEndType=%5\nEndVal=%6\n"
                           "EndTolerance=%7\nDropFromMax=%8\nStablePeriod=30\nQCType=%9\n");
        const QString limits = QStringLiteral("QCLow=%1\nQCHigh=%2\n");
        const QString text =
            QStringLiteral("[GENERAL]\nFileRevision= 1\nSpindle=0\nSpindleName=QKV\nSteps=4\n"
                           "ResultsScreen=0\nXAxis=1\nYAxis=7\nMathModel=6\nTestAveraging=0\n"
                           "TestAveragingBitfield=15") +
            step.arg(1).arg("1234.5", "2525", "0.997", "4", "123456", "0.125", "0", "5") +
            limits.arg("99999.5", "123456.5") +
            step.arg(2).arg("100", "0.1", "9.999", "0", "123456", "0.00", "0.00", "3") +
            limits.arg("100000", "123456") +
            step.arg(3).arg("1", "-1234.56", "1.2", "14", "0", "0.333333333333333", "0.1", "2") +
            limits.arg("-5.55", "33.3333333333333") +
            step.arg(4).arg("50", "-20000", "1.05", "1", "25", "0.00", "0.00", "1") +
            limits.arg("0.015", "1234567.891");
        const QByteArray source = frameProgramText(text).fileBytes();
        QVERIFY(writeFile(path("values.vsp"), source));

        load(path("values.vsp"));
        QCOMPARE(dialogs().texts(Kind::Message), QStringList());
        save(path("again.vsp"));
        const QByteArray written = fileBytes(path("again.vsp"));
        QVERIFY(!written.isEmpty());
        QCOMPARE(differingKeys(source, written), QStringList());
    }

    // A unit change converts nothing: the loaded text now stands in the new unit, and the
    // save writes that, not the file's value kept behind the cell.
    void aUnitChangeAfterALoadSavesWhatTheScreenShows()
    {
        const QString text = QStringLiteral(
            "[GENERAL]\nSteps=1\n\n[STEP 1]\nSpeed=100\nTemperature=2525\nDensity=1\n");
        QVERIFY(writeFile(path("unit.vsp"), frameProgramText(text).fileBytes()));
        load(path("unit.vsp"));
        pickUnit("TempUnitCmbBox", 1); // °F
        QCOMPARE(grid()->cellText(StepCol::Temperature, 1), QStringLiteral("25.25"));
        save(path("again.vsp"));
        QCOMPARE(keyValues(fileBytes(path("again.vsp"))).value("[STEP 1]/Temperature"),
                 QStringLiteral("-375"));
    }

    // What the grid and the panel show is what a save writes, and a long value shows its
    // start; the time groups show a loaded duration to the second.
    void loadedValuesShowAsWritten()
    {
        const QString text =
            QStringLiteral("[GENERAL]\nSteps=1\n\n[STEP 1]\nSpeed=1234.5\nTemperature=2525\n"
                           "Density=0.997\nEndType=0\nEndVal=123456\nQCType=3\nQCLow=100000\n"
                           "QCHigh=123456\n");
        QVERIFY(writeFile(path("shown.vsp"), frameProgramText(text).fileBytes()));
        load(path("shown.vsp"));
        QCOMPARE(grid()->cellText(StepCol::SPEED, 1), QStringLiteral("12.345"));
        QCOMPARE(grid()->cellText(StepCol::Temperature, 1), QStringLiteral("25.25"));
        QCOMPARE(grid()->cellText(StepCol::Density, 1), QStringLiteral("0.997"));
        QCOMPARE(grid()->cellText(StepCol::EndVal, 1), QStringLiteral("123456"));
        QCOMPARE(grid()->cellText(StepCol::QCLow, 1), QStringLiteral("100000"));
        QCOMPARE(grid()->cellText(StepCol::QCHigh, 1), QStringLiteral("123456"));
        const auto shown = [&](const char *name) { return op().edit(name)->text(); };
        QCOMPARE(shown("Speed"), QStringLiteral("12.345"));
        QCOMPARE(QStringList({shown("HH_EndVal"), shown("MM_EndVal"), shown("SS_EndVal")}),
                 QStringList({"34", "17", "36"}));
        QCOMPARE(QStringList({shown("HH_limitLow"), shown("MM_limitLow"), shown("SS_limitLow")}),
                 QStringList({"27", "46", "40"}));

        const QString longValue =
            QStringLiteral("[GENERAL]\nSteps=1\n\n[STEP 1]\nSpeed=11111.1111111\n");
        QVERIFY(writeFile(path("long.vsp"), frameProgramText(longValue).fileBytes()));
        load(path("long.vsp"));
        QCOMPARE(shown("Speed"), QStringLiteral("111.111111111"));
        QCOMPARE(op().edit("Speed")->cursorPosition(), 0);
    }

    void aLoadBindsStepOneToThePanel()
    {
        QVERIFY(writeFile(path("default.vsp"), goldenFile("default_units.vsp")));
        load(path("default.vsp"));
        QCOMPARE(grid()->rowCountWithHeader(), 3);
        QCOMPARE(selected_Step, 1);
        QCOMPARE(Control_Grid_change, false);
        QCOMPARE(m_fixture->control<Edit>("AdvEdit1")->text(), QStringLiteral("2"));
        QCOMPARE(m_fixture->control<Edit>("Speed")->text(), QStringLiteral("12.50"));
        QCOMPARE(m_fixture->control<Edit>("Temperature")->text(), QStringLiteral("25.0"));
        QCOMPARE(grid()->cellText(StepCol::Temperature, 2), QStringLiteral("---"));
        QCOMPARE(grid()->cellEditor(StepCol::Temperature, 2), CellEditorKind::Text);
    }

    // Nothing on screen changes unless the whole file reads.
    void aRefusedFileLeavesTheTestAsItWas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QByteArray changed = goldenFile("default_units.vsp");
        changed.replace("Speed=1250", "Speed=1251");
        QTest::newRow("one byte changed")
            << changed << QStringLiteral("The file is corrupted and cannot be loaded.");
        QTest::newRow("larger than a program file can be")
            << QByteArray(MaxProgramFileSize + 1, '\n')
            << QStringLiteral("The file is too large to be a program file: a program file holds "
                              "at most 1048576 bytes (1 MiB).\nThe file cannot be loaded.");
        // The panel would show 00:39 and the row keep 99999.
        QTest::newRow("averaging time beyond 29:59")
            << frameProgramText(
                   "[GENERAL]\nFileRevision=1\nSteps=1\n\n[STEP 1]\nDataCol=1\nAvgTime=99999\n")
                   .fileBytes()
            << QStringLiteral("The value 99999 is above 1799, the longest duration in seconds its "
                              "field shows.\nKey \"AvgTime\" in section [STEP 1].");
        QTest::newRow("no checksum") << QByteArray("[GENERAL]\nSteps=1\n")
                                     << QStringLiteral("The file you are trying to load does not "
                                                       "contain a checksum.\nThe file cannot be "
                                                       "loaded.");
    }
    void aRefusedFileLeavesTheTestAsItWas()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QStringList before = gridTexts();
        const QString speed = m_fixture->control<Edit>("Speed")->text();
        QVERIFY(writeFile(path("refused.vsp"), bytes));
        load(path("refused.vsp"));
        QCOMPARE(dialogs().texts(Kind::Message), QStringList{message});
        QCOMPARE(gridTexts(), before);
        QCOMPARE(m_fixture->control<Edit>("Speed")->text(), speed);
        QCOMPARE(selected_Step, 1);
    }

    // A list stored below its first item is left without a selection, and a save
    // writes it as such: the axes as 0, the other lists as -1.
    void listsBelowTheirFirstItemLoadWithoutSelection_data()
    {
        QTest::addColumn<QList<QByteArray>>("stored"); // screen, x, y, model, averaging
        QTest::newRow("as saved") << QList<QByteArray>{"-1", "0", "0", "-1", "-1"};
        QTest::newRow("further below") << QList<QByteArray>{"-5", "-2", "-7", "-2", "-3"};
    }
    void listsBelowTheirFirstItemLoadWithoutSelection()
    {
        QFETCH(QList<QByteArray>, stored);
        const QByteArray saved = goldenFile("no_selection.vsp");
        QByteArray text = saved.left(saved.lastIndexOf("CRC="));
        const char *keys[] = {"ResultsScreen", "XAxis", "YAxis", "MathModel", "TestAveraging"};
        const char *lists[] = {"Screen_CmbBx", "Xaxis_CmbBx", "Yaxis_CmbBx", "MathMod_CmbBx",
                               "PostAvr_CmbBx"};
        for (int k = 0; k < 5; ++k) {
            const QByteArray key = QByteArray("\n") + keys[k] + '=';
            const int start = text.indexOf(key) + key.size();
            text.replace(start, text.indexOf('\n', start) - start, stored.at(k));
        }
        const FramingResult framed = frameProgramText(QString::fromLatin1(text));
        QVERIFY(framed.isFramed());
        QVERIFY(writeFile(path("unselected.vsp"), framed.fileBytes()));

        load(path("unselected.vsp"));
        QCOMPARE(dialogs().texts(Kind::Message), QStringList());
        QCOMPARE(grid()->rowCountWithHeader(), 2);
        for (const char *list : lists)
            QVERIFY2(m_fixture->control<ComboList>(list)->currentIndex() == -1, list);
        save(path("again.vsp"));
        QCOMPARE(dialogs().texts(Kind::Information), QStringList());
        QCOMPARE(fileBytes(path("again.vsp")), saved);
    }

    void aFileBadInItsThirdStepChangesNothing()
    {
        const QStringList before = gridTexts();
        QByteArray text = goldenFile("three_steps_bitfield_5.vsp");
        text = text.left(text.lastIndexOf("CRC="));
        const int third = text.indexOf("[STEP 3]");
        text.replace(text.indexOf("DataCol=", third), 9, "DataCol=9");
        const FramingResult framed = frameProgramText(QString::fromLatin1(text));
        QVERIFY(framed.isFramed());
        QVERIFY(writeFile(path("bad.vsp"), framed.fileBytes()));
        load(path("bad.vsp"));
        const QStringList messages = dialogs().texts(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains("DataCol") && messages.first().contains("STEP 3"),
                 qPrintable(messages.first()));
        QCOMPARE(gridTexts(), before);
        QCOMPARE(selected_Step, 1);
    }

    // Only a regular file is read: a special one is refused, naming it, before it is
    // opened; a FIFO would hold the window until some program wrote to it.
    void specialFilesAreRefusedUnopened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO") << "link";
        QTest::newRow("socket") << "socket";
        QTest::newRow("character device") << "device";
        QTest::newRow("folder") << "folder";
    }
    void specialFilesAreRefusedUnopened()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString fifo = QDir(folder.path()).filePath("fifo.vsp");
        QString special = QDir(folder.path()).filePath(kind + ".vsp");
        if (kind == "fifo" || kind == "link")
            QVERIFY(makeFifo(fifo));
        if (kind == "link")
            QVERIFY(QFile::link(fifo, special));
        else if (kind == "socket")
            QVERIFY(makeSocket(special));
        else if (kind == "device")
            special = QStringLiteral("/dev/null");
        else if (kind == "folder")
            QVERIFY(QDir(folder.path()).mkdir(kind + ".vsp"));
        const QStringList before = gridTexts();

        {
            const FifoWatchdog watchdog(fifo, std::chrono::seconds(2));
            load(special);
            QVERIFY2(!watchdog.hadToRelease(), "the load waited in open() for a writer");
        }
        QCOMPARE(dialogs().shown,
                 (QList<RecordingDialogs::Shown>{
                     {Kind::Message, QStringLiteral("\"%1\" is not a regular file and cannot be "
                                                    "loaded as a program file.")
                                         .arg(special)}}));
        QCOMPARE(gridTexts(), before);
    }

    // Every value a file holds comes in with at most 2,047 characters, read by either
    // reader; a longer one froze the window while it was laid out.
    void longTextsComeInCut_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("resultsPath");
        QTest::newRow("viscosity reader") << "long.vsp"
                                          << "Instruction"
                                          << "Path_Edit";
        QTest::newRow("yield reader") << "long.ysp"
                                      << "Instruction1"
                                      << "ResultsPath";
    }
    void longTextsComeInCut()
    {
        QFETCH(QString, file);
        QFETCH(QString, instruction);
        QFETCH(QString, resultsPath);
        const FramingResult framed =
            frameProgramText("[GENERAL]\nSteps=0\nInstructions=" + QString(20000, QChar('i')) +
                             "\nResultsPath=" + QString(3000, QChar('p')) + "\n");
        QVERIFY(framed.isFramed());
        QVERIFY(writeFile(path(file), framed.fileBytes()));
        load(path(file));
        QCOMPARE(dialogs().shown, QList<RecordingDialogs::Shown>());
        QCOMPARE(m_fixture->control<Memo>(qPrintable(instruction))->text(),
                 QString(2047, QChar('i')));
        QCOMPARE(m_fixture->control<Edit>(qPrintable(resultsPath))->text(),
                 QString(2047, QChar('p')));
    }

    // A name ending in ".vsp" or ".ysp", in any case, is read by the reader of its kind
    // whatever filter the operator left selected; the filter decides for other names.
    void theNameChoosesTheReader_data()
    {
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<bool>("yieldRead");
        const QString viscosity = QStringLiteral("three_steps_bitfield_5.vsp");
        const QString yield = QStringLiteral("yield_two_lines.ysp");
        QTest::newRow("yield name, VSP filter") << yield << "yield1.ysp" << 1 << true;
        QTest::newRow("yield name in capitals") << yield << "YIELD1.YSP" << 1 << true;
        QTest::newRow("viscosity name, YSP filter") << viscosity << "three.vsp" << 2 << false;
        QTest::newRow("viscosity name, mixed case") << viscosity << "three.VsP" << 2 << false;
        QTest::newRow("other name, VSP filter") << viscosity << "three.txt" << 1 << false;
        QTest::newRow("other name, YSP filter") << yield << "yield1.txt" << 2 << true;
        QTest::newRow("no extension, YSP filter") << yield << "ysp" << 2 << true;
    }
    void theNameChoosesTheReader()
    {
        QFETCH(QString, golden);
        QFETCH(QString, name);
        QFETCH(int, filterIndex);
        QFETCH(bool, yieldRead);
        window()->AddStep_BtnClick(nullptr);
        const QStringList before = gridTexts();
        const QString instruction = m_fixture->control<Memo>("Instruction1")->text();
        QVERIFY(writeFile(path(name), goldenFile(golden)));
        load(path(name), filterIndex);
        QCOMPARE(dialogs().shown, QList<RecordingDialogs::Shown>());
        if (yieldRead) {
            QCOMPARE(m_fixture->control<Memo>("Instruction1")->text(),
                     QStringLiteral("Stir well  then wait"));
            QCOMPARE(gridTexts(), before);
        } else {
            QCOMPARE(m_fixture->control<Memo>("Instruction1")->text(), instruction);
            QCOMPARE(grid()->rowCountWithHeader(), 4);
            QCOMPARE(TotalStep_Count, 3);
        }
    }

    // As the name chooses the reader, a test is never saved under the other kind's
    // extension, where Load Test would read it with the other reader and fill the other
    // page with what that reader makes of it: the save is refused before the file is
    // touched. Any other name saves, and loads back through the filter.
    void aTestIsNotSavedUnderTheOtherKindsName_data()
    {
        QTest::addColumn<bool>("yieldPage");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning"); // empty: saved
        const QString viscosityRefused =
            QStringLiteral("A viscosity test cannot be saved as a .ysp file: Load Test would "
                           "read it as a yield test. File was not saved.");
        const QString yieldRefused =
            QStringLiteral("A yield test cannot be saved as a .vsp file: Load Test would read "
                           "it as a viscosity test. File was not saved.");
        QTest::newRow("viscosity as .ysp") << false << "run1.ysp" << viscosityRefused;
        QTest::newRow("viscosity as .YSP") << false << "RUN1.YSP" << viscosityRefused;
        QTest::newRow("viscosity as .txt") << false << "run1.txt" << QString();
        QTest::newRow("yield as .vsp") << true << "run1.vsp" << yieldRefused;
        QTest::newRow("yield as .Vsp") << true << "run1.Vsp" << yieldRefused;
        QTest::newRow("yield as .txt") << true << "run1.txt" << QString();
    }
    void aTestIsNotSavedUnderTheOtherKindsName()
    {
        QFETCH(bool, yieldPage);
        QFETCH(QString, name);
        QFETCH(QString, warning);
        if (yieldPage)
            showYieldPage(*m_fixture);
        const QString folderBefore = SaveFolder;
        dialogs().clear();
        dialogs().answerNextFileDialog(FileChoice{path(name), 1});
        op().click(yieldPage ? "SaveYldProgram_bttn" : "SaveViscProgram_btn");
        if (!warning.isEmpty()) {
            QCOMPARE(dialogs().shown, (QList<RecordingDialogs::Shown>{{Kind::Warning, warning}}));
            QVERIFY(!QFileInfo::exists(path(name)));
            QCOMPARE(SaveFolder, folderBefore);
            return;
        }
        QCOMPARE(dialogs().shown, QList<RecordingDialogs::Shown>());
        QVERIFY(QFileInfo(path(name)).isFile());
        // The other page, shown now, loads it back into the page it came from.
        if (!yieldPage)
            showYieldPage(*m_fixture);
        load(path(name), yieldPage ? 2 : 1);
        QCOMPARE(dialogs().shown, QList<RecordingDialogs::Shown>());
        QCOMPARE(m_fixture->control<QTabWidget>("AdvToolBarPager1")->currentIndex(),
                 yieldPage ? 1 : 0);
    }

    // The file's name, not the page shown, chose the reader, so a load shows the page it
    // filled, as the ribbon's tab does; a load refused, by the checksum or by the reader,
    // leaves the page shown. Under the second model the yield page has no tab and stays
    // out of view.
    void theLoadedPageComesIntoView_data()
    {
        QTest::addColumn<bool>("fromYieldPage");
        QTest::addColumn<bool>("secondModel");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("page"); // shown afterwards
        QTest::addColumn<bool>("refused");
        const QByteArray viscosity = goldenFile("three_steps_bitfield_5.vsp");
        const QByteArray yield = goldenFile("yield_two_lines.ysp");
        QByteArray corruptedViscosity = viscosity;
        corruptedViscosity.replace("Speed=", "Speed=1");
        QByteArray corruptedYield = yield;
        corruptedYield.replace("RunSpeed=0", "RunSpeed=1");
        const auto framed = [](QByteArray bytes, const char *from, const char *to) {
            bytes = bytes.left(bytes.lastIndexOf("CRC=")).replace(from, to);
            return frameProgramText(QString::fromLatin1(bytes)).fileBytes();
        };
        QTest::newRow("yield file on the viscosity page")
            << false << false << "run1.ysp" << yield << 1 << false;
        QTest::newRow("viscosity file on the yield page")
            << true << false << "run1.vsp" << viscosity << 0 << false;
        QTest::newRow("yield file on the yield page")
            << true << false << "run1.ysp" << yield << 1 << false;
        QTest::newRow("viscosity file on the viscosity page")
            << false << false << "run1.vsp" << viscosity << 0 << false;
        QTest::newRow("corrupted yield file on the viscosity page")
            << false << false << "run1.ysp" << corruptedYield << 0 << true;
        QTest::newRow("corrupted viscosity file on the yield page")
            << true << false << "run1.vsp" << corruptedViscosity << 1 << true;
        QTest::newRow("yield file its reader refuses")
            << false << false << "run1.ysp" << framed(yield, "RunSpeed=0", "RunSpeed=x") << 0
            << true;
        QTest::newRow("viscosity file its reader refuses")
            << true << false << "run1.vsp" << framed(viscosity, "DataCol=", "DataCol=9") << 1
            << true;
        QTest::newRow("yield file under the second model")
            << false << true << "run1.ysp" << yield << 0 << false;
    }
    void theLoadedPageComesIntoView()
    {
        QFETCH(bool, fromYieldPage);
        QFETCH(bool, secondModel);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, page);
        QFETCH(bool, refused);
        if (fromYieldPage)
            showYieldPage(*m_fixture);
        if (secondModel)
            op().click("RadioButton3");
        const QStringList gridBefore = gridTexts();
        const QString yieldBefore = m_fixture->control<Memo>("Instruction1")->text();
        QVERIFY(writeFile(path(name), bytes));
        dialogs().clear();

        load(path(name), fromYieldPage ? 2 : 1);

        QCOMPARE(dialogs().texts(Kind::Message).size(), refused ? 1 : 0);
        QCOMPARE(m_fixture->control<Pager>("AdvToolBarPager1")->currentIndex(), page);
        QCOMPARE(m_fixture->control<QStackedWidget>("AdvOfficePager1")->currentIndex(), page);
        const bool yieldLoaded = !refused && name.endsWith(".ysp");
        const bool viscosityLoaded = !refused && name.endsWith(".vsp");
        QCOMPARE(m_fixture->control<Memo>("Instruction1")->text() != yieldBefore, yieldLoaded);
        QCOMPARE(gridTexts() != gridBefore, viscosityLoaded);
    }

    // The operator cannot make a free text longer than a file gives back, so what the
    // editor writes loads back as it was.
    void freeTextsAtTheirLongestLoadBack_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("yieldPage");
        QTest::newRow("viscosity results path") << "Path_Edit" << false;
        QTest::newRow("yield results path") << "ResultsPath" << true;
        QTest::newRow("yield instruction") << "Instruction1" << true;
    }
    void freeTextsAtTheirLongestLoadBack()
    {
        QFETCH(QString, control);
        QFETCH(bool, yieldPage);
        if (yieldPage)
            showYieldPage(*m_fixture);
        auto *edit = m_fixture->control<Edit>(qPrintable(control));
        auto *memo = m_fixture->control<Memo>(qPrintable(control));
        const auto text = [&] { return edit ? edit->text() : memo->text(); };
        const auto setText = [&](const QString &value) {
            if (edit)
                edit->setTextAndRunOnChange(value);
            else
                memo->setText(value);
        };
        // Set by code, as a load leaves it; the operator types the rest. A line break of
        // the memo counts two characters, and is written as two blanks.
        setText(QString(2040, QChar('a')) + (memo ? "\r\nb" : "xb"));
        QTest::keyClicks(m_fixture->control(qPrintable(control)), "cdefgh");
        const QString typed = text();
        QCOMPARE(typed.size(), 2047);

        const QString file = path(yieldPage ? "longest.ysp" : "longest.vsp");
        dialogs().answerNextFileDialog(FileChoice{file, 1});
        if (yieldPage)
            window()->SaveYldProgram_bttnClick(nullptr);
        else
            window()->SaveViscProgram_btnClick(nullptr);
        QCOMPARE(dialogs().shown, QList<RecordingDialogs::Shown>());
        setText(QString());
        load(file, yieldPage ? 2 : 1);
        QCOMPARE(dialogs().shown, QList<RecordingDialogs::Shown>());
        QCOMPARE(text(), QString(typed).replace("\r\n", "  "));
    }

    // A yield load changes the yield page only: the viscosity test, perhaps unsaved,
    // stays as it was and is saved as before. Started from the viscosity page in 1/S, the
    // load brings the yield page into view, in RPM, and the viscosity page gets its 1/S
    // back with it, although the yield spindle has no shear rate: a switch to RPM would
    // turn the steps' speeds into other speeds.
    void aYieldLoadLeavesTheViscosityTestAlone_data()
    {
        QTest::addColumn<bool>("fromViscosityPageIn1PerS");
        QTest::newRow("from the yield page") << false;
        QTest::newRow("from the viscosity page in 1/S") << true;
    }
    void aYieldLoadLeavesTheViscosityTestAlone()
    {
        QFETCH(bool, fromViscosityPageIn1PerS);
        QVERIFY(writeFile(path("three.vsp"), goldenFile("three_steps_bitfield_5.vsp")));
        load(path("three.vsp"));
        window()->AddStep_BtnClick(nullptr);
        window()->AddStep_BtnClick(nullptr);
        QCOMPARE(grid()->rowCountWithHeader(), 6);
        auto *speedUnit = m_fixture->control<ComboList>("SPDUnitCmbBox");
        if (fromViscosityPageIn1PerS) {
            window()->SPDUnitCmbBoxItemSelected(speedUnit, 1);
            QCOMPARE(speedUnit->currentIndex(), 1);
        }
        const QStringList before = gridTexts();
        const int selected = selected_Step;
        const QString speed = m_fixture->control<Edit>("Speed")->text();
        save(path("before.vsp"));
        QCOMPARE(dialogs().shown, QList<RecordingDialogs::Shown>());

        if (!fromViscosityPageIn1PerS)
            showYieldPage(*m_fixture);
        QVERIFY(writeFile(path("yield.ysp"), goldenFile("yield_two_lines.ysp")));
        load(path("yield.ysp"), 2);
        QCOMPARE(dialogs().shown, QList<RecordingDialogs::Shown>());
        QCOMPARE(m_fixture->control<Pager>("AdvToolBarPager1")->currentIndex(), 1);
        QCOMPARE(speedUnit->currentIndex(), 0);
        QCOMPARE(m_fixture->control<Memo>("Instruction1")->text(),
                 QStringLiteral("Stir well  then wait"));

        QCOMPARE(gridTexts(), before);
        QCOMPARE(TotalStep_Count, 5);
        QCOMPARE(m_fixture->control<Edit>("AdvEdit1")->text(), QStringLiteral("5"));
        QCOMPARE(selected_Step, selected);
        QCOMPARE(m_fixture->control<Edit>("Speed")->text(), speed);
        m_fixture->control<Pager>("AdvToolBarPager1")->setCurrentIndexAndRunOnChange(0);
        QCOMPARE(speedUnit->currentIndex(), fromViscosityPageIn1PerS ? 1 : 0);
        save(path("after.vsp"));
        QCOMPARE(dialogs().shown, QList<RecordingDialogs::Shown>());
        QCOMPARE(fileBytes(path("after.vsp")), fileBytes(path("before.vsp")));
    }

    // A file that exists is replaced only after the editor's own question, titled as
    // the save dialog and in its words: Yes saves, No keeps the file's bytes and ends the
    // save as a cancel does.
    void replacingAFileAsksFirst_data()
    {
        QTest::addColumn<bool>("yieldPage");
        QTest::addColumn<bool>("yes");
        QTest::newRow("viscosity, Yes") << false << true;
        QTest::newRow("viscosity, No") << false << false;
        QTest::newRow("yield, Yes") << true << true;
        QTest::newRow("yield, No") << true << false;
    }
    void replacingAFileAsksFirst()
    {
        QFETCH(bool, yieldPage);
        QFETCH(bool, yes);
        if (yieldPage)
            showYieldPage(*m_fixture);
        const QString name = yieldPage ? QStringLiteral("run1.ysp") : QStringLiteral("run1.vsp");
        const QByteArray old("[GENERAL]\nCRC=1\r\n");
        QVERIFY(writeFile(path(name), old));
        const QString folderBefore = SaveFolder;
        dialogs().clear();
        dialogs().answerNextFileDialog(FileChoice{path(name), 1});
        dialogs().answerNextConfirmation(yes);

        op().click(yieldPage ? "SaveYldProgram_bttn" : "SaveViscProgram_btn");

        QCOMPARE(dialogs().shown, (QList<RecordingDialogs::Shown>{
                                      {Kind::ReplaceQuestion,
                                       name + " already exists.\nDo you want to replace it?"}}));
        QCOMPARE(dialogs().shown.constFirst().title, yieldPage
                                                         ? QStringLiteral("Save to YSP Format")
                                                         : QStringLiteral("Save to VSP Format"));
        const QByteArray bytes = fileBytes(path(name));
        if (yes) {
            QVERIFY(bytes.startsWith("[GENERAL]\n") && bytes != old);
            QCOMPARE(SaveFolder, m_folder->path() + QLatin1Char('/'));
        } else {
            QCOMPARE(bytes, old);
            QCOMPARE(SaveFolder, folderBefore);
        }
    }

    void unreadableFileShowsTheReason()
    {
        const QStringList before = gridTexts();
        load(path("missing.vsp"));
        QCOMPARE(dialogs().texts(Kind::Error).size(), 1);
        QCOMPARE(gridTexts(), before);
    }

    void cancelledDialogsChangeNothing()
    {
        const QStringList before = gridTexts();
        const QStringList files = QDir(m_folder->path()).entryList(QDir::Files);
        dialogs().answerNextFileDialog(std::nullopt);
        window()->LoadProgram_BtnClick(nullptr);
        dialogs().answerNextFileDialog(std::nullopt);
        window()->SaveViscProgram_btnClick(nullptr);
        QCOMPARE(gridTexts(), before);
        QVERIFY(dialogs().shown.isEmpty());
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), files);
    }

    void fileNameOfAtMost25Characters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        QTest::newRow("25") << QString(25, u'a') + ".vsp" << true;
        QTest::newRow("26") << QString(26, u'b') + ".vsp" << false;
    }
    void fileNameOfAtMost25Characters()
    {
        QFETCH(QString, name);
        QFETCH(bool, saved);
        save(path(name));
        QCOMPARE(QFile::exists(path(name)), saved);
        QCOMPARE(dialogs().texts(Kind::Warning),
                 saved ? QStringList()
                       : QStringList{QStringLiteral(
                             "File name could not exceed 25 characters. File was not saved.")});
    }

    void qcHighNotAboveLowStopsTheSave()
    {
        loadThreeStepsWithQcLimits(QStringLiteral("5"), QStringLiteral("5"));
        save(path("stopped.vsp"));
        QVERIFY(!QFile::exists(path("stopped.vsp")));
        // The check of the low limit speaks first, then the stop.
        QCOMPARE(
            dialogs().texts(Kind::Information),
            (QStringList{QStringLiteral("High limit could not be less or equal to low limit."),
                         QStringLiteral("In step 2 high limit is less or equal to low limit.")}));
        QCOMPARE(selected_Step, 2);
        QCOMPARE(grid()->currentStepRow(), 2);
        QCOMPARE(grid()->currentColumn(), int(StepCol::QCHigh));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(),
                                  static_cast<QWidget *>(m_fixture->control("QCHigh")), 1000);
    }

    // A value out of range is shown with its row in the panel and its field focused; the
    // file is written all the same, with the value as the grid holds it. The grid ends on
    // that row too, though the checks went on to row 3: what the operator types next goes
    // into the row highlighted.
    void checksBeforeSavingLeadToTheValue_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("fieldText"); // empty: as loaded
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("speed") << int(StepCol::SPEED) << "300"
                               << "Speed limit is between 0 and 250 RPM."
                               << "Speed"
                               << "" << QByteArray("Speed=30000");
        QTest::newRow("negative speed") << int(StepCol::SPEED) << "-1"
                                        << "Speed value can not be negative."
                                        << "Speed"
                                        << "" << QByteArray("Speed=-100");
        QTest::newRow("density, reset in the panel only")
            << int(StepCol::Density) << "10"
            << "Density limit is between 0 and 9.999 g/cm3 "
            << "Density"
            << "1.00" << QByteArray("Density=10");
        QTest::newRow("temperature") << int(StepCol::Temperature) << "-150"
                                     << "Temperature limit is between -100°C and +300 °C."
                                     << "Temperature"
                                     << "" << QByteArray("Temperature=-15000");
    }
    void checksBeforeSavingLeadToTheValue()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, field);
        QFETCH(QString, fieldText);
        QFETCH(QByteArray, written);
        QVERIFY(writeFile(path("three.vsp"), goldenFile("three_steps_bitfield_5.vsp")));
        load(path("three.vsp"));
        grid()->setCellText(column, 2, text);
        dialogs().clear();
        save(path("checked.vsp"));
        QCOMPARE(dialogs().texts(Kind::Information), QStringList{message});
        QVERIFY(fileBytes(path("checked.vsp")).contains(written));
        QCOMPARE(grid()->cellText(column, 2), text);
        auto *edit = m_fixture->control<Edit>(field.toLatin1().constData());
        QCOMPARE(edit->text(), fieldText.isEmpty() ? text : fieldText);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(edit), 1000);
        // Entering the field bound the panel to the row again, for the operator's fix.
        QCOMPARE(selected_Step, 2);
        QCOMPARE(Control_Grid_change, true);
        QCOMPARE(selectedRows(), QList<int>{2});
        QCOMPARE(grid()->currentStepRow(), 2);
        const QString third = grid()->cellText(column, 3);
        op().type(field.toLatin1().constData(), "7");
        QCOMPARE(grid()->cellText(column, grid()->currentStepRow()), QStringLiteral("7"));
        QCOMPARE(grid()->cellText(column, 3), third);
    }

    // Checks that pass, or a save stopped by a text that is no number, leave the grid on
    // the row the panel shows, and the panel as it was.
    void theGridEndsOnThePanelsRow_data()
    {
        QTest::addColumn<QString>("secondRow"); // cells written into rows 2 and 3
        QTest::addColumn<QString>("thirdRow");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("lastMessage");
        QTest::addColumn<QString>("focused");
        QTest::newRow("no failure, row 1 bound") << ""
                                                 << "" << 1 << ""
                                                 << "SaveViscProgram_btn";
        QTest::newRow("stopped after a failure in row 2")
            << QStringLiteral("%1=300").arg(StepCol::SPEED)
            << QStringLiteral("%1=Torque;%2=1;%3=x")
                   .arg(StepCol::QCType)
                   .arg(StepCol::QCLow)
                   .arg(StepCol::QCHigh)
            << 2 << "Error Saving Test!\nStep 3, key \"QCHigh\": \"x\" is not a valid number."
            << "Speed";
    }
    void theGridEndsOnThePanelsRow()
    {
        QFETCH(QString, secondRow);
        QFETCH(QString, thirdRow);
        QFETCH(int, shown);
        QFETCH(QString, lastMessage);
        QFETCH(QString, focused);
        QVERIFY(writeFile(path("three.vsp"), goldenFile("three_steps_bitfield_5.vsp")));
        load(path("three.vsp"));
        op().setCells(2, secondRow);
        op().setCells(3, thirdRow);
        dialogs().clear();
        save(path("checked.vsp"));
        const QStringList messages = dialogs().texts(Kind::Information);
        QCOMPARE(messages.isEmpty() ? QString() : messages.last(), lastMessage);
        QCOMPARE(selected_Step, shown);
        QCOMPARE(op().text("AdvSmoothLabel11"), QStringLiteral("Step %1").arg(shown));
        QCOMPARE(selectedRows(), QList<int>{shown});
        QCOMPARE(grid()->currentStepRow(), shown);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(),
                                  m_fixture->control(focused.toLatin1().constData()), 1000);
    }

    // A cell can hold a speed of any length (the panel's rule refuses one typed), but the
    // file holds it a hundredfold: past the largest double no reader could load it, so the
    // save stops, naming step and key.
    void aSpeedPastTheFilesRangeStopsTheSave()
    {
        QVERIFY(writeFile(path("three.vsp"), goldenFile("three_steps_bitfield_5.vsp")));
        load(path("three.vsp"));
        const QString typed = "1" + QString(308, u'0');
        StepOperator(*m_fixture)
            .setCells(2, QStringLiteral("%1=%2").arg(StepCol::SPEED).arg(typed));
        dialogs().clear();
        const QStringList files = QDir(m_folder->path()).entryList(QDir::Files);
        const QString saveFolder = SaveFolder;
        save(path("past.vsp"));
        QCOMPARE(dialogs().texts(Kind::Information),
                 (QStringList{QStringLiteral("Speed limit is between 0 and 250 RPM."),
                              QStringLiteral("Error Saving Test!\nStep 2, key \"Speed\": The value "
                                             "written would be beyond the largest real number.")}));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), files);
        QCOMPARE(SaveFolder, saveFolder);
    }

    // A value the save cannot read stops it with its cause on a second line: the step,
    // the key and why. No file is written and the save folder stays.
    void aStoppedSaveNamesItsCause_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("cells"); // written into row 2 by code, as a file leaves them
        QTest::addColumn<QString>("message");
        QTest::newRow("density emptied in the panel")
            << "row 2;type Density"
            << ""
            << "Error Saving Test!\nStep 2, key \"Density\": \"\" is not a valid number.";
        QTest::newRow("speed of 400 digits")
            << "" << QStringLiteral("%1=%2").arg(StepCol::SPEED).arg(QString(400, u'9'))
            << "Error Saving Test!\nStep 2, key \"Speed\": \"" + QString(40, u'9') +
                   "...\" is not a valid number.";
        QTest::newRow("QC low limit no number")
            << ""
            << QStringLiteral("%1=Torque;%2=-;%3=5")
                   .arg(StepCol::QCType)
                   .arg(StepCol::QCLow)
                   .arg(StepCol::QCHigh)
            << "Error Saving Test!\nStep 2, key \"QCLow\": \"-\" is not a valid number.";
        QTest::newRow("interval time not whole, found by the writer")
            << "" << QStringLiteral("%1=2.5").arg(StepCol::IntTime)
            << "Error Saving Test!\nStep 2, key \"IntTime\": \"2.5\" is not a valid whole "
               "number.";
    }
    void aStoppedSaveNamesItsCause()
    {
        QFETCH(QString, actions);
        QFETCH(QString, cells);
        QFETCH(QString, message);
        QVERIFY(writeFile(path("three.vsp"), goldenFile("three_steps_bitfield_5.vsp")));
        load(path("three.vsp"));
        op().act(actions);
        op().setCells(2, cells);
        dialogs().clear();
        const QString saveFolder = SaveFolder;
        save(path("stopped.vsp"));
        const QStringList messages = dialogs().texts(Kind::Information);
        QVERIFY(!messages.isEmpty());
        QCOMPARE(messages.last(), message);
        QVERIFY(!QFile::exists(path("stopped.vsp")));
        QCOMPARE(SaveFolder, saveFolder);
    }

    // Without a step the panel is bound to no row: its fields take nothing until Add Step
    // makes step 1, and nothing reaches the header row.
    void aGridWithoutStepsKeepsThePanelUnbound()
    {
        QVERIFY(writeFile(path("none.vsp"), goldenFile("no_steps.vsp")));
        load(path("none.vsp"));
        QCOMPARE(grid()->rowCountWithHeader(), 1);
        QCOMPARE(selected_Step, 0);
        QCOMPARE(m_fixture->control<QWidget>("AddStep_Btn")->isEnabled(), true);
        QCOMPARE(m_fixture->control<QWidget>("InsertStep_Btn")->isEnabled(), false);
        QCOMPARE(m_fixture->control<QWidget>("DeleteStep_Btn")->isEnabled(), false);
        for (const char *field : {"Speed", "use_temp_setPoint", "DataCol", "HHAdvEdit", "EndType",
                                  "QCType", "CheckBox1"})
            QVERIFY2(!m_fixture->control<QWidget>(field)->isEnabled(), field);
        auto *speed = m_fixture->control<Edit>("Speed");
        const QString speedBefore = speed->text();
        speed->setFocus();
        QTest::keyClicks(speed, "77");
        QCOMPARE(speed->text(), speedBefore);
        QCOMPARE(Control_Grid_change, false);
        QCOMPARE(grid()->cellText(StepCol::SPEED, 0), QStringLiteral("Speed"));
        const CellEditorKind headerEditor = grid()->cellEditor(StepCol::Temperature, 0);
        m_fixture->control<CheckBox>("use_temp_setPoint")->setCheckedAndRunOnClick(true);
        m_fixture->control<CheckBox>("use_temp_setPoint")->setCheckedAndRunOnClick(false);
        QCOMPARE(grid()->cellEditor(StepCol::Temperature, 0), headerEditor);

        op().click("AddStep_Btn");
        QCOMPARE(grid()->rowCountWithHeader(), 2);
        QCOMPARE(selected_Step, 1);
        QVERIFY(speed->isEnabled());
        // The fields the panel's modes keep shut stay shut (no set point: no temperature).
        QCOMPARE(m_fixture->control<QWidget>("Temperature")->isEnabled(),
                 m_fixture->control<CheckBox>("use_temp_setPoint")->isChecked());
        speed->setFocus();
        speed->selectAll();
        QTest::keyClicks(speed, "77");
        QCOMPARE(grid()->cellText(StepCol::SPEED, 1), QStringLiteral("77"));
    }

    // Reset All and a load with steps open the panel's fields again, each as its mode
    // leaves it.
    void aResetOrALoadEndsTheStepLessPanel_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("Reset All") << true;
        QTest::newRow("a load with steps") << false;
    }
    void aResetOrALoadEndsTheStepLessPanel()
    {
        QFETCH(bool, reset);
        QVERIFY(writeFile(path("none.vsp"), goldenFile("no_steps.vsp")));
        QVERIFY(writeFile(path("default.vsp"), goldenFile("default_units.vsp")));
        load(path("none.vsp"));
        QVERIFY(!m_fixture->control<QWidget>("Speed")->isEnabled());
        if (reset) {
            dialogs().answerNextConfirmation(true);
            op().click("AdvSmoothButton3");
        } else {
            load(path("default.vsp"));
        }
        QCOMPARE(grid()->rowCountWithHeader(), reset ? 2 : 3);
        for (const char *field :
             {"Speed", "use_temp_setPoint", "Density", "DataCol", "EndType", "QCType"})
            QVERIFY2(m_fixture->control<QWidget>(field)->isEnabled(), field);
        // Shut by the "Time" QC type's mode, which a reset sets and this file's step 1 has not.
        QCOMPARE(m_fixture->control<QWidget>("QCLow")->isEnabled(), !reset);
    }
};

QTEST_MAIN(TestViscosityFiles)
#include "tst_viscosityfiles.moc"
