/*
 * Checks the main window as WindowFixture builds it, before any operator action: the class,
 * caption and tooltip of every named control from the namedControls table, the ribbon and editor
 * pages and where controls sit, list items and selections, edit texts under both decimal
 * separators, check, enabled and hidden states, input length limits, the window's fit to the
 * screen, the status bar and clock texts, the starting focus, the Enter key on buttons and
 * closing. Most tests build their own WindowFixture in the test body; the name-table rows share
 * one window kept in m_namesWindow, which init() drops before any other test so each of them
 * starts alone. The helpers above the class turn controls and lists into strings that the data
 * tables compare exactly.
 */
#include "support/windowfixture.h"

#include "statusclock.h"

#include "app/platform/combolist.h"
#include "app/platform/edit.h"
#include "app/platform/memo.h"
#include "app/platform/pager.h"
#include "editor/editorstate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QtTest>

namespace {

// "0.00" in the tables below stands for the text built with the pinned separator.
QString localised(QString text, QChar separator)
{
    // Matches only a whole text of "0." followed by one or more zeros; static, so it is built once
    // for all rows.
    static const QRegularExpression zero(QStringLiteral("^0\\.0+$"));
    // Only such zeros take the separator: "0.00" with ',' becomes "0,00", while "00", "---" and
    // "1" stay as written.
    if (zero.match(text).hasMatch())
        text.replace(u'.', separator);
    return text;
}

// Returns the caption by widget type in this order; QAbstractButton covers push, tool, radio and
// check buttons. Any other type gives a null string.
QString captionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    if (const auto *panel = qobject_cast<const QDockWidget *>(control))
        return panel->windowTitle();
    return QString();
}

// Lists every item, hidden ones included; visibility is checked separately.
QStringList itemsOf(const QComboBox *list)
{
    QStringList items;
    for (int index = 0; index < list->count(); ++index)
        items << list->itemText(index);
    return items;
}

// numbered(21) gives "Item 0" to "Item 20".
QStringList numbered(int count)
{
    QStringList items;
    for (int index = 0; index < count; ++index)
        items << QStringLiteral("Item %1").arg(index);
    return items;
}

// One row of the name table; a nullptr caption or hint is left unchecked, while "" requires an
// empty one.
struct NamedControl
{
    const char *name;
    // Compared with the metaObject class name, so a subclass of the expected class fails.
    const char *kind;    // exact class
    const char *caption; // nullptr: not checked
    const char *hint;    // nullptr: not checked
};

// Every control the window names, with its kind and its static caption and hint.
const NamedControl namedControls[] = {
    // Regions.
    {"AdvToolBarPager1", "Pager", nullptr, nullptr},
    {"AdvToolBarPager22", "QWidget", nullptr, nullptr},
    {"AdvToolBarPager23", "QWidget", nullptr, nullptr},
    {"AdvShapeButton1", "QToolButton", "", nullptr},
    {"AdvToolPanelTab1", "ToolPanel", "Unit Setup", nullptr},
    {"closePanelButton", "QToolButton", nullptr, "Close panel"},
    {"lockPanelButton", "QToolButton", nullptr, "Lock panel"},
    {"reopenPanelTab", "PanelTab", "Unit Setup", nullptr},
    {"unit_panel", "QWidget", nullptr, nullptr},
    {"AdvOfficePager1", "QStackedWidget", nullptr, nullptr},
    {"AdvOfficePage1", "QWidget", nullptr, nullptr},
    {"AdvOfficePage2", "QWidget", nullptr, nullptr},
    {"stbar_main", "QStatusBar", nullptr, nullptr},
    {"AdvPanel1", "QWidget", nullptr, nullptr},
    {"AdvPanel2", "QFrame", nullptr, nullptr},
    {"AdvPanel3", "QFrame", nullptr, nullptr},
    {"AdvPanel4", "QFrame", nullptr, nullptr},
    {"AdvSplitter1", "QSplitter", nullptr, nullptr},
    {"AdvSplitter2", "QSplitter", nullptr, nullptr},
    {"STEP_AdvColumnGrid", "ColumnGrid", nullptr, nullptr},
    // Ribbon pages.
    {"LoadProgram_Btn", "QPushButton", "Load Test", "Load Viscosity test from external file "},
    {"AdvSmoothButton3", "QPushButton", "Reset All", "Reset all Viscosity test controls"},
    {"AdvGroupBox1", "QGroupBox", "Instrument", nullptr},
    {"RadioButton2", "RadioButton", "", nullptr},
    {"Label33", "QLabel", "RH-40", nullptr},
    {"RadioButton3", "RadioButton", "", nullptr},
    {"Label34", "QLabel", "RH-20", nullptr},
    {"AdvSmoothButton1", "QPushButton", "Load Test", "Load Yield test from external file "},
    {"AdvSmoothButton2", "QPushButton", "Reset All", "Reset all Yield test controls"},
    {"AdvGroupBox2", "QGroupBox", "Instrument", nullptr},
    {"RadioButton1", "RadioButton", "", nullptr},
    {"Label30", "QLabel", "RH-40", nullptr},
    {"RadioButton4", "RadioButton", "", nullptr},
    {"Label31", "QLabel", "RH-10", nullptr},
    // Unit panel.
    {"ViscUnitCmbBox", "ComboList", nullptr, nullptr},
    {"Label21", "QLabel", "VISCOSITY:", nullptr},
    {"SPDUnitCmbBox", "ComboList", nullptr, nullptr},
    {"Label23", "QLabel", "SPEED:", nullptr},
    {"TempUnitCmbBox", "ComboList", nullptr, nullptr},
    {"Label22", "QLabel", "TEMPERATURE:", nullptr},
    {"StressUnitCmbBox", "ComboList", nullptr, nullptr},
    {"Label20", "QLabel", "STRESS:", nullptr},
    {"DensityUnitCmbBox", "ComboList", nullptr, nullptr},
    {"Label24", "QLabel", "DENSITY:", nullptr},
    {"DefaultUnitButton", "QPushButton", "Set Units To Default",
     "Reset all units to their default"},
    // General parameters.
    {"AdvSmoothLabel25", "QLabel", "VISCOSITY TEST GENERAL PARAMETERS", nullptr},
    {"Spindle_CmbBx", "ComboList", nullptr, nullptr},
    {"AdvSmoothLabel1", "QLabel", "Spindle:", nullptr},
    {"AdvEdit1", "DigitEdit", nullptr, nullptr},
    {"AdvSmoothLabel2", "QLabel", "Number of steps:", nullptr},
    {"Screen_CmbBx", "ComboList", nullptr, nullptr},
    {"AdvSmoothLabel4", "QLabel", "Report Screen:", nullptr},
    {"Savetopath_ChckBx", "CheckBox", "", nullptr},
    {"AdvSmoothLabel7", "QLabel", "Save Result Path:", nullptr},
    {"Path_Edit", "Edit", nullptr, nullptr},
    {"AdvSmoothLabel8", "QLabel", "Path:", nullptr},
    {"Xaxis_CmbBx", "ComboList", nullptr, nullptr},
    {"AdvSmoothLabel6", "QLabel", "XAxis:", nullptr},
    {"Yaxis_CmbBx", "ComboList", nullptr, nullptr},
    {"AdvSmoothLabel5", "QLabel", "YAxis:", nullptr},
    {"MathMod_CmbBx", "ComboList", nullptr, nullptr},
    {"AdvSmoothLabel9", "QLabel", "Math Model:", nullptr},
    {"PostAvr_CmbBx", "ComboList", nullptr, nullptr},
    {"AdvSmoothLabel10", "QLabel", "Post Test Averaging:", nullptr},
    {"Instruction", "Memo", nullptr, nullptr},
    {"AdvSmoothLabel3", "QLabel", "Instruction:", nullptr},
    // Step panel.
    {"AdvSmoothLabel26", "QLabel", "PER STEP TEST PARAMETERS", nullptr},
    {"AdvSmoothLabel11", "QLabel", nullptr, nullptr},
    {"Speed", "RealNumberEdit", nullptr, nullptr},
    {"AdvSmoothLabel13", "QLabel", "SPEED:", nullptr},
    {"spd_lbl", "QLabel", "RPM", nullptr},
    {"use_temp_setPoint", "CheckBox", "", nullptr},
    {"AdvSmoothLabel29", "QLabel", "Use temp. set point:", nullptr},
    {"Temperature", "RealNumberEdit", nullptr, nullptr},
    {"AdvSmoothLabel14", "QLabel", "TEMPERATURE:", nullptr},
    {"temp_lbl", "QLabel", "°C", nullptr},
    {"Density", "RealNumberEdit", nullptr, nullptr},
    {"AdvSmoothLabel16", "QLabel", "DENSITY:", nullptr},
    {"Dens_lbl", "QLabel", "g/cm³", nullptr},
    {"QCType", "ComboList", nullptr, nullptr},
    {"AdvSmoothLabel20", "QLabel", "QC LIMITS:", nullptr},
    {"QCLow", "RealNumberEdit", nullptr, nullptr},
    {"AdvSmoothLabel21", "QLabel", "QC LOW LIMIT:", nullptr},
    {"HH_limitLow", "DigitEdit", nullptr, nullptr},
    {"MM_limitLow", "DigitEdit", nullptr, nullptr},
    {"SS_limitLow", "DigitEdit", nullptr, nullptr},
    {"QCHigh_lbl", "QLabel", "", nullptr},
    {"QCHigh", "RealNumberEdit", nullptr, nullptr},
    {"AdvSmoothLabel22", "QLabel", "QC HIGH LIMIT:", nullptr},
    {"HH_limitHigh", "DigitEdit", nullptr, nullptr},
    {"MM_limitHigh", "DigitEdit", nullptr, nullptr},
    {"SS_limitHigh", "DigitEdit", nullptr, nullptr},
    {"QCLOW_lbl", "QLabel", "", nullptr},
    {"DataCol", "ComboList", nullptr, nullptr},
    {"AdvSmoothLabel15", "QLabel", "DATA COLLECTION:", nullptr},
    {"HHAdvEdit", "DigitEdit", nullptr, nullptr},
    {"MMAdvEdit", "DigitEdit", nullptr, nullptr},
    {"SSAdvEdit", "DigitEdit", nullptr, nullptr},
    {"AdvSmoothLabel12", "QLabel", "DATA INTERVAL:", nullptr},
    {"Label26", "QLabel", "hh mm ss", nullptr},
    {"MMAvrTime", "DigitEdit", nullptr, nullptr},
    {"SSAvrTime", "DigitEdit", nullptr, nullptr},
    {"AdvSmoothLabel17", "QLabel", "AVERAGING DURATION:", nullptr},
    {"Label27", "QLabel", "hh mm ss", nullptr},
    {"CheckBox2", "CheckBox", "", nullptr},
    {"AdvSmoothLabel19", "QLabel", "Collect single point at step end:", nullptr},
    {"EndType", "ComboList", nullptr, nullptr},
    {"AdvSmoothLabel18", "QLabel", "END CONDITION:", nullptr},
    {"cbx_Operation", "ComboList", nullptr, nullptr},
    {"EndVal", "RealNumberEdit", nullptr, nullptr},
    {"EndVal1_lbl", "QLabel", "END CONDITION VALUE:", nullptr},
    {"plusmin1_lbl", "QLabel", "±", nullptr},
    {"EndVal_lbl", "QLabel", "hh mm ss", nullptr},
    {"HH_EndVal", "DigitEdit", nullptr, nullptr},
    {"MM_EndVal", "DigitEdit", nullptr, nullptr},
    {"SS_EndVal", "DigitEdit", nullptr, nullptr},
    {"EndTolerance", "RealNumberEdit", nullptr, nullptr},
    {"EndVal2_lbl", "QLabel", "TOLERANCE:", nullptr},
    {"plusmin2_lbl", "QLabel", "±", nullptr},
    {"EndTol_lbl", "QLabel", "mm ss", nullptr},
    {"MM_Stable", "DigitEdit", nullptr, nullptr},
    {"SS_Stable", "DigitEdit", nullptr, nullptr},
    {"CheckBox1", "CheckBox", "", nullptr},
    {"AdvSmoothLabel23", "QLabel", "Include this step into avrg. calculation:", nullptr},
    {"AddStep_Btn", "QPushButton", nullptr, "Create new step"},
    {"InsertStep_Btn", "QPushButton", "Insert Step", "Insert test step"},
    {"DeleteStep_Btn", "QPushButton", "Delete Step", "Delete selected test"},
    {"SaveViscProgram_btn", "QPushButton", "Save Test", "Save test to external file."},
    // Yield page.
    {"AdvSmoothLabel28", "QLabel", "YIELD TEST PARAMETERS", nullptr},
    {"AdvGroupBox3", "QGroupBox", "Spindle Settings", nullptr},
    {"Spindle", "ComboList", nullptr, nullptr},
    {"Label6", "QLabel", "Spindle:", nullptr},
    {"ImmersionMark", "ComboList", nullptr, nullptr},
    {"Label11", "QLabel", "Immersion Mark:", nullptr},
    {"AdvGroupBox4", "QGroupBox", "Test Settings", nullptr},
    {"PreShearSpeed", "Edit", nullptr, nullptr},
    {"Label8", "QLabel", "Pre-Shear Speed:", nullptr},
    {"yld_prShrSpeed_lbl", "QLabel", "RPM", nullptr},
    {"ZeroSpeed", "Edit", nullptr, nullptr},
    {"Label9", "QLabel", "Zero Speed:", nullptr},
    {"yld_ZrSpeed_lbl", "QLabel", "RPM", nullptr},
    {"RunSpeed", "Edit", nullptr, nullptr},
    {"Label7", "QLabel", "Test Run Speed:", nullptr},
    {"yld_tstSpeed_lbl", "QLabel", "RPM", nullptr},
    {"usesetpoint", "CheckBox", "", nullptr},
    {"Label28", "QLabel", "Use Temperature Set Point", nullptr},
    {"Temperature1", "Edit", nullptr, nullptr},
    {"Label12", "QLabel", "Temperature:", nullptr},
    {"yld_temp_lbl", "QLabel", "°C", nullptr},
    {"PSmin", "DigitEdit", nullptr, nullptr},
    {"PSsec", "DigitEdit", nullptr, nullptr},
    {"Label19", "QLabel", "Pre-Shear Time:", nullptr},
    {"Label1", "QLabel", "m ss", nullptr},
    {"WTmin", "DigitEdit", nullptr, nullptr},
    {"WTSec", "DigitEdit", nullptr, nullptr},
    {"Label13", "QLabel", "Wait Time:", nullptr},
    {"Label2", "QLabel", "m ss", nullptr},
    {"TorqueReduction", "RealNumberEdit", nullptr, nullptr},
    {"Label10", "QLabel", "Torque Reduction:", nullptr},
    {"Label25", "QLabel", "%", nullptr},
    {"YieldLimitLow", "Edit", nullptr, nullptr},
    {"Label15", "QLabel", "Yield Limit Low:", nullptr},
    {"YldLow_lbl", "QLabel", "dyn/cm²", nullptr},
    {"YieldLimitHigh", "Edit", nullptr, nullptr},
    {"Label14", "QLabel", "Yield Limit High:", nullptr},
    {"YldHigh_lbl", "QLabel", "dyn/cm²", nullptr},
    {"AdvGroupBox5", "QGroupBox", "Test Instruction && Path Settings", nullptr},
    {"UseResultsPath", "CheckBox", "", nullptr},
    {"Label18", "QLabel", "Save Result Path:", nullptr},
    {"ResultsPath", "Edit", nullptr, nullptr},
    {"Label17", "QLabel", "Path:", nullptr},
    {"Instruction1", "Memo", nullptr, nullptr},
    {"Label16", "QLabel", "Instruction:", nullptr},
    {"GroupBox1", "QGroupBox", "Report Settings", nullptr},
    {"ResultsScreen", "ComboList", nullptr, nullptr},
    {"Label5", "QLabel", "Report Screen:", nullptr},
    {"XAxis", "ComboList", nullptr, nullptr},
    {"Label3", "QLabel", "XAxis:", nullptr},
    {"YAxis", "ComboList", nullptr, nullptr},
    {"Label4", "QLabel", "YAxis:", nullptr},
    {"SaveYldProgram_bttn", "QPushButton", "Save Test", nullptr},
};

} // namespace

// Each private slot is a test; slots ending in _data supply the rows their test of the same name
// runs once per row.
class TestMainWindow : public QObject
{
    Q_OBJECT

    // One window serves the rows of the read-only name table.
    std::unique_ptr<WindowFixture> m_namesWindow;

private slots:
    // Runs once, before the first test.
    void initTestCase() { initialiseProgramUnits(); }
    // Releases the window shared by the name-table rows once all tests are done.
    void cleanupTestCase() { m_namesWindow.reset(); }
    // Runs before each test and each data row; qstrcmp is non-zero for any other test name, so the
    // shared window survives only between rows of the name test.
    void init()
    {
        // Every other test starts with its own window only.
        if (qstrcmp(QTest::currentTestFunction(),
                    "everyNamedControlExistsOnceWithItsKindAndCaption"))
            m_namesWindow.reset();
    }

    void everyNamedControlExistsOnceWithItsKindAndCaption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        // One row per table entry, tagged with the control's name; a nullptr caption or hint
        // becomes a null QString, which the test skips, while "" becomes an empty string that is
        // compared.
        for (const NamedControl &control : namedControls) {
            QTest::newRow(control.name)
                << QString::fromLatin1(control.name) << QString::fromLatin1(control.kind)
                << (control.caption ? QString::fromUtf8(control.caption) : QString())
                << (control.hint ? QString::fromUtf8(control.hint) : QString());
        }
    }

    void everyNamedControlExistsOnceWithItsKindAndCaption()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        // Created by the first row and reused by the rest, as the rows only read the window.
        if (!m_namesWindow)
            m_namesWindow = std::make_unique<WindowFixture>();
        // findChildren searches the whole tree by object name; exactly one match proves the name
        // exists and is unique.
        const QList<QObject *> found = m_namesWindow->window->findChildren<QObject *>(name);
        QCOMPARE(found.size(), 1);
        // The named object must be a widget, not only a QObject.
        auto *control = qobject_cast<QWidget *>(found.constFirst());
        QVERIFY(control);
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
        if (!caption.isNull())
            QCOMPARE(captionOf(control), caption);
        if (!hint.isNull())
            QCOMPARE(control->toolTip(), hint);
    }

    void theWindowAndItsPagesAsCreated()
    {
        // A fresh sandbox holds no stored settings, as on a first run.
        WindowFixture fixture(QLatin1Char('.'), std::make_shared<UserSandbox>());
        QCOMPARE(fixture.window->windowTitle(), QStringLiteral("CORVISK V 1.0.8"));
        auto *ribbon = fixture.control<Pager>("AdvToolBarPager1");
        // Two ribbon tabs, each holding the page widget named in the table.
        QCOMPARE(ribbon->count(), 2);
        QCOMPARE(ribbon->tabText(0), QStringLiteral("Viscosity Test"));
        QCOMPARE(ribbon->tabText(1), QStringLiteral("Yield Test"));
        QCOMPARE(ribbon->widget(0), fixture.control("AdvToolBarPager22"));
        QCOMPARE(ribbon->widget(1), fixture.control("AdvToolBarPager23"));
        // Nothing is stored on a first run, and then the yield page is the stored one.
        QCOMPARE(ribbon->currentIndex(), 1);

        auto *editors = fixture.control<QStackedWidget>("AdvOfficePager1");
        QCOMPARE(editors->count(), 2);
        QCOMPARE(editors->widget(0), fixture.control("AdvOfficePage1"));
        QCOMPARE(editors->widget(1), fixture.control("AdvOfficePage2"));
        // The editor stack shows the same index as the ribbon.
        QCOMPARE(editors->currentIndex(), 1); // the editor follows the ribbon

        // Each control sits in the region it belongs to.
        const auto within = [&](const char *control, const char *region) {
            return fixture.control(region)->isAncestorOf(fixture.control(control));
        };
        QVERIFY(within("unit_panel", "AdvToolPanelTab1"));
        QVERIFY(within("DefaultUnitButton", "unit_panel"));
        QVERIFY(within("RadioButton2", "AdvGroupBox1"));
        QVERIFY(within("AdvGroupBox1", "AdvToolBarPager22"));
        QVERIFY(within("RadioButton4", "AdvGroupBox2"));
        QVERIFY(within("AdvGroupBox2", "AdvToolBarPager23"));
        QVERIFY(within("AdvPanel2", "AdvPanel1"));
        QVERIFY(within("AdvPanel3", "AdvPanel1"));
        QVERIFY(within("STEP_AdvColumnGrid", "AdvOfficePage1"));
        QVERIFY(within("Instruction", "AdvPanel2"));
        QVERIFY(within("SaveViscProgram_btn", "AdvPanel3"));
        QVERIFY(within("ResultsScreen", "GroupBox1"));
        QVERIFY(within("Instruction1", "AdvGroupBox5"));
        QVERIFY(within("SaveYldProgram_bttn", "AdvPanel4"));
        QVERIFY(within("AdvPanel4", "AdvOfficePage2"));
        // The general-parameter panels belong to the viscosity page only.
        QVERIFY(!within("AdvPanel1", "AdvOfficePage2"));
    }

    void listItemsAndSelectionAfterStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selected");
        // The axis names in list order; the default selections below index into them, Xaxis 6
        // being "Viscosity" and Yaxis 4 "Time".
        const QStringList axes{"Shear Rate", "Shear Stress", "Speed",    "Temperature",
                               "Time",       "Torque",       "Viscosity"};
        // The Y list differs from the X list only in the text of item 2, compared as written.
        QStringList yAxes = axes;
        yAxes[2] = QStringLiteral("Spead");
        QTest::newRow("ViscUnitCmbBox")
            << "ViscUnitCmbBox" << QStringList{"cP", "P", "mPa·s", "Pa·s", "cSt", "mm²/s"} << 0;
        QTest::newRow("SPDUnitCmbBox") << "SPDUnitCmbBox" << QStringList{"RPM", "1/S"} << 0;
        QTest::newRow("TempUnitCmbBox") << "TempUnitCmbBox" << QStringList{"°C", "°F"} << 0;
        QTest::newRow("StressUnitCmbBox")
            << "StressUnitCmbBox" << QStringList{"dyne/cm²", "N/m²", "Pa"} << 0;
        QTest::newRow("DensityUnitCmbBox")
            << "DensityUnitCmbBox" << QStringList{"g/cm3", "Kg/m3"} << 0;
        QTest::newRow("Screen_CmbBx")
            << "Screen_CmbBx" << QStringList{"Graph", "Table", "Math Model", "Post Test Averaging"}
            << 0;
        QTest::newRow("Xaxis_CmbBx") << "Xaxis_CmbBx" << axes << 6;
        QTest::newRow("Yaxis_CmbBx") << "Yaxis_CmbBx" << yAxes << 4;
        QTest::newRow("MathMod_CmbBx")
            << "MathMod_CmbBx"
            << QStringList{"Bingham",   "Casson",     "NCA/CMA Casson", "Power Law",
                           "IPC Paste", "Thix Index", "No Math Model"}
            << 6;
        QTest::newRow("PostAvr_CmbBx")
            << "PostAvr_CmbBx" << QStringList{"Step Average", "Test Average"} << 0;
        QTest::newRow("DataCol") << "DataCol"
                                 << QStringList{"Single Point", "Single Point Averaging",
                                                "Multi Point", "Multi Point Averaging", "No Data"}
                                 << 4;
        QTest::newRow("EndType") << "EndType"
                                 << QStringList{"Time",   "# of Points", "# of Revolutions",
                                                "Torque", "Viscosity",   "Temperature"}
                                 << 0;
        QTest::newRow("cbx_Operation")
            << "cbx_Operation" << QStringList{"=", ">", "<", "Δ", "↑"} << 0;
        QTest::newRow("QCType") << "QCType" << QStringList{"Shear Stress", "Temperature", "Time",
                                                           "Torque",       "Viscosity",   "None"}
                                << 5;
        QTest::newRow("ImmersionMark")
            << "ImmersionMark" << QStringList{"Primary", "Secondary"} << 0;
        // The three yield lists hold 21 placeholder items each.
        QTest::newRow("ResultsScreen") << "ResultsScreen" << numbered(21) << 0;
        QTest::newRow("XAxis") << "XAxis" << numbered(21) << 6;
        QTest::newRow("YAxis") << "YAxis" << numbered(21) << 7;
    }

    void listItemsAndSelectionAfterStart()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        QFETCH(int, selected);
        WindowFixture fixture;
        // A name that is missing or not a ComboList gives a null pointer here.
        auto *list = fixture.control<ComboList>(name.toLatin1().constData());
        QVERIFY(list);
        QCOMPARE(itemsOf(list), items);
        QCOMPARE(list->currentIndex(), selected);
        // "Time" offers only "=".
        const int offered = name == QStringLiteral("cbx_Operation") ? 1 : list->count();
        for (int index = 0; index < list->count(); ++index)
            QCOMPARE(list->isItemHidden(index), index >= offered);
    }

    void spindleListCaptions_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("decimal point") << QChar(u'.');
        QTest::newRow("decimal comma") << QChar(u',');
    }

    void spindleListCaptions()
    {
        QFETCH(QChar, separator);
        // The fixture pins the decimal separator, which the spindle captions take.
        WindowFixture fixture(separator);
        auto *viscosity = fixture.control<ComboList>("Spindle_CmbBx");
        // 64 viscosity spindles, none hidden and the first one selected.
        QCOMPARE(viscosity->count(), 64);
        // Replaces every '.' in the expected caption; captions without a decimal, such as "SRC=0",
        // come out unchanged.
        const auto withSeparator = [separator](QString text) {
            return text.replace(u'.', separator);
        };
        QCOMPARE(viscosity->itemText(0), withSeparator(QStringLiteral("QKV(0) SRC=1.223")));
        QCOMPARE(viscosity->itemText(1), QStringLiteral("QM-1(1) SRC=0"));
        QCOMPARE(viscosity->itemText(2), QStringLiteral("QM-2(2) SRC=0"));
        QCOMPARE(viscosity->itemText(22), withSeparator(QStringLiteral("QTX-14(14) SRC=0.4")));
        QCOMPARE(viscosity->itemText(33), withSeparator(QStringLiteral("QU-40(40) SRC=7.5")));
        QCOMPARE(viscosity->itemText(63), QStringLiteral("QJ-F(96) SRC=0"));
        for (int index = 0; index < viscosity->count(); ++index)
            QVERIFY(!viscosity->isItemHidden(index));
        QCOMPARE(viscosity->currentIndex(), 0);

        auto *yield = fixture.control<ComboList>("Spindle");
        // The yield list holds 63 items, of which only indexes 47 to 51 are shown, listed with
        // their index and caption.
        QCOMPARE(yield->count(), 63);
        QStringList shown;
        for (int index = 0; index < yield->count(); ++index) {
            if (!yield->isItemHidden(index))
                shown << QStringLiteral("%1 %2").arg(index).arg(yield->itemText(index));
        }
        QCOMPARE(shown, (QStringList{withSeparator(QStringLiteral("47 QY-71(71) YMC=0.5")),
                                     "48 QY-72(72) YMC=2", "49 QY-73(73) YMC=10",
                                     "50 QY-74(74) YMC=100", "51 QY-75(75) YMC=40"}));
        // The first spindle the yield page offers.
        QCOMPARE(yield->currentIndex(), 47);
    }

    // Hidden yield spindles cannot be reached from the keyboard; item indexes stay.
    void hiddenYieldSpindlesAreOutOfReach()
    {
        WindowFixture fixture;
        // The yield page is shown so its spindle list can take the focus.
        fixture.control<QStackedWidget>("AdvOfficePager1")->setCurrentIndex(1);
        auto *yield = fixture.control<ComboList>("Spindle");
        yield->setFocus();
        // Waits up to 1000 ms, because the focus can arrive after the window activates.
        QTRY_VERIFY_WITH_TIMEOUT(yield->hasFocus(), 1000);
        // Nothing above index 47 is shown, so Up and Home both leave the selection at 47.
        QTest::keyClick(yield, Qt::Key_Up);
        QCOMPARE(yield->currentIndex(), 47);
        QTest::keyClick(yield, Qt::Key_Home);
        QCOMPARE(yield->currentIndex(), 47);
        QTest::keyClick(yield, Qt::Key_Down);
        QCOMPARE(yield->currentIndex(), 48);
        // From 48, five presses pass 49, 50 and 51 and then stay, as 51 is the last shown item.
        for (int press = 0; press < 5; ++press)
            QTest::keyClick(yield, Qt::Key_Down);
        QCOMPARE(yield->currentIndex(), 51);
        QCOMPARE(yield->currentText(), QStringLiteral("QY-75(75) YMC=40"));
        // Type-ahead of a hidden spindle's name finds only shown ones.
        QTest::keyClicks(yield, QStringLiteral("QJ"));
        // Whatever the type-ahead matches, the selection must stay among the shown indexes 47 to
        // 51.
        QVERIFY(yield->currentIndex() >= 47 && yield->currentIndex() <= 51);
    }

    void textsAfterStart_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("placeholder");
        // Text and placeholder as written with '.'; a nullptr placeholder is not checked.
        struct Row
        {
            const char *name;
            const char *text;
            const char *placeholder;
        };
        static const Row rows[] = {
            {"Speed", "0.00", "1"},
            {"Temperature", "---", "1"},
            {"Density", "0.00", "1"},
            {"QCLow", "0.00", "1"},
            {"QCHigh", "0.00", "1"},
            {"EndVal", "0.00", "1"},
            {"EndTolerance", "0.00", "1"},
            {"HHAdvEdit", "00", "0"},
            {"MMAdvEdit", "00", "00"},
            {"SSAdvEdit", "00", "0"},
            {"MMAvrTime", "00", "0"},
            {"SSAvrTime", "00", "0"},
            {"HH_EndVal", "00", "0"},
            {"MM_EndVal", "00", "0"},
            {"SS_EndVal", "00", "0"},
            {"MM_Stable", "00", "0"},
            {"SS_Stable", "00", "0"},
            {"HH_limitLow", "00", "0"},
            {"MM_limitLow", "00", "0"},
            {"SS_limitLow", "00", "0"},
            {"HH_limitHigh", "00", "0"},
            {"MM_limitHigh", "00", "0"},
            {"SS_limitHigh", "00", "0"},
            {"AdvEdit1", "1", nullptr},
            {"Path_Edit", "", nullptr},
            {"PreShearSpeed", "0.00", nullptr},
            {"ZeroSpeed", "0.00", nullptr},
            {"RunSpeed", "0.00", nullptr},
            {"Temperature1", "0.00", nullptr},
            {"PSmin", "0", nullptr},
            {"PSsec", "00", nullptr},
            {"WTmin", "0", nullptr},
            {"WTSec", "00", nullptr},
            {"TorqueReduction", "0.00", nullptr},
            {"YieldLimitLow", "0.00", nullptr},
            {"YieldLimitHigh", "0.00", nullptr},
            {"ResultsPath", "", nullptr},
        };
        // Each row runs under both separators, tagged for example "Speed ," and expecting "0,00".
        for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
            for (const Row &row : rows) {
                QTest::addRow("%s %c", row.name, separator.toLatin1())
                    << separator << QString::fromLatin1(row.name)
                    << localised(QString::fromLatin1(row.text), separator)
                    << (row.placeholder ? QString::fromLatin1(row.placeholder) : QString());
            }
        }
    }

    void textsAfterStart()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, placeholder);
        WindowFixture fixture(separator);
        // control<Edit> is asked for every row, including the duration and real-number edits.
        auto *edit = fixture.control<Edit>(name.toLatin1().constData());
        QVERIFY(edit);
        QCOMPARE(edit->text(), text);
        if (!placeholder.isNull())
            QCOMPARE(edit->placeholderText(), placeholder);
    }

    void stateAfterStart()
    {
        WindowFixture fixture;
        // The step panel names step 1 and the add button offers step 2.
        QCOMPARE(fixture.control<QLabel>("AdvSmoothLabel11")->text(), QStringLiteral("Step 1"));
        QCOMPARE(fixture.control<QAbstractButton>("AddStep_Btn")->text(),
                 QStringLiteral("Add step 2"));
        QCOMPARE(fixture.control<Memo>("Instruction")->text(), QString());
        QCOMPARE(fixture.control<Memo>("Instruction1")->text(), QString());
        // The step counters held in globals start at one step, current and selected.
        QCOMPARE(TotalStep_Count, 1);
        QCOMPARE(current_Step, 1);
        QCOMPARE(selected_Step, 1);
        QCOMPARE(Control_Grid_change, false); // until the operator enters the panel
        QCOMPARE(KeyPressCounter, 0);
        QVERIFY(fixture.dialogs.shown.isEmpty());
    }

    void checkStatesAfterStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("checked");
        // Each ribbon page's pair starts with the first model checked.
        QTest::newRow("RadioButton2") << "RadioButton2" << true;
        QTest::newRow("RadioButton3") << "RadioButton3" << false;
        QTest::newRow("RadioButton1") << "RadioButton1" << true;
        QTest::newRow("RadioButton4") << "RadioButton4" << false;
        for (const char *name : {"use_temp_setPoint", "CheckBox2", "CheckBox1", "Savetopath_ChckBx",
                                 "usesetpoint", "UseResultsPath"})
            QTest::newRow(name) << name << false;
    }

    void checkStatesAfterStart()
    {
        QFETCH(QString, name);
        QFETCH(bool, checked);
        WindowFixture fixture;
        QCOMPARE(fixture.control<QAbstractButton>(name.toLatin1().constData())->isChecked(),
                 checked);
    }

    void enabledAndHiddenAfterStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hidden");
        struct Row
        {
            const char *name;
            bool enabled;
            bool hidden;
        };
        static const Row rows[] = {
            {"LoadProgram_Btn", true, false},
            {"AdvSmoothButton3", true, false},
            {"AdvSmoothButton1", true, false},
            {"AdvSmoothButton2", true, false},
            {"RadioButton4", true, true},
            {"Label31", true, true},
            {"AddStep_Btn", true, false},
            {"InsertStep_Btn", false, false},
            {"DeleteStep_Btn", true, false},
            {"SaveViscProgram_btn", true, false},
            {"SaveYldProgram_bttn", true, false},
            {"AdvEdit1", false, false},
            {"QCLow", false, false},
            {"QCHigh", false, false},
            {"CheckBox1", false, false},
            {"AdvSmoothLabel19", true, true},
            {"CheckBox2", true, true},
            {"AdvSmoothLabel17", true, true},
            {"MMAvrTime", true, true},
            {"SSAvrTime", true, true},
            {"Label27", true, true},
            {"plusmin1_lbl", true, true},
            // The step starts as "No Data" ending on "Time" with "=".
            {"AdvSmoothLabel12", true, true},
            {"Label26", true, true},
            {"HHAdvEdit", false, false},
            {"MMAdvEdit", false, false},
            {"SSAdvEdit", false, false},
            {"HH_EndVal", true, false},
            {"MM_EndVal", true, false},
            {"SS_EndVal", true, false},
            {"plusmin2_lbl", true, true},
            {"EndTol_lbl", true, true},
            {"MM_Stable", true, true},
            {"SS_Stable", true, true},
            {"GroupBox1", true, true},
            {"Speed", true, false},
            {"EndVal", true, true},
            {"EndTolerance", true, true},
            // The yield temperature follows its set point, which is off.
            {"Label12", true, true},
            {"Temperature1", true, true},
            {"yld_temp_lbl", true, true},
        };
        // One row per table entry, tagged with the control's name.
        for (const Row &row : rows)
            QTest::newRow(row.name) << row.name << row.enabled << row.hidden;
    }

    void enabledAndHiddenAfterStart()
    {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        QFETCH(bool, hidden);
        WindowFixture fixture;
        QWidget *control = fixture.control(name.toLatin1().constData());
        QCOMPARE(control->isEnabled(), enabled);
        // enabled and hidden are checked independently: a hidden control can still be enabled, as
        // in most rows above.
        QCOMPARE(WindowFixture::explicitlyHidden(control), hidden);
    }

    void inputLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::newRow("Instruction") << "Instruction" << 255;
        QTest::newRow("TorqueReduction") << "TorqueReduction" << 7;
        // One digit for the minute edits, two for every other duration edit.
        QTest::newRow("PSmin") << "PSmin" << 1;
        QTest::newRow("WTmin") << "WTmin" << 1;
        for (const char *name :
             {"HHAdvEdit", "MMAdvEdit", "SSAdvEdit", "MMAvrTime", "SSAvrTime", "HH_EndVal",
              "MM_EndVal", "SS_EndVal", "MM_Stable", "SS_Stable", "HH_limitLow", "MM_limitLow",
              "SS_limitLow", "HH_limitHigh", "MM_limitHigh", "SS_limitHigh", "PSsec", "WTSec"})
            QTest::newRow(name) << name << 2;
        // Free texts no longer than a program file's value is read.
        for (const char *name : {"Instruction1", "Path_Edit", "ResultsPath"})
            QTest::newRow(name) << name << 2047;
    }

    void inputLimits()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        WindowFixture fixture;
        QObject *control = fixture.control(name.toLatin1().constData());
        // Read as a dynamic property; a control without it converts to 0 and fails.
        QCOMPARE(control->property("inputMaxLength").toInt(), limit);
    }

    // What the operator types or pastes stops at the limit.
    void typingAndPastingStopAtTheLimit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        // 300 characters, more than the 255 the instruction accepts.
        const QString long300 = QString(300, u'x');
        for (const bool paste : {false, true}) {
            const char *how = paste ? "pasted" : "typed";
            QTest::addRow("Instruction %s", how)
                << "Instruction" << paste << long300 << QString(255, u'x');
            // Seven characters are kept: "-1.2345678" becomes "-1.2345".
            QTest::addRow("TorqueReduction %s", how) << "TorqueReduction" << paste << "-1.2345678"
                                                     << "-1.2345";
            // A one-digit limit keeps "1" of "12"; WTSec's two-digit limit keeps "12" of "123".
            QTest::addRow("PSmin %s", how) << "PSmin" << paste << "12"
                                           << "1";
            QTest::addRow("WTSec %s", how) << "WTSec" << paste << "123"
                                           << "12";
        }
    }

    void typingAndPastingStopAtTheLimit()
    {
        QFETCH(QString, name);
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(QString, text);
        WindowFixture fixture;
        QWidget *control = fixture.control(name.toLatin1().constData());
        // A control outside the viscosity page needs the yield page shown before it can take the
        // focus.
        if (!fixture.control("AdvOfficePage1")->isAncestorOf(control))
            fixture.control<QStackedWidget>("AdvOfficePager1")->setCurrentIndex(1);
        control->setFocus();
        // Waits up to 1000 ms for the focus, as keys sent earlier would be lost.
        QTRY_VERIFY_WITH_TIMEOUT(control->hasFocus(), 1000);
        // Typed over the whole text: an emptied duration edit would be refilled at once.
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        if (paste) {
            // The input goes through the clipboard and Ctrl+V, so the limit must also hold for
            // pasted text.
            QApplication::clipboard()->setText(input);
            QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(control, input);
        }
        // Reads the text whether the control exposes it as text or plainText; a property it lacks
        // gives an empty string.
        QCOMPARE(control->property("text").toString() + control->property("plainText").toString(),
                 text);
    }

    // On a screen smaller than the designed client area the window fits the screen and
    // every control of the viscosity page can still be scrolled into view.
    void theWindowFitsTheScreen()
    {
        WindowFixture fixture;
        // The size the window frame adds around the client area, for example a 1296x780 frame
        // around 1280x741 leaves 16x39.
        const QSize frame = fixture.window->frameGeometry().size() - fixture.window->size();
        // The client area the screen can hold once the frame is taken away.
        const QSize available = fixture.window->screen()->availableSize() - frame;
        // boundedTo takes each dimension's minimum: an available 1264x681 gives 1264x681, while a
        // larger screen gives the designed 1280x741.
        const QSize expected = QSize(1280, 741).boundedTo(available);
        QCOMPARE(fixture.window->minimumSize(), expected);
        QVERIFY(fixture.window->width() <= QSize(1280, 741).boundedTo(available + frame).width());
        // The frame comes when the window is shown; window and frame then fit the screen.
        QVERIFY(!frame.isEmpty());
        // The whole framed window must lie within the screen's available area.
        QVERIFY(fixture.window->screen()->availableGeometry().contains(
            fixture.window->frameGeometry()));

        auto *scroll = fixture.control<QScrollArea>("viscosityPageScroll");
        // Controls spread across the viscosity page, top to bottom.
        for (const char *name : {"SaveViscProgram_btn", "Instruction", "SS_limitHigh",
                                 "STEP_AdvColumnGrid", "Spindle_CmbBx"}) {
            QWidget *control = fixture.control(name);
            // Zero margins ask for the control itself to be scrolled into view.
            scroll->ensureWidgetVisible(control, 0, 0);
            // The control's rectangle in viewport coordinates; any overlap with the viewport
            // counts as scrolled into view.
            const QRect shown(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
            QVERIFY2(scroll->viewport()->rect().intersects(shown), name);
        }
    }

    void statusBarPanels()
    {
        WindowFixture fixture;
        auto *bar = fixture.control<QStatusBar>("stbar_main");
        const auto *time = bar->findChild<QLabel *>(QStringLiteral("stbar_time"));
        const auto *date = bar->findChild<QLabel *>(QStringLiteral("stbar_date"));
        const auto *free = bar->findChild<QLabel *>(QStringLiteral("stbar_free"));
        QVERIFY(time && date && free);
        // A 12-hour time with AM or PM and an hour of one or two digits.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d [AP]M$"))
                    .match(time->text())
                    .hasMatch());
        // Month, day and four-digit year, without leading zeros.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4}$"))
                    .match(date->text())
                    .hasMatch());
        QCOMPARE(free->text(), QString());
        // The panels run left to right: time, date, then the empty free panel.
        QVERIFY(time->x() < date->x() && date->x() < free->x());
    }

    void clockTexts_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        // 13:05:09 gives "1:05:09 PM": the hour drops to 12-hour form without a leading zero;
        // midnight reads 12 AM and 12:30 reads 12 PM.
        QTest::newRow("afternoon") << QDateTime(QDate(2026, 3, 7), QTime(13, 5, 9)) << "1:05:09 PM"
                                   << "3/7/2026";
        QTest::newRow("midnight") << QDateTime(QDate(2026, 12, 31), QTime(0, 0, 0)) << "12:00:00 AM"
                                  << "12/31/2026";
        QTest::newRow("noon") << QDateTime(QDate(2027, 1, 1), QTime(12, 30, 59)) << "12:30:59 PM"
                              << "1/1/2027";
    }

    void clockTexts()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, time);
        QFETCH(QString, date);
        // The texts come from a given moment, not the live clock, so the expected values are
        // fixed.
        QCOMPARE(StatusClock::timeText(moment), time);
        QCOMPARE(StatusClock::dateText(moment), date);
    }

    // The step panel is bound to the grid only once the operator enters one of its
    // controls, so the window must not start with the focus in the panel.
    void theFocusStartsOutsideTheStepPanel()
    {
        WindowFixture fixture;
        // Something must have the focus, and it must lie outside the step panel.
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QVERIFY(!fixture.control("AdvPanel3")->isAncestorOf(focused));
    }

    // Enter, Return or the keypad's, clicks the focused push button as Space does: once
    // a press, however long the key is held.
    void enterClicksTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("yieldPage");
        // added steps are added before the press, so Delete Step leaves one of two steps and
        // Insert Step makes three.
        QTest::addColumn<int>("added"); // steps added before
        QTest::addColumn<QString>("after");
        const struct
        {
            const char *button;
            bool yieldPage;
            int added;
            const char *after; // steps, file dialogs, boxes and the viscosity unit
        } rows[] = {
            {"AddStep_Btn", false, 0, "steps 2, files 0, boxes 0, unit 1"},
            {"InsertStep_Btn", false, 1, "steps 3, files 0, boxes 0, unit 1"},
            {"DeleteStep_Btn", false, 1, "steps 1, files 0, boxes 0, unit 1"},
            {"SaveViscProgram_btn", false, 0, "steps 1, files 1, boxes 0, unit 1"},
            {"LoadProgram_Btn", false, 0, "steps 1, files 1, boxes 0, unit 1"},
            {"AdvSmoothButton3", false, 0, "steps 1, files 0, boxes 1, unit 1"},
            {"DefaultUnitButton", false, 0, "steps 1, files 0, boxes 0, unit 0"},
            {"AdvSmoothButton1", true, 0, "steps 1, files 1, boxes 0, unit 1"},
            {"AdvSmoothButton2", true, 0, "steps 1, files 0, boxes 1, unit 1"},
            {"SaveYldProgram_bttn", true, 0, "steps 1, files 1, boxes 0, unit 1"},
        };
        // Each button runs twice, once with Return and once with the keypad's Enter.
        for (const auto &row : rows) {
            for (const char *key : {"Return", "keypad Enter"})
                QTest::addRow("%s, %s", row.button, key)
                    << row.button << row.yieldPage << row.added << row.after;
        }
    }
    void enterClicksTheFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(bool, yieldPage);
        QFETCH(int, added);
        QFETCH(QString, after);
        // The key comes from the data tag, since both rows of a button share the other columns.
        const bool keypad = QByteArray(QTest::currentDataTag()).endsWith("keypad Enter");
        WindowFixture fixture;
        auto *pressed = fixture.control<QPushButton>(qPrintable(button));
        QVERIFY(pressed);
        for (int step = 0; step < added; ++step)
            fixture.control<QPushButton>("AddStep_Btn")->click();
        // Viscosity unit item 1 is selected first, so Set Units To Default shows as unit 0 while
        // every other button leaves 1.
        fixture.window->ViscUnitCmbBoxItemSelected(nullptr, 1); // P: Set Units To Default
        // The yield buttons need the yield page, switched through the ribbon's change handling.
        if (yieldPage)
            fixture.control<Pager>("AdvToolBarPager1")->setCurrentIndexAndRunOnChange(1);
        // Forgets the boxes and file requests raised while preparing, so only the press counts.
        fixture.dialogs.clear();
        // Tab focus, as the operator reaches a button from the keyboard.
        pressed->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), pressed);
        QSignalSpy clicks(pressed, &QAbstractButton::clicked);

        // Held down: the key repeats, and comes up once.
        const Qt::Key key = keypad ? Qt::Key_Enter : Qt::Key_Return;
        const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        // One first press and two auto-repeats, then a single release; exactly one click may
        // result.
        for (const bool repeated : {false, true, true}) {
            QKeyEvent press(QEvent::KeyPress, key, modifiers, QStringLiteral("\r"), repeated);
            QApplication::sendEvent(QApplication::focusWidget(), &press);
        }
        QTest::keyRelease(QApplication::focusWidget(), key, modifiers);

        QCOMPARE(clicks.size(), 1);
        // rowCountWithHeader counts the header row, so subtracting one gives the step count.
        QCOMPARE(QStringLiteral("steps %1, files %2, boxes %3, unit %4")
                     .arg(fixture.grid()->rowCountWithHeader() - 1)
                     .arg(fixture.dialogs.fileRequests.size())
                     .arg(fixture.dialogs.shown.size())
                     .arg(fixture.control<ComboList>("ViscUnitCmbBox")->currentIndex()),
                 after);
    }

    // Enter clicks no disabled button, and an edit or the grid takes it as before: no
    // button beside them is clicked.
    void enterElsewhereClicksNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("disabled Insert Step") << "InsertStep_Btn";
        QTest::newRow("speed edit") << "Speed";
        QTest::newRow("step grid") << "STEP_AdvColumnGrid";
    }
    void enterElsewhereClicksNothing()
    {
        QFETCH(QString, target);
        WindowFixture fixture;
        QWidget *control = fixture.control(qPrintable(target));
        QVERIFY(control);
        // One spy per push button; QSignalSpy cannot be copied, so each is held through a shared
        // pointer.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (QPushButton *button : fixture.window->findChildren<QPushButton *>())
            spies << std::make_shared<QSignalSpy>(button, &QAbstractButton::clicked);
        // A disabled control cannot take the focus, so the keys go straight to it.
        if (control->isEnabled()) {
            control->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), control);
        }
        const QString speed = fixture.control<Edit>("Speed")->text();
        // Both Return and keypad Enter are sent.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(control, key);
        for (const auto &spy : spies)
            QCOMPARE(spy->size(), 0);
        // The header and one step row: no step was added or removed.
        QCOMPARE(fixture.grid()->rowCountWithHeader(), 2);
        // The speed edit's text is unchanged by the keys.
        QCOMPARE(fixture.control<Edit>("Speed")->text(), speed);
        QVERIFY(fixture.dialogs.shown.isEmpty());
        QVERIFY(fixture.dialogs.fileRequests.isEmpty());
    }

    // An unsaved test is lost without a question.
    void closingAsksNothing()
    {
        WindowFixture fixture;
        // close() returns true when the window accepts the close; no box or file dialog may
        // appear.
        QVERIFY(fixture.window->close());
        QVERIFY(fixture.dialogs.shown.isEmpty());
        QVERIFY(fixture.dialogs.fileRequests.isEmpty());
    }
};

// Expands to a main() that creates the application and runs every private slot of the class as a
// test.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
