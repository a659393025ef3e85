/*
 * Shows a document's contrast pairs through a table model and a pane around it. The pane follows
 * the active tab: followActiveDocument keeps a single connection to the current document's
 * assistant, whose analysed signal triggers refresh. Refresh resets the model with the latest
 * analysis and rewrites the caption. Rows act back on the editor: activating a row moves to the
 * pair's offset, and the context menu can write the suggested colour over the text value, but only
 * while the editor still holds the exact bytes the last check saw.
 */
#include "ContrastAuditPane.h"

#include "CssAssistant.h"

#include "documents/DocumentManager.h"
#include "documents/SyntaxEditor.h"
#include "documents/TfrmCSSEdit.h"

#include "colourtool/core/ColorConversions.h"
#include "css/CssColourValues.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// One header per Column enumerator, in the same order: columnCount and headerData use its length,
// and the pass-mark tooltips index it by column.
const char* const kHeaders[] = {"Selector", "Line",     "Text", "Background", "Ratio",
                                "AA",       "AA Large", "AAA",  "AAA Large",  "Suggested"};

// The TColor is split into its red, green and blue channels, and the QColor stays fully opaque.
QColor qColour(TColor colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// A 14-pixel square filled with the colour, with a grey outline drawn from 0 to 13 so the outline
// stays inside the image.
QPixmap swatch(TColor colour) {
    QPixmap pixmap(14, 14);
    pixmap.fill(qColour(colour));
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, 13, 13);
    return pixmap;
}

// Called only for the four pass-mark columns; the default case answers AaaLarge.
bool passes(const ContrastPair& pair, int column) {
    switch (column) {
    case ContrastAuditModel::Aa:
        return pair.passesAaNormal();
    case ContrastAuditModel::AaLarge:
        return pair.passesAaLarge();
    case ContrastAuditModel::Aaa:
        return pair.passesAaaNormal();
    default:
        return pair.passesAaaLarge();
    }
}

// Relies on Aa through AaaLarge being consecutive in Column.
bool isMark(int column) {
    return column >= ContrastAuditModel::Aa && column <= ContrastAuditModel::AaaLarge;
}

// The suggestion in the notation the value was written in, so rgb() stays rgb().
QString suggestionText(const ContrastPair& pair) {
    return formatColourLike(pair.textValue, pair.suggestion);
}

} // namespace

int ContrastAuditModel::rowCount(const QModelIndex& parent) const {
    // Flat table: a valid parent has no children, so the tree view shows a single level.
    return parent.isValid() ? 0 : int(m_pairs.size());
}

int ContrastAuditModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(std::size(kHeaders));
}

QVariant ContrastAuditModel::displayed(const ContrastPair& pair, int column) const {
    switch (column) {
    case Selector:
        return pair.selector;
    case Line:
        return pair.line;
    case Text:
        return pair.textValue;
    case Background:
        return pair.backgroundValue;
    case Ratio:
        return FormatContrastRatio(pair.ratio);
    case Suggested:
        if (pair.suggestion == clNone)
            return QString();
        // The suggestion in the value's own notation, followed by the ratio it would reach against
        // the pair's unchanged background.
        return QStringLiteral("%1 (%2)").arg(
            suggestionText(pair),
            FormatContrastRatio(ContrastRatio(pair.suggestion, pair.background)));
    default:
        // Only the four pass-mark columns reach this case, each shown as a tick or a cross with
        // its word.
        return passes(pair, column) ? QStringLiteral("\u2713 Pass") : QStringLiteral("\u2717 Fail");
    }
}

QVariant ContrastAuditModel::data(const QModelIndex& index, int role) const {
    // rowCount() is called with the root parent here, so an index left over from before a reset
    // that points past the rows gets nothing.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ContrastPair& pair = m_pairs[size_t(index.row())];
    const int column = index.column();
    if (role == Qt::DisplayRole)
        return displayed(pair, column);
    if (role == Qt::DecorationRole) {
        if (column == Text)
            return swatch(pair.text);
        if (column == Background)
            return swatch(pair.background);
        if (column == Suggested && pair.suggestion != clNone)
            return swatch(pair.suggestion);
    }
    // Green for a pass and red for a fail, on the pass-mark columns only.
    if (role == Qt::ForegroundRole && isMark(column))
        return passes(pair, column) ? QColor(0x1B, 0x7A, 0x2E) : QColor(0xC0, 0x1C, 0x1C);
    // Tooltip and accessible text are the same; the colour columns add the hex form of the parsed
    // colour after the value as written.
    if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole) {
        if (column == Text || column == Background) {
            const TColor colour = column == Text ? pair.text : pair.background;
            return QStringLiteral("%1 %2 (%3)")
                .arg(column == Text ? QStringLiteral("Text colour")
                                    : QStringLiteral("Background colour"),
                     column == Text ? pair.textValue : pair.backgroundValue,
                     ColorToHashHex(colour));
        }
        if (isMark(column))
            return QStringLiteral("%1: %2").arg(QString::fromLatin1(kHeaders[column]),
                                                passes(pair, column) ? QStringLiteral("passes")
                                                                     : QStringLiteral("fails"));
        if (column == Suggested && pair.suggestion != clNone)
            return QStringLiteral("Suggested text colour %1")
                .arg(displayed(pair, column).toString());
        // Other columns fall back to their display text, so a selector cut off at the column limit
        // can be read in full here.
        return displayed(pair, column);
    }
    return {};
}

QVariant ContrastAuditModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display headers are answered; vertical headers and other roles get an empty
    // variant.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return QString::fromLatin1(kHeaders[section]);
}

void ContrastAuditModel::setPairs(std::vector<ContrastPair> pairs) {
    // A full reset on every analysis: all rows are replaced and the views drop their old indexes,
    // the current one included.
    beginResetModel();
    m_pairs = std::move(pairs);
    endResetModel();
}

ContrastAuditPane::ContrastAuditPane(DocumentManager& documents, QWidget* parent)
    : QWidget(parent), m_documents(documents), m_model(new ContrastAuditModel(this)),
      m_caption(new QLabel(this)), m_list(new QTreeView(this)), m_menu(new QMenu(this)) {
    setObjectName(QStringLiteral("pnlContrastAudit"));
    setAccessibleName(QStringLiteral("Contrast Audit"));
    m_caption->setObjectName(QStringLiteral("lblContrastAudit"));
    m_caption->setIndent(4);
    m_caption->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("lvContrastAudit"));
    m_list->setAccessibleName(QStringLiteral("Colour pairs"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAlternatingRowColors(true);
    m_list->setModel(m_model);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A long selector or gradient keeps its full text in the tooltip, not the width.
    m_list->header()->setMaximumSectionSize(360);
    m_list->header()->setStretchLastSection(true);
    // The custom policy routes the right click and the menu key to showContextMenu.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_caption->setBuddy(m_list);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_caption);
    layout->addWidget(m_list, 1);

    m_menu->setObjectName(QStringLiteral("mnuContrastAudit"));
    QAction* goTo = m_menu->addAction(QStringLiteral("&Go to Rule"));
    goTo->setObjectName(QStringLiteral("miContrastGoTo"));
    QAction* use = m_menu->addAction(QStringLiteral("&Use Suggested Colour"));
    use->setObjectName(QStringLiteral("miContrastUseSuggested"));
    // Both actions act on the current row, which showContextMenu sets to the row it opened on.
    connect(goTo, &QAction::triggered, this, [this] { goToPair(m_list->currentIndex().row()); });
    connect(use, &QAction::triggered, this,
            [this] { useSuggestedColour(m_list->currentIndex().row()); });
    connect(m_list, &QWidget::customContextMenuRequested, this,
            &ContrastAuditPane::showContextMenu);
    connect(m_list, &QTreeView::activated, this,
            [this](const QModelIndex& index) { goToPair(index.row()); });

    // A tab change and a closed document are the moments the active document may change; each one
    // calls followActiveDocument again.
    connect(documents.pcMain(), &QTabBar::currentChanged, this,
            &ContrastAuditPane::followActiveDocument);
    connect(&documents, &DocumentManager::documentClosed, this,
            &ContrastAuditPane::followActiveDocument);
    // Called once here so the pane starts with whatever document is already active.
    followActiveDocument();
}

void ContrastAuditPane::followActiveDocument() {
    TfrmCSSEdit* document = m_documents.ActiveDocument();
    CssAssistant* assistant = document ? document->cssAssistant() : nullptr;
    // The pane reconnects only when the assistant differs, so at most one analysed connection is
    // live; a refresh happens either way.
    if (assistant != m_assistant) {
        disconnect(m_analysed);
        m_assistant = assistant;
        if (assistant)
            m_analysed =
                connect(assistant, &CssAssistant::analysed, this, &ContrastAuditPane::refresh);
    }
    refresh();
}

void ContrastAuditPane::refresh() {
    // A copy of the pairs from the last analysis, or an empty list when no document is open.
    m_model->setPairs(m_assistant ? m_assistant->analysis().contrast : std::vector<ContrastPair>());
    const auto& pairs = m_model->pairs();
    // The caption counts failures of AA for normal text only, the strictest of the two AA marks.
    const auto failing = std::count_if(pairs.begin(), pairs.end(),
                                       [](const ContrastPair& p) { return !p.passesAaNormal(); });
    if (!m_assistant)
        m_caption->setText(QStringLiteral("&Colour pairs: no document is open"));
    else if (pairs.empty())
        m_caption->setText(
            QStringLiteral("&Colour pairs: no rule sets both a text and a background colour"));
    else
        m_caption->setText(QStringLiteral("&Colour pairs: %1, %2 failing AA for normal text")
                               .arg(pairs.size())
                               .arg(failing));
}

void ContrastAuditPane::goToPair(int row) {
    // Rejects the -1 row of an invalid current index and rows beyond those the model holds.
    if (!m_assistant || row < 0 || row >= m_model->rowCount())
        return;
    SyntaxEditor* editor = m_assistant->editor();
    const auto length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // The offset comes from the last check, and later edits may have shortened the text, so it is
    // clamped: a start of 900 in a 700-byte text goes to 700.
    const long at = long(std::min<qsizetype>(m_model->pairs()[size_t(row)].start, length));
    editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, at);
    editor->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    editor->setFocus();
}

bool ContrastAuditPane::useSuggestedColour(int row) {
    if (!m_assistant || row < 0 || row >= m_model->rowCount())
        return false;
    const ContrastPair pair = m_model->pairs()[size_t(row)];
    if (pair.suggestion == clNone)
        return false;
    SyntaxEditor* editor = m_assistant->editor();
    // The offsets are those of the last check: write only over the value they still hold.
    const QByteArray written = pair.textValue.toUtf8();
    const auto length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // The end is checked against the length before any bytes are read, so the range pointer is
    // never asked for more than the text holds.
    if (pair.textValueEnd > length)
        return false;
    const auto* bytes = reinterpret_cast<const char*>(editor->SendScintilla(
        QsciScintillaBase::SCI_GETRANGEPOINTER, long(pair.textValueStart), long(written.size())));
    // Byte-for-byte comparison with the value as it was analysed: if the text there has changed,
    // nothing is written and the call returns false.
    if (!bytes || QByteArrayView(bytes, written.size()) != written)
        return false;
    const QByteArray replacement = suggestionText(pair).toUtf8();
    // The undo brackets make the replacement a single undo step.
    editor->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, long(pair.textValueStart),
                          long(pair.textValueEnd));
    editor->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, long(replacement.size()),
                          replacement.constData());
    editor->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    // Checked at once rather than after the pause, so the model's offsets match the text again
    // before the next action.
    m_assistant->analyseNow();
    return true;
}

void ContrastAuditPane::showContextMenu(const QPoint& at) {
    // From the keyboard's menu key the point may miss every row: the current one counts.
    QModelIndex index = m_list->indexAt(at);
    QPoint where = at;
    if (!index.isValid()) {
        index = m_list->currentIndex();
        where = m_list->visualRect(index).bottomLeft();
    }
    // No row under the point and no current row: no menu opens.
    if (!index.isValid())
        return;
    // Made current because both actions read the current row.
    m_list->setCurrentIndex(index);
    // Only a failing pair carries a suggestion; that enables action 1, Use Suggested Colour, whose
    // position follows the order of the addAction calls.
    const bool failing = m_model->pairs()[size_t(index.row())].suggestion != clNone;
    m_menu->actions().at(1)->setEnabled(failing);
    // indexAt and visualRect work in viewport coordinates, so the point is mapped from the
    // viewport to the screen.
    m_menu->popup(m_list->viewport()->mapToGlobal(where));
}
