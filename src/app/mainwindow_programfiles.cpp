// Saving the viscosity test as a program file, and loading program files.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "programkind.h"
#include "stepcaptions.h"
#include "stepgridcolumns.h"

#include "app/platform/dialogs.h"
#include "app/platform/savefilechoice.h"

#include "programfiles/checksumtest.h"
#include "programfiles/framing.h"
#include "programfiles/programfilereader.h"
#include "programfiles/programfilewriter.h"
#include "programfiles/viscosityprogramparser.h"
#include "programfiles/viscosityprogramtext.h"

#include "editor/editorstate.h"
#include "editor/filedialoginfo.h"
#include "editor/folders.h"
#include "numbers/conversionerror.h"
#include "numbers/decimalseparator.h"
#include "numbers/numberconversion.h"
#include "numbers/trimtext.h"
#include "rules/presavechecks.h"
#include "rules/stepchoices.h"
#include "units/spindles.h"
#include "units/unittypes.h"

#include <QFileInfo>

namespace {

// 25 characters of name and ".vsp".
constexpr int longestFileName = 29;

constexpr int viscosityFilter = 1;
constexpr int yieldFilter = 2;

constexpr int viscosityPage = 0;
constexpr int yieldPage = 1;

// The QC limits have no column of their own: their check before a save goes by the QC
// type's column, whose cell it selects.
constexpr int qcLimitsCheckColumn = StepCol::QCType;

// A check before the save met a value it cannot read: the save stops, naming the cause.
struct CheckStop
{
    int step;
    QString key;
    QString reason;
};

// A name ending in a program file's extension names its reader, whatever filter was
// left selected; the filter decides only for other names.
bool isYieldProgramChoice(const FileChoice &choice)
{
    if (const std::optional<ProgramKind> named = programKindNamed(choice.path))
        return *named == ProgramKind::Yield;
    return choice.filterIndex == yieldFilter;
}

// The cells in which a load shows a converted number, by the file's key.
const std::pair<const char *, int> loadedNumberCells[] = {
    {"Speed", StepCol::SPEED},
    {"Temperature", StepCol::Temperature},
    {"Density", StepCol::Density},
    {"EndVal", StepCol::EndVal},
    {"EndTolerance", StepCol::EndTolerance},
    {"DropFromMax", StepCol::MaxDrop},
    {"QCLow", StepCol::QCLow},
    {"QCHigh", StepCol::QCHigh},
};

} // namespace

ViscosityDisplayUnits Tmain_form::viscosityDisplayUnits() const
{
    ViscosityDisplayUnits units;
    units.viscosity = UnitTypes[UnitKind::viscosity].Curr;
    units.stress = UnitTypes[UnitKind::shearStress].Curr;
    units.temperature = UnitTypes[UnitKind::temperature].Curr;
    units.density = UnitTypes[UnitKind::density].Curr;
    units.speedUnit = viscositySpeedUnit();
    units.decimalSeparator = decimalSeparator();
    return units;
}

ViscosityProgram Tmain_form::gatherViscosityProgram() const
{
    const ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    ViscosityProgram program;
    program.spindle = ui->Spindle_CmbBx->currentIndex();
    program.instructions = ui->Instruction->text();
    program.resultsPath = ui->Path_Edit->text();
    program.useResultsPath = ui->Savetopath_ChckBx->isChecked();
    program.resultsScreen = ui->Screen_CmbBx->currentIndex();
    program.xAxis = ui->Xaxis_CmbBx->currentIndex();
    program.yAxis = ui->Yaxis_CmbBx->currentIndex();
    program.mathModel = ui->MathMod_CmbBx->currentIndex();
    program.testAveraging = ui->PostAvr_CmbBx->currentIndex();
    for (int row = 1; row < grid->rowCountWithHeader(); ++row) {
        const auto cell = [&](int column) { return grid->cellText(column, row); };
        ViscosityStepRow step;
        step.speed = cell(StepCol::SPEED);
        step.temperature = cell(StepCol::Temperature);
        step.dataCol = grid->comboIndex(StepCol::DataCol, row);
        step.intTime = cell(StepCol::IntTime);
        step.collectPointAtEnd = cell(StepCol::CollectPointAtEnd);
        step.avgTime = cell(StepCol::AvgTime);
        step.density = cell(StepCol::Density);
        step.endType = grid->comboIndex(StepCol::EndType, row);
        step.endOp = grid->comboIndex(StepCol::EndOp, row);
        step.endVal = cell(StepCol::EndVal);
        step.endTolerance = cell(StepCol::EndTolerance);
        step.maxDrop = cell(StepCol::MaxDrop);
        step.stablePeriod = cell(StepCol::StablePeriod);
        step.qcType = grid->comboIndex(StepCol::QCType, row);
        step.qcLow = cell(StepCol::QCLow);
        step.qcHigh = cell(StepCol::QCHigh);
        step.calcAvrg = cell(StepCol::CalcAvrg);
        for (const auto &[key, column] : loadedNumberCells) {
            const QStringList loaded = grid->cellValue(column, row).toStringList();
            if (loaded.size() == 2)
                step.loaded.insert(QLatin1String(key), {loaded.at(0), loaded.at(1)});
        }
        program.steps << step;
    }
    program.loadedUnder = m_viscosityLoadedUnder;
    return program;
}

void Tmain_form::SaveViscProgram_btnClick(QObject *Sender)
{
    Q_UNUSED(Sender)
    FileDialogInfo info;
    SetFileDlgInfo(info, QStringLiteral("Save to VSP Format"), QStringLiteral("vsp"),
                   QStringLiteral("VSP Files (*.vsp)|*.vsp"), QString(), SaveFolder);
    const std::optional<FileChoice> choice = chooseFileToSave(m_dialogs, info, viscosityFilter);
    if (!choice)
        return;
    if (const std::optional<QString> refusal =
            otherKindsNameRefusal(choice->path, ProgramKind::Viscosity)) {
        m_dialogs.showWarning(*refusal);
        return;
    }
    if (QFileInfo(choice->path).fileName().size() > longestFileName) {
        m_dialogs.showWarning(
            QStringLiteral("File name could not exceed 25 characters. File was not saved."));
        return;
    }

    // The panel shows the current row again, so that nothing typed is left unbound.
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    if (isStepRow(grid->currentStepRow()))
        bindRow(grid->currentStepRow());

    const ViscosityProgram program = gatherViscosityProgram();
    const ViscosityTextResult text = viscosityProgramText(program, viscosityDisplayUnits());

    // The checks lead the operator to each value out of range; only the stops below end
    // the save. Rows after a stopped one are not visited. Each check selects its cell;
    // afterwards the grid highlights the row the panel shows again, the last one that
    // failed, so that what the operator types next goes into the row on screen.
    const int checkedSteps = text.isBuilt() ? int(program.steps.size()) : text.step();
    try {
        for (int step = 1; step <= checkedSteps; ++step)
            checkStepBeforeSave(program.steps.at(step - 1), step);
    } catch (const CheckStop &stop) {
        selectOnlyStepShown();
        m_dialogs.showInformation(errorSavingTestMessage(stop.step, stop.key, stop.reason));
        return;
    }
    selectOnlyStepShown();

    switch (text.stop()) {
    case ViscosityTextStop::None:
        break;
    case ViscosityTextStop::QcHighNotAboveLow:
        m_dialogs.showInformation(text.message());
        grid->selectCell(StepCol::QCHigh, text.step());
        bindRow(text.step());
        if (QcType(ui->QCType->currentIndex()) == QcType::Time)
            ui->MM_limitHigh->setFocus();
        else
            ui->QCHigh->setFocus();
        return;
    case ViscosityTextStop::Error:
        m_dialogs.showInformation(text.message());
        return;
    }

    const FramingResult framed = frameProgramText(text.programText());
    QString failure = framed.error();
    const ProgramFileWrite written =
        framed.isFramed() ? writeProgramFile(choice->path, framed.fileBytes(), &failure)
                          : ProgramFileWrite::Failed;
    switch (written) {
    case ProgramFileWrite::Written:
        SaveFolder = CheckPath(choice->path);
        break;
    case ProgramFileWrite::NotARegularFile:
        m_dialogs.showMessage(failure);
        break;
    case ProgramFileWrite::Failed:
        m_dialogs.showInformation(errorSavingTestMessage() + QLatin1Char('\n') + failure);
        break;
    }
}

void Tmain_form::LoadProgram_BtnClick(QObject *Sender)
{
    Q_UNUSED(Sender)
    // The folder itself, not its parent, is tested.
    if (!LoadFolder.isEmpty() && !LoadFolder.endsWith(QLatin1Char('/')))
        LoadFolder += QLatin1Char('/');
    LoadFolder = CheckPath(LoadFolder);

    FileDialogInfo info;
    SetFileDlgInfo(info, QStringLiteral("Load Existing Program"), QStringLiteral("VSP"),
                   QStringLiteral("VSP Files (*.VSP)|*.VSP| YSP Files (*.YSP)|*.YSP"), QString(),
                   LoadFolder);
    const int filterIndex = ui->AdvOfficePager1->currentIndex() + 1;
    const std::optional<FileChoice> choice = m_dialogs.chooseOpenFile(info, filterIndex);
    if (!choice)
        return;

    // Read once, never renamed or written: a failure leaves the operator's file as it was.
    const ProgramFileBytes file = readProgramFileBytes(choice->path);
    switch (file.outcome()) {
    case ProgramFileBytes::Outcome::Read:
        break;
    case ProgramFileBytes::Outcome::NotARegularFile:
        m_dialogs.showMessage(file.message());
        return;
    case ProgramFileBytes::Outcome::Failed:
        m_dialogs.showError(file.message());
        return;
    }

    const ChecksumTestResult verified = testProgramFileChecksum(file.bytes());
    if (!verified.isAccepted()) {
        m_dialogs.showMessage(verified.refusalMessage());
        return;
    }
    const bool yield = isYieldProgramChoice(*choice);
    const bool loaded =
        yield ? LoadYieldTest(verified.programText()) : LoadViscosityTest(verified.programText());
    // The name, not the page shown, chose the reader: the page loaded comes into view, as
    // the ribbon's tab brings it, so that the operator sees what replaced what. The yield
    // page has no tab under the second model, and stays out of view.
    const int page = yield ? yieldPage : viscosityPage;
    Pager *ribbon = ui->AdvToolBarPager1;
    if (loaded && ribbon->isTabVisible(page))
        ribbon->setCurrentIndexAndRunOnChange(page);
}

bool Tmain_form::LoadViscosityTest(const QString &programText)
{
    const ViscosityParseResult parsed = parseViscosityProgram(programText, viscosityDisplayUnits());
    if (!parsed.isAccepted()) {
        m_dialogs.showMessage(parsed.message());
        return false;
    }
    emptyStepGrid();
    applyViscosityProgram(parsed.value());
    return true;
}

// Writes a program the parser accepted into the page and the grid, in the order the
// handlers that derive cell and panel states expect.
void Tmain_form::applyViscosityProgram(const ViscosityParseResult::Accepted &loaded)
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    const ViscosityProgram &program = loaded.program;
    FileRev = loaded.fileRevision;
    if (loaded.speedUnitSwitchedToRpm) {
        m_dialogs.showMessage(speedUnitSwitchedMessage());
        SPDUnitCmbBoxItemSelected(ui->SPDUnitCmbBox, listPosition(SpeedUnit::Rpm));
    }
    spindleIndx = program.spindle;
    ui->Spindle_CmbBx->setCurrentIndex(spindleIndx);
    TotalStep_Count = int(program.steps.size());
    ui->AdvEdit1->setTextAndRunOnChange(QString::number(TotalStep_Count));
    ui->Screen_CmbBx->setCurrentIndex(program.resultsScreen);
    ui->Savetopath_ChckBx->setCheckedAndRunOnClick(program.useResultsPath);
    ui->Path_Edit->setTextAndRunOnChange(program.resultsPath);
    ui->Xaxis_CmbBx->setCurrentIndex(program.xAxis);
    ui->Yaxis_CmbBx->setCurrentIndex(program.yAxis);
    ui->MathMod_CmbBx->setCurrentIndex(program.mathModel);
    ui->PostAvr_CmbBx->setCurrentIndex(program.testAveraging);
    PostAvr_CmbBxItemSelected(ui->PostAvr_CmbBx, program.testAveraging);
    ui->Instruction->setText(program.instructions);

    grid->setCheckTexts(QStringLiteral("1"), QStringLiteral("0"));
    for (const ViscosityStepRow &step : program.steps) {
        grid->appendRow();
        const int row = grid->rowCountWithHeader() - 1;
        const auto setCombo = [&](int column, int item) {
            grid->setComboIndex(column, row, item);
            STEP_AdvColumnGridComboChange(grid, column, row, item, QString());
        };
        grid->setCellText(StepCol::STEP, row, QString::number(row));
        grid->setCellText(StepCol::SPEED, row, step.speed);
        grid->setCellEditor(StepCol::Temperature, row,
                            step.temperature == QStringLiteral("---") ? CellEditorKind::Text
                                                                      : CellEditorKind::Decimal);
        grid->setCellText(StepCol::Temperature, row, step.temperature);
        setCombo(StepCol::DataCol, step.dataCol);
        grid->setCellText(StepCol::IntTime, row, step.intTime);
        setCheckBoxCell(StepCol::CollectPointAtEnd, row, step.collectPointAtEnd == "1");
        grid->setCellText(StepCol::AvgTime, row, step.avgTime);
        grid->setCellText(StepCol::Density, row, step.density);
        setCombo(StepCol::EndType, step.endType);
        setCombo(StepCol::EndOp, step.endOp);
        grid->setCellText(StepCol::EndVal, row, step.endVal);
        grid->setCellText(StepCol::EndTolerance, row, step.endTolerance);
        grid->setCellText(StepCol::MaxDrop, row, step.maxDrop);
        grid->setCellText(StepCol::StablePeriod, row, step.stablePeriod);
        setCombo(StepCol::QCType, step.qcType);
        grid->setCellText(StepCol::QCLow, row, step.qcLow);
        grid->setCellText(StepCol::QCHigh, row, step.qcHigh);
        setCheckBoxCell(StepCol::CalcAvrg, row, step.calcAvrg != "0");
        for (const auto &[key, column] : loadedNumberCells) {
            const auto loaded = step.loaded.constFind(QLatin1String(key));
            if (loaded != step.loaded.constEnd())
                grid->setCellValue(column, row, QStringList{loaded->shown, loaded->stored});
        }
    }
    m_viscosityLoadedUnder = program.loadedUnder;
    showStepCount();
    if (program.steps.isEmpty())
        return; // the panel keeps its texts, bound to no row
    grid->selectRows(1, 1);
    bindRow(1);
}

// Whenever the grid is emptied, the panel is bound to no row: nothing may be written
// back into the header row.
void Tmain_form::emptyStepGrid()
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    grid->clearRows(1, grid->rowCountWithHeader() - 1);
    grid->setRowCountWithHeader(1);
    TotalStep_Count = 0;
    ui->AdvEdit1->setTextAndRunOnChange(QStringLiteral("0"));
    Control_Grid_change = false;
    selected_Step = 0;
    ui->AddStep_Btn->setText(StepCaption::addStep(1));
    followStepCount();
}

// The values of one step that the checks before a save test, as the writer reads them.
// A value that is no number, or a conversion refused, stops the save at its key.
void Tmain_form::checkStepBeforeSave(const ViscosityStepRow &step, int row)
{
    const auto atKey = [row](const char *key, const auto &check) {
        try {
            check();
        } catch (const ConversionError &error) {
            throw CheckStop{row, QLatin1String(key), error.message()};
        }
    };
    const auto number = [](const QString &text) { return double(textToReal(text)); };
    atKey("Speed",
          [&] { presavevalidation(StepCol::SPEED, row, number(trimmedOfControls(step.speed))); });
    const QString temperature = trimmedOfControls(step.temperature);
    if (temperature != QStringLiteral("---"))
        atKey("Temperature",
              [&] { presavevalidation(StepCol::Temperature, row, number(temperature)); });
    atKey("Density", [&] {
        presavevalidation(StepCol::Density, row, number(trimmedOfControls(step.density)));
    });
    atKey("EndVal", [&] { presavevalidation(StepCol::EndVal, row, number(step.endVal)); });
    if (QcType(step.qcType) == QcType::None)
        return;
    double low = 0;
    atKey("QCLow", [&] { low = number(trimmedOfControls(step.qcLow)); });
    // The check reads the high limit too, before it shows anything.
    atKey("QCHigh", [&] { number(trimmedOfControls(step.qcHigh)); });
    atKey("QCLow", [&] { presavevalidation(qcLimitsCheckColumn, row, low); });
}

void Tmain_form::presavevalidation(int column, int row, double value)
{
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;
    grid->selectCell(column, row);

    PresaveContext context;
    context.model = ui->RadioButton2->isChecked() ? InstrumentModel::RH40 : InstrumentModel::RH20;
    context.speedUnit = speedUnitAt(viscositySpeedUnit());
    const int spindle = ui->Spindle_CmbBx->currentIndex() + 1;
    if (spindle >= 1 && spindle <= num_spdls)
        context.spindleSrc = SpindleData[spindle].srsrc;
    context.temperatureUnit = UnitTypes[UnitKind::temperature].Curr;
    context.densityUnit = UnitTypes[UnitKind::density].Curr;
    context.endCondition = EndCondition(grid->comboIndex(StepCol::EndType, row));
    context.qcType = QcType(grid->comboIndex(StepCol::QCType, row));
    context.qcHighText = grid->cellText(StepCol::QCHigh, row);

    PresaveFindings findings;
    switch (column) {
    case StepCol::SPEED:
        findings = presaveSpeedCheck(value, context);
        break;
    case StepCol::Temperature:
        findings = presaveTemperatureCheck(value, context);
        break;
    case StepCol::Density:
        findings = presaveDensityCheck(value, context);
        break;
    case StepCol::EndVal:
        findings = presaveEndValueCheck(value, context);
        break;
    case qcLimitsCheckColumn:
        findings = presaveQcLimitCheck(value, context);
        break;
    default:
        break;
    }
    for (const PresaveFinding &finding : findings) {
        m_dialogs.showInformation(finding.message);
        Edit *field = presaveField(finding.field);
        if (!field)
            continue; // the limits' order: the writer stops the save itself
        bindRow(row);
        if (finding.resetText)
            field->setTextAndRunOnChange(*finding.resetText);
        field->setFocus();
    }
}

Edit *Tmain_form::presaveField(PresaveField field) const
{
    switch (field) {
    case PresaveField::Speed:
        return ui->Speed;
    case PresaveField::Temperature:
        return ui->Temperature;
    case PresaveField::Density:
        return ui->Density;
    case PresaveField::EndVal:
        return ui->EndVal;
    case PresaveField::QCLow:
        return ui->QCLow;
    case PresaveField::None:
        break;
    }
    return nullptr;
}
