#pragma once

#include "mainwindow.h"

#include "app/grid/columngrid.h"
#include "app/platform/recordingdialogs.h"

#include "usersandbox.h"

#include <QChar>
#include <QSize>
#include <QWidget>

#include <memory>

// The main window as the program starts it, offscreen, with recorded dialogs: the
// shared editor state at its start values, the decimal separator pinned, the window
// created (FormCreate), shown (FormShow) and active. The user's settings store and
// documents lie in a sandbox: by default a fresh user whose last page was the viscosity
// page; a test may hand over another one, e.g. a first run (UserSandbox as made) or the
// same user again to start the program anew, or none to keep the user the environment
// already names (as in a copy of the test program that a test started).
class WindowFixture
{
public:
    explicit WindowFixture(QChar separator = QLatin1Char('.'),
                           std::shared_ptr<UserSandbox> user = viscosityPageUser());

    // A fresh user whose stored page is the viscosity page and nothing else stored.
    static std::shared_ptr<UserSandbox> viscosityPageUser();
    ~WindowFixture();

    // Closes the window as the operator would (FormClose runs).
    void close();

    // The control with the given object name; fails the test unless exactly one exists.
    template <typename Control = QWidget> Control *control(const char *name) const
    {
        return qobject_cast<Control *>(find(name));
    }

    ColumnGrid *grid() const { return control<ColumnGrid>("STEP_AdvColumnGrid"); }

    // True when the program hid the control itself (not merely its page or window).
    static bool explicitlyHidden(const QWidget *control);

    std::shared_ptr<UserSandbox> user;
    RecordingDialogs dialogs;
    std::unique_ptr<Tmain_form> window;

private:
    QWidget *find(const char *name) const;
};

// Runs once per test program, before any window: the unit families the window needs.
void initialiseProgramUnits();

// The window's client area as designed: both pages must fit it in every state.
constexpr QSize designedClientSize(1280, 741);

// Lets the layouts and scroll areas take their new geometry.
void settleLayouts();
