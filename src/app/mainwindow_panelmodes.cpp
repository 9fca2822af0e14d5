// The step panel's modes: which fields the data collection, end condition, end
// operation, QC type, averaging and temperature set point offer.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "endcaptions.h"
#include "stepgridcolumns.h"

#include "app/platform/controlstate.h"

#include "editor/editorstate.h"
#include "numbers/decimalseparator.h"
#include "rules/stepchoices.h"
#include "units/conversionregistry.h"
#include "units/unittypes.h"

namespace {

// Each combo handler of the step panel sets its combo, writes the chosen item into the grid row
// bound to the panel when the write-back flag is on, then shows, hides, enables or clears the
// dependent fields and sets their unit captions. The write-back goes through the grid's
// combo-change handler with an empty caption, so the row's dependent cells lock or open as a pick
// in the grid would make them. A new end condition resets the end value and tolerance, hides the
// operations it does not offer and reruns the operation handler with Equal selected.
const QString twoZeros = QStringLiteral("00");

// The caption of the unit currently chosen for the given kind in the UnitTypes table.
QString unitCaption(int kind)
{
    return ConvTypeToDescription(UnitTypes[kind].Curr);
}

void setAllVisible(std::initializer_list<QWidget *> controls, bool visible)
{
    for (QWidget *control : controls)
        setControlVisible(control, visible);
}

// The last end operation a condition offers: time, points and revolutions end exactly;
// torque and viscosity cannot rise to a maximum; a temperature offers every operation.
EndOperation lastOperationOffered(EndCondition endCondition)
{
    // Items listed after the returned operation are hidden, so Time, Points and Revolutions,
    // falling out of the switch to Equal, leave only Equal offered.
    switch (endCondition) {
    case EndCondition::Time:
    case EndCondition::Points:
    case EndCondition::Revolutions:
        break;
    case EndCondition::Torque:
    case EndCondition::Viscosity:
        return EndOperation::Delta;
    case EndCondition::Temperature:
        return EndOperation::Rise;
    }
    return EndOperation::Equal;
}

// Each edit in turn: "00", then hidden.
void clearAndHide(std::initializer_list<Edit *> edits)
{
    // The text is set through the change handler before hiding, so whatever that handler does with
    // "00" happens while the edit is still shown.
    for (Edit *edit : edits) {
        edit->setTextAndRunOnChange(twoZeros);
        setControlVisible(edit, false);
    }
}

} // namespace

// With the write-back flag on, the combo's item goes into the bound row, whose dependent
// cells then lock or open as a pick in the grid would make them.
void Tmain_form::writeBackCombo(int column, const ComboList *combo)
{
    const int index = combo->currentIndex();
    // Nothing is written while the flag is off (the reader loading rows, or the panel following a
    // grid pick), when the combo has no current item, or when no grid row is bound.
    if (!Control_Grid_change || index < 0 || !isStepRow(selected_Step))
        return;
    ui->STEP_AdvColumnGrid->setComboIndex(column, selected_Step, index);
    // With the flag on, the grid handler sees panelFollows false and does not call back into the
    // panel handlers, so this call cannot recurse.
    STEP_AdvColumnGridComboChange(ui->STEP_AdvColumnGrid, column, selected_Step, index, QString());
}

void Tmain_form::DataColItemSelected(QObject *Sender, int itemindex)
{
    Q_UNUSED(Sender)
    ui->DataCol->setCurrentIndex(itemindex);
    // The write-back comes before the choice check, so the row takes any non-negative index, even
    // one these modes do not handle.
    writeBackCombo(StepCol::DataCol, ui->DataCol);
    if (!isChoice<DataCollection>(itemindex))
        return;
    const auto mode = DataCollection(itemindex);
    const bool multiPoint =
        mode == DataCollection::MultiPoint || mode == DataCollection::MultiPointAveraging;
    const bool averaging =
        mode == DataCollection::SinglePointAveraging || mode == DataCollection::MultiPointAveraging;

    setAllVisible({ui->AdvSmoothLabel12, ui->Label26}, multiPoint);
    // Multi point opens the three interval edits; otherwise they are zeroed first so no stale
    // interval stays behind a hidden or disabled edit.
    for (Edit *edit : {ui->HHAdvEdit, ui->MMAdvEdit, ui->SSAdvEdit}) {
        if (multiPoint) {
            setControlVisible(edit, true);
            setControlEnabled(edit, true);
        } else {
            edit->setTextAndRunOnChange(twoZeros);
            // Single Point and No Data disable the interval; Single Point Averaging hides it.
            if (mode == DataCollection::SinglePointAveraging)
                setControlVisible(edit, false);
            else
                setControlEnabled(edit, false);
        }
    }
    setAllVisible({ui->AdvSmoothLabel17, ui->Label27}, averaging);
    if (averaging)
        setAllVisible({ui->MMAvrTime, ui->SSAvrTime}, true);
    else
        clearAndHide({ui->MMAvrTime, ui->SSAvrTime});
    setControlVisible(ui->AdvSmoothLabel19, multiPoint);
    // Unchecking before hiding runs the click handler, so a step that leaves multi point does not
    // keep a point at the end.
    if (!multiPoint)
        ui->CheckBox2->setCheckedAndRunOnClick(false);
    setControlVisible(ui->CheckBox2, multiPoint);
    // Repaints the grid so the cells just locked or opened in the bound row show their new
    // colours.
    ui->STEP_AdvColumnGrid->viewport()->update();
}

void Tmain_form::EndTypeItemSelected(QObject *Sender, int itemindex)
{
    Q_UNUSED(Sender)
    // The new end condition is what the bound row gets.
    ui->EndType->setCurrentIndex(itemindex);
    writeBackCombo(StepCol::EndType, ui->EndType);
    const QString zero = zeroDecimalText();
    // Both are zeroed before the choice check, so even an index outside the conditions clears
    // them.
    ui->EndVal->setTextAndRunOnChange(zero);
    ui->EndTolerance->setTextAndRunOnChange(zero);
    if (!isChoice<EndCondition>(itemindex))
        return;
    const auto endCondition = EndCondition(itemindex);

    const bool counted =
        endCondition == EndCondition::Points || endCondition == EndCondition::Revolutions;
    ui->EndVal->setKind(counted ? RealNumberEdit::Kind::LettersAndDigits
                                : RealNumberEdit::Kind::RealNumber);
    QString valueCaption, toleranceCaption;
    switch (endCondition) {
    case EndCondition::Time:
        valueCaption = QStringLiteral("hh mm ss");
        toleranceCaption = QStringLiteral("mm ss");
        break;
    case EndCondition::Torque:
        valueCaption = toleranceCaption = QStringLiteral("%");
        break;
    case EndCondition::Viscosity:
        valueCaption = toleranceCaption = unitCaption(UnitKind::viscosity);
        break;
    case EndCondition::Temperature:
        valueCaption = toleranceCaption = unitCaption(UnitKind::temperature);
        break;
    case EndCondition::Points:
    case EndCondition::Revolutions:
        break;
    }
    ui->EndVal_lbl->setText(valueCaption);
    ui->EndTol_lbl->setText(toleranceCaption);

    // For example Torque offers up to Delta, so Rise, listed after it, is hidden; a Temperature
    // offers every item.
    const int lastOffered = listPosition(lastOperationOffered(endCondition));
    for (int item = 0; item < ui->cbx_Operation->count(); ++item)
        ui->cbx_Operation->setItemHidden(item, item > lastOffered);
    const int equal = listPosition(EndOperation::Equal);
    // The operation handler reads the combo's current index, not its argument, so the index must
    // be set before the call.
    ui->cbx_Operation->setCurrentIndex(equal);
    cbx_OperationItemSelected(ui->cbx_Operation, equal);
    updateViscosityFieldStates(false);
}

void Tmain_form::cbx_OperationItemSelected(QObject *Sender, int itemindex)
{
    Q_UNUSED(Sender)
    Q_UNUSED(itemindex)
    writeBackCombo(StepCol::EndOp, ui->cbx_Operation);
    // The combo is read directly, which lets EndTypeItemSelected call this after setting the index
    // itself.
    const int operationItem = ui->cbx_Operation->currentIndex();
    const int endTypeItem = ui->EndType->currentIndex();
    if (!isChoice<EndOperation>(operationItem))
        return;
    const auto operation = EndOperation(operationItem);
    const auto endCondition = EndCondition(endTypeItem);
    const bool equal = operation == EndOperation::Equal;
    // Only Equal needs a valid end condition, to decide between exact and tolerance endings.
    if (equal && !isChoice<EndCondition>(endTypeItem))
        return;
    const QString zero = zeroDecimalText();
    const bool equalsTime = equal && endCondition == EndCondition::Time;
    const bool withTolerance = equal && endsOnMeasuredValue(endCondition);
    const bool delta = operation == EndOperation::Delta;

    // Delta keeps a tolerance and Rise a drop from the maximum in the end value edit, matching the
    // columns panelFieldOfCell maps that edit to.
    ui->EndVal1_lbl->setText(delta                             ? EndCaption::tolerance
                             : operation == EndOperation::Rise ? EndCaption::dropFromMaximum
                                                               : EndCaption::value);
    setControlVisible(ui->plusmin1_lbl, delta);
    // Equal on Time takes its value in the hh mm ss edits, so the plain end value edit is zeroed
    // and hidden.
    if (equalsTime)
        ui->EndVal->setTextAndRunOnChange(zero);
    setControlVisible(ui->EndVal, !equalsTime);
    if (equalsTime)
        setAllVisible({ui->HH_EndVal, ui->MM_EndVal, ui->SS_EndVal}, true);
    else
        clearAndHide({ui->HH_EndVal, ui->MM_EndVal, ui->SS_EndVal});
    if (withTolerance)
        ui->EndVal2_lbl->setText(EndCaption::tolerance);
    else if (delta)
        ui->EndVal2_lbl->setText(EndCaption::stablePeriod);
    setControlVisible(ui->EndVal2_lbl, withTolerance || delta);
    setControlVisible(ui->plusmin2_lbl, withTolerance);
    // A tolerance that is not offered is zeroed before hiding, so none is left on the step.
    if (!withTolerance)
        ui->EndTolerance->setTextAndRunOnChange(zero);
    setControlVisible(ui->EndTolerance, withTolerance);
    // The tolerance is in the same unit as the end value; under Delta the label instead gives the
    // stable period's "mm ss".
    if (withTolerance)
        ui->EndTol_lbl->setText(ui->EndVal_lbl->text());
    else if (delta)
        ui->EndTol_lbl->setText(QStringLiteral("mm ss"));
    setControlVisible(ui->EndTol_lbl, withTolerance || delta);
    if (delta)
        setAllVisible({ui->MM_Stable, ui->SS_Stable}, true);
    else
        clearAndHide({ui->MM_Stable, ui->SS_Stable});

    // The value shown in the end value edit also goes to the column the new operation
    // keeps it in, and a tolerance shown to its column, so that panel and row agree.
    if (withTolerance)
        EndToleranceChange(ui->EndTolerance);
    // Rerunning the change handlers pushes the shown value and tolerance into the bound row under
    // the new operation.
    if (endsOnMeasuredValue(endCondition))
        EndValChange(ui->EndVal);
}

void Tmain_form::QCTypeItemSelected(QObject *Sender, int itemindex)
{
    Q_UNUSED(Sender)
    ui->QCType->setCurrentIndex(itemindex);
    writeBackCombo(StepCol::QCType, ui->QCType);
    if (!isChoice<QcType>(itemindex))
        return;
    const auto qcType = QcType(itemindex);
    const bool time = qcType == QcType::Time;
    const bool none = qcType == QcType::None;
    QString caption;
    switch (qcType) {
    case QcType::ShearStress:
        caption = unitCaption(UnitKind::shearStress);
        break;
    case QcType::Temperature:
        caption = unitCaption(UnitKind::temperature);
        break;
    case QcType::Time:
        caption = QStringLiteral("hh mm ss");
        break;
    case QcType::Torque:
        caption = QStringLiteral("%");
        break;
    case QcType::Viscosity:
        caption = unitCaption(UnitKind::viscosity);
        break;
    case QcType::None:
        break;
    }
    // Time zeroes and hides the numeric limits for the hh mm ss edits; None zeroes and disables
    // them but leaves their visibility; every other type shows and enables them.
    for (const auto &[limit, label] :
         {std::pair{ui->QCLow, ui->QCLOW_lbl}, std::pair{ui->QCHigh, ui->QCHigh_lbl}}) {
        if (time || none)
            limit->setTextAndRunOnChange(zeroDecimalText());
        if (!none)
            setControlVisible(limit, !time);
        setControlEnabled(limit, !time && !none);
        // Every limit label gets the caption, empty under None.
        label->setText(caption);
    }
    if (time)
        setAllVisible({ui->HH_limitLow, ui->MM_limitLow, ui->SS_limitLow, ui->HH_limitHigh,
                       ui->MM_limitHigh, ui->SS_limitHigh},
                      true);
    else
        clearAndHide({ui->HH_limitLow, ui->MM_limitLow, ui->SS_limitLow, ui->HH_limitHigh,
                      ui->MM_limitHigh, ui->SS_limitHigh});
    updateViscosityFieldStates(false);
}

void Tmain_form::PostAvr_CmbBxItemSelected(QObject *Sender, int itemindex)
{
    Q_UNUSED(Sender)
    // Steps count into the test average only with "Test Average".
    const bool testAverage = itemindex == listPosition(TestAveraging::TestAverage);
    // Only Test Average enables CheckBox1 and lets the Include into Avrg. Calc. column be edited.
    setControlEnabled(ui->CheckBox1, testAverage);
    ui->STEP_AdvColumnGrid->setColumnFixed(StepCol::CalcAvrg, !testAverage);
}

void Tmain_form::use_temp_setPointClick(QObject *Sender)
{
    Q_UNUSED(Sender)
    const bool setPoint = ui->use_temp_setPoint->isChecked();
    // Without a set point the edit takes letters so that "---" fits in it, and the bound row's
    // Temperature cell becomes a text cell for the same reason.
    ui->Temperature->setKind(setPoint ? RealNumberEdit::Kind::RealNumber
                                      : RealNumberEdit::Kind::LettersAndDigits);
    if (!setPoint)
        ui->Temperature->setTextAndRunOnChange(QStringLiteral("---"));
    setControlEnabled(ui->Temperature, setPoint);
    // Only the bound row's cell changes editor; other rows keep theirs.
    if (isStepRow(selected_Step))
        ui->STEP_AdvColumnGrid->setCellEditor(StepCol::Temperature, selected_Step,
                                              setPoint ? CellEditorKind::Decimal
                                                       : CellEditorKind::Text);
}
