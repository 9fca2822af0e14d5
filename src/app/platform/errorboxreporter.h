#pragma once

class Dialogs;

// Shows the errors caught by runOperatorEvent in the dialogs' standard error box for as
// long as it lives. The dialogs must outlive it.
class ErrorBoxReporter
{
public:
    explicit ErrorBoxReporter(Dialogs &dialogs);
    ~ErrorBoxReporter();
    ErrorBoxReporter(const ErrorBoxReporter &) = delete;
    ErrorBoxReporter &operator=(const ErrorBoxReporter &) = delete;
};
