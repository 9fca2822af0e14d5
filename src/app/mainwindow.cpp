#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "endcaptions.h"
#include "statusclock.h"
#include "stepcaptions.h"
#include "stepgridcolumns.h"

#include "app/platform/controlstate.h"
#include "app/platform/dialogs.h"
#include "app/platform/enterexit.h"
#include "app/platform/errorboxreporter.h"
#include "app/platform/operatorevent.h"

#include "settings/datafolder.h"
#include "settings/windowsettings.h"

#include "editor/editorstate.h"
#include "numbers/decimalseparator.h"
#include "numbers/numbertext.h"
#include "rules/stepchoices.h"
#include "units/spindles.h"
#include "units/unitconversions.h"
#include "units/unittypes.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

Tmain_form *main_form = nullptr;

namespace {

// The client area the window is designed for, and its minimum where the screen allows.
constexpr QSize designedClientSize(1280, 741);
constexpr int designedUnitPanelWidth = 163;

QString stepCaption(int step)
{
    return QStringLiteral("Step ") + QString::number(step);
}

// The width a label asks for to show the widest of the captions.
int widestCaption(const QLabel *label, const QStringList &captions)
{
    QLabel probe;
    probe.setFont(label->font());
    int widest = 0;
    for (const QString &caption : captions) {
        probe.setText(caption);
        widest = std::max(widest, probe.sizeHint().width());
    }
    return widest;
}

// The step panel's modes show, hide and recaption its fields; its cells stay where they are
// because each keeps the room of its widest content. A control that the panel's grid holds
// keeps its room while hidden (a time group taking an edit's place lies inside one cell),
// the end value rows' captions are as wide as the widest the operation gives, and a row
// keeps an edit's height when its edits hide.
void reserveStepPanelRoom(Ui::Tmain_form &ui)
{
    QGridLayout *panel = ui.stepPanelLayout;
    for (int index = 0; index < panel->count(); ++index) {
        if (QWidget *control = panel->itemAt(index)->widget()) {
            QSizePolicy policy = control->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            control->setSizePolicy(policy);
        }
    }
    for (int row = 0; row < panel->rowCount(); ++row)
        panel->setRowMinimumHeight(row, ui.Speed->sizeHint().height());
    const int endCaptions = widestCaption(ui.EndVal1_lbl, EndCaption::all);
    for (QLabel *caption : {ui.EndVal1_lbl, ui.EndVal2_lbl})
        caption->setMinimumWidth(endCaptions);
}

// The width the button asks for to show the widest of the captions; it keeps its own.
int widestCaption(QPushButton *button, const QStringList &captions)
{
    const QString own = button->text();
    int widest = 0;
    for (const QString &caption : captions) {
        button->setText(caption);
        widest = std::max(widest, button->sizeHint().width());
    }
    button->setText(own);
    return widest;
}

// Add Step's caption follows the step count; each step button keeps the width of its
// widest caption, so that neither it nor the buttons beside it move.
void reserveStepButtonRoom(Ui::Tmain_form &ui)
{
    ui.AddStep_Btn->setMinimumWidth(
        widestCaption(ui.AddStep_Btn, StepCaption::allOfAddStep(ui.AddStep_Btn->text())));
    for (QPushButton *button : {ui.InsertStep_Btn, ui.DeleteStep_Btn})
        button->setMinimumWidth(widestCaption(button, {button->text()}));
}

} // namespace

Tmain_form::Tmain_form(Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::Tmain_form>()), m_dialogs(dialogs),
      m_errorBox(std::make_unique<ErrorBoxReporter>(dialogs)),
      rginifl_settings([&dialogs](const QString &message) { dialogs.showError(message); })
{
    ui->setupUi(this);
    m_dialogs.setWindowCaption(windowTitle());
    reserveStepPanelRoom(*ui);
    reserveStepButtonRoom(*ui);
    localiseDesignedNumbers();
    setUpStepGridColumns();
    setUpYieldNumberEdits();
    // A step button disabled under the focus hands it to the step's first field, never on
    // to the next button, where a space or Enter meant for it would delete a step.
    for (QWidget *button : {ui->AddStep_Btn, ui->InsertStep_Btn, ui->DeleteStep_Btn})
        setFocusFallback(button, [this] { return ui->Speed; });
    // A page shown again never hands the focus back to one of its buttons: it goes to the
    // page's first field instead.
    keepFocusOffButtonsOfShownPage(ui->AdvOfficePager1, [this](int page) -> QWidget * {
        return ui->AdvOfficePager1->widget(page) == ui->AdvOfficePage1 ? ui->Speed
                                                                       : ui->PreShearSpeed;
    });
    m_statusClock = new StatusClock(ui->stbar_main);
    // The instruction shows a few lines in any font; the step grid takes the height left.
    ui->Instruction->setMinimumHeight(ui->Instruction->fontMetrics().lineSpacing() * 4);
    // The unit panel keeps its width, docked or floating: the designed one, or what its
    // lists and button need in a larger font.
    ui->AdvToolPanelTab1->setFixedWidth(
        std::max(designedUnitPanelWidth, ui->AdvToolPanelTab1->minimumSizeHint().width()));
    fitToScreen();
    resize(minimumSize());
    move(0, 0);
    bindEvents();
    runOperatorEvent([this] { m_onCreate(); });
}

Tmain_form::~Tmain_form()
{
    // The grid's handlers are this window's; the grid outlives its body.
    ui->STEP_AdvColumnGrid->dropHandlersAndOpenEdit();
}

// The designed "0.00" texts are written with the locale's decimal separator.
void Tmain_form::localiseDesignedNumbers()
{
    static const QRegularExpression designedZero(QStringLiteral("^0\\.0+$"));
    for (Edit *edit : findChildren<Edit *>()) {
        if (designedZero.match(edit->text()).hasMatch())
            edit->QLineEdit::setText(QString(edit->text()).replace(u'.', decimalSeparator()));
    }
}

// The designed client area is also the minimum; where the screen is smaller, the available
// area less the window's frame becomes the minimum and the pages scroll. The window manager
// adds the frame only after the window is shown, so the window is fitted again whenever its
// frame or the screen's available area changes: window and frame then fit that area.
void Tmain_form::fitToScreen()
{
    const QScreen *display = screen();
    if (!display) {
        setMinimumSize(designedClientSize);
        return;
    }
    const QSize frame = frameGeometry().size() - geometry().size();
    const QRect area = display->availableGeometry();
    if (frame == m_fittedFrame && area == m_fittedArea)
        return;
    m_fittedFrame = frame;
    m_fittedArea = area;
    const QSize room = area.size() - frame;
    setMinimumSize(designedClientSize.boundedTo(room));
    if (isMaximized() || isFullScreen())
        return;
    const QSize fitted = size().boundedTo(room);
    if (fitted != size())
        resize(fitted);
    QRect framed(frameGeometry().topLeft(), fitted + frame);
    if (area.contains(framed))
        return;
    framed.moveLeft(
        std::max(area.left(), std::min(framed.left(), area.right() + 1 - framed.width())));
    framed.moveTop(
        std::max(area.top(), std::min(framed.top(), area.bottom() + 1 - framed.height())));
    move(framed.topLeft());
}

void Tmain_form::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Restoring a minimised window is no new showing.
    if (!event->spontaneous()) {
        fitToScreen();
        runOperatorEvent([this] { m_onShow(); });
    }
}

void Tmain_form::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    fitToScreen();
}

void Tmain_form::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    fitToScreen();
}

void Tmain_form::closeEvent(QCloseEvent *event)
{
    runOperatorEvent([this] { m_onClose(); });
    QMainWindow::closeEvent(event);
}

void Tmain_form::FormCreate(QObject *Sender)
{
    Q_UNUSED(Sender)
    ss_units = ssu_Dpcm2;
    t_units = tu_C;
    ti_units = tiu_sec;
    dn_units = dnu_gpcm3;
    SetupUnitTypes();

    SetUpDataFolders(SFPathList1);
    rginifl_settings.CreateNewRegIniFile();

    ui->Instruction1->setText(QString());

    for (int k = 0; k < ui->Spindle_CmbBx->count() && k < num_spdls; ++k) {
        const SpindleRec &r = SpindleData[k + 1];
        ui->Spindle_CmbBx->setItemText(k, r.srname + QStringLiteral("(") +
                                              QString::number(r.srcode) + QStringLiteral(") SRC=") +
                                              generalNumberText(r.srsrc));
    }
    // The yield list offers only the spindles that have a yield constant.
    for (int k = 0; k < ui->Spindle->count() && k < num_spdls; ++k) {
        const SpindleRec &r = SpindleData[k + 1];
        if (isYieldSpindle(r))
            ui->Spindle->setItemText(k, r.srname + QStringLiteral("(") + QString::number(r.srcode) +
                                            QStringLiteral(") YMC=") + generalNumberText(r.srymc));
        else
            ui->Spindle->setItemHidden(k, true);
    }

    LoadSettingsFromReg(rginifl_settings, *this);
    UseUserDataForEmptyFolders();

    // The panel's modes for its current values; the write-back flag is still on, so they
    // also reach row 1.
    DataColItemSelected(ui->DataCol, ui->DataCol->currentIndex());
    EndTypeItemSelected(ui->EndType, ui->EndType->currentIndex());
    use_temp_setPointClick(ui->use_temp_setPoint);
}

void Tmain_form::FormShow(QObject *Sender)
{
    Q_UNUSED(Sender)
    ColumnGrid *grid = ui->STEP_AdvColumnGrid;

    if (instrument == InstrumentCode::rh20)
        ui->RadioButton3->setCheckedAndRunOnClick(true);

    ++TotalStep_Count;
    grid->setCheckTexts(QStringLiteral("1"), QStringLiteral("0"));
    current_Step = grid->rowCountWithHeader() - 1;
    grid->selectRows(current_Step, 1);
    ui->AdvSmoothLabel11->setText(stepCaption(current_Step));
    ui->AddStep_Btn->setText(StepCaption::addStep(current_Step + 1));

    // The step panel as created becomes the first step.
    const int row = current_Step;
    grid->setCellText(StepCol::STEP, row, QString::number(current_Step));
    grid->setCellText(StepCol::SPEED, row, ui->Speed->text());
    grid->setCellText(StepCol::Temperature, row, ui->Temperature->text());
    grid->setComboIndex(StepCol::DataCol, row, ui->DataCol->currentIndex());
    grid->setCellText(StepCol::IntTime, row, QString::number(intervaltime));
    grid->setCellText(StepCol::CollectPointAtEnd, row,
                      ui->CheckBox2->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    grid->setCellEditor(StepCol::CollectPointAtEnd, row, CellEditorKind::CheckBox);
    grid->setCellText(StepCol::AvgTime, row, QString::number(avrtime));
    // The density in the form every added step gets: the panel's default density.
    grid->setCellText(StepCol::Density, row, zeroDecimalText());
    grid->setComboIndex(StepCol::EndType, row, ui->EndType->currentIndex());
    grid->setComboIndex(StepCol::EndOp, row, ui->cbx_Operation->currentIndex());
    fillEndCellsFromPanel(row); // as in every added row
    grid->setCellText(StepCol::QCLow, row, QStringLiteral("0"));
    grid->setCellText(StepCol::QCHigh, row, QStringLiteral("0"));
    setQcTypeCell(row); // "None" locks the limits, as in every added row
    grid->setCellText(StepCol::CalcAvrg, row,
                      ui->CheckBox1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));

    // Steps count into the test average only with "Test Average".
    setControlEnabled(ui->CheckBox1, false);
    grid->setColumnFixed(StepCol::CalcAvrg, true);
    grid->setCellEditor(StepCol::CalcAvrg, row, CellEditorKind::CheckBox);

    setControlVisible(ui->AdvSmoothLabel19, false);
    setControlVisible(ui->CheckBox2, false);
    ui->Instruction->setText(QString());
    KeyPressCounter = 0;

    bool canSelect = true;
    STEP_AdvColumnGridSelectCell(grid, 1, 1, canSelect);

    TotalStep_Count = 1;
    current_Step = 1;
    grid->setRowCountWithHeader(2);
    grid->selectRows(1, 1);
    ui->AdvSmoothLabel11->setText(stepCaption(1));
    ui->AddStep_Btn->setText(StepCaption::addStep(2));

    // Step panel defaults, without QC limits; the write-back flag is off, so row 1 keeps
    // what it got above.
    setStepPanelDefaults(QcType::None);

    setGeneralParameterDefaults(GraphAxis::Viscosity, GraphAxis::Time);

    resetYieldPage();
}

// An unsaved test is lost without a question.
void Tmain_form::FormClose(QObject *Sender)
{
    Q_UNUSED(Sender)
    SaveSettingsToReg(rginifl_settings, *this);
}
