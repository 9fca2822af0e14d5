#include "app/platform/filesizelimit.h"
#include "app/platform/qtdialogs.h"
#include "editor/editorstate.h"
#include "mainwindow.h"
#include "numbers/decimalseparator.h"
#include "units/unitconversions.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    failWritesPastTheFileSizeLimit();
    // The units' start-up comes first, then the application.
    initialiseUnitConversions();
    initialiseEditorState();
    QApplication application(argc, argv);
    takeDecimalSeparatorFromSystem();

    int result = 0;
    {
        // The boxes exist before the window, whose creation may already show one; they
        // are application-modal, centred on the screen.
        QtDialogs dialogs(nullptr);
        // The window goes before the unit families it converts with.
        Tmain_form window(dialogs);
        main_form = &window;
        window.show();
        result = application.exec();
        main_form = nullptr;
    }
    finaliseUnitConversions();
    return result;
}
