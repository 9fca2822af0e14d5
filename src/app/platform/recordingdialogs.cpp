/*
 * Records each box in shown, with its kind, its text and, for messages, errors and replace
 * questions, the current caption, and runs whileShown right after. File dialogs are recorded in
 * fileRequests. Questions and file dialogs take their answers in order from their queues and fall
 * back to No or cancel.
 */
#include "app/platform/recordingdialogs.h"

QStringList RecordingDialogs::texts(Kind kind) const
{
    QStringList result;
    for (const Shown &box : shown)
        if (box.kind == kind)
            result << box.text;
    return result;
}

// Resets recordings, scripted answers and whileShown together, so a test starts from nothing; the
// caption is kept.
void RecordingDialogs::clear()
{
    shown.clear();
    fileRequests.clear();
    unscripted = 0;
    m_confirmations.clear();
    m_files.clear();
    whileShown = nullptr;
}

void RecordingDialogs::record(Shown box)
{
    shown << std::move(box);
    // whileShown sees the box already in shown, as its last entry.
    if (whileShown)
        whileShown();
}

void RecordingDialogs::showMessage(const QString &text)
{
    record(Shown{Kind::Message, text, m_caption});
}

void RecordingDialogs::showInformation(const QString &text)
{
    record(Shown{Kind::Information, text});
}

void RecordingDialogs::showWarning(const QString &text)
{
    record(Shown{Kind::Warning, text});
}

void RecordingDialogs::showError(const QString &text)
{
    record(Shown{Kind::Error, text, m_caption});
}

bool RecordingDialogs::nextAnswer()
{
    // An empty queue answers No and counts the miss in unscripted, so a test can check that every
    // question was scripted.
    if (m_confirmations.isEmpty()) {
        ++unscripted;
        return false;
    }
    return m_confirmations.dequeue();
}

bool RecordingDialogs::confirm(const QString &text)
{
    record(Shown{Kind::Confirmation, text});
    return nextAnswer();
}

bool RecordingDialogs::confirmReplace(const QString &dialogTitle, const QString &fileName)
{
    record(Shown{Kind::ReplaceQuestion, replaceQuestion(fileName), dialogTitle});
    return nextAnswer();
}

std::optional<FileChoice> RecordingDialogs::nextFileChoice()
{
    if (m_files.isEmpty()) {
        ++unscripted;
        return std::nullopt;
    }
    return m_files.dequeue();
}

std::optional<FileChoice> RecordingDialogs::chooseSaveFile(const FileDialogInfo &info,
                                                           int filterIndex)
{
    fileRequests << FileRequest{true, info, filterIndex};
    return nextFileChoice();
}

std::optional<FileChoice> RecordingDialogs::chooseOpenFile(const FileDialogInfo &info,
                                                           int filterIndex)
{
    fileRequests << FileRequest{false, info, filterIndex};
    return nextFileChoice();
}
