/*
 * Tests the unit panel through an operator session that starts the program, acts through script
 * steps such as "pick", "type", "tick" and "click", and is stopped after every test. The checks
 * compare the texts of all thirteen unit labels, whether the four viscosity-capable edits are
 * enabled, grid cells, the bytes of a saved file and the dialogs recorded. Data-driven tests give
 * the expected relabelling as "label=text;..." applied over the labels read just before the pick,
 * so any label not listed must stay as it was. Several tests show that a kinematic viscosity unit
 * needs the current step's density and that picking a unit never converts the numbers typed.
 */
#include "support/operatorsession.h"

#include "stepgridcolumns.h"

#include "app/platform/combolist.h"
#include "app/platform/edit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Kind = RecordingDialogs::Kind;

// These are the labels that can carry a unit. Because `labels` reads all of them, comparing it
// also proves that no label outside the expected set changed.
const char *const unitLabels[] = {
    "spd_lbl",      "temp_lbl",   "Dens_lbl",         "EndVal_lbl",         "EndTol_lbl",
    "QCLOW_lbl",    "QCHigh_lbl", "yld_tstSpeed_lbl", "yld_prShrSpeed_lbl", "yld_ZrSpeed_lbl",
    "yld_temp_lbl", "YldLow_lbl", "YldHigh_lbl"};

// The exact message text, trailing space included, that a kinematic unit pick shows when a
// viscosity mode has no density.
QString densityMessage(const QString &unit)
{
    return QStringLiteral("Density have to be greater than 0 in order to use ") + unit +
           QStringLiteral(" units ");
}

} // namespace

// The unit panel: relabelling, the units the kinematic viscosities need a density for,
// the default units and the units a start restores.
class TestDisplayUnits : public QObject, private OperatorSession
{
    Q_OBJECT

private:
    // The map is keyed by label name, so two maps compare equal only when every label matches.
    QMap<QString, QString> labels() const
    {
        QMap<QString, QString> texts;
        for (const char *label : unitLabels)
            texts.insert(QLatin1String(label), op().text(label));
        return texts;
    }

    // Which of the fields that may hold a viscosity the operator can enter.
    QString viscosityFields() const
    {
        // The result reads like "EndVal open;EndTolerance open;QCLow closed;QCHigh closed", taken
        // from each edit's enabled state.
        QStringList states;
        for (const char *field : {"EndVal", "EndTolerance", "QCLow", "QCHigh"})
            states << QLatin1String(field) + (op().edit(field)->isEnabled()
                                                  ? QLatin1String(" open")
                                                  : QLatin1String(" closed"));
        return states.join(u';');
    }

private slots:
    // The unit families are set up once, before any test starts a window.
    void initTestCase() { initialiseProgramUnits(); }
    // QtTest calls cleanup after each test function, even a failed one, so no session outlives its
    // test.
    void cleanup() { stop(); }

    // The setup picks the modes first, so the unit pick acts on labels those modes have already
    // set; an empty "relabelled" means no label may change.
    void aUnitRelabelsOnlyTheLabelsOfItsKind_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("relabelled"); // "label=text;..."

        // With end type 3 and no QC type, only the two temperature labels follow the temperature
        // unit.
        QTest::newRow("°F, end torque =, QC none") << "pick EndType 3"
                                                   << "pick TempUnitCmbBox 1"
                                                   << "temp_lbl=°F;yld_temp_lbl=°F";
        // With end type 5 and QC type 1 both using temperature, the end and QC labels join the two
        // temperature labels.
        QTest::newRow("°F, end temperature, QC temperature")
            << "pick EndType 5; pick QCType 1"
            << "pick TempUnitCmbBox 1"
            << "temp_lbl=°F;yld_temp_lbl=°F;EndVal_lbl=°F;EndTol_lbl=°F;QCLOW_lbl=°F;"
               "QCHigh_lbl=°F";
        // End type 4 and QC type 4 both use viscosity, so all four end and QC labels take P.
        QTest::newRow("P, end viscosity, QC viscosity")
            << "pick EndType 4; pick QCType 4"
            << "pick ViscUnitCmbBox 1"
            << "EndVal_lbl=P;EndTol_lbl=P;QCLOW_lbl=P;QCHigh_lbl=P";
        // With "Δ" the second caption stands beside the stable period, in minutes and
        // seconds; "=" brings the tolerance back in the unit now chosen.
        QTest::newRow("P, end viscosity Δ") << "pick EndType 4; pick cbx_Operation 3"
                                            << "pick ViscUnitCmbBox 1"
                                            << "EndVal_lbl=P";
        // Going back to operation 0 after the pick brings EndTol_lbl into P as well.
        QTest::newRow("P, end viscosity Δ, then =") << "pick EndType 4; pick cbx_Operation 3"
                                                    << "pick ViscUnitCmbBox 1; pick cbx_Operation 0"
                                                    << "EndVal_lbl=P;EndTol_lbl=P";
        QTest::newRow("°F, end temperature Δ") << "pick EndType 5; pick cbx_Operation 3"
                                               << "pick TempUnitCmbBox 1"
                                               << "temp_lbl=°F;yld_temp_lbl=°F;EndVal_lbl=°F";
        // No mode uses viscosity here, so picking Pa·s changes no label.
        QTest::newRow("Pa·s, end torque, QC shear stress") << "pick EndType 3; pick QCType 0"
                                                           << "pick ViscUnitCmbBox 3"
                                                           << "";
        // QC type 0 puts the QC limits in stress, so they follow the stress unit along with the
        // two yield limits.
        QTest::newRow("Pa, QC shear stress")
            << "pick QCType 0"
            << "pick StressUnitCmbBox 2"
            << "QCLOW_lbl=Pa;QCHigh_lbl=Pa;YldLow_lbl=Pa;YldHigh_lbl=Pa";
        // Under QC type 4 the QC limits stay in viscosity; only the yield limits take N/m².
        QTest::newRow("N/m², QC viscosity") << "pick QCType 4"
                                            << "pick StressUnitCmbBox 1"
                                            << "YldLow_lbl=N/m²;YldHigh_lbl=N/m²";
        QTest::newRow("kg/m³") << "pick EndType 4; pick QCType 4"
                               << "pick DensityUnitCmbBox 1"
                               << "Dens_lbl=kg/m³";
        // The speed unit relabels the viscosity page's speed and all three yield speeds.
        QTest::newRow("1/S") << "pick EndType 4"
                             << "pick SPDUnitCmbBox 1"
                             << "spd_lbl=1/S;yld_tstSpeed_lbl=1/S;yld_prShrSpeed_lbl=1/S;"
                                "yld_ZrSpeed_lbl=1/S";
    }

    // The expected map starts from the labels after setup and overwrites only the listed ones; any
    // other label must be unchanged, and no dialog may appear.
    void aUnitRelabelsOnlyTheLabelsOfItsKind()
    {
        QFETCH(QString, setup);
        QFETCH(QString, pick);
        QFETCH(QString, relabelled);
        start();
        op().act(setup);
        QMap<QString, QString> expected = labels();
        // "temp_lbl=°F" splits at the first '=' into the key "temp_lbl" and the text "°F".
        for (const QString &item : listItems(relabelled))
            expected.insert(item.section(u'=', 0, 0), item.section(u'=', 1));
        op().act(pick);
        QCOMPARE(labels(), expected);
        QVERIFY(dialogs().shown.isEmpty());
    }

    // A unit change converts nothing: the panel and the row keep their numbers.
    void aUnitChangeKeepsTheNumbers()
    {
        start();
        op().act("pick EndType 4; type EndVal 100; type Density 1.2; pick QCType 1;"
                 "type QCLow 20; type QCHigh 30");
        const QString cells = QString("%1=;%2=;%3=;%4=")
                                  .arg(StepCol::EndVal)
                                  .arg(StepCol::Density)
                                  .arg(StepCol::QCLow)
                                  .arg(StepCol::QCHigh);
        // The four columns of row 1 are read before the unit picks and compared after them.
        const QStringList before = op().cells(1, cells);
        op().act("pick ViscUnitCmbBox 1; pick DensityUnitCmbBox 1; pick TempUnitCmbBox 1");
        QCOMPARE(op().text("EndVal"), QStringLiteral("100"));
        QCOMPARE(op().text("Density"), QStringLiteral("1.2"));
        QCOMPARE(op().text("QCLow"), QStringLiteral("20"));
        QCOMPARE(op().cells(1, cells), before);
    }

    // As nothing is converted, the save reads the same numbers in the new unit: 1500 cP
    // become 1500 Pa·s (1500000 cP), a set point of 30 °C becomes 30 °F (-1.1 °C).
    void aSaveReadsTheNumbersInTheNewUnit()
    {
        start();
        op().act("pick QCType 4; type QCLow 1500; type QCHigh 2000; tick use_temp_setPoint;"
                 "type Temperature 30");
        // Index 3 of the viscosity list is Pa·s and index 1 of the temperature list is °F.
        op().act("pick ViscUnitCmbBox 3; pick TempUnitCmbBox 1");
        QCOMPARE(op().text("QCLow"), QStringLiteral("1500"));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("units.vsp"));
        dialogs().clear();
        // The next file dialog answers with this path, so the save needs no operator.
        dialogs().answerNextFileDialog(FileChoice{file, 1});
        op().click("SaveViscProgram_btn");
        // A failed save reports through an information box, so this list must stay empty.
        QCOMPARE(dialogs().texts(Kind::Information), QStringList());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved values are in cP and hundredths of °C. 1500 Pa·s is 1500 × 1000 = 1500000 cP,
        // and 30 °F is (30 − 32) × 5/9 ≈ −1.111 °C, which times 100 gives −111.111111111111. The
        // newlines on both sides of each searched line stop a match inside a longer key or value.
        const QByteArray bytes = saved.readAll();
        for (const char *line :
             {"\nQCLow=1500000\n", "\nQCHigh=2000000\n", "\nTemperature=-111.111111111111\n"})
            QVERIFY2(bytes.contains(line), bytes.constData());
    }

    void aKinematicUnitNeedsTheStepsDensity()
    {
        start();
        op().act("pick EndType 4; pick QCType 4");
        QCOMPARE(viscosityFields(),
                 QStringLiteral("EndVal open;EndTolerance open;QCLow open;QCHigh open"));
        // With no density, index 4 (cSt) shows the message once per mode using viscosity; end type
        // 4 and QC type 4 make two.
        op().pick("ViscUnitCmbBox", 4);
        QCOMPARE(dialogs().texts(Kind::Message),
                 QStringList({densityMessage("cSt"), densityMessage("cSt")}));
        QCOMPARE(viscosityFields(),
                 QStringLiteral("EndVal closed;EndTolerance closed;QCLow closed;QCHigh closed"));
        for (const char *label : {"EndVal_lbl", "EndTol_lbl", "QCLOW_lbl", "QCHigh_lbl"})
            QCOMPARE(op().text(label), QStringLiteral("cSt"));

        // A density typed into the step opens them again.
        dialogs().clear();
        // After the density is typed and the focus moves on, all four fields reopen with no
        // dialog.
        op().type("Density", "1.2");
        op().enter("Instruction");
        QCOMPARE(viscosityFields(),
                 QStringLiteral("EndVal open;EndTolerance open;QCLow open;QCHigh open"));
        QVERIFY(dialogs().shown.isEmpty());

        // And emptying it closes them, without a word until a unit is picked.
        op().type("Density", "0");
        QCOMPARE(viscosityFields(),
                 QStringLiteral("EndVal closed;EndTolerance closed;QCLow closed;QCHigh closed"));
    }

    // Picking cP, pressing the default units button (which sets cP) or picking mPa·s each count as
    // a dynamic unit.
    void aDynamicUnitOpensTheFieldsAgain_data()
    {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("unit");
        QTest::newRow("cP") << "pick ViscUnitCmbBox 0"
                            << "cP";
        QTest::newRow("default units") << "click DefaultUnitButton"
                                       << "cP";
        QTest::newRow("mPa·s") << "pick ViscUnitCmbBox 2"
                               << "mPa·s";
    }

    void aDynamicUnitOpensTheFieldsAgain()
    {
        QFETCH(QString, pick);
        QFETCH(QString, unit);
        start();
        // Index 5 is mm²/s, the other kinematic unit, and it gives the same two messages as cSt.
        op().act("pick EndType 4; pick QCType 4; pick ViscUnitCmbBox 5");
        QCOMPARE(dialogs().texts(Kind::Message),
                 QStringList({densityMessage("mm²/s"), densityMessage("mm²/s")}));
        dialogs().clear();
        op().act(pick);
        QVERIFY(dialogs().shown.isEmpty());
        QCOMPARE(viscosityFields(),
                 QStringLiteral("EndVal open;EndTolerance open;QCLow open;QCHigh open"));
        for (const char *label : {"EndVal_lbl", "EndTol_lbl", "QCLOW_lbl", "QCHigh_lbl"})
            QCOMPARE(op().text(label), unit);
    }

    // Each step is judged by its own density when it comes into the panel.
    void theFieldsFollowTheDensityOfTheRowShown()
    {
        start();
        op().act("pick EndType 4; pick QCType 4");
        // Row 2 is added and given density 1.2. Row 1 keeps none, so the cSt pick on row 1 warns
        // once for each of its two modes.
        op().click("AddStep_Btn");
        op().clickRow(2);
        op().type("Density", "1.2");
        op().clickRow(1);
        op().pick("ViscUnitCmbBox", 4);
        QCOMPARE(dialogs().texts(Kind::Message).size(), 2);
        dialogs().clear();

        // Moving between rows re-judges the fields from each row's own density, with no dialog.
        op().clickRow(2);
        QCOMPARE(op().text("Density"), QStringLiteral("1.2"));
        QCOMPARE(viscosityFields(),
                 QStringLiteral("EndVal open;EndTolerance open;QCLow open;QCHigh open"));
        op().clickRow(1);
        QCOMPARE(viscosityFields(),
                 QStringLiteral("EndVal closed;EndTolerance closed;QCLow closed;QCHigh closed"));
        QVERIFY(dialogs().shown.isEmpty());
    }

    void aUnitPickLeavesTheFieldsOfOtherModesAlone()
    {
        start();
        // QC type "None": its limits stay closed whatever the unit.
        op().act("pick EndType 4; type Density 1; pick ViscUnitCmbBox 1");
        // With density 1 the P pick leaves the end fields open. QC type "None" keeps its limits
        // closed.
        QCOMPARE(viscosityFields(),
                 QStringLiteral("EndVal open;EndTolerance open;QCLow closed;QCHigh closed"));
        // Only the end condition uses the viscosity: one message.
        op().act("type Density 0; pick ViscUnitCmbBox 4");
        // Only the end condition uses viscosity, so zero density and cSt give one message, not
        // two.
        QCOMPARE(dialogs().texts(Kind::Message), QStringList{densityMessage("cSt")});
        QCOMPARE(viscosityFields(),
                 QStringLiteral("EndVal closed;EndTolerance closed;QCLow closed;QCHigh closed"));
    }

    // Modes chosen under a kinematic unit close their fields at once, without a word.
    void aModeChosenUnderAKinematicUnitWithoutDensityIsClosed()
    {
        start();
        // No mode uses viscosity yet, so the cSt pick has nothing to warn about.
        op().pick("ViscUnitCmbBox", 4);
        QVERIFY(dialogs().shown.isEmpty());
        op().pick("EndType", 4);
        QCOMPARE(viscosityFields(),
                 QStringLiteral("EndVal closed;EndTolerance closed;QCLow closed;QCHigh closed"));
        op().pick("QCType", 4);
        QCOMPARE(viscosityFields(),
                 QStringLiteral("EndVal closed;EndTolerance closed;QCLow closed;QCHigh closed"));
        // QC type 3 does not use viscosity, so its limits open while the end fields stay closed;
        // end type 3 then opens those too.
        op().pick("QCType", 3);
        QCOMPARE(viscosityFields(),
                 QStringLiteral("EndVal closed;EndTolerance closed;QCLow open;QCHigh open"));
        op().pick("EndType", 3);
        QCOMPARE(viscosityFields(),
                 QStringLiteral("EndVal open;EndTolerance open;QCLow open;QCHigh open"));
        QVERIFY(dialogs().shown.isEmpty());
    }

    // A density that is no number counts as none.
    void aDensityThatIsNoNumberCountsAsNone()
    {
        start();
        // "type Density" with no text leaves the density empty. The move to Instruction rejects it
        // with one error box.
        op().act("pick EndType 4; type Density");
        op().enter("Instruction");
        QCOMPARE(dialogs().texts(Kind::Error).size(), 1);
        dialogs().clear();
        // The empty density counts as none: the cSt pick shows the density message and no error.
        op().pick("ViscUnitCmbBox", 4);
        QCOMPARE(dialogs().texts(Kind::Error), QStringList());
        QCOMPARE(dialogs().texts(Kind::Message), QStringList{densityMessage("cSt")});
        QCOMPARE(op().text("EndVal_lbl"), QStringLiteral("cSt"));
        QVERIFY(!op().edit("EndVal")->isEnabled());
    }

    void theDefaultUnitsButton()
    {
        start();
        op().act("pick SPDUnitCmbBox 1; pick TempUnitCmbBox 1; pick ViscUnitCmbBox 3;"
                 "pick DensityUnitCmbBox 1; pick StressUnitCmbBox 2; pick EndType 5;"
                 "pick QCType 0");
        // The combo texts and the label texts spell some units differently ("g/cm3" against
        // "g/cm³", "dyne/cm²" against "dyn/cm²"), so both are checked. End type 5 keeps the end
        // labels in temperature, and QC type 0 keeps the QC limits in stress.
        op().click("DefaultUnitButton");
        QStringList combos;
        for (const char *list : {"SPDUnitCmbBox", "TempUnitCmbBox", "ViscUnitCmbBox",
                                 "DensityUnitCmbBox", "StressUnitCmbBox"})
            combos << op().text(list);
        QCOMPARE(combos, QStringList({"RPM", "°C", "cP", "g/cm3", "dyne/cm²"}));
        QMap<QString, QString> expected{
            {"spd_lbl", "RPM"},         {"temp_lbl", "°C"},          {"Dens_lbl", "g/cm³"},
            {"EndVal_lbl", "°C"},       {"EndTol_lbl", "°C"},        {"QCLOW_lbl", "dyn/cm²"},
            {"QCHigh_lbl", "dyn/cm²"},  {"yld_tstSpeed_lbl", "RPM"}, {"yld_prShrSpeed_lbl", "RPM"},
            {"yld_ZrSpeed_lbl", "RPM"}, {"yld_temp_lbl", "°C"},      {"YldLow_lbl", "dyn/cm²"},
            {"YldHigh_lbl", "dyn/cm²"}};
        QCOMPARE(labels(), expected);
        // After the reset, item 1 of the spindle list must be visible.
        QCOMPARE(op().list("Spindle_CmbBx")->isItemHidden(1), false);
        QVERIFY(dialogs().shown.isEmpty());
    }

    void aStartRestoresTheUnits_data()
    {
        // Each key in the [units] section stores an index into its combo, and a missing key leaves
        // that combo at its default. Only the listed labels are checked.
        QTest::addColumn<QByteArray>("units");
        QTest::addColumn<QString>("combos");
        QTest::addColumn<QString>("relabelled");
        QTest::newRow("nothing stored") << QByteArray() << "RPM;°C;cP;g/cm3;dyne/cm²"
                                        << "Dens_lbl=g/cm³";
        QTest::newRow("every unit's last item")
            << QByteArray("Speed=1\nTemperature=1\nDensity=1\nViscosity=5\nStress=2\n")
            << "1/S;°F;mm²/s;Kg/m3;Pa"
            << "spd_lbl=1/S;yld_tstSpeed_lbl=1/S;yld_prShrSpeed_lbl=1/S;yld_ZrSpeed_lbl=1/S;"
               "temp_lbl=°F;yld_temp_lbl=°F;Dens_lbl=kg/m³;YldLow_lbl=Pa;YldHigh_lbl=Pa";
        QTest::newRow("middle items")
            << QByteArray("Viscosity=2\nStress=1\n") << "RPM;°C;mPa·s;g/cm3;N/m²"
            << "Dens_lbl=g/cm³;YldLow_lbl=N/m²;YldHigh_lbl=N/m²";
    }

    void aStartRestoresTheUnits()
    {
        QFETCH(QByteArray, units);
        QFETCH(QString, combos);
        QFETCH(QString, relabelled);
        auto user = std::make_shared<UserSandbox>();
        // This is the store `viscosityPageUser` writes, plus the units section of the row.
        user->settings().writeStoreFile("[lastTestInUse]\nTest=0\n[units]\n" + units);
        start(u'.', user);
        // Restoring the units shows no dialog.
        QVERIFY(dialogs().shown.isEmpty());
        QStringList shown;
        for (const char *list : {"SPDUnitCmbBox", "TempUnitCmbBox", "ViscUnitCmbBox",
                                 "DensityUnitCmbBox", "StressUnitCmbBox"})
            shown << op().text(list);
        QCOMPARE(shown.join(u';'), combos);
        // Each check compares "name=text", so a failure names the label.
        for (const QString &item : relabelled.split(u';'))
            QCOMPARE(item.section(u'=', 0, 0) + u'=' +
                         op().text(item.section(u'=', 0, 0).toLatin1().constData()),
                     item);

        // The restored units are the ones the rules read.
        if (units.contains("Density=1")) {
            // 10000 fails only if the restored kg/m³ unit is in force, which proves the density
            // rule reads the restored unit.
            op().type("Density", "10000");
            op().enter("Instruction");
            QCOMPARE(dialogs().texts(Kind::Message),
                     QStringList{"Density limit is between 0 and 9999 kg/m3"});
        }
    }
};

// `QTEST_MAIN` creates the application and runs every private slot as a test.
QTEST_MAIN(TestDisplayUnits)
#include "tst_displayunits.moc"
