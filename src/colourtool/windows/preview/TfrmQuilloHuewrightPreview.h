#pragma once

#include "colourtool/core/PreviewPage.h"

#include <QWidget>

class HuewrightSession;
class PreviewItemLabel;
class QMenu;
class QToolButton;

// The "Webpage Preview" window: a small mock web page whose nine parts take colours dropped
// on them. A part's colour can be dragged out again, copied, or made the base colour from
// its menu; Reset gives every part its plain colour; Save writes the page as an HTML file
// with its style sheet. Made once per run of the tool, hidden when closed (keeping its
// colours), gone when the tool closes. Its colours are never stored.
class TfrmQuilloHuewrightPreview : public QWidget {
    Q_OBJECT
public:
    // `owner` is the tool's main window; the preview stays above it.
    TfrmQuilloHuewrightPreview(HuewrightSession& session, QWidget* owner);

    PreviewColors colors() const;
    PreviewItemLabel* item(PreviewItem item) const { return m_items[item]; }
    // The pop-up of a part: its copy items and "Set As Base Color".
    QMenu* popup() const { return m_popup; }
    void showItemMenu(PreviewItem item, const QPoint& globalPos);
    void reset();
    void save();

private:
    QWidget* createToolBar();
    QWidget* createPage();
    QWidget* createTable();
    PreviewItemLabel* makeItem(PreviewItem item, QWidget* parent, const QString& text = QString());
    void setColors(const PreviewColors& colors);
    void closeForGood();

    HuewrightSession& m_session;
    PreviewItemLabel* m_items[PreviewItemCount] = {};
    QMenu* m_popup = nullptr;
    QString m_saveFolder;
};
