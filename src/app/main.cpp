#include "mainwindow.h"
#include "units/decimalseparator.h"
#include "units/editorstate.h"
#include "units/unitconversions.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    initialiseUnitConversions();
    takeDecimalSeparatorFromSystem();
    initialiseEditorState();

    int result = 0;
    {
        // The window goes before the unit families it converts with.
        Tmain_form window;
        window.show();
        result = application.exec();
    }
    finaliseUnitConversions();
    return result;
}
