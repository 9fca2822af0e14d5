#pragma once

#include "mainwindow.h"

#include "app/grid/columngrid.h"
#include "app/platform/recordingdialogs.h"

#include "usersandbox.h"

#include <QChar>
#include <QWidget>

#include <memory>

// The main window as the program starts it, offscreen, with recorded dialogs: the
// shared editor state at its start values, the decimal separator pinned, the window
// created (FormCreate), shown (FormShow) and active. The user's settings store and
// documents lie in a sandbox, a fresh one unless a test hands one over to start the
// program again for the same user.
class WindowFixture
{
public:
    explicit WindowFixture(QChar separator = QLatin1Char('.'),
                           std::shared_ptr<UserSandbox> user = std::make_shared<UserSandbox>());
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
