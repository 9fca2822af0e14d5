#pragma once

#include "editor/instrumentcode.h"

#include <QString>
#include <QtGlobal>

// The editor's shared state: the steps, the durations being edited, the instrument and
// the folders. Handlers read and write these directly, one at a time on the UI thread.

extern qint32 TotalStep_Count;   // steps of the viscosity program in the grid
extern qint32 current_Step;      // last step row of the grid
extern qint32 selected_Step;     // grid row bound to the step panel
extern bool Control_Grid_change; // write-back flag: panel changes go to the grid

// Durations of the step shown in the step panel, in seconds.
extern qint32 intervaltime;
extern qint32 avrtime;
extern qint32 endtime;
extern qint32 stabletime;
extern qint32 lowlimit;
extern qint32 highlimit;

// Durations of the yield page, in seconds.
extern qint32 preSheartime;
extern qint32 Waittime;

extern qint16 instrument;   // InstrumentCode; stored and restored only
extern qint32 last_spindle; // speed unit index remembered while the yield page shows
extern qint32 spindleIndx;  // spindle row found by a program-file reader
extern qint32 FileRev;      // revision read from a viscosity program file

extern QString SaveFolder;
extern QString LoadFolder;
extern QString com_app_data_path; // the data folder, with a trailing delimiter
extern QString user_doc_path;     // its "User_Data" folder, without one

// Gives the shared state the start values of a freshly started program.
void initialiseEditorState();
