#include "app/platform/qtdialogs.h"

#include "app/platform/filefilters.h"
#include "app/platform/keyrepeats.h"
#include "app/platform/nameonlyiconprovider.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace {

// A window manager draws the title in a bold font between the window's icon and its
// buttons; QMessageBox leaves it its own font's width and 50 pixels only, so the title
// came out cut short.
void makeRoomForTitle(QMessageBox &box)
{
    auto *layout = qobject_cast<QGridLayout *>(box.layout());
    if (!layout)
        return;
    layout->addItem(new QSpacerItem(messageBoxTitleWidth(box.windowTitle(), &box), 0,
                                    QSizePolicy::Minimum, QSizePolicy::Minimum),
                    layout->rowCount(), 0, 1, layout->columnCount());
}

// While a box is open, it takes no key held down into it: Enter clicks a focused button
// once a press, and its repeats would otherwise go on to answer the box that click opened
// (confirm Reset All, close a message unseen). A key pressed in the box is answered.
class HeldKeysIgnored : public QObject
{
public:
    explicit HeldKeysIgnored(QMessageBox &box) : m_box(box) { qApp->installEventFilter(this); }
    ~HeldKeysIgnored() override { qApp->removeEventFilter(this); }
    HeldKeysIgnored(const HeldKeysIgnored &) = delete;
    HeldKeysIgnored &operator=(const HeldKeysIgnored &) = delete;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *widget = qobject_cast<QWidget *>(watched);
        return widget && widget->window() == &m_box &&
               m_repeats.isRepeat(*static_cast<const QKeyEvent *>(event));
    }

private:
    QMessageBox &m_box;
    KeyRepeats m_repeats;
};

int runBox(QMessageBox &box)
{
    makeRoomForTitle(box);
    const HeldKeysIgnored heldKeys(box);
    return box.exec();
}

void showBox(QWidget *window, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, window);
    runBox(box);
}

std::optional<FileChoice> runFileDialog(QFileDialog &dialog, const FileDialogInfo &info,
                                        int filterIndex)
{
    dialog.setIconProvider(nameOnlyIconProvider()); // lists a folder without opening its files
    dialog.setWindowTitle(info.title);
    if (!info.initialFolder.isEmpty())
        dialog.setDirectory(info.initialFolder);
    dialog.setDefaultSuffix(info.defaultExtension);
    const QStringList filters = qtNameFilters(info.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (filterIndex >= 1 && filterIndex <= filters.size())
            dialog.selectNameFilter(filters.at(filterIndex - 1));
    }
    // A proposed name such as "*.vsp" is only a pattern; the filter shows it already.
    if (!info.fileName.isEmpty() && !info.fileName.contains(u'*') && !info.fileName.contains(u'?'))
        dialog.selectFile(info.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const int chosenFilter = int(filters.indexOf(dialog.selectedNameFilter()));
    return FileChoice{QDir::toNativeSeparators(dialog.selectedFiles().constFirst()),
                      chosenFilter >= 0 ? chosenFilter + 1 : filterIndex};
}

} // namespace

int messageBoxTitleWidth(const QString &title, const QWidget *box)
{
    QFont titleFont = box->font();
    titleFont.setBold(true);
    // The window's icon and three buttons, each about as wide as the title bar is high.
    const int titleBarHeight = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
    return QFontMetrics(titleFont).horizontalAdvance(title) + 4 * titleBarHeight;
}

// The application's display name is not the caption: Qt would add it to every window
// title.
QtDialogs::QtDialogs(QWidget *window)
    : m_window(window), m_caption(QGuiApplication::applicationDisplayName())
{}

void QtDialogs::setWindowCaption(const QString &caption)
{
    m_caption = caption;
}

void QtDialogs::showMessage(const QString &text)
{
    showBox(m_window, QMessageBox::NoIcon, m_caption, text);
}

void QtDialogs::showInformation(const QString &text)
{
    showBox(m_window, QMessageBox::Information, QStringLiteral("Information"), text);
}

void QtDialogs::showWarning(const QString &text)
{
    showBox(m_window, QMessageBox::Warning, QStringLiteral("Warning"), text);
}

void QtDialogs::showError(const QString &text)
{
    showBox(m_window, QMessageBox::Critical, m_caption, text);
}

bool QtDialogs::confirm(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text,
                    QMessageBox::Yes | QMessageBox::No, m_window);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return runBox(box) == QMessageBox::Yes;
}

bool QtDialogs::confirmReplace(const QString &dialogTitle, const QString &fileName)
{
    QMessageBox box(QMessageBox::Warning, dialogTitle, replaceQuestion(fileName),
                    QMessageBox::Yes | QMessageBox::No, m_window);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return runBox(box) == QMessageBox::Yes;
}

std::optional<FileChoice> QtDialogs::chooseSaveFile(const FileDialogInfo &info, int filterIndex)
{
    QFileDialog dialog(m_window);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Its own question would come in a box too narrow for its title; ours asks instead.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return runFileDialog(dialog, info, filterIndex);
}

std::optional<FileChoice> QtDialogs::chooseOpenFile(const FileDialogInfo &info, int filterIndex)
{
    QFileDialog dialog(m_window);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog, info, filterIndex);
}
