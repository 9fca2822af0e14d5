#pragma once

#include <QString>

#include <functional>

// Where an operator's event enters the program. Handlers called from here may raise
// ConversionError (or another std::exception) through any depth of nested handler
// calls; it is caught here, once, and shown in the application's error box, so no
// exception ever crosses a Qt signal or event dispatch and the window stays usable.
void runOperatorEvent(const std::function<void()> &handler);

// Shows an error in the application's error box, as runOperatorEvent would, for a
// handler that reports a failure and goes on.
void reportError(const QString &message);

// How the error box is shown; the main window installs its dialogs here.
void setErrorReporter(std::function<void(const QString &message)> reporter);
