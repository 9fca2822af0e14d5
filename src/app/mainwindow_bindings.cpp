// Every event of the window and its controls and the handler it runs; nothing else
// binds an event. The blocks follow the window's concerns in the order of its handler
// files.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/platform/buttonclick.h"

#include <QApplication>

namespace {

using Handler = void (Tmain_form::*)(QObject *Sender);
using IndexHandler = void (Tmain_form::*)(QObject *Sender, int itemindex);
using KeyHandler = void (Tmain_form::*)(QObject *Sender, QChar &Key);

// Builds a closure for an event without arguments. It captures the form, the member pointer and
// the sender by value and later runs (form->*handler)(sender), so the handler is told which
// control fired. The captured pointers are raw, so the closure may only run while both the form
// and the sender still exist.
std::function<void()> call(Tmain_form *form, Handler handler, QObject *sender)
{
    return [form, handler, sender] { (form->*handler)(sender); };
}

// The control supplies the index when the event fires, and the closure passes it on as itemindex.
// The sender stays the one captured at binding.
std::function<void(int)> call(Tmain_form *form, IndexHandler handler, QObject *sender)
{
    return [form, handler, sender](int index) { (form->*handler)(sender, index); };
}

// The key is passed by reference, so a handler that changes or clears Key changes the very QChar
// the invoking control handed in.
std::function<void(QChar &)> call(Tmain_form *form, KeyHandler handler, QObject *sender)
{
    return [form, handler, sender](QChar &key) { (form->*handler)(sender, key); };
}

// The fold expression makes one assignment per control, and each closure captures its own control
// as Sender. For example, onEnterOf(f, h, c.Speed, c.Temperature) makes Speed's closure pass
// c.Speed. Being assignments, these replace any handler bound before.
template <typename... Controls>
void onEnterOf(Tmain_form *form, Handler handler, Controls *...controls)
{
    ((controls->onEnter = call(form, handler, controls)), ...);
}

// Same pattern as onEnterOf, for the onExit member.
template <typename... Controls>
void onExitOf(Tmain_form *form, Handler handler, Controls *...controls)
{
    ((controls->onExit = call(form, handler, controls)), ...);
}

// Same pattern, for onChange; used where several edits of one group share a handler.
template <typename... Controls>
void onChangeOf(Tmain_form *form, Handler handler, Controls *...controls)
{
    ((controls->onChange = call(form, handler, controls)), ...);
}

// Same pattern, for onClick of check boxes and radio buttons.
template <typename... Controls>
void onClickOf(Tmain_form *form, Handler handler, Controls *...controls)
{
    ((controls->onClick = call(form, handler, controls)), ...);
}

// Buttons are bound through bindClick rather than a member assignment, but each closure still
// names its own button as Sender.
template <typename... Buttons>
void onButtonClickOf(Tmain_form *form, Handler handler, Buttons *...buttons)
{
    (bindClick(buttons, call(form, handler, buttons)), ...);
}

// Same pattern, for onKeyPress with the key-passing closure.
template <typename... Controls>
void onKeyPressOf(Tmain_form *form, KeyHandler handler, Controls *...controls)
{
    ((controls->onKeyPress = call(form, handler, controls)), ...);
}

// Takes exactly one list, not a pack, because every list in this window has its own handler.
void onItemSelectedOf(Tmain_form *form, IndexHandler handler, ComboList *list)
{
    list->onItemSelected = call(form, handler, list);
}

} // namespace

// The member-pointer bindings are assignments, so running this again replaces them, but the
// focusChanged connection below would be added a second time.
void Tmain_form::bindEvents()
{
    Tmain_form *const f = this;
    Ui::Tmain_form &c = *ui;
    // The grid's events carry column and row instead of a sender, so the lambdas below pass the
    // grid as Sender themselves.
    ColumnGrid *const grid = c.STEP_AdvColumnGrid;

    // Window: OnCreate, OnShow, OnClose.
    m_onCreate = call(f, &Tmain_form::FormCreate, f);
    // The window's own events pass the form itself as Sender. Here they are only stored in the
    // m_on members.
    m_onShow = call(f, &Tmain_form::FormShow, f);
    m_onClose = call(f, &Tmain_form::FormClose, f);

    // Step grid: OnComboChange, OnEditCellDone.
    grid->setComboChangeHandler([f, grid](int column, int row, int itemIndex, const QString &text) {
        // The grid's text argument reaches the handler as ASelection.
        f->STEP_AdvColumnGridComboChange(grid, column, row, itemIndex, text);
    });
    // Runs after a cell edit ends, with the grid as Sender and the edited cell's column and row.
    grid->setEditCellDoneHandler(
        [f, grid](int column, int row) { f->STEP_AdvColumnGridEditCellDone(grid, column, row); });

    // Step panel and row selection.
    grid->setSelectCellHandler([f, grid](int column, int row, bool &canSelect) {
        // canSelect is forwarded by reference, so whatever the handler writes to CanSelect lands
        // in the grid's own flag.
        f->STEP_AdvColumnGridSelectCell(grid, column, row, canSelect);
    });
    // One enter handler serves every field of the step panel; each field's closure passes that
    // field, so the handler can tell which one took the focus.
    onEnterOf(f, &Tmain_form::TestPanelEditEnter, c.Speed, c.Temperature, c.use_temp_setPoint,
              c.DataCol, c.HHAdvEdit, c.MMAdvEdit, c.SSAdvEdit, c.MMAvrTime, c.SSAvrTime,
              c.CheckBox2, c.Density, c.EndType, c.cbx_Operation, c.EndVal, c.HH_EndVal,
              c.MM_EndVal, c.SS_EndVal, c.EndTolerance, c.MM_Stable, c.SS_Stable, c.QCType, c.QCLow,
              c.HH_limitLow, c.MM_limitLow, c.SS_limitLow, c.QCHigh, c.HH_limitHigh, c.MM_limitHigh,
              c.SS_limitHigh, c.CheckBox1);
    // Each number field of the panel has its own change handler, unlike the time groups below.
    onChangeOf(f, &Tmain_form::SpeedChange, c.Speed);
    onChangeOf(f, &Tmain_form::TemperatureChange, c.Temperature);
    onChangeOf(f, &Tmain_form::DensityChange, c.Density);
    onChangeOf(f, &Tmain_form::EndValChange, c.EndVal);
    onChangeOf(f, &Tmain_form::EndToleranceChange, c.EndTolerance);
    onChangeOf(f, &Tmain_form::QCLowChange, c.QCLow);
    onChangeOf(f, &Tmain_form::QCHighChange, c.QCHigh);
    // Check boxes report on click, not on change.
    onClickOf(f, &Tmain_form::CheckBox2Click, c.CheckBox2);
    onClickOf(f, &Tmain_form::CheckBox1Click, c.CheckBox1);

    // Time edit groups; the seconds edits have no key handler.
    onChangeOf(f, &Tmain_form::SSAdvEditChange, c.HHAdvEdit, c.MMAdvEdit, c.SSAdvEdit);
    // One change handler per time group: typing in either MMAvrTime or SSAvrTime runs
    // SSAvrTimeChange, with Sender telling which edit changed.
    onChangeOf(f, &Tmain_form::SSAvrTimeChange, c.MMAvrTime, c.SSAvrTime);
    onChangeOf(f, &Tmain_form::SS_EndValChange, c.HH_EndVal, c.MM_EndVal, c.SS_EndVal);
    onChangeOf(f, &Tmain_form::SS_StableChange, c.MM_Stable, c.SS_Stable);
    onChangeOf(f, &Tmain_form::SS_limitLowChange, c.HH_limitLow, c.MM_limitLow, c.SS_limitLow);
    onChangeOf(f, &Tmain_form::SS_limitHighChange, c.HH_limitHigh, c.MM_limitHigh, c.SS_limitHigh);
    onKeyPressOf(f, &Tmain_form::HHAdvEditKeyPress, c.HHAdvEdit);
    onKeyPressOf(f, &Tmain_form::MMAdvEditKeyPress, c.MMAdvEdit);
    onKeyPressOf(f, &Tmain_form::MMAvrTimeKeyPress, c.MMAvrTime);
    onKeyPressOf(f, &Tmain_form::HH_EndValKeyPress, c.HH_EndVal);
    onKeyPressOf(f, &Tmain_form::MM_EndValKeyPress, c.MM_EndVal);
    onKeyPressOf(f, &Tmain_form::MM_StableKeyPress, c.MM_Stable);
    onKeyPressOf(f, &Tmain_form::HH_limitLowKeyPress, c.HH_limitLow);
    onKeyPressOf(f, &Tmain_form::MM_limitLowKeyPress, c.MM_limitLow);
    onKeyPressOf(f, &Tmain_form::HH_limitHighKeyPress, c.HH_limitHigh);
    onKeyPressOf(f, &Tmain_form::MM_limitHighKeyPress, c.MM_limitHigh);
    // Each hour or minute edit counts the digits typed since it took the focus: a count
    // carried over from another edit would move the focus on after the wrong digit.
    QObject::connect(qApp, &QApplication::focusChanged, f, [] { KeyPressCounter = 0; });

    // Adding, inserting and deleting steps.
    onButtonClickOf(f, &Tmain_form::AddStep_BtnClick, c.AddStep_Btn);
    // Each step button has its own handler.
    onButtonClickOf(f, &Tmain_form::InsertStep_BtnClick, c.InsertStep_Btn);
    onButtonClickOf(f, &Tmain_form::DeleteStep_BtnClick, c.DeleteStep_Btn);

    // Step panel modes.
    onItemSelectedOf(f, &Tmain_form::DataColItemSelected, c.DataCol);
    // The mode lists report the chosen item index, not a change of text.
    onItemSelectedOf(f, &Tmain_form::EndTypeItemSelected, c.EndType);
    onItemSelectedOf(f, &Tmain_form::cbx_OperationItemSelected, c.cbx_Operation);
    onItemSelectedOf(f, &Tmain_form::QCTypeItemSelected, c.QCType);
    onItemSelectedOf(f, &Tmain_form::PostAvr_CmbBxItemSelected, c.PostAvr_CmbBx);
    // The set-point box is the only control of the panel-mode block bound on click.
    onClickOf(f, &Tmain_form::use_temp_setPointClick, c.use_temp_setPoint);

    // Step field rules.
    onExitOf(f, &Tmain_form::SpeedExit, c.Speed);
    // Field rules run on exit, so a value is judged once the operator leaves the field rather than
    // at each keystroke.
    onExitOf(f, &Tmain_form::TemperatureExit, c.Temperature);
    onExitOf(f, &Tmain_form::DensityExit, c.Density);
    onExitOf(f, &Tmain_form::EndValExit, c.EndVal);
    onExitOf(f, &Tmain_form::EndToleranceExit, c.EndTolerance);
    onExitOf(f, &Tmain_form::QCLowExit, c.QCLow);
    onExitOf(f, &Tmain_form::QCHighExit, c.QCHigh);

    // Yield test page.
    c.Spindle->onItemChanged = call(f, &Tmain_form::SpindleItemChanged, c.Spindle);
    // Each yield number edit has its own change handler, except the two duration pairs below.
    onChangeOf(f, &Tmain_form::RunSpeedChange, c.RunSpeed);
    onChangeOf(f, &Tmain_form::PreShearSpeedChange, c.PreShearSpeed);
    onChangeOf(f, &Tmain_form::ZeroSpeedChange, c.ZeroSpeed);
    onChangeOf(f, &Tmain_form::Temperature1Change, c.Temperature1);
    onChangeOf(f, &Tmain_form::TorqueReductionChange, c.TorqueReduction);
    // The minute and second edits of each yield duration share one handler, for example PSmin and
    // PSsec both run PSsecChange.
    onChangeOf(f, &Tmain_form::PSsecChange, c.PSmin, c.PSsec);
    onChangeOf(f, &Tmain_form::WTSecChange, c.WTmin, c.WTSec);
    onExitOf(f, &Tmain_form::YieldLimitHighExit, c.YieldLimitHigh);
    onClickOf(f, &Tmain_form::usesetpointClick, c.usesetpoint);
    // One key handler serves all six yield number edits, including both yield limits, which have
    // no change handler here.
    onKeyPressOf(f, &Tmain_form::RunSpeedKeyPress, c.RunSpeed, c.PreShearSpeed, c.ZeroSpeed,
                 c.Temperature1, c.YieldLimitLow, c.YieldLimitHigh);

    // Instrument model and test pages.
    onChangeOf(f, &Tmain_form::AdvToolBarPager2Change, c.AdvToolBarPager1);
    // Each radio handler serves a pair: RadioButton1 and RadioButton2 both run RadioButton2Click,
    // with Sender telling them apart.
    onClickOf(f, &Tmain_form::RadioButton2Click, c.RadioButton2, c.RadioButton1);
    onClickOf(f, &Tmain_form::RadioButton3Click, c.RadioButton3, c.RadioButton4);

    // Reset All.
    onButtonClickOf(f, &Tmain_form::AdvSmoothButton3Click, c.AdvSmoothButton3);
    // Each of the two Reset All buttons has its own handler.
    onButtonClickOf(f, &Tmain_form::AdvSmoothButton2Click, c.AdvSmoothButton2);

    // Display units.
    onItemSelectedOf(f, &Tmain_form::ViscUnitCmbBoxItemSelected, c.ViscUnitCmbBox);
    // Each unit list has its own handler and passes the chosen item index.
    onItemSelectedOf(f, &Tmain_form::StressUnitCmbBoxItemSelected, c.StressUnitCmbBox);
    onItemSelectedOf(f, &Tmain_form::SPDUnitCmbBoxItemSelected, c.SPDUnitCmbBox);
    onItemSelectedOf(f, &Tmain_form::TempUnitCmbBoxItemSelected, c.TempUnitCmbBox);
    onItemSelectedOf(f, &Tmain_form::DensityUnitCmbBoxItemSelected, c.DensityUnitCmbBox);
    // The default-unit button is bound like the other buttons, through bindClick.
    onButtonClickOf(f, &Tmain_form::DefaultUnitButtonClick, c.DefaultUnitButton);

    // Program files.
    onButtonClickOf(f, &Tmain_form::SaveViscProgram_btnClick, c.SaveViscProgram_btn);
    // Viscosity and yield programs are saved by separate buttons and handlers.
    onButtonClickOf(f, &Tmain_form::SaveYldProgram_bttnClick, c.SaveYldProgram_bttn);
    // Two buttons open the same loader, each passing itself as Sender.
    onButtonClickOf(f, &Tmain_form::LoadProgram_BtnClick, c.LoadProgram_Btn, c.AdvSmoothButton1);
}
