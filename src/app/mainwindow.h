#pragma once

#include "programfiles/viscosityprogram.h"
#include "programfiles/viscosityprogramparser.h"
#include "settings/reginisettings.h"
#include "settings/settingstarget.h"
#include "settings/sfpathlist.h"

#include "programfiles/yieldpage.h"

#include "rules/fieldverdict.h"
#include "rules/presavechecks.h"
#include "rules/stepchoices.h"
#include "rules/steprules.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class ComboList;
class Dialogs;
class Edit;
class ErrorBoxReporter;
class StatusClock;

namespace Ui {
class Tmain_form;
}

// The editor's one main window. It holds no data of its own besides its controls; the
// editor's state lives in the controls, in the step grid and in the shared editor state.
// Every operator action arrives as an event of one control and runs one handler below;
// bindEvents() (mainwindow_bindings.cpp) connects them all.
class Tmain_form : public QMainWindow, private SettingsTarget
{
    Q_OBJECT

public:
    // Builds every control and runs FormCreate. Message boxes and file dialogs go
    // through `dialogs`, which also becomes the application's error box.
    explicit Tmain_form(Dialogs &dialogs, QWidget *parent = nullptr);
    ~Tmain_form() override;

    // Window.
    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void FormClose(QObject *Sender);

    // Step grid.
    void STEP_AdvColumnGridComboChange(QObject *Sender, int ACol, int ARow, int AItemIndex,
                                       const QString &ASelection);
    void STEP_AdvColumnGridEditCellDone(QObject *Sender, int ACol, int ARow);
    void recountGridSteps();

    // Step panel and row selection.
    void STEP_AdvColumnGridSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect);
    void TestPanelEditEnter(QObject *Sender);
    void SpeedChange(QObject *Sender);
    void TemperatureChange(QObject *Sender);
    void DensityChange(QObject *Sender);
    void EndValChange(QObject *Sender);
    void EndToleranceChange(QObject *Sender);
    void QCLowChange(QObject *Sender);
    void QCHighChange(QObject *Sender);
    void CheckBox2Click(QObject *Sender);
    void CheckBox1Click(QObject *Sender);

    // Time edit groups.
    void SSAdvEditChange(QObject *Sender);
    void SSAvrTimeChange(QObject *Sender);
    void SS_EndValChange(QObject *Sender);
    void SS_StableChange(QObject *Sender);
    void SS_limitLowChange(QObject *Sender);
    void SS_limitHighChange(QObject *Sender);
    void HHAdvEditKeyPress(QObject *Sender, QChar &Key);
    void MMAdvEditKeyPress(QObject *Sender, QChar &Key);
    void MMAvrTimeKeyPress(QObject *Sender, QChar &Key);
    void HH_EndValKeyPress(QObject *Sender, QChar &Key);
    void MM_EndValKeyPress(QObject *Sender, QChar &Key);
    void MM_StableKeyPress(QObject *Sender, QChar &Key);
    void HH_limitLowKeyPress(QObject *Sender, QChar &Key);
    void MM_limitLowKeyPress(QObject *Sender, QChar &Key);
    void HH_limitHighKeyPress(QObject *Sender, QChar &Key);
    void MM_limitHighKeyPress(QObject *Sender, QChar &Key);

    // Adding, inserting and deleting steps.
    void AddStep_BtnClick(QObject *Sender);
    void InsertStep_BtnClick(QObject *Sender);
    void DeleteStep_BtnClick(QObject *Sender);

    // Step panel modes.
    void DataColItemSelected(QObject *Sender, int itemindex);
    void EndTypeItemSelected(QObject *Sender, int itemindex);
    void cbx_OperationItemSelected(QObject *Sender, int itemindex);
    void QCTypeItemSelected(QObject *Sender, int itemindex);
    void PostAvr_CmbBxItemSelected(QObject *Sender, int itemindex);
    void use_temp_setPointClick(QObject *Sender);

    // Step field rules.
    void SpeedExit(QObject *Sender);
    void TemperatureExit(QObject *Sender);
    void DensityExit(QObject *Sender);
    void EndValExit(QObject *Sender);
    void EndToleranceExit(QObject *Sender);
    void QCLowExit(QObject *Sender);
    void QCHighExit(QObject *Sender);

    // Yield test page.
    void SpindleItemChanged(QObject *Sender, int itemindex);
    void RunSpeedChange(QObject *Sender);
    void PreShearSpeedChange(QObject *Sender);
    void ZeroSpeedChange(QObject *Sender);
    void Temperature1Change(QObject *Sender);
    void TorqueReductionChange(QObject *Sender);
    void PSsecChange(QObject *Sender);
    void WTSecChange(QObject *Sender);
    void YieldLimitHighExit(QObject *Sender);
    void usesetpointClick(QObject *Sender);
    void RunSpeedKeyPress(QObject *Sender, QChar &Key);

    // Instrument model and test pages.
    void AdvToolBarPager2Change(QObject *Sender);
    void RadioButton2Click(QObject *Sender);
    void RadioButton3Click(QObject *Sender);

    // Reset All.
    void AdvSmoothButton3Click(QObject *Sender);
    void AdvSmoothButton2Click(QObject *Sender);

    // Display units.
    void ViscUnitCmbBoxItemSelected(QObject *Sender, int itemindex);
    void StressUnitCmbBoxItemSelected(QObject *Sender, int itemindex);
    void SPDUnitCmbBoxItemSelected(QObject *Sender, int itemindex);
    void TempUnitCmbBoxItemSelected(QObject *Sender, int itemindex);
    void DensityUnitCmbBoxItemSelected(QObject *Sender, int itemindex);
    void DefaultUnitButtonClick(QObject *Sender);

    // Program files.
    void SaveViscProgram_btnClick(QObject *Sender);
    void SaveYldProgram_bttnClick(QObject *Sender);
    void LoadProgram_BtnClick(QObject *Sender);
    // The readers of a program file whose checksum the loader has verified; each reads
    // every key before it changes anything, and shows its own refusal. True when the
    // test was loaded.
    bool LoadViscosityTest(const QString &programText);
    bool LoadYieldTest(const QString &programText);

    // Empties the viscosity step grid: no step, nothing bound to the panel.
    void emptyStepGrid();

    // Tests one value of a step being saved; a value out of range is shown to the
    // operator with its row in the panel and its field focused. The save goes on.
    void presavevalidation(int column, int row, double value);

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void bindEvents();
    void localiseDesignedNumbers();
    void setUpStepGridColumns();
    void fitToScreen();

    // What the stored settings are read from at close and applied to at start.
    QString saveFolder() const override;
    void setSaveFolder(const QString &folder) override;
    QString loadFolder() const override;
    void setLoadFolder(const QString &folder) override;
    qint16 instrumentModel() const override;
    void setInstrumentModel(qint16 model) override;
    int activeTestPage() const override;
    void setActiveTestPage(int page) override;
    int unitIndex(DisplayUnitList list) const override;
    void applyUnitIndex(DisplayUnitList list, int index) override;

    // Cell states of the step grid: a locked cell is read-only on the button-face colour
    // and holds the text its lock wrote; an open cell is editable on white.
    bool isStepRow(int row) const;
    void lockStepCell(int column, int row);
    void openStepCell(int column, int row);
    void setDataCollectionCells(int row, int itemIndex);
    void setEndOperationCells(int row, int itemIndex);
    void setQcLimitCells(int row, int itemIndex);
    void pickInPanel(int column, int row, int itemIndex);
    // The number field of the step panel that shows a cell of the bound row, in the
    // panel's current modes, with its change handler and its rule; none for cells that
    // the row's binding shows (durations, check boxes, lists).
    struct PanelField
    {
        Edit *edit = nullptr;
        void (Tmain_form::*change)(QObject *) = nullptr;
        void (Tmain_form::*rule)(QObject *) = nullptr;
    };
    PanelField panelFieldOfCell(int column) const;
    bool operatorMayEditCell(int column, int row) const;
    void showEditedCellInPanel(int column, int row);

    // Step panel (mainwindow_steppanel.cpp).
    using LoadErrorNote = std::function<void(const QString &message)>;
    qint32 loadDurationCell(int column, int row, bool zeroNegativeCell, LoadErrorNote note);
    static void showDurationWithHours(qint32 seconds, Edit *hours, Edit *minutes, Edit *secs);
    static void showDurationInMinutes(qint32 seconds, Edit *minutes, Edit *secs);
    void followStepCount();
    QList<QWidget *> stepPanelFields() const;
    void writeBack(int column, const QString &text);
    void writeBackCheckBox(int column, bool ticked);

    // Time edit groups (mainwindow_timegroups.cpp): the edits of one group, the most
    // minutes it takes, the text a refused edit gets, its duration and its grid column.
    struct TimeGroup
    {
        Edit *hours; // none in the groups of minutes and seconds
        Edit *minutes;
        Edit *seconds;
        int minutesLimit;
        QString refusalText;
        qint32 &duration;
        int column;
    };
    void runTimeGroup(const TimeGroup &group);
    std::optional<qint32> longestDurationOfCell(int column, int row) const;
    static void advanceAfterDigits(QChar &key, Edit *from, Edit *to);

    // Steps (mainwindow_steps.cpp).
    int stepCount() const;
    void showStepCount();
    void bindRow(int row); // runs the select-cell handler for the row
    // Selects the panel's row alone and gives it; 0 when the panel shows no step.
    int selectOnlyStepShown();
    void setCheckBoxCell(int column, int row, bool ticked);
    void setQcTypeCell(int row);
    void fillEndCellsFromPanel(int row);
    void fillStepRowFromPanel(int row); // every cell, as a new step gets them

    // Panel modes (mainwindow_panelmodes.cpp).
    void writeBackCombo(int column, const ComboList *combo);

    // Field rules (mainwindow_fieldrules.cpp).
    void applyVerdict(const FieldVerdict &verdict, Edit *field);
    EndCondition panelEndCondition() const;
    QcType panelQcType() const;
    QcLimitContext qcLimitContext() const;
    void updateViscosityFieldStates(bool announce);
    void judgeKinematicValuesAgain();

    // Yield page (mainwindow_yield.cpp).
    void setUpYieldNumberEdits();
    void runYieldDuration(Edit *minutes, Edit *seconds, qint32 &duration);
    void followSpindleWithImmersionMark();
    void resetYieldPage();
    YieldPage gatherYieldPage() const;
    YieldFileContext yieldFileContext() const;
    void applyYieldPage(const YieldPage &page);

    // Reset All (mainwindow_reset.cpp).
    void resetViscosityPage();
    void setStepPanelDefaults(QcType qcType);
    void setGeneralParameterDefaults(GraphAxis xAxis, GraphAxis yAxis);

    // Instrument model and pages (mainwindow_instrument.cpp).
    void showModelFeatures(bool firstModel);
    void selectStartReportScreen();

    // Viscosity program files (mainwindow_programfiles.cpp).
    ViscosityDisplayUnits viscosityDisplayUnits() const;
    ViscosityProgram gatherViscosityProgram() const;
    void applyViscosityProgram(const ViscosityParseResult::Accepted &loaded);
    void checkStepBeforeSave(const ViscosityStepRow &step, int row);
    Edit *presaveField(PresaveField field) const;

    // Display units (mainwindow_units.cpp).
    int viscositySpeedUnit() const;
    void applySpeedUnit(int itemindex);

    std::unique_ptr<Ui::Tmain_form> ui;
    Dialogs &m_dialogs;
    std::unique_ptr<ErrorBoxReporter> m_errorBox;
    StatusClock *m_statusClock = nullptr;
    // True while the yield page works in RPM and the viscosity page's speed unit waits in
    // last_spindle (mainwindow_instrument.cpp).
    bool m_viscositySpeedUnitParked = false;
    // The units of the last viscosity load, which its loaded numbers were shown in
    // (mainwindow_programfiles.cpp).
    std::optional<ViscosityProgram::LoadContext> m_viscosityLoadedUnder;
    // The yield page's loaded numbers and units, as the last yield load left them.
    YieldPage::LoadedValues m_yieldLoaded;

    // The per-user settings store, opened in FormCreate and kept for the whole run, and
    // the special folders that locate the data folder.
    RegIniSettings rginifl_settings;
    TSFPathList SFPathList1;

    // The window's own events: OnCreate, OnShow, OnClose.
    std::function<void()> m_onCreate;
    std::function<void()> m_onShow;
    std::function<void()> m_onClose;

    // The frame and the screen's available area the window was last fitted to.
    QSize m_fittedFrame;
    QRect m_fittedArea;
};

// The one main window, set by the program block.
extern Tmain_form *main_form;

// Digit keys typed into the hour and minute edits of the time groups since the last
// automatic move to the next edit.
extern int KeyPressCounter;
