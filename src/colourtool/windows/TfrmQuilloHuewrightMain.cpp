/*
 * Builds the colour tool's main window and ties it to the session it owns. The window lays out the
 * scheme panel, the centre pages with the palette strip, and the base colour panels, then wires
 * session signals to the views and the controls' edits back into the session. The session is built
 * from freshly loaded settings before the file flow that refers to it, since members start in
 * declaration order. Start-up is split in two: the constructor shows the last selected base
 * colour, and the first show event readies the session and loads a document's scheme or the
 * start-up scheme. Closing asks about unsaved changes, then stores state and saves settings once.
 */
#include "TfrmQuilloHuewrightMain.h"

#include "HuewrightArt.h"
#include "HuewrightCommands.h"
#include "WidgetPlacement.h"
#include "models/HistoryModel.h"
#include "models/SchemeListModel.h"
#include "models/SchemeListView.h"
#include "panels/AdvancedBasePanel.h"
#include "panels/ColorPickerPage.h"
#include "panels/HuewrightStatusBar.h"
#include "panels/SchemePanel.h"
#include "panels/SimpleBasePanel.h"
#include "widgets/ChannelRows.h"
#include "widgets/ColorSwatch.h"
#include "widgets/HexBox.h"
#include "widgets/HintLabel.h"
#include "widgets/HueSlPicker.h"
#include "widgets/PaletteStrip.h"
#include "widgets/WheelView.h"

#include "colourtool/core/ColorConversions.h"
#include "colourtool/core/HuewrightError.h"
#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/StartupScheme.h"
#include "colourtool/core/TQuilloHuewrightSettings.h"
#include "platform/Prompter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Fixed width shared by the scheme panel, the base panel stack and the "Use in Document" button;
// restorePlacement also narrows the default window by it.
constexpr int kSideWidth = 171;
constexpr int kCentreMinimum = 293;
constexpr int kBasePanelMinimumHeight = 362;
// Serves both as the object name and as the key under which placement is saved and restored, so
// the constructor, restorePlacement and the destructor must all use it.
const QString kPlacementName = QStringLiteral("frmQuilloHuewrightMain");

// Loads the settings before handing them out, so the session built in the member initializer sees
// stored values rather than unloaded ones.
TQuilloHuewrightSettings& loadedSettings() {
    LoadHuewrightSettings();
    return *HuewrightSettings();
}

// Returns the paths of the local files only; null data, data without URLs, or only non-local URLs
// all give an empty list, which the drag handlers take as a refusal.
QStringList localFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

} // namespace

// m_files is given *m_session, which works only because m_session is declared, and so constructed,
// before m_files.
TfrmQuilloHuewrightMain::TfrmQuilloHuewrightMain(const HuewrightStart& start, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_start(start), m_session(std::make_unique<HuewrightSession>(loadedSettings())),
      m_files(*m_session, this) {
    setObjectName(kPlacementName);
    setWindowIcon(HuewrightIcon(QStringLiteral("ruleforge-huewright")));
    setAcceptDrops(true);
    setWindowTitle(HuewrightProduct::kCaption);
    // The tool is laid out for a small type size; its panels are 171 pixels wide.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    // Default size before placement; with nothing stored, restorePlacement narrows it to 814 - 171
    // = 643 pixels.
    resize(814, 511);

    // The connect steps reach into panels and menus made here (rows(), hexBox(), dragHint()), so
    // all widgets and actions must exist before the wiring runs.
    createActions();
    createLayout();
    createMenus();
    createToolBar();
    createPopups();
    createDisplayKeys();
    connectSession();
    connectControls();
    connectCommandButtons();

    m_session->recentList().LoadRecentList(HuewrightRecentListPath());
    // The session signals change only when snapping changes, so the status pane and the checkable
    // action are set to the starting value here.
    m_status->showSnap(m_session->SnapToWebSafe());
    action(HuewrightCommand::WebSafeSnapTo)->setChecked(m_session->SnapToWebSafe());
    chooseBasePanel();
    // The controls show the colour the tool will start with, so the first painting is right.
    showBaseColor(m_session->settings().LastSelectedBaseColor);
    // Runs after the layout exists, so the narrowing and centring work on the real window.
    restorePlacement();
    RefreshTitle();
    RefreshModifiedPane();
    // Needs the actions, the scheme list and the scheme copy menu, all of which the create steps
    // above have made.
    updateCommandStates();
}

TfrmQuilloHuewrightMain::~TfrmQuilloHuewrightMain() {
    // Built with the same arguments as in restorePlacement, so the place saved matches the one
    // that is read.
    WidgetPlacement placement(this, kPlacementName, m_start.editorWindow == nullptr);
    SavePlacement(placement);
    // Settings are saved here as well as in FormClose, so a window destroyed without closing still
    // keeps them.
    try {
        SaveHuewrightSettings();
    } catch (const HuewrightError&) {
        // Closing already said so; a window going away has nobody left to tell.
    }
}

void TfrmQuilloHuewrightMain::restorePlacement() {
    WidgetPlacement placement(this, kPlacementName, m_start.editorWindow == nullptr);
    // With an editor window, its screen's work areas are used; with none, a null handle is passed.
    const ScreenWorkAreas areas(m_start.editorWindow ? m_start.editorWindow->windowHandle()
                                                     : nullptr);
    if (!RestorePlacement(placement, false, false, areas)) {
        // Without a stored place the window starts narrower, as the simple panel needs less.
        resize(width() - kSideWidth, height());
        // Centring after narrowing means the narrower width is used; for example, 643 wide on a
        // 1920-wide work area gives a left edge at (1920 - 643) / 2 = 638.
        CentreOnWorkArea(placement, areas);
    }
}

void TfrmQuilloHuewrightMain::createLayout() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlMain"));
    // Auto-fill with a white window colour gives the central area a white background behind the
    // panels.
    central->setAutoFillBackground(true);
    QPalette white = central->palette();
    white.setColor(QPalette::Window, Qt::white);
    central->setPalette(white);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);

    m_schemePanel = new SchemePanel(*m_session, central);
    m_schemePanel->setFixedWidth(kSideWidth);
    layout->addWidget(m_schemePanel);
    // Stretch 1 gives the centre all spare width, since both side columns have a fixed width.
    layout->addWidget(createCentre(), 1);

    // The history model is owned by the window and shared with the simple panel.
    m_historyModel = new HistoryModel(*m_session, this);
    m_basePanels = new QStackedWidget(central);
    m_basePanels->setFixedWidth(kSideWidth);
    m_basePanels->setMinimumHeight(kBasePanelMinimumHeight);
    // chooseBasePanel picks the page with setCurrentWidget, so the order in which the two panels
    // are added does not matter.
    m_simplePanel = new SimpleBasePanel(*m_session, m_historyModel, m_basePanels);
    m_advancedPanel = new AdvancedBasePanel(*m_session, m_basePanels);
    m_basePanels->addWidget(m_simplePanel);
    m_basePanels->addWidget(m_advancedPanel);
    // Tests whether the std::function holds a callback; the button and its column exist only then.
    if (m_start.useInDocument) {
        // The base colour panel's column ends with the way back into the document.
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        column->addWidget(m_basePanels, 1);
        auto* use = new QPushButton(QStringLiteral("&Use in Document"), central);
        use->setObjectName(QStringLiteral("btnUseInDocument"));
        use->setAccessibleName(QStringLiteral("Use in Document"));
        use->setToolTip(QStringLiteral("Write the base colour into the document and close"));
        use->setFixedWidth(kSideWidth);
        connect(use, &QPushButton::clicked, this, &TfrmQuilloHuewrightMain::useInDocument);
        column->addWidget(use);
        layout->addLayout(column);
    } else {
        layout->addWidget(m_basePanels);
    }
    setCentralWidget(central);

    // The status bar is made last, but before showBaseColor and the constructor's status calls use
    // m_status.
    m_status = new HuewrightStatusBar(this);
    setStatusBar(m_status);
}

// The centre is made without a parent and gets one when createLayout adds it to its layout.
QWidget* TfrmQuilloHuewrightMain::createCentre() {
    auto* centre = new QWidget;
    centre->setMinimumWidth(kCentreMinimum);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(4);
    m_pages = new QTabWidget(centre);
    m_pages->setObjectName(QStringLiteral("pcMain"));
    m_pages->setAccessibleName(QStringLiteral("Color pages"));
    auto* wheelPage = new QWidget;
    wheelPage->setObjectName(QStringLiteral("tsColorWheel"));
    auto* wheelLayout = new QVBoxLayout(wheelPage);
    wheelLayout->setContentsMargins(0, 0, 0, 0);
    m_wheel = new WheelView(*m_session, wheelPage);
    wheelLayout->addWidget(m_wheel);
    // Tab 0 holds the wheel page and tab 1 the picker page; schemeReplaced relies on index 0 being
    // the wheel.
    m_pickerPage = new ColorPickerPage;
    m_pages->addTab(wheelPage, QStringLiteral("  Color &Wheel  "));
    m_pages->addTab(m_pickerPage, QStringLiteral("  Color Pic&ker  "));
    layout->addWidget(m_pages, 1);
    m_palette = new PaletteStrip(*m_session, centre);
    m_palette->setObjectName(QStringLiteral("cpMain"));
    layout->addWidget(m_palette, 0, Qt::AlignHCenter);
    return centre;
}

void TfrmQuilloHuewrightMain::connectSession() {
    HuewrightSession* s = m_session.get();
    // A new base colour reaches every view and may change which lighten, darken and saturate
    // commands are enabled.
    connect(s, &HuewrightSession::baseColorChanged, this, [this](TColor v) {
        showBaseColor(v);
        updateCommandStates();
    });
    connect(s, &HuewrightSession::historyChanged, this, [this] {
        m_simplePanel->showLastHistoryEntry();
        updateCommandStates();
    });
    connect(s, &HuewrightSession::historyPositionChanged, this,
            &TfrmQuilloHuewrightMain::updateCommandStates);
    connect(s, &HuewrightSession::schemeStateChanged, this, [this] {
        RefreshTitle();
        RefreshModifiedPane();
    });
    // A replaced scheme brings the wheel tab back to the front.
    connect(s, &HuewrightSession::schemeReplaced, this, [this] {
        m_pages->setCurrentIndex(0);
        updateCommandStates();
    });
    // Each change to the entry count or order refreshes the command states, for example SelectAll,
    // which needs at least one entry.
    for (auto signal : {&HuewrightSession::entriesReset, &HuewrightSession::entriesInserted,
                        &HuewrightSession::entryMoved})
        connect(s, signal, this, &TfrmQuilloHuewrightMain::updateCommandStates);
    connect(s, &HuewrightSession::snapChanged, this, [this](bool on) {
        m_status->showSnap(on);
        action(HuewrightCommand::WebSafeSnapTo)->setChecked(on);
    });
    // Only the scheme panel's hint follows the session's hint state here.
    connect(s, &HuewrightSession::dragHintChanged, m_schemePanel->dragHint(), &QWidget::setVisible);
    // A change of settings can switch between the simple and advanced panels and change the scheme
    // list's display modes.
    connect(s, &HuewrightSession::settingsChanged, this, [this] {
        chooseBasePanel();
        m_schemePanel->model()->refreshModes();
    });
}

void TfrmQuilloHuewrightMain::connectControls() {
    HuewrightSession* s = m_session.get();
    // The colour controls' own changes count only once the window is ready, and never while
    // the session is updating them.
    const auto accept = [s] { return s->ready() && !s->busy(); };
    // Used by controls whose edits are plain changes of the base colour, with no history entry.
    const auto setBase = [s, accept](TColor c) {
        if (accept())
            s->SetBaseColor(c);
    };
    connect(m_advancedPanel->rows(), &ChannelRows::colorEdited, this, setBase);
    connect(m_advancedPanel->hexBox(), &HexBox::colorEdited, this, setBase);
    connect(m_pickerPage->hexBox(), &HexBox::colorEdited, this, setBase);
    // When "web safe only" is checked, the picked colour is snapped before it reaches the session.
    // A history entry is added only when the picker reports finished, and it records the session's
    // base colour after the set, not c.
    connect(m_pickerPage->picker(), &HueSlPicker::colorChanged, this,
            [this, s, accept](TColor c, bool finished) {
                if (!accept())
                    return;
                if (m_pickerPage->webSafeOnly()->isChecked())
                    c = SnapToWebSafe(c);
                s->SetBaseColor(c);
                if (finished)
                    s->AddToHistory(s->baseColor());
            });
    // A palette click is a deliberate choice, so it also goes into the history.
    connect(m_palette, &PaletteStrip::cellClicked, this, [s, accept](TColor c) {
        if (accept())
            s->setBaseColorWithHistory(c);
    });
    // Both swatches behave alike. Dropped colours are set without the ready and busy test that the
    // other controls use.
    for (ColorSwatch* swatch : {m_simplePanel->swatch(), m_advancedPanel->swatch()}) {
        connect(swatch, &ColorSwatch::colorDropped, this,
                [s](const ColorDrag& drag) { s->setBaseColorWithHistory(drag.color); });
        connect(swatch, &ColorSwatch::doubleClicked, this,
                [this] { m_pages->setCurrentWidget(m_pickerPage); });
        connect(swatch, &QWidget::customContextMenuRequested, this,
                [this, swatch](const QPoint& at) { m_basePopup->popup(swatch->mapToGlobal(at)); });
    }
    // A single click on the wheel sets the base colour without a history entry; a double click
    // adds the colour to the scheme instead.
    connect(m_wheel, &WheelView::clicked, this, setBase);
    connectPointerControls();
}

void TfrmQuilloHuewrightMain::connectPointerControls() {
    HuewrightSession* s = m_session.get();
    connect(m_wheel, &WheelView::doubleClicked, this, [s](TColor c) { s->AddToScheme(c); });
    connect(m_wheel, &WheelView::copyMenuRequested, this,
            [this](TColor, const QPoint& at) { m_wheelCopyMenu->popup(at); });
    SchemeListView* list = m_schemePanel->list();
    connect(list, &SchemeListView::colorDropped, this,
            [s](const ColorDrag& drag, int row) { s->dropOnScheme(drag, row); });
    // The states are refreshed before the pop-up opens, so its items match the current selection.
    connect(list, &SchemeListView::contextMenuWanted, this, [this](const QPoint& at) {
        updateCommandStates();
        m_schemePopup->popup(at);
    });
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmQuilloHuewrightMain::updateCommandStates);
    // All three hover sources share ShowColorInStatus, which also keeps m_pointerColor for
    // showBaseColor.
    connect(m_wheel, &WheelView::hovered, this, &TfrmQuilloHuewrightMain::ShowColorInStatus);
    connect(m_palette, &PaletteStrip::hovered, this, &TfrmQuilloHuewrightMain::ShowColorInStatus);
    connect(list, &SchemeListView::hovered, this, &TfrmQuilloHuewrightMain::ShowColorInStatus);
    // A double click on either hint asks the session to dismiss it, and the session's
    // dragHintChanged then hides the scheme panel's hint.
    for (HintLabel* hint : {m_schemePanel->dragHint(), m_advancedPanel->dragHint()})
        connect(hint, &HintLabel::doubleClicked, s, &HuewrightSession::dismissDragHint);
}

void TfrmQuilloHuewrightMain::showBaseColor(TColor color) {
    m_simplePanel->showBaseColor(color);
    m_advancedPanel->showBaseColor(color);
    m_pickerPage->showBaseColor(color);
    m_wheel->showBaseColor(color);
    // While a colour is under the pointer, the status keeps showing it and is not overwritten by
    // the base colour.
    if (m_pointerColor == clNone)
        m_status->showColor(color);
}

// Keeping the pointer colour lets showBaseColor know whether the status bar belongs to the
// pointer; clNone returns it to the base colour.
void TfrmQuilloHuewrightMain::ShowColorInStatus(TColor color) {
    m_pointerColor = color;
    m_status->showColor(color == clNone ? m_session->baseColor() : color);
}

void TfrmQuilloHuewrightMain::RefreshTitle() {
    setWindowTitle(m_session->caption());
}

void TfrmQuilloHuewrightMain::RefreshModifiedPane() {
    m_status->showModified(m_session->modifiedPaneText(), m_session->showsUnsaved());
}

void TfrmQuilloHuewrightMain::chooseBasePanel() {
    // The cast gives both branches of the conditional one type, QWidget*.
    m_basePanels->setCurrentWidget(m_session->settings().UseAdvancedControls
                                       ? static_cast<QWidget*>(m_advancedPanel)
                                       : m_simplePanel);
}

// --- Lifecycle ------------------------------------------------------------------------------

void TfrmQuilloHuewrightMain::showEvent(QShowEvent* event) {
    if (!m_activated && m_start.editorWindow) {
        // Over the editor, keeping the size the placement gave.
        const QRect editor = m_start.editorWindow->frameGeometry();
        // Centres the frame on the editor's frame; for example, an editor at left 100 that is 1000
        // wide and a 643-wide window give a left edge of 100 + (1000 - 643) / 2 = 278.
        move(editor.left() + (editor.width() - frameGeometry().width()) / 2,
             editor.top() + (editor.height() - frameGeometry().height()) / 2);
    }
    QMainWindow::showEvent(event);
    // The first-show work runs once, even when the window is hidden and shown again.
    if (!m_activated) {
        m_activated = true;
        firstActivation();
    }
}

void TfrmQuilloHuewrightMain::firstActivation() {
    // Marks the session ready first, so the controls' edits are accepted and the starting colour
    // can be set; the start colour wins over the last one unless it is clNone.
    m_session->setReady();
    m_session->SetBaseColor(m_start.baseColor != clNone
                                ? m_start.baseColor
                                : m_session->settings().LastSelectedBaseColor);
    // The starting colour becomes the first history entry.
    m_session->AddToHistory(m_session->baseColor());
    m_session->showDragHintIfWanted();
    if (!m_start.scheme.isEmpty()) {
        // A document's colours: a new scheme, unmodified until the person changes it.
        m_session->newScheme();
        // The batch wraps the appends, and SetModified(false) clears the changes they made.
        m_session->beginBatch();
        for (const SchemeEntry& entry : std::as_const(m_start.scheme))
            m_session->appendEntry(entry.name, entry.color);
        m_session->endBatch();
        m_session->SetModified(false);
    } else {
        // The start-up scheme may ask a question; the window is on the screen first.
        QTimer::singleShot(0, this, &TfrmQuilloHuewrightMain::openStartupScheme);
    }
    updateCommandStates();
}

void TfrmQuilloHuewrightMain::openStartupScheme() {
    // ChooseStartupScheme settles between the command-line file and the settings; the file flow
    // then opens the result.
    m_files.openStartup(ChooseStartupScheme(m_start.schemeArgument, m_session->settings()));
    updateCommandStates();
}

void TfrmQuilloHuewrightMain::closeEvent(QCloseEvent* event) {
    // If the person cancels the save question, the close is refused and nothing is stored.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TfrmQuilloHuewrightMain::useInDocument() {
    // The callback gets the base colour before the window closes.
    m_start.useInDocument(m_session->baseColor());
    close();
}

bool TfrmQuilloHuewrightMain::FormCloseQuery() {
    return m_files.askToSaveChanges();
}

void TfrmQuilloHuewrightMain::FormClose() {
    // std::exchange returns the old flag, so a second call returns at once and closing work never
    // runs twice.
    if (std::exchange(m_closed, true))
        return;
    // The last state is stored before saving, so the saved settings include it.
    m_session->notifyClosing();
    m_session->storeLastState();
    try {
        SaveHuewrightSettings();
    } catch (const HuewrightError& error) {
        // A failed save is reported, but closing still goes on and closed() is emitted.
        prompter().error(this, HuewrightProduct::kMessageTitle, error.message());
    }
    emit closed();
}

void TfrmQuilloHuewrightMain::dragEnterEvent(QDragEnterEvent* event) {
    // A drag that carries no local files is not accepted, so the drop is refused.
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmQuilloHuewrightMain::dropEvent(QDropEvent* event) {
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty())
        return;
    // The drop is accepted at once, and the opening is put off until the event loop runs again.
    event->acceptProposedAction();
    // A question or an error box must not run inside the desktop's drop.
    QTimer::singleShot(0, this, [this, files] {
        m_files.openDropped(files);
        updateCommandStates();
    });
}
