#pragma once

#include "app/platform/errorboxreporter.h"
#include "app/platform/recordingdialogs.h"

#include <QObject>

#include <optional>

// The base of the platform tests whose controls run operator events: during each test
// function the error box reports into m_dialogs instead of showing, and every test
// function starts with no box shown. A test that needs more in init() calls this one.
class ErrorBoxTest : public QObject
{
    Q_OBJECT

protected:
    RecordingDialogs m_dialogs;

protected slots:
    void init();
    void cleanup();

private:
    std::optional<ErrorBoxReporter> m_reporter;
};
