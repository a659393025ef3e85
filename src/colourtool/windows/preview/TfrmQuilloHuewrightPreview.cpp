/*
 * Builds the preview window as a column holding a tool bar, a mock page and a status line.
 * makeItem makes each coloured part, records it in m_items under its PreviewItem, and routes the
 * part's menu request to showItemMenu. colors() and setColors() walk m_items by index, so the
 * constructor sets the start colours only after createPage has made every part. Save passes
 * colors() to SavePreviewPage, and Reset loads the reset colours into the same parts. One menu
 * owned by the window serves every part's pop-up, and the session's closing() signal saves the
 * placement and deletes the window.
 */
#include "TfrmQuilloHuewrightPreview.h"

#include "PreviewItemLabel.h"

#include "colourtool/core/HuewrightError.h"
#include "colourtool/core/HuewrightProduct.h"
#include "colourtool/core/HuewrightSession.h"
#include "colourtool/windows/CopyMenu.h"
#include "colourtool/windows/HuewrightArt.h"
#include "colourtool/windows/WidgetPlacement.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kPlacementName = QStringLiteral("frmQuilloHuewrightPreview");
const QString kSaveFilter = QStringLiteral("HTML Files (*.htm, *.html)|*.htm;*.html;");

// Page text sizes are given in pixels rather than points, with a list of sans families that the
// font system tries in order.
QFont pageFont(int pixels, bool bold) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Each vertical layout here has the same margin on all four sides and is installed on `parent` at
// once.
QVBoxLayout* column(QWidget* parent, int margin, int spacing) {
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

TfrmQuilloHuewrightPreview::TfrmQuilloHuewrightPreview(HuewrightSession& session, QWidget* owner)
    : QWidget(owner, SecondaryWindowFlags(false)), m_session(session) {
    // The object name doubles as the key under which the window's placement is restored here and
    // saved in closeForGood.
    setObjectName(kPlacementName);
    setWindowTitle(QStringLiteral("Webpage Preview"));
    setAccessibleName(windowTitle());
    if (owner)
        setFont(owner->font());
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The mock page is laid out for this one size, so the window cannot be resized.
    setFixedSize(332, 291);

    auto* layout = column(this, 0, 0);
    layout->addWidget(createToolBar());
    layout->addWidget(createPage(), 1);
    auto* status =
        new QLabel(QStringLiteral("Drag & Drop colors (right click items for options)"), this);
    status->setObjectName(QStringLiteral("lblStatus"));
    status->setFrameShape(QFrame::StyledPanel);
    status->setContentsMargins(4, 1, 4, 1);
    layout->addWidget(status);

    // One menu, owned by the window, is reused by showItemMenu for every part's pop-up.
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("miCopySchemeItems"));
    // setColors dereferences every m_items entry, so it must come after createPage has made all
    // the parts.
    setColors(PreviewStartColors());
    // The window is bound to the session: when the session closes, closeForGood saves and removes
    // the window even if it is hidden.
    connect(&m_session, &HuewrightSession::closing, this,
            &TfrmQuilloHuewrightPreview::closeForGood);
    // The placement is restored last, once the fixed size and the contents are in place.
    RestoreSecondaryPlacement(this, kPlacementName, owner, false);
}

QWidget* TfrmQuilloHuewrightPreview::createToolBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("tbPreview"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    // Each entry gives a button's names, icon and the member it runs; clicked is connected
    // straight to that member, so adding a button needs only a new entry.
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        const char* icon;
        void (TfrmQuilloHuewrightPreview::*run)();
    } buttons[] = {
        {"btnSave", "Save...", "Save As Webpage", "document-save-as",
         &TfrmQuilloHuewrightPreview::save},
        {"btnReset", "Reset", "Reset Page Colors to Default", "view-refresh",
         &TfrmQuilloHuewrightPreview::reset},
    };
    for (const auto& b : buttons) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setText(QString::fromLatin1(b.caption));
        button->setToolTip(QString::fromLatin1(b.hint));
        button->setAccessibleDescription(button->toolTip());
        button->setIcon(HuewrightIcon(QString::fromLatin1(b.icon)));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::StrongFocus);
        connect(button, &QToolButton::clicked, this, b.run);
        row->addWidget(button);
    }
    // The stretch keeps the buttons packed to the left of the bar.
    row->addStretch(1);
    return bar;
}

// The label is stored under `item`, and a second call for the same item would replace the earlier
// pointer, so each part must be made exactly once.
PreviewItemLabel* TfrmQuilloHuewrightPreview::makeItem(PreviewItem item, QWidget* parent,
                                                       const QString& text) {
    auto* label = new PreviewItemLabel(item, m_session, parent);
    label->setText(text);
    connect(label, &PreviewItemLabel::menuWanted, this, &TfrmQuilloHuewrightPreview::showItemMenu);
    m_items[item] = label;
    return label;
}

QWidget* TfrmQuilloHuewrightPreview::createPage() {
    // The page background part contains the hint, the header and the table; it is made first so
    // that createTable can find it in m_items.
    PreviewItemLabel* page = makeItem(PreviewPageBackground, this);
    auto* layout = column(page, 6, 4);
    // The hint belongs to the page: drops on it colour the page.
    auto* hint = new QLabel(QStringLiteral("(Drag and Drop colors here to change them)"), page);
    QPalette red = hint->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    hint->setPalette(red);
    hint->setAlignment(Qt::AlignHCenter);
    layout->addWidget(hint);
    PreviewItemLabel* header =
        makeItem(PreviewPageHeader, page, QStringLiteral("Web Page Color Preview"));
    header->setFont(pageFont(16, true));
    layout->addWidget(header, 0, Qt::AlignHCenter);
    // Stretch 1 gives the table all the height that the hint and the header leave.
    layout->addWidget(createTable(), 1);
    return page;
}

QWidget* TfrmQuilloHuewrightPreview::createTable() {
    // This relies on createPage having registered the page background already, since m_items
    // starts as all null.
    auto* frame = new QFrame(m_items[PreviewPageBackground]);
    frame->setObjectName(QStringLiteral("pnlMain"));
    frame->setFrameShape(QFrame::Box);
    auto* layout = column(frame, 1, 1);

    PreviewItemLabel* headerRow = makeItem(PreviewTableHeaderBg, frame);
    // The header band is 36 px high; its text sits 12 px in from the left edge and is centred
    // vertically.
    headerRow->setFixedHeight(36);
    auto* headerLayout = new QHBoxLayout(headerRow);
    headerLayout->setContentsMargins(12, 0, 0, 0);
    PreviewItemLabel* headerText =
        makeItem(PreviewTableHeaderText, headerRow, QStringLiteral("Header Text"));
    headerText->setFont(pageFont(13, true));
    headerLayout->addWidget(headerText, 0, Qt::AlignVCenter);
    headerLayout->addStretch(1);
    layout->addWidget(headerRow);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(1);
    PreviewItemLabel* nav = makeItem(PreviewNavBg, frame);
    // The navigation column keeps 112 px, and the body takes the rest of the width through its
    // stretch of 1.
    nav->setFixedWidth(112);
    PreviewItemLabel* links =
        makeItem(PreviewLinks, nav, QStringLiteral("Link 1\nLink 2\nLink 3\nLink4\nLink 5"));
    QFont linkFont = pageFont(11, false);
    linkFont.setUnderline(true);
    links->setFont(linkFont);
    auto* navLayout = column(nav, 6, 0);
    navLayout->addWidget(links, 0, Qt::AlignLeft | Qt::AlignTop);
    navLayout->addStretch(1);

    PreviewItemLabel* body = makeItem(PreviewBodyBg, frame);
    auto* bodyLayout = column(body, 6, 4);
    PreviewItemLabel* caption = makeItem(PreviewBodyCaption, body, QStringLiteral("Body Header"));
    caption->setFont(pageFont(11, true));
    PreviewItemLabel* text = makeItem(
        PreviewBodyText, body,
        QStringLiteral("This is the main text of the body of the web page.\n\nYou can drag and "
                       "drop colors here to change them."));
    text->setFont(pageFont(11, false));
    text->setWordWrap(true);
    bodyLayout->addWidget(caption, 0, Qt::AlignLeft);
    bodyLayout->addWidget(text);
    bodyLayout->addStretch(1);
    lower->addWidget(nav);
    lower->addWidget(body, 1);
    layout->addLayout(lower, 1);
    return frame;
}

// Reads each part's colour in PreviewItem index order, the same order in which setColors assigns
// them.
PreviewColors TfrmQuilloHuewrightPreview::colors() const {
    PreviewColors colors;
    for (int i = 0; i < PreviewItemCount; ++i)
        colors[i] = m_items[i]->color();
    return colors;
}

void TfrmQuilloHuewrightPreview::setColors(const PreviewColors& colors) {
    for (int i = 0; i < PreviewItemCount; ++i)
        m_items[i]->setColor(colors[i]);
}

void TfrmQuilloHuewrightPreview::showItemMenu(PreviewItem item, const QPoint& globalPos) {
    // The menu is built from the colour the part has at the moment of the request; popup() returns
    // at once without waiting for a choice.
    const TColor color = m_items[item]->color();
    BuildCopyMenu(m_popup, color, m_session);
    m_popup->addSeparator();
    AddSetAsBaseColorItem(m_popup, color, m_session);
    m_popup->popup(globalPos);
}

void TfrmQuilloHuewrightPreview::reset() {
    // Any answer other than Yes, including dismissing the question, leaves the colours as they
    // are.
    if (prompter().question(this, HuewrightProduct::kMessageTitle,
                            QStringLiteral("Are you sure you want to reset the current preview "
                                           "colors?"),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    setColors(PreviewResetColors());
}

void TfrmQuilloHuewrightPreview::save() {
    Prompter::FileRequest request;
    request.title = QStringLiteral("Save As Webpage");
    request.filter = qtFileFilter(kSaveFilter);
    // The dialog starts in the Documents folder until a save succeeds, and then in the folder of
    // the last saved file.
    request.folder = m_saveFolder.isEmpty()
                         ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                         : m_saveFolder;
    QString path = prompter().saveFileName(this, request);
    if (path.isEmpty())
        return;
    // Only a name with no suffix at all gets .htm: "scheme" becomes "scheme.htm", while
    // "scheme.txt" is written as given.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".htm");
        // The dialog asked about the name without the extension; this name is asked about here.
        if (QFileInfo::exists(path) &&
            prompter().question(this, HuewrightProduct::kMessageTitle,
                                QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                    .arg(QDir::toNativeSeparators(path)),
                                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    // SavePreviewPage reports failure by throwing HuewrightError, so the folder is remembered only
    // when it returns normally.
    try {
        SavePreviewPage(path, colors());
        m_saveFolder = QFileInfo(path).absolutePath();
    } catch (const HuewrightError& error) {
        prompter().error(this, HuewrightProduct::kMessageTitle, error.message());
    }
}

void TfrmQuilloHuewrightPreview::closeForGood() {
    // The placement is saved while the window still exists; deleteLater defers the deletion to the
    // event loop, so the object outlives the closing() emission that called it.
    SaveSecondaryPlacement(this, kPlacementName);
    hide();
    deleteLater();
}
