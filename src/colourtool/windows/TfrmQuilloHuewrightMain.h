#pragma once

#include "SchemeFileFlow.h"

#include "colourtool/core/HuewrightSession.h"
#include "colourtool/core/TColor.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class AdvancedBasePanel;
class ColorPickerPage;
class HistoryModel;
class HuewrightSession;
class HuewrightStatusBar;
class PaletteStrip;
class QAction;
class QMenu;
class QStackedWidget;
class QTabWidget;
class SchemePanel;
class SimpleBasePanel;
class WheelView;

// How the tool is started.
struct HuewrightStart {
    QString productName;             // the caller's product name, kept and not used
    QString schemeArgument;          // a ".hws" file from the command line, first opening only
    QWidget* editorWindow = nullptr; // shown centred over it; null for the tool alone
    // Opened for a colour of a document: the base colour to start from (clNone: the last
    // one), and what "Use in Document" does with the chosen colour (no button when empty).
    TColor baseColor = clNone;
    std::function<void(TColor)> useInDocument = {};
    // The colours of a document as a new untitled scheme, in place of the last scheme.
    QVector<SchemeEntry> scheme = {};
};

// The colour tool's main window: the scheme panel on the left, the wheel and picker pages
// with the palette strip in the middle, one of the two base colour panels on the right, the
// status bar below. It shows the session's state, feeds its controls' changes into the
// session, and runs every command through DispatchCommand.
class TfrmQuilloHuewrightMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmQuilloHuewrightMain(const HuewrightStart& start = {}, QWidget* parent = nullptr);
    ~TfrmQuilloHuewrightMain() override;

    HuewrightSession& session() const { return *m_session; }
    const QString& productName() const { return m_start.productName; }

    // Runs command `code`; `senderName` names the control for the message about an unknown
    // code, `text` carries a recent entry's path or a copy item's value. Errors from the
    // core are shown here and go no further.
    void DispatchCommand(int code, const QString& senderName = QString(),
                         const QString& text = QString());
    // The handler of every menu item, toolbar button and panel button.
    void MenuClick(QObject* sender);
    // Enables and disables every command from the current state.
    void updateCommandStates();
    void RefreshTitle();
    void RefreshModifiedPane();
    // The status bar's colour panes show `color`, or the base colour for clNone.
    void ShowColorInStatus(TColor color);
    // Shows the advanced or the simple base colour panel, as UseAdvancedControls says.
    void chooseBasePanel();

    QAction* action(int code) const { return m_actions.value(code); }
    QMenu* menu(const QString& name) const;
    SchemePanel* schemePanel() const { return m_schemePanel; }
    SimpleBasePanel* simplePanel() const { return m_simplePanel; }
    AdvancedBasePanel* advancedPanel() const { return m_advancedPanel; }
    ColorPickerPage* pickerPage() const { return m_pickerPage; }
    WheelView* wheelView() const { return m_wheel; }
    PaletteStrip* paletteStrip() const { return m_palette; }
    QTabWidget* pages() const { return m_pages; }
    HuewrightStatusBar* statusPanes() const { return m_status; }
    SchemeFileFlow& files() { return m_files; }

    // The pop-ups, built as they are before each showing.
    QMenu* schemePopup() const { return m_schemePopup; }
    QMenu* basePopup() const { return m_basePopup; }
    QMenu* wheelCopyMenu() const { return m_wheelCopyMenu; }
    void buildRecentMenu();

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Layout and wiring.
    void createLayout();
    QWidget* createCentre();
    void connectSession();
    void connectControls();
    // The wheel, the scheme list, the pop-ups and the colour shown under the pointer.
    void connectPointerControls();
    void connectCommandButtons();
    void restorePlacement();
    // Menus, toolbar and pop-ups.
    void createActions();
    void createMenus();
    void createSubmenus();
    QMenu* newMenu(const QString& caption, const QString& name);
    // Adds the items of `codes`: None is a separator, negative codes the shared submenus.
    void fillMenu(QMenu* menu, const std::vector<int>& codes);
    void createToolBar();
    void createPopups();
    void createDisplayKeys();
    QAction* addCommandAction(int code);
    // Lifecycle.
    void firstActivation();
    void openStartupScheme();
    void useInDocument();
    bool FormCloseQuery();
    void FormClose();
    // Commands.
    void runCommand(int code, const QString& text);
    void runHelpCommand(int code);
    bool runSchemeCommand(int code);
    void renameEntry();
    void deleteEntries();
    void makeEntriesWebSafe();
    void editEntryColor();
    void editBaseColor();
    void copyToClipboard(const QString& text);
    void toggleDisplay(int key);
    void showBaseColor(TColor color);
    int selectedEntry() const;
    // The colour of the one selected entry, clNone otherwise.
    TColor selectedColor() const;

    HuewrightStart m_start;
    std::unique_ptr<HuewrightSession> m_session;
    SchemeFileFlow m_files;
    QHash<int, QAction*> m_actions;
    HistoryModel* m_historyModel = nullptr;
    SchemePanel* m_schemePanel = nullptr;
    SimpleBasePanel* m_simplePanel = nullptr;
    AdvancedBasePanel* m_advancedPanel = nullptr;
    QStackedWidget* m_basePanels = nullptr;
    QTabWidget* m_pages = nullptr;
    WheelView* m_wheel = nullptr;
    ColorPickerPage* m_pickerPage = nullptr;
    PaletteStrip* m_palette = nullptr;
    HuewrightStatusBar* m_status = nullptr;
    QMenu* m_recentMenu = nullptr;
    QMenu* m_copyBaseMenu = nullptr;
    QMenu* m_schemeCopyMenu = nullptr;
    QMenu* m_schemePopup = nullptr;
    QMenu* m_basePopup = nullptr;
    QMenu* m_wheelCopyMenu = nullptr;
    TColor m_pointerColor = clNone; // the colour under the pointer, clNone for none
    bool m_activated = false;
    bool m_closed = false;
};
