#include "app/platform/recordingdialogs.h"

QStringList RecordingDialogs::texts(Kind kind) const
{
    QStringList result;
    for (const Shown &box : shown)
        if (box.kind == kind)
            result << box.text;
    return result;
}

void RecordingDialogs::clear()
{
    shown.clear();
    fileRequests.clear();
    unscripted = 0;
    m_confirmations.clear();
    m_files.clear();
}

void RecordingDialogs::showMessage(const QString &text)
{
    shown << Shown{Kind::Message, text, m_caption};
}

void RecordingDialogs::showInformation(const QString &text)
{
    shown << Shown{Kind::Information, text};
}

void RecordingDialogs::showWarning(const QString &text)
{
    shown << Shown{Kind::Warning, text};
}

void RecordingDialogs::showError(const QString &text)
{
    shown << Shown{Kind::Error, text, m_caption};
}

bool RecordingDialogs::nextAnswer()
{
    if (m_confirmations.isEmpty()) {
        ++unscripted;
        return false;
    }
    return m_confirmations.dequeue();
}

bool RecordingDialogs::confirm(const QString &text)
{
    shown << Shown{Kind::Confirmation, text};
    return nextAnswer();
}

bool RecordingDialogs::confirmReplace(const QString &dialogTitle, const QString &fileName)
{
    shown << Shown{Kind::ReplaceQuestion, replaceQuestion(fileName), dialogTitle};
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
