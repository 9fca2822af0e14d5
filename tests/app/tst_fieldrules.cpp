/*
 * Drives the step panel through the OperatorSession helper and checks how the number field rules
 * answer when the operator leaves a field: the recorded message boxes, the error box, the text the
 * field is reset to, and the matching cell of step row 1 in the grid. Each test starts a session,
 * sometimes with a chosen decimal separator, and replays a setup script of operator actions. It
 * then clears the recorded dialogs and only then performs the action under test, so boxes raised
 * during setup never count. Each data-driven test pairs a _data method that builds rows with a
 * body that fetches them, and cleanup stops the session after every row.
 */
#include "support/operatorsession.h"

#include "stepgridcolumns.h"

#include "app/platform/edit.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QtTest>

namespace {

using Kind = RecordingDialogs::Kind;

// The grid column the field writes into; under "Δ" the end value edit holds the tolerance.
int columnOf(const QString &field, const QString &setup = QString())
{
    // Setup scripts are plain strings, so a substring test on the Δ pick decides the case; with
    // it, EndVal's text is compared against the tolerance column, which is what the "torque Δ
    // above" rows expect.
    if (field == QLatin1String("EndVal") && setup.contains(QLatin1String("cbx_Operation 3")))
        return StepCol::EndTolerance;
    // Function-local static, built on the first call; keys are the panel edit names used in the
    // test data and values are StepCol column constants.
    static const QMap<QString, int> columns{{"Speed", StepCol::SPEED},
                                            {"Temperature", StepCol::Temperature},
                                            {"Density", StepCol::Density},
                                            {"EndVal", StepCol::EndVal},
                                            {"EndTolerance", StepCol::EndTolerance},
                                            {"QCLow", StepCol::QCLow},
                                            {"QCHigh", StepCol::QCHigh}};
    // Fields outside the map, such as TorqueReduction on the yield page, give -1, and callers test
    // for a negative column before reading the grid.
    return columns.value(field, -1);
}

} // namespace

// The number fields of the step panel tested as the operator leaves them.
class TestFieldRules : public QObject, private OperatorSession
{
    Q_OBJECT

private:
    // The operator leaves the step panel for the instruction text.
    void leave() { op().enter("Instruction"); }

    // Two steps, row 2 holding the cells given; row 1 is bound to the panel.
    void twoSteps(const QString &secondRow)
    {
        // Clicking row 2 and then row 1 is needed: the last row clicked is the one bound to the
        // panel, so row 1 ends up shown while row 2 keeps the cells given.
        op().click("AddStep_Btn");
        op().setCells(2, secondRow);
        op().clickRow(2);
        op().clickRow(1);
    }

private slots:
    // Runs once, before any session starts, so every test function shares the same program units.
    void initTestCase() { initialiseProgramUnits(); }
    // Runs after each test function and after each data row, so the next start begins in a fresh
    // window.
    void cleanup() { stop(); }

    // Each row holds the session's decimal separator, a setup script, the field name, the typed
    // text, the expected messages in order and the field's text after leaving. An empty message
    // list means the value is accepted and the typed text stays.
    void eachFieldAnswersItsBoundsWhenLeft_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("shown");

        const QChar dot = u'.';
        const QChar comma = u',';
        const QString speedRh40 = QStringLiteral("Speed must be between 0 and 250 RPM.");
        // Most limits come in pairs: a row at the limit that must be kept and a row just above it
        // that must be refused. For example, 250 is kept, while 250.01 raises the message and
        // resets the field to "0".
        QTest::newRow("RH-40 RPM at its limit") << dot << ""
                                                << "Speed"
                                                << "250" << QStringList() << "250";
        QTest::newRow("RH-40 RPM above") << dot << ""
                                         << "Speed"
                                         << "250.01" << QStringList{speedRh40} << "0";
        // Only the upper speed bound is enforced here: -5 is kept without any message.
        QTest::newRow("a negative speed passes") << dot << ""
                                                 << "Speed"
                                                 << "-5" << QStringList() << "-5";
        QTest::newRow("RH-20 RPM at its limit") << dot << "click RadioButton3"
                                                << "Speed"
                                                << "200" << QStringList() << "200";
        QTest::newRow("RH-20 RPM above")
            << dot << "click RadioButton3"
            << "Speed"
            << "200.5" << QStringList{"Speed limit is between 0 and 200 RPM."} << "0";
        QTest::newRow("RH-40 1/S at the limit named") << dot << "pick SPDUnitCmbBox 1"
                                                      << "Speed"
                                                      << "305.75" << QStringList() << "305.75";
        QTest::newRow("RH-40 1/S above")
            << dot << "pick SPDUnitCmbBox 1"
            << "Speed"
            << "400"
            << QStringList{"Speed limit with current spindle must be between 0 and 305.75 1/S."}
            << "0";
        // With the comma separator, the typed text is read with a comma and the limit in the
        // message is also formatted with one, as in "305,75".
        QTest::newRow("RH-40 1/S above, decimal comma")
            << comma << "pick SPDUnitCmbBox 1"
            << "Speed"
            << "305,76"
            << QStringList{"Speed limit with current spindle must be between 0 and 305,75 1/S."}
            << "0";
        QTest::newRow("RH-20 1/S above")
            << dot << "click RadioButton3; pick SPDUnitCmbBox 1"
            << "Speed"
            << "244.7"
            << QStringList{"Speed limit with current spindle have to be between 0 and 244.6 1/S."}
            << "0";
        // Picking spindle item 24 lowers the 1/S limit to 72.5. The limit itself is kept, and 72.6
        // is refused.
        QTest::newRow("1/S, SRC 0.29, the limit named")
            << dot << "pick Spindle_CmbBx 24; pick SPDUnitCmbBox 1"
            << "Speed"
            << "72.5" << QStringList() << "72.5";
        QTest::newRow("1/S, SRC 0.29, above")
            << dot << "pick Spindle_CmbBx 24; pick SPDUnitCmbBox 1"
            << "Speed"
            << "72.6"
            << QStringList{"Speed limit with current spindle must be between 0 and 72.5 1/S."}
            << "0";

        const QString celsius = QStringLiteral("Temperature limit is between -100°C and +300 °C.");
        const QString fahrenheit =
            QStringLiteral("Temperature limit is between -148°F and +572 °F.");
        // The temperature field is exercised only after ticking use_temp_setPoint in the setup.
        QTest::newRow("°C at its lower limit") << dot << "tick use_temp_setPoint"
                                               << "Temperature"
                                               << "-100" << QStringList() << "-100";
        QTest::newRow("°C below") << dot << "tick use_temp_setPoint"
                                  << "Temperature"
                                  << "-100.5" << QStringList{celsius} << "0";
        QTest::newRow("°F at its upper limit")
            << dot << "pick TempUnitCmbBox 1; tick use_temp_setPoint"
            << "Temperature"
            << "572" << QStringList() << "572";
        // A refused °F value resets to "32", while a refused °C value resets to "0".
        QTest::newRow("°F above") << dot << "pick TempUnitCmbBox 1; tick use_temp_setPoint"
                                  << "Temperature"
                                  << "600" << QStringList{fahrenheit} << "32";

        QTest::newRow("g/cm3 at its limit") << dot << ""
                                            << "Density"
                                            << "9.999" << QStringList() << "9.999";
        // Density refusals reset to "1.00", or "1,00" under a comma, and their message has no
        // closing period.
        QTest::newRow("g/cm3 above")
            << dot << ""
            << "Density"
            << "10" << QStringList{"Density limit is between 0 and 9.999 g/cm3"} << "1.00";
        QTest::newRow("g/cm3 above, decimal comma")
            << comma << ""
            << "Density"
            << "10" << QStringList{"Density limit is between 0 and 9,999 g/cm3"} << "1,00";
        QTest::newRow("kg/m3 at its limit") << dot << "pick DensityUnitCmbBox 1"
                                            << "Density"
                                            << "9999" << QStringList() << "9999";
        QTest::newRow("kg/m3 above")
            << dot << "pick DensityUnitCmbBox 1"
            << "Density"
            << "10000" << QStringList{"Density limit is between 0 and 9999 kg/m3"} << "1.00";

        // Under EndType 1 the lower bound is 1, so a typed 0 is refused with the end-condition
        // message.
        QTest::newRow("points below")
            << dot << "pick EndType 1"
            << "EndVal"
            << "0" << QStringList{"Range for selected End Condition between 1 and 9999."} << "0";
        // Under the Δ operation the EndVal edit holds the tolerance, and the expected message text
        // ends in a space.
        QTest::newRow("torque Δ above")
            << dot << "pick EndType 3; pick cbx_Operation 3"
            << "EndVal"
            << "10" << QStringList{"Torque limit is between 0.0 and 9.9 "} << "0.0";
        QTest::newRow("torque Δ above, decimal comma")
            << comma << "pick EndType 3; pick cbx_Operation 3"
            << "EndVal"
            << "10" << QStringList{"Torque limit is between 0,0 and 9,9 "} << "0,0";
        QTest::newRow("viscosity = in P above")
            << dot << "pick ViscUnitCmbBox 1; pick EndType 4"
            << "EndVal"
            << "100000001" << QStringList{"Viscosity limit is between 0.00 and 100000000.00 P"}
            << "0.0";
        QTest::newRow("temperature = in °F above")
            << dot << "pick TempUnitCmbBox 1; pick EndType 5"
            << "EndVal"
            << "600" << QStringList{"Temperature limit is between -148.0 and 572.0 °F"} << "0.0";

        // The reset text depends on the end type: "0.0" for a temperature tolerance and "0" for a
        // torque tolerance.
        QTest::newRow("tolerance, temperature in °C")
            << dot << "pick EndType 5"
            << "EndTolerance"
            << "10" << QStringList{"Temperature tolerance limit is between 0 and 9.9°C"} << "0.0";
        QTest::newRow("tolerance, torque")
            << dot << "pick EndType 3"
            << "EndTolerance"
            << "10" << QStringList{"Torque tolerance limit is between 0% and 9.9%."} << "0";

        // Typing 0 into QCLow raises the high-versus-low message and resets to 0. The same 0 typed
        // into QCHigh, in the next row, passes without a message.
        QTest::newRow("QC low not below the high limit")
            << dot << "pick QCType 3"
            << "QCLow"
            << "0" << QStringList{"High limit could not be less or equal to low limit."} << "0";
        QTest::newRow("QC high, equal limits") << dot << "pick QCType 3"
                                               << "QCHigh"
                                               << "0" << QStringList() << "0";
        QTest::newRow("QC shear stress in Pa at its limit")
            << dot << "pick StressUnitCmbBox 2; pick QCType 0"
            << "QCHigh"
            << "10000000" << QStringList() << "10000000";
        // This message groups the thousands with commas even though the session's decimal sign is
        // a dot.
        QTest::newRow("QC shear stress in Pa above")
            << dot << "pick StressUnitCmbBox 2; pick QCType 0"
            << "QCHigh"
            << "10000001" << QStringList{"Shear Stress limit is between 0 and 10,000,000 Pa"}
            << "0.0";
        // The cSt limits follow the density: they fit the 10000000000 cP limit divided by the
        // density, so 10000000000 / 1.2 = 8333333333.33. The 1200 kg/m3 row expects the same
        // limit, so the density's unit is taken into account.
        QTest::newRow("QC viscosity in cSt at density 1.2")
            << dot << "type Density 1.2; pick ViscUnitCmbBox 4; pick QCType 4"
            << "QCHigh"
            << "8333333334" << QStringList{"Viscosity limit is between 0.00 and 8333333333.33 cSt"}
            << "0.0";
        QTest::newRow("QC viscosity in cSt at density 1,2, decimal comma")
            << comma << "type Density 1,2; pick ViscUnitCmbBox 4; pick QCType 4"
            << "QCHigh"
            << "8333333334" << QStringList{"Viscosity limit is between 0,00 and 8333333333,33 cSt"}
            << "0,0";
        QTest::newRow("QC viscosity in cSt at density 1200 kg/m3")
            << dot
            << "pick DensityUnitCmbBox 1; type Density 1200; pick ViscUnitCmbBox 4;"
               "pick QCType 4"
            << "QCHigh"
            << "8333333334" << QStringList{"Viscosity limit is between 0.00 and 8333333333.33 cSt"}
            << "0.0";
        QTest::newRow("QC viscosity in cSt at density 1.2, the limit itself")
            << dot << "type Density 1.2; pick ViscUnitCmbBox 4; pick QCType 4"
            << "QCHigh"
            << "8333333333.33" << QStringList() << "8333333333.33";
        // Both tolerance rows in mm²/s fit a base of 500000000 divided by the density. Dividing by
        // 1.2 gives 416666666.67 here, and dividing by 9 gives 55555555.56 in the density test
        // below.
        QTest::newRow("tolerance, viscosity in mm²/s at density 1.2")
            << dot << "type Density 1.2; pick ViscUnitCmbBox 5; pick EndType 4"
            << "EndTolerance"
            << "416666667" << QStringList{"Viscosity limit is between 0 and 416666666.67 mm²/s"}
            << "0.0";
    }

    // The message, the reset text in the field and the same text in the bound row.
    void eachFieldAnswersItsBoundsWhenLeft()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, setup);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, shown);

        // Starts a fresh window whose number fields use the fetched decimal separator.
        start(separator);
        op().act(setup);
        // Ends the row here if a setup action already recorded a failure, so the comparisons below
        // never report on a window the setup did not reach.
        QVERIFY(!QTest::currentTestFailed());
        // Drops boxes raised while setting up, so only those caused by leaving the field are
        // compared.
        dialogs().clear();
        // The op() calls take C strings; the QByteArray keeps the Latin-1 buffer alive for every
        // call below.
        const QByteArray name = field.toLatin1();
        op().type(name.constData(), typed);
        // Confirms that the input filter let the whole text through, so any later difference comes
        // from the rule run on leaving.
        QCOMPARE(op().text(name.constData()), typed);
        leave();

        QCOMPARE(dialogs().texts(Kind::Message), messages);
        // A value out of range yields a Message box, never an Error box; the error box is expected
        // only for text that is no number.
        QCOMPARE(dialogs().texts(Kind::Error), QStringList());
        QCOMPARE(op().text(name.constData()), shown);
        // Row 1 is the row bound to the panel; the setup is passed along so that the Δ case maps
        // EndVal to the tolerance column.
        QCOMPARE(grid()->cellText(columnOf(field, setup), 1), shown);
    }

    // Under a kinematic unit a viscosity's limit in cP goes through the step's density: a
    // new density judges the step's viscosity values again, told and reset as when typed.
    void aNewDensityJudgesTheViscosityValuesAgain_data()
    {
        // The setup types its values under the first density, and "density" is the new one typed
        // afterwards. Each "fields" entry is name=text, and the name must be a key known to
        // columnOf.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("fields"); // "name=text after the new density"

        // Going from density 1 to 9 cuts the mm²/s tolerance limit to 55555555.56, so 400000000 is
        // refused and reset to "0.0".
        QTest::newRow("tolerance, mm²/s, 1 to 9")
            << "pick EndType 4; type Density 1; pick ViscUnitCmbBox 5;"
               "type EndTolerance 400000000"
            << "9" << QStringList{"Viscosity limit is between 0 and 55555555.56 mm²/s"}
            << QStringList{"EndTolerance=0.0"};
        QTest::newRow("end value, cSt, 1 to 9")
            << "pick EndType 4; type Density 1; pick ViscUnitCmbBox 4; type EndVal 9000000000"
            << "9" << QStringList{"Viscosity limit is between 0.00 and 1111111111.11 cSt"}
            << QStringList{"EndVal=0.0"};
        // Each QC limit is judged on its own and raises its own identical message, so two equal
        // texts are expected.
        QTest::newRow("QC limits, cSt, 1 to 9")
            << "pick QCType 4; type Density 1; pick ViscUnitCmbBox 4; type QCHigh 3000000000;"
               "type QCLow 2000000000"
            << "9"
            << QStringList{"Viscosity limit is between 0.00 and 1111111111.11 cSt",
                           "Viscosity limit is between 0.00 and 1111111111.11 cSt"}
            << QStringList{"QCLow=0.0", "QCHigh=0.0"};
        // Going from 9 to 1 only raises the limits, so every value is kept and no box appears.
        QTest::newRow("within the new limits")
            << "pick EndType 4; pick QCType 4; type Density 9; pick ViscUnitCmbBox 4;"
               "type EndVal 1000; type EndTolerance 50; type QCHigh 20; type QCLow 10"
            << "1" << QStringList()
            << QStringList{"EndVal=1000", "EndTolerance=50", "QCLow=10", "QCHigh=20"};
        // No viscosity unit is picked, so the session's default unit applies, and the density
        // change leaves the tolerance alone.
        QTest::newRow("a dynamic unit needs no density")
            << "pick EndType 4; type Density 1; type EndTolerance 400000000"
            << "9" << QStringList() << QStringList{"EndTolerance=400000000"};
    }

    void aNewDensityJudgesTheViscosityValuesAgain()
    {
        QFETCH(QString, setup);
        QFETCH(QString, density);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, fields);
        // Starts without an explicit separator, so the session's default is used; all values in
        // these rows use dots.
        start();
        op().act(setup);
        // Leaving once after the setup runs the rule of the last typed field before the dialogs
        // are cleared, so its boxes are not counted.
        leave();
        QVERIFY(!QTest::currentTestFailed());
        dialogs().clear();

        // Only Density is typed and left here; any message must come from the viscosity fields
        // being judged again.
        op().type("Density", density);
        leave();
        QCOMPARE(dialogs().texts(Kind::Message), messages);
        for (const QString &expected : fields) {
            // The name is the text before the first '='; the expected text is everything after it,
            // which may be empty.
            const QString name = expected.section(u'=', 0, 0);
            const QString text = expected.section(u'=', 1);
            QCOMPARE(op().text(name.toLatin1().constData()), text);
            // columnOf is called without the setup, which is correct here because no row picks the
            // Δ operation.
            QCOMPARE(grid()->cellText(columnOf(name), 1), text);
        }
    }

    // A real-number field takes what can still become a number, typed or pasted, so
    // leaving it never ends in the error box; the bound row follows the field.
    void aNumberFieldRefusesMalformedNumbers_data()
    {
        // paste chooses between pasting through the clipboard and typing key by key. "shown" is
        // the field text right after the input, before leaving.
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        const QChar dot = u'.';
        const QChar comma = u',';
        // Typed keys are filtered one at a time: each extra separator is refused, so "30..5.6"
        // becomes "30.56".
        QTest::newRow("speed, second separator typed") << dot << ""
                                                       << "Speed" << false << "30..5.6"
                                                       << "30.56";
        // A minus is taken only as the first character, so "3-0-" keeps only the digits, "30".
        QTest::newRow("speed, minus inside typed") << dot << ""
                                                   << "Speed" << false << "3-0-"
                                                   << "30";
        // Under the comma separator a typed dot counts as a second separator and is refused:
        // "1,5.2" becomes "1,52".
        QTest::newRow("speed, other separator as a second one") << comma << ""
                                                                << "Speed" << false << "1,5.2"
                                                                << "1,52";
        // A paste is judged as a whole. A malformed paste is refused entirely, so the field keeps
        // its earlier text, "0.00".
        QTest::newRow("speed, second separator pasted") << dot << ""
                                                        << "Speed" << true << "30..5"
                                                        << "0.00";
        // A pasted number written with the other separator is taken and shown with the session's
        // own, so "1.2" becomes "1,2".
        QTest::newRow("density, pasted number") << comma << ""
                                                << "Density" << true << "1.2"
                                                << "1,2";
        QTest::newRow("density, minus inside pasted") << dot << ""
                                                      << "Density" << true << "1-2"
                                                      << "0.00";
        // The second leading minus is refused, leaving "-5".
        QTest::newRow("QC high, two minus typed") << dot << "pick QCType 3"
                                                  << "QCHigh" << false << "--5"
                                                  << "-5";
        // Tab 1 of the pager shows the yield page. TorqueReduction has no grid column, so the row
        // check below is skipped.
        QTest::newRow("torque reduction, minus behind typed")
            << dot << "tab AdvToolBarPager1 1"
            << "TorqueReduction" << false << "5-.5."
            << "5.5";
    }
    void aNumberFieldRefusesMalformedNumbers()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, setup);
        QFETCH(QString, field);
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        start(separator);
        op().act(setup);
        QVERIFY(!QTest::currentTestFailed());
        dialogs().clear();
        const QByteArray name = field.toLatin1();
        const int column = columnOf(field);
        // The texts are recorded before the input so that a refused input can be checked against
        // an unchanged row.
        const QString textBefore = op().text(name.constData());
        const QString cellBefore = column >= 0 ? grid()->cellText(column, 1) : QString();
        if (paste) {
            // Focuses the field, puts the input on the system clipboard, then selects all and
            // pastes, so the paste replaces the whole text in one edit.
            op().enter(name.constData());
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(op().edit(name.constData()), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(op().edit(name.constData()), Qt::Key_V, Qt::ControlModifier);
        } else {
            op().type(name.constData(), input);
        }
        // Checked before leaving, because the filtering happens as the text is entered.
        QCOMPARE(op().text(name.constData()), shown);
        QCOMPARE(dialogs().texts(Kind::Error), QStringList());
        if (column < 0)
            return; // a yield page field, whose rule runs at each change
        // If the field's text is unchanged, the row must still hold its old cell; otherwise the
        // row already carries the new text before the field is left.
        QCOMPARE(grid()->cellText(column, 1), shown == textBefore ? cellBefore : shown);
        leave();
        // Leaving a field whose text the filter allowed must not raise the error box either.
        QCOMPARE(dialogs().texts(Kind::Error), QStringList());
    }

    // A text that is no number ends the rule in the error box: no message, no reset.
    void anEmptyFieldIsReportedAndKept_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("field");
        QTest::newRow("speed") << ""
                               << "Speed";
        QTest::newRow("density") << ""
                                 << "Density";
        QTest::newRow("QC high, torque") << "pick QCType 3"
                                         << "QCHigh";
    }

    void anEmptyFieldIsReportedAndKept()
    {
        QFETCH(QString, setup);
        QFETCH(QString, field);
        start(u'.');
        op().act(setup);
        dialogs().clear();
        const QByteArray name = field.toLatin1();
        // An empty text is no number, so leaving it must end in the error box.
        op().type(name.constData(), QString());
        leave();
        QCOMPARE(dialogs().texts(Kind::Message), QStringList());
        // Exactly one error box, no message, and the field keeps its empty text instead of being
        // reset.
        QCOMPARE(dialogs().texts(Kind::Error).size(), 1);
        QCOMPARE(op().text(name.constData()), QString());
        // After the error box the main window must still be enabled and usable.
        QVERIFY(fixture().window->isEnabled());
    }

    // The box is answered before anything changes; the reset reaches the field first and
    // the row through it.
    void aRefusalShowsItsMessageThenResetsFieldAndRow_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reset");
        QTest::newRow("speed") << ""
                               << "Speed"
                               << "300"
                               << "0";
        QTest::newRow("temperature") << "tick use_temp_setPoint"
                                     << "Temperature"
                                     << "301"
                                     << "0";
        QTest::newRow("density") << ""
                                 << "Density"
                                 << "10"
                                 << "1.00";
        // QCType 4 judges a viscosity. 10000000001 is above the 10000000000 cP limit, so it is
        // refused and reset to "0.0".
        QTest::newRow("QC low") << "pick QCType 4"
                                << "QCLow"
                                << "10000000001"
                                << "0.0";
    }

    void aRefusalShowsItsMessageThenResetsFieldAndRow()
    {
        QFETCH(QString, setup);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, reset);
        start(u'.');
        op().act(setup);
        const QByteArray name = field.toLatin1();
        // Typed before the dialogs are cleared; nothing is judged until the field is left below.
        op().type(name.constData(), typed);
        dialogs().clear();

        // Collects an ordered trace of field and row changes, each tagged with the number of boxes
        // recorded at that moment.
        QStringList effects;
        // Counts every recorded box of any kind at the time it is called.
        const auto messages = [this] { return QString::number(dialogs().shown.size()); };
        QObject::connect(op().edit(name.constData()), &QLineEdit::textChanged,
                         [&](const QString &text) {
                             effects << "field " + text + " after boxes: " + messages();
                         });
        // Used to keep only the dataChanged signals whose range covers this field's column.
        const int column = columnOf(field);
        QObject::connect(grid()->model(), &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex &from, const QModelIndex &to) {
                             if (from.column() <= column && column <= to.column())
                                 effects << "row " + grid()->cellText(column, 1) +
                                                " after boxes: " + messages();
                         });
        leave();
        // Both changes must come after exactly one box: the message is answered first, then the
        // field is reset, then the row follows the field.
        const QStringList expected{"field " + reset + " after boxes: 1",
                                   "row " + reset + " after boxes: 1"};
        QCOMPARE(effects.mid(0, 2), expected);
        // Only the first two effects are compared in order; one extra change is tolerated.
        QVERIFY(effects.size() <= 3); // the QC low limit's comparison may come first
    }

    // Leaving a field for another step row tests the value in the row it was typed for.
    void aRefusalLeftForAnotherRowResetsItsOwnRow_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reset");
        // secondRow is row 2's cell for the field's column, and also the text the panel must show
        // once row 2 is selected.
        QTest::addColumn<QString>("secondRow");
        QTest::addColumn<QString>("message");
        QTest::newRow("speed") << ""
                               << "Speed"
                               << "300"
                               << "0"
                               << "12.5"
                               << "Speed must be between 0 and 250 RPM.";
        QTest::newRow("temperature") << "tick use_temp_setPoint"
                                     << "Temperature"
                                     << "400"
                                     << "0"
                                     << "25"
                                     << "Temperature limit is between -100°C and +300 °C.";
        QTest::newRow("density") << ""
                                 << "Density"
                                 << "12"
                                 << "1.00"
                                 << "0.8"
                                 << "Density limit is between 0 and 9.999 g/cm3";
    }

    void aRefusalLeftForAnotherRowResetsItsOwnRow()
    {
        QFETCH(QString, setup);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, reset);
        QFETCH(QString, secondRow);
        QFETCH(QString, message);
        start(u'.');
        const int column = columnOf(field);
        // Builds the "column=text" cell spec that setCells writes into row 2.
        twoSteps(QString::number(column) + u'=' + secondRow);
        // The setup runs after twoSteps, so it acts on row 1, which is bound to the panel.
        op().act(setup);
        dialogs().clear();
        const QByteArray name = field.toLatin1();
        op().type(name.constData(), typed);
        // Clicking row 2 leaves the field, and the value is judged for row 1, where it was typed.
        op().clickRow(2);

        QCOMPARE(dialogs().texts(Kind::Message), QStringList{message});
        // Row 1 gets the reset, row 2 keeps its own value, and the panel now shows row 2.
        QCOMPARE(grid()->cellText(column, 1), reset);
        QCOMPARE(grid()->cellText(column, 2), secondRow);
        QCOMPARE(op().text(name.constData()), secondRow);
    }

    // A rule's message and the error box are titled with the window's caption.
    void plainBoxesBearTheWindowsCaption()
    {
        start(u'.');
        // 300 is above the speed limit, so this leave raises a message box; the empty text below
        // raises the error box.
        op().type("Speed", "300");
        leave();
        op().type("Speed", "");
        leave();
        // Exactly two boxes, in the order they were caused.
        QCOMPARE(dialogs().shown.size(), 2);
        QCOMPARE(dialogs().shown.at(0).kind, Kind::Message);
        QCOMPARE(dialogs().shown.at(1).kind, Kind::Error);
        for (const RecordingDialogs::Shown &box : dialogs().shown)
            QCOMPARE(box.title, QStringLiteral("CORVISK V 1.0.8"));
        QCOMPARE(fixture().window->windowTitle(), QStringLiteral("CORVISK V 1.0.8"));
    }

    // Switching to the yield page leaves the field too; its row gets the reset.
    void aRefusalLeftForTheYieldPageResetsItsRow()
    {
        start(u'.');
        op().type("Speed", "300");
        // Clicking the tab is what leaves the field: the message appears and row 1 is reset even
        // though the panel page has been switched away.
        op().clickTab("AdvToolBarPager1", 1);
        QCOMPARE(dialogs().texts(Kind::Message),
                 QStringList{"Speed must be between 0 and 250 RPM."});
        QCOMPARE(grid()->cellText(StepCol::SPEED, 1), QStringLiteral("0"));
        op().clickTab("AdvToolBarPager1", 0);
        // Back on the viscosity page, the field shows the reset that reached the row.
        QCOMPARE(op().text("Speed"), QStringLiteral("0"));
    }

    // Speed left by the tab's click is judged in the unit the viscosity page shows, not in
    // the one an earlier visit of the yield page left behind.
    void speedLeftForTheYieldPageIsJudgedInTheViscosityPagesUnit_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("unit");
        // Goes to the yield page and back. The trailing ';' lets the string be joined in front of
        // another action.
        const QString visit = QStringLiteral("tab AdvToolBarPager1 1; tab AdvToolBarPager1 0;");
        QTest::newRow("1/S, within its limit") << "pick SPDUnitCmbBox 1"
                                               << "300" << QStringList() << "300"
                                               << "1/S";
        QTest::newRow("1/S, above its limit")
            << "pick SPDUnitCmbBox 1"
            << "306"
            << QStringList{"Speed limit with current spindle must be between 0 and 305.75 1/S."}
            << "0"
            << "1/S";
        // The visit is made in RPM, yet 300 is kept under 1/S, although it is above the 250 RPM
        // limit.
        QTest::newRow("1/S after a visit in RPM") << visit + "pick SPDUnitCmbBox 1"
                                                  << "300" << QStringList() << "300"
                                                  << "1/S";
        // The reverse case: the visit is made in 1/S, so 280 would be kept there, but it is judged
        // in RPM and refused.
        QTest::newRow("RPM after a visit in 1/S")
            << "pick SPDUnitCmbBox 1;" + visit + "pick SPDUnitCmbBox 0"
            << "280" << QStringList{"Speed must be between 0 and 250 RPM."} << "0"
            << "RPM";
    }
    void speedLeftForTheYieldPageIsJudgedInTheViscosityPagesUnit()
    {
        QFETCH(QString, setup);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, kept);
        QFETCH(QString, unit);
        start(u'.');
        op().act(setup);
        QVERIFY(!QTest::currentTestFailed());
        dialogs().clear();
        op().type("Speed", typed);
        // The tab click leaves Speed, and its rule runs in the unit shown before the switch.
        op().clickTab("AdvToolBarPager1", 1);

        QCOMPARE(dialogs().texts(Kind::Message), messages);
        QCOMPARE(grid()->cellText(StepCol::SPEED, 1), kept);
        op().clickTab("AdvToolBarPager1", 0);
        QCOMPARE(op().text("Speed"), kept);
        // The unit label must still show the unit the viscosity page was using.
        QCOMPARE(op().text("spd_lbl"), unit);
    }
};

// Creates the test application and runs every private slot in order; the moc include is needed
// because the Q_OBJECT class is declared in this source.
QTEST_MAIN(TestFieldRules)
#include "tst_fieldrules.moc"
