/*
 * While alive, routes each reported error message to the dialogs' showError; destruction sets the
 * reporter back to none.
 */
#include "app/platform/errorboxreporter.h"

#include "app/platform/dialogs.h"
#include "app/platform/operatorevent.h"

ErrorBoxReporter::ErrorBoxReporter(Dialogs &dialogs)
{
    setErrorReporter([&dialogs](const QString &message) { dialogs.showError(message); });
}

ErrorBoxReporter::~ErrorBoxReporter()
{
    setErrorReporter(nullptr);
}
