/*
 * Defines the editor's shared variables with their start values. initialiseEditorState sets every
 * one of them back to these same values.
 */
#include "editor/editorstate.h"

qint32 TotalStep_Count = 0;
qint32 current_Step = 0;
// Row 0 of the grid is the header, so the step panel starts on row 1, the first step.
qint32 selected_Step = 1;
bool Control_Grid_change = true;

qint32 intervaltime = 0;
qint32 avrtime = 0;
qint32 endtime = 0;
qint32 stabletime = 0;
qint32 lowlimit = 0;
qint32 highlimit = 0;

qint32 preSheartime = 0;
qint32 Waittime = 0;

qint16 instrument = InstrumentCode::rh40;
qint32 last_spindle = 0;
qint32 spindleIndx = 0;
qint32 FileRev = 0;

QString SaveFolder;
QString LoadFolder;
QString com_app_data_path;
QString user_doc_path;

void initialiseEditorState()
{
    TotalStep_Count = 0;
    current_Step = 0;
    selected_Step = 1;
    intervaltime = 0;
    avrtime = 0;
    endtime = 0;
    stabletime = 0;
    lowlimit = 0;
    highlimit = 0;
    preSheartime = 0;
    Waittime = 0;
    Control_Grid_change = true;
    instrument = InstrumentCode::rh40;
    last_spindle = 0;
    spindleIndx = 0;
    FileRev = 0;
    // The folders are emptied here, and CheckPath falls back to user_doc_path, which stays empty
    // until it is set again.
    SaveFolder.clear();
    LoadFolder.clear();
    com_app_data_path.clear();
    user_doc_path.clear();
}
