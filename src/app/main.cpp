#include "mainwindow.h"
#include "units/decimalseparator.h"
#include "units/editorstate.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    takeDecimalSeparatorFromSystem();
    initialiseEditorState();

    Tmain_form window;
    window.show();
    return application.exec();
}
