/*
 * Checks that the viscosity and yield pages fit the designed window size in every state an
 * operator can reach. Each data row is an action script that the operator session runs after start
 * and a resize to designedClientSize. pageFaults then checks the scroll bars and walks the visible
 * child widgets with collectFaults, which uses cutTexts for clipped captions and list items. The
 * step panel's grid cell positions are recorded before the actions and compared after them. The
 * second test first moves the unit panel into a dock state with bringPanelTo, then adds
 * panelFaults to the page check. Faults are collected as strings so that one failure message lists
 * all of them.
 */
#include "support/operatorsession.h"

#include "app/platform/combolist.h"
#include "app/platform/toolpanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QtTest>

namespace {

// Falls back to the class name when the control has no object name, so a fault message still
// points at an unnamed widget.
QString nameOf(const QWidget *control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

// The width a combo box shows its selected item in.
int comboTextWidth(const QComboBox *combo)
{
    // Fills a style option the same way the combo's own painting does, so that the style returns
    // the real edit field rectangle rather than the whole widget.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // An editable combo can get a differently sized edit field from the style, so the flag has to
    // match the widget.
    option.editable = combo->isEditable();
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .width();
}

// What an operator would see wrong in the control: a caption or an offered list item
// that is cut.
QStringList cutTexts(const QWidget *control)
{
    QStringList faults;
    // Measures with the control's own font, so the widths match what it actually paints.
    const QFontMetrics metrics = control->fontMetrics();
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        // contentsRect already excludes the frame, and the margin is taken off both sides: with
        // contents 120 wide and margin 4, room is 112, so a caption measuring 115 is reported.
        const int room = label->contentsRect().width() - 2 * label->margin();
        if (metrics.horizontalAdvance(label->text()) > room)
            faults << nameOf(control) + " cuts \"" + label->text() + "\"";
    } else if (const auto *combo = qobject_cast<const ComboList *>(control)) {
        // Only ComboList gets the per-item check, because isItemHidden belongs to it; a plain
        // QComboBox falls through every branch and adds no fault.
        const int room = comboTextWidth(combo);
        for (int item = 0; item < combo->count(); ++item) {
            // Hidden items are skipped because the operator cannot pick them, for example the
            // operations that an end condition does not offer.
            if (!combo->isItemHidden(item) &&
                metrics.horizontalAdvance(combo->itemText(item)) > room)
                faults << nameOf(control) + " cuts item \"" + combo->itemText(item) + "\"";
        }
    } else if (qobject_cast<const QAbstractButton *>(control) ||
               qobject_cast<const QGroupBox *>(control)) {
        // A button's or a group's caption needs the width the style asks for it.
        if (control->width() < control->minimumSizeHint().width())
            faults << nameOf(control) + " is narrower than its caption";
    }
    return faults;
}

// Every control of the page shown: inside the page's visible area, its text in full.
// The controls inside a scrolling control (the step grid, the instruction) are that
// control's own business.
void collectFaults(const QScrollArea *page, const QWidget *parent, QStringList &faults)
{
    // Everything is compared in viewport coordinates; since a scrolling page is reported
    // separately, the viewport rectangle is the area the operator sees.
    const QWidget *viewport = page->viewport();
    // children() yields only direct children, so the recursion below is what reaches nested
    // controls.
    for (const QObject *child : parent->children()) {
        const auto *control = qobject_cast<const QWidget *>(child);
        // Separate windows such as popups and hidden controls are skipped, and the subtree of a
        // skipped control is never visited.
        if (!control || control->isWindow() || !control->isVisible())
            continue;
        // The top-left corner is mapped up through every ancestor to the viewport, so a control
        // that is inside its parent but pushed past the viewport edge is still caught.
        const QRect shown(control->mapTo(viewport, QPoint(0, 0)), control->size());
        // contains() needs the whole rectangle inside, so a control that sticks out by one pixel
        // is reported.
        if (!viewport->rect().contains(shown))
            faults << nameOf(control) + " lies outside the page";
        // Text is checked even for a control already reported as outside, so both faults appear.
        faults << cutTexts(control);
        // Descent stops at scroll areas, which may scroll their content by design, and at combo
        // boxes, whose inner children are not operator controls.
        if (!qobject_cast<const QAbstractScrollArea *>(control) &&
            !qobject_cast<const QComboBox *>(control))
            collectFaults(page, control, faults);
    }
}

} // namespace

// Both pages fit the designed window in every state the operator can bring them to:
// no page scrolls, every control lies on the page with its caption and list items in
// full, and the step panel's columns stay put when its modes show and hide fields.
class TestPageLayout : public QObject, private OperatorSession
{
    Q_OBJECT

private:
    QScrollArea *page(const char *name) const { return fixture().control<QScrollArea>(name); }

    // Where each cell of the step panel that holds a control lies on the page.
    QMap<QString, QPoint> stepPanelCells() const
    {
        // The grid is looked up by name anywhere below the panel, and its positions are expressed
        // in the page contents, so a move of the whole panel shows up as well.
        const auto *panel = fixture().control("AdvPanel3");
        const auto *cells = panel->findChild<QGridLayout *>("stepPanelLayout");
        const QWidget *contents = fixture().control("viscosityPageContents");
        QMap<QString, QPoint> places;
        // Every layout item is keyed by its top-left row and column; items that start in the same
        // cell overwrite each other in the map.
        for (int index = 0; index < cells->count(); ++index) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            cells->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            // cellRect gives the cell's current geometry, which is mapped from panel coordinates
            // into the page contents.
            places[QStringLiteral("row %1 column %2").arg(row).arg(column)] =
                panel->mapTo(contents, cells->cellRect(row, column).topLeft());
        }
        return places;
    }

    QStringList pageFaults(const char *name) const
    {
        const QScrollArea *shown = page(name);
        QStringList faults;
        // A visible scroll bar means the content needs more room than the viewport gives at the
        // designed size.
        if (shown->horizontalScrollBar()->isVisible())
            faults << QStringLiteral("the page scrolls sideways");
        if (shown->verticalScrollBar()->isVisible())
            faults << QStringLiteral("the page scrolls up and down");
        // The walk starts at the scroll area's content widget, not at the scroll area itself.
        collectFaults(shown, shown->widget(), faults);
        return faults;
    }

    // The unit panel, wherever it is shown: every control inside it, its text in full; its
    // tab, when closed, as long as its caption.
    QStringList panelFaults() const
    {
        const auto *panel = fixture().control<ToolPanel>("AdvToolPanelTab1");
        QStringList faults;
        // The tab is checked whenever it is visible: a tab squeezed below the height its size hint
        // asks for cuts its caption.
        if (const auto *tab = fixture().control("reopenPanelTab");
            tab->isVisible() && tab->height() < tab->sizeHint().height())
            faults << QStringLiteral("the panel's tab cuts its caption");
        // When the panel is closed, only the tab fault can apply.
        if (!panel->isVisible())
            return faults;
        // findChildren is recursive, unlike collectFaults, so this also reaches widgets inside
        // combo boxes and scroll areas.
        for (const QWidget *control : panel->findChildren<QWidget *>()) {
            // Combo popups and similar widgets live in their own top-level window and are skipped
            // by this test.
            if (control->window() != panel->window() || !control->isVisible())
                continue;
            // Containment here is measured against the panel's own rectangle, not the page.
            const QRect shown(control->mapTo(panel, QPoint(0, 0)), control->size());
            if (!panel->rect().contains(shown))
                faults << nameOf(control) + " lies outside the panel";
            faults << cutTexts(control);
        }
        return faults;
    }

    // Brings the unit panel to the state as the operator does, with its title buttons, a
    // double click on its caption and its tab.
    void bringPanelTo(const QString &state)
    {
        // An unknown state, such as "docked", matches no branch and leaves the panel as start()
        // left it, which makes it the baseline row.
        auto *panel = fixture().control<ToolPanel>("AdvToolPanelTab1");
        const auto doubleClickTitle = [panel] {
            QWidget *bar = panel->titleBarWidget();
            // Clicks 8 pixels in from the title bar's left edge at half its height, on the caption
            // rather than on the title buttons.
            QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(8, bar->height() / 2));
        };
        if (state == QLatin1String("locked")) {
            op().click("lockPanelButton");
        } else if (state == QLatin1String("closed")) {
            op().click("closePanelButton");
        } else if (state == QLatin1String("reopened")) {
            // Reopening goes through the closed state first, so the tab's own click brings the
            // panel back.
            op().click("closePanelButton");
            op().click("reopenPanelTab");
        } else if (state == QLatin1String("floated")) {
            doubleClickTitle();
        } else if (state == QLatin1String("closed floating")) {
            // The panel is floated first and then closed from its floating window.
            doubleClickTitle();
            op().click("closePanelButton");
        } else if (state == QLatin1String("docked left")) {
            // Where a drag to the window's left side leaves it.
            fixture()
                .control<QMainWindow>("workArea")
                ->addDockWidget(Qt::LeftDockWidgetArea, panel);
        }
        // Lets pending layout requests run, so the measurements see the new geometry.
        settleLayouts();
    }

private slots:
    void initTestCase() { initialiseProgramUnits(); }
    // stop() after every row means each row begins from its own start() and carries no state over.
    void cleanup() { stop(); }

    void bothPagesFitTheDesignedWindow_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("page");

        const QString viscosity = QStringLiteral("viscosityPageScroll");
        const QString yield = QStringLiteral("yieldPageScroll");
        const QStringList dataCollections = {"Single Point", "Single Point Averaging",
                                             "Multi Point", "Multi Point Averaging", "No Data"};
        const QStringList endTypes = {"Time",   "# of Points", "# of Revolutions",
                                      "Torque", "Viscosity",   "Temperature"};
        const QStringList operations = {"=", ">", "<", "delta", "rise"};
        // The number of operations each end type offers, in the order of endTypes: Torque offers
        // 4, so the rows "=", ">", "<" and "delta" are made and "rise" is left out.
        const QList<int> offered = {1, 1, 1, 4, 4, 5};
        const QStringList qcTypes = {"Shear Stress", "Temperature", "Time",
                                     "Torque",       "Viscosity",   "None"};

        for (const QString &model : {QStringLiteral("RH-40"), QStringLiteral("RH-20")}) {
            // The second model is selected with RadioButton3 and has no temperature set point, so
            // its set point rows are skipped and setPoint stays empty.
            const bool second = model == QLatin1String("RH-20");
            const QString choose = second ? "click RadioButton3;" : "";
            const QString setPoint = second ? "" : "tick use_temp_setPoint;";
            // The others at their widest: averaging with an interval, the set point, a
            // stabilisation period and time limits.
            const QString widestData = "pick DataCol 3;" + setPoint;
            // The indices select entries of the lists above: EndType 5 is Temperature, operation 3
            // is "delta", and QCType 2 is Time.
            const QString widestEnd = "pick EndType 5;pick cbx_Operation 3;";
            const QString widestQc = "pick QCType 2;";

            for (int data = 0; data < dataCollections.size(); ++data) {
                for (const bool withSetPoint : {false, true}) {
                    if (withSetPoint && second)
                        continue;
                    // The row "RH-20 Multi Point" runs "click RadioButton3;pick EndType 5;pick
                    // cbx_Operation 3;pick QCType 2;pick DataCol 2".
                    QTest::addRow("%s %s%s", qPrintable(model), qPrintable(dataCollections[data]),
                                  withSetPoint ? " set point" : "")
                        << choose + widestEnd + widestQc + "pick DataCol " + QString::number(data) +
                               (withSetPoint ? ";click use_temp_setPoint" : "")
                        << viscosity;
                }
            }
            for (int end = 0; end < endTypes.size(); ++end) {
                for (int operation = 0; operation < offered[end]; ++operation)
                    QTest::addRow("%s %s %s", qPrintable(model), qPrintable(endTypes[end]),
                                  qPrintable(operations[operation]))
                        << choose + widestData + widestQc + "pick EndType " + QString::number(end) +
                               ";pick cbx_Operation " + QString::number(operation)
                        << viscosity;
            }
            for (int qc = 0; qc < qcTypes.size(); ++qc)
                QTest::addRow("%s QC %s", qPrintable(model), qPrintable(qcTypes[qc]))
                    << choose + widestData + widestEnd + "pick QCType " + QString::number(qc)
                    << viscosity;

            // Each display unit with the fields that show it.
            const QString widest = choose + widestData;
            // Density is typed, and the end condition and QC type are set to Viscosity, so that
            // every field showing the viscosity unit is visible while each of the six units is
            // picked.
            for (int unit = 0; unit < 6; ++unit)
                QTest::addRow("%s viscosity unit %d", qPrintable(model), unit)
                    << widest + "type Density 1;pick EndType 4;pick QCType 4;pick ViscUnitCmbBox " +
                           QString::number(unit)
                    << viscosity;
            // Temperature is picked as the end condition and as the QC type, so that the
            // temperature unit appears in both places.
            for (int unit = 0; unit < 2; ++unit)
                QTest::addRow("%s temperature unit %d", qPrintable(model), unit)
                    << widest + "pick EndType 5;pick QCType 1;pick TempUnitCmbBox " +
                           QString::number(unit)
                    << viscosity;
            for (int unit = 0; unit < 3; ++unit)
                QTest::addRow("%s stress unit %d", qPrintable(model), unit)
                    << widest + widestEnd + "pick QCType 0;pick StressUnitCmbBox " +
                           QString::number(unit)
                    << viscosity;
            for (int unit = 0; unit < 2; ++unit) {
                QTest::addRow("%s speed unit %d", qPrintable(model), unit)
                    << widest + widestEnd + widestQc + "pick SPDUnitCmbBox " + QString::number(unit)
                    << viscosity;
                QTest::addRow("%s density unit %d", qPrintable(model), unit)
                    << widest + widestEnd + widestQc + "pick DensityUnitCmbBox " +
                           QString::number(unit)
                    << viscosity;
            }
        }

        // The yield page, which only the first model offers.
        const QString toYield = QStringLiteral("tab AdvToolBarPager1 1;");
        // These rows switch the pager to its second page and change nothing on the viscosity page.
        QTest::newRow("yield") << toYield << yield;
        QTest::newRow("yield set point") << toYield + "click usesetpoint" << yield;
        // Clicking twice turns the set point on and then off again, which checks the layout after
        // the fields hide once more.
        QTest::newRow("yield set point off")
            << toYield + "click usesetpoint;click usesetpoint" << yield;
        for (int unit = 0; unit < 3; ++unit)
            QTest::addRow("yield stress unit %d", unit)
                << toYield + "pick StressUnitCmbBox " + QString::number(unit) << yield;
        for (int unit = 0; unit < 2; ++unit)
            QTest::addRow("yield temperature unit %d", unit)
                << toYield + "pick TempUnitCmbBox " + QString::number(unit) << yield;
    }

    void bothPagesFitTheDesignedWindow()
    {
        QFETCH(QString, actions);
        QFETCH(QString, page);
        start();
        // The window is resized to the designed size and then compared, so a minimum size larger
        // than the design fails at this point.
        fixture().window->resize(designedClientSize);
        settleLayouts();
        QCOMPARE(fixture().window->size(), designedClientSize);
        // The baseline cell positions are taken before any action, so any mode that shifts a
        // column fails the last compare.
        const QMap<QString, QPoint> cells = stepPanelCells();

        op().act(actions);
        settleLayouts();
        // The page name is converted to a char pointer because the fixture looks controls up by
        // name.
        const QStringList faults = pageFaults(page.toLatin1().constData());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QCOMPARE(stepPanelCells(), cells);
    }

    // The unit panel docked at either side, locked, closed to its tab, reopened or
    // floating: both pages still fit, at their widest, and so does the panel's content.
    void bothPagesFitInEveryPanelState_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("page");
        // Combines the widest data collection, end condition and QC settings with the longest
        // viscosity and stress units.
        const QString widestViscosity = QStringLiteral(
            "pick DataCol 3;tick use_temp_setPoint;pick EndType 5;pick cbx_Operation 3;"
            "pick QCType 2;pick ViscUnitCmbBox 5;pick StressUnitCmbBox 0");
        const QString yield = QStringLiteral("tab AdvToolBarPager1 1;click usesetpoint");
        // Each panel state is paired with both pages, which gives fourteen rows.
        for (const char *state : {"docked", "locked", "closed", "reopened", "floated",
                                  "closed floating", "docked left"}) {
            QTest::addRow("viscosity, panel %s", state)
                << state << widestViscosity << "viscosityPageScroll";
            QTest::addRow("yield, panel %s", state) << state << yield << "yieldPageScroll";
        }
    }

    void bothPagesFitInEveryPanelState()
    {
        QFETCH(QString, panel);
        QFETCH(QString, actions);
        QFETCH(QString, page);
        start();
        fixture().window->resize(designedClientSize);
        settleLayouts();
        // The page actions run before the panel moves, so the panel state is applied on top of the
        // widest page.
        op().act(actions);
        bringPanelTo(panel);
        // The size is checked after the panel moves, so docking or floating it must not grow the
        // window.
        QCOMPARE(fixture().window->size(), designedClientSize);
        // Page and panel faults are joined into one message, so a single failure reports both.
        const QStringList faults = pageFaults(page.toLatin1().constData()) + panelFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
