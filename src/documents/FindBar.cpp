/*
 * A find-and-replace bar that works on the editor DocumentManager reports as active. Typing in the
 * find field, or toggling match case, whole word or regular expression, restarts a 150 ms
 * single-shot timer, so searchAsTyped runs once after a pause. It selects a match from the
 * selection start and updates the count label and the on-screen marks. bindEditor follows the
 * active editor when captions change or documents close, moving the marks and the scroll/edit
 * listener to the new editor. Each action builds a fresh TextSearch from the fields and hands it
 * to FindInEditor, ReplaceInEditor, ReplaceAllInEditor, CountInEditor or MarkMatchesInView.
 */
#include "FindBar.h"

#include "DocumentManager.h"
#include "EditorSearch.h"
#include "SyntaxEditor.h"
#include "TfrmCSSEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Counting every match of a very large document on each keystroke would stall typing;
// those are counted when asked (Replace All).
constexpr long kCountedBytes = 16L << 20;

// The accessible name drops the access-key marker: "&Previous" becomes "Previous". With
// autoDefault off, the button does not become a default button, and Return in the fields is left
// to eventFilter.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const char* icon) {
    auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(QString(caption).remove(u'&'));
    b->setAutoDefault(false);
    return b;
}

QCheckBox* option(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setAccessibleName(QString(caption).remove(u'&'));
    return box;
}

} // namespace

// The bar starts hidden and appears only through showFind or showReplace.
FindBar::FindBar(DocumentManager& documents, QWidget* parent)
    : QWidget(parent), m_documents(documents) {
    setObjectName(QStringLiteral("findBar"));
    setAccessibleName(QStringLiteral("Find and replace"));
    build();
    m_typing.setSingleShot(true);
    m_typing.setInterval(150);
    connect(&m_typing, &QTimer::timeout, this, &FindBar::searchAsTyped);
    // Both signals can change which editor is active, so both rebind the marks and the listener.
    connect(&documents, &DocumentManager::captionChanged, this, &FindBar::bindEditor);
    connect(&documents, &DocumentManager::documentClosed, this, &FindBar::bindEditor);
    hide();
}

void FindBar::build() {
    // Access keys differ from each other and from the menu bar's (F E V A T W H).
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    auto* findLabel = new QLabel(QStringLiteral("Fin&d:"), this);
    m_edtFind = new QLineEdit(this);
    m_edtFind->setObjectName(QStringLiteral("edtFind"));
    m_edtFind->setAccessibleName(QStringLiteral("Find"));
    m_edtFind->setClearButtonEnabled(true);
    // Esc and Return are caught on both fields through eventFilter.
    m_edtFind->installEventFilter(this);
    findLabel->setBuddy(m_edtFind);
    auto* previous = button(this, QStringLiteral("btnFindPrevious"), QStringLiteral("&Previous"),
                            "go-up-search");
    auto* next =
        button(this, QStringLiteral("btnFindNext"), QStringLiteral("&Next"), "go-down-search");
    m_chkMatchCase = option(this, QStringLiteral("chkMatchCase"), QStringLiteral("Match &case"));
    m_chkWholeWord = option(this, QStringLiteral("chkWholeWord"), QStringLiteral("Whole w&ord"));
    m_chkRegularExpression =
        option(this, QStringLiteral("chkRegularExpression"), QStringLiteral("Regular e&xpression"));
    m_chkWrapAround = option(this, QStringLiteral("chkWrapAround"), QStringLiteral("Wrap aro&und"));
    // Wrap around is the only option checked at start.
    m_chkWrapAround->setChecked(true);
    m_lblMatches = new QLabel(this);
    m_lblMatches->setObjectName(QStringLiteral("lblMatches"));
    m_lblMatches->setMinimumWidth(160);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("btnCloseFind"));
    close->setIcon(QIcon::fromTheme(QStringLiteral("window-close")));
    close->setText(QStringLiteral("Close"));
    close->setAccessibleName(QStringLiteral("Close find bar"));
    close->setToolTip(QStringLiteral("Close find bar (Esc)"));
    close->setAutoRaise(true);

    auto* findRow = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(previous), static_cast<QWidget*>(next),
                       static_cast<QWidget*>(m_chkMatchCase), static_cast<QWidget*>(m_chkWholeWord),
                       static_cast<QWidget*>(m_chkRegularExpression),
                       static_cast<QWidget*>(m_chkWrapAround), static_cast<QWidget*>(m_lblMatches)})
        findRow->addWidget(w);
    findRow->addStretch(1);
    findRow->addWidget(close);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(m_edtFind, 0, 1);
    grid->addLayout(findRow, 0, 2);

    auto* replaceLabel = new QLabel(QStringLiteral("Replace w&ith:"), this);
    m_edtReplace = new QLineEdit(this);
    m_edtReplace->setObjectName(QStringLiteral("edtReplace"));
    m_edtReplace->setAccessibleName(QStringLiteral("Replace with"));
    m_edtReplace->installEventFilter(this);
    replaceLabel->setBuddy(m_edtReplace);
    // Buttons and scope sit in one container, so a single setVisible shows or hides them together.
    m_replaceRow = new QWidget(this);
    auto* replaceRow = new QHBoxLayout(m_replaceRow);
    replaceRow->setContentsMargins(0, 0, 0, 0);
    auto* replaceOne = button(m_replaceRow, QStringLiteral("btnReplace"),
                              QStringLiteral("&Replace"), "edit-find-replace");
    auto* replaceEvery = button(m_replaceRow, QStringLiteral("btnReplaceAll"),
                                QStringLiteral("Replace A&ll"), "edit-find-replace");
    m_cboReplaceScope = new QComboBox(m_replaceRow);
    m_cboReplaceScope->setObjectName(QStringLiteral("cboReplaceScope"));
    m_cboReplaceScope->setAccessibleName(QStringLiteral("Replace all in"));
    // The order must follow the Scope enum, because scope() casts the index: 0 is Document, 1 is
    // Selection, 2 is AllDocuments.
    m_cboReplaceScope->addItems({QStringLiteral("In the document"),
                                 QStringLiteral("In the selection"),
                                 QStringLiteral("In all open documents")});
    replaceRow->addWidget(replaceOne);
    replaceRow->addWidget(replaceEvery);
    replaceRow->addWidget(m_cboReplaceScope);
    replaceRow->addStretch(1);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(m_edtReplace, 1, 1);
    grid->addWidget(m_replaceRow, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 2);
    m_replaceLabel = replaceLabel;

    connect(previous, &QPushButton::clicked, this, &FindBar::findPrevious);
    connect(next, &QPushButton::clicked, this, &FindBar::findNext);
    connect(replaceOne, &QPushButton::clicked, this, &FindBar::replace);
    connect(replaceEvery, &QPushButton::clicked, this, &FindBar::replaceAll);
    connect(close, &QToolButton::clicked, this, &FindBar::closeBar);
    // textEdited fires only on user input, so setText in open does not start a search of its own.
    connect(m_edtFind, &QLineEdit::textEdited, this, [this] { m_typing.start(); });
    // Wrap around is not listed because it does not change what matches, only where a search
    // continues.
    for (QCheckBox* box : {m_chkMatchCase, m_chkWholeWord, m_chkRegularExpression})
        connect(box, &QCheckBox::toggled, this, [this] { m_typing.start(); });
}

// Built anew on every call, so a search always uses the field values of that moment.
TextSearch FindBar::search() const {
    TextSearch::Options options;
    options.pattern = m_edtFind->text();
    options.matchCase = m_chkMatchCase->isChecked();
    options.wholeWord = m_chkWholeWord->isChecked();
    options.regularExpression = m_chkRegularExpression->isChecked();
    return TextSearch(options);
}

QString FindBar::replacement() const {
    return m_edtReplace->text();
}

FindBar::Scope FindBar::scope() const {
    return static_cast<Scope>(m_cboReplaceScope->currentIndex());
}

QString FindBar::message() const {
    return m_lblMatches->text();
}

// The red tint marks problems such as no matches or a bad expression. The accessible name carries
// the message as well.
void FindBar::say(const QString& text, bool problem) {
    m_lblMatches->setText(text);
    m_lblMatches->setStyleSheet(problem ? QStringLiteral("color: #B00020;") : QString());
    m_lblMatches->setAccessibleName(text);
}

void FindBar::showFind() {
    open(false);
}

void FindBar::showReplace() {
    open(true);
}

// The seed is the selection or, when nothing is selected, the word at the caret. With regular
// expressions on, it is escaped so it matches literally: "a.b" becomes "a\.b". A multi-line
// selection leaves the pattern as it was; when the bar opens for replacing, it switches the scope
// to the selection instead.
void FindBar::open(bool withReplace) {
    if (SyntaxEditor* editor = m_documents.activeEditor()) {
        QString seed = editor->selectedText();
        if (seed.isEmpty()) {
            int line = 0, index = 0;
            editor->getCursorPosition(&line, &index);
            seed = editor->wordAtLineIndex(line, index);
        }
        // A selection over several lines is what Replace All in the selection is for.
        if (!seed.isEmpty() && !seed.contains(u'\n')) {
            m_edtFind->setText(
                m_chkRegularExpression->isChecked() ? QRegularExpression::escape(seed) : seed);
        } else if (seed.contains(u'\n') && withReplace) {
            m_cboReplaceScope->setCurrentIndex(int(Scope::Selection));
        }
    }
    // The label, field and row are hidden together in find-only mode, and shown together for
    // replace.
    m_replaceRow->setVisible(withReplace);
    m_replaceLabel->setVisible(withReplace);
    m_edtReplace->setVisible(withReplace);
    show();
    m_edtFind->setFocus();
    m_edtFind->selectAll();
    // Binding first makes sure the marks go to the active editor before the count is shown.
    bindEditor();
    refreshCount();
}

void FindBar::closeBar() {
    hide();
    // Marks are cleared on close because refreshMarks no longer runs for a hidden bar.
    if (m_bound)
        MarkMatchesInView(*m_bound, nullptr);
    m_documents.FocusActiveEditor();
}

bool FindBar::findNext() {
    return find(false);
}

bool FindBar::findPrevious() {
    return find(true);
}

bool FindBar::find(bool backward) {
    // An empty pattern does not search. It puts focus in the field, or opens the bar when it is
    // hidden.
    if (m_edtFind->text().isEmpty()) {
        if (isVisible())
            m_edtFind->setFocus();
        else
            showFind();
        return false;
    }
    SyntaxEditor* editor = m_documents.activeEditor();
    const TextSearch current = search();
    if (!editor)
        return false;
    if (!current.isValid()) {
        say(QStringLiteral("Invalid expression: %1").arg(current.errorString()), true);
        return false;
    }
    bool wrapped = false;
    // wrapped is set when the search continued past the end (or the start, going backward).
    if (!FindInEditor(*editor, current, backward, m_chkWrapAround->isChecked(), &wrapped)) {
        say(QStringLiteral("No matches"), true);
        return false;
    }
    // The count message comes first and the suffix is added to it, giving for example "3 of 7
    // (wrapped around)". In a document too large to count, the label is empty and only the suffix
    // shows.
    refreshCount();
    if (wrapped)
        say(m_lblMatches->text() + QStringLiteral(" (wrapped around)"));
    return true;
}

void FindBar::replace() {
    SyntaxEditor* editor = m_documents.activeEditor();
    if (!editor || m_edtFind->text().isEmpty())
        return;
    // replaced is emitted only when ReplaceInEditor reports a change. The count is refreshed
    // either way.
    if (ReplaceInEditor(*editor, search(), replacement(), m_chkWrapAround->isChecked()))
        emit replaced();
    refreshCount();
}

qsizetype FindBar::replaceAll() {
    const TextSearch current = search();
    // An invalid search that has no error text is reported as having nothing to find.
    if (!current.isValid()) {
        say(current.errorString().isEmpty()
                ? QStringLiteral("Nothing to find")
                : QStringLiteral("Invalid expression: %1").arg(current.errorString()),
            true);
        return 0;
    }
    std::vector<SyntaxEditor*> editors;
    // All documents gives one editor per open document. Otherwise only the active editor is used,
    // and with Selection scope the final argument limits the replacing to its selection.
    if (scope() == Scope::AllDocuments) {
        for (TfrmCSSEdit* document : m_documents.documents())
            editors.push_back(document->tsmEdit());
    } else if (SyntaxEditor* editor = m_documents.activeEditor()) {
        editors.push_back(editor);
    }
    qsizetype total = 0;
    int changed = 0;
    for (SyntaxEditor* editor : editors) {
        const qsizetype n =
            ReplaceAllInEditor(*editor, current, replacement(), scope() == Scope::Selection);
        total += n;
        // changed counts the documents that had at least one replacement: 5 matches in 2 of 4 open
        // documents reads "Replaced 5 in 2 of 4 documents".
        changed += n > 0 ? 1 : 0;
    }
    if (scope() == Scope::AllDocuments)
        say(QStringLiteral("Replaced %1 in %2 of %3 documents")
                .arg(total)
                .arg(changed)
                .arg(editors.size()));
    else
        say(total == 0   ? QStringLiteral("No matches")
            : total == 1 ? QStringLiteral("Replaced 1 match")
                         : QStringLiteral("Replaced %1 matches").arg(total),
            total == 0);
    // Marks are refreshed, but the count label keeps the replace message.
    refreshMarks();
    if (total > 0)
        emit replaced();
    return total;
}

void FindBar::searchAsTyped() {
    SyntaxEditor* editor = m_documents.activeEditor();
    const TextSearch current = search();
    if (!editor || m_edtFind->text().isEmpty()) {
        say(QString());
        refreshMarks();
        return;
    }
    if (!current.isValid()) {
        say(QStringLiteral("Invalid expression: %1").arg(current.errorString()), true);
        refreshMarks();
        return;
    }
    // Typing refines the match in place: the search starts where the selection starts.
    const long start = editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    editor->SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, start);
    if (!FindInEditor(*editor, current, false, m_chkWrapAround->isChecked()))
        say(QStringLiteral("No matches"), true);
    else
        refreshCount();
    refreshMarks();
}

void FindBar::refreshCount() {
    SyntaxEditor* editor = m_documents.activeEditor();
    const TextSearch current = search();
    if (!editor || !current.isValid()) {
        say(QString());
        return;
    }
    // Documents over kCountedBytes (16 << 20 = 16777216 bytes) get an empty label instead of a
    // count.
    if (editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) > kCountedBytes) {
        say(QString());
        return;
    }
    const qsizetype total = CountInEditor(*editor, current);
    // A positive number means the selection is one of the matches, which shows as "2 of 5".
    // Otherwise only the total is shown.
    const qsizetype number = MatchNumberOfSelection(*editor, current);
    if (total == 0)
        say(QStringLiteral("No matches"), true);
    else if (number > 0)
        say(QStringLiteral("%1 of %2").arg(number).arg(total));
    else
        say(total == 1 ? QStringLiteral("1 match") : QStringLiteral("%1 matches").arg(total));
}

void FindBar::refreshMarks() {
    if (!m_bound)
        return;
    // A hidden bar or an empty pattern clears every mark from the bound editor.
    if (!isVisible() || m_edtFind->text().isEmpty()) {
        MarkMatchesInView(*m_bound, nullptr);
        return;
    }
    const TextSearch current = search();
    MarkMatchesInView(*m_bound, &current);
}

void FindBar::bindEditor() {
    SyntaxEditor* editor = m_documents.activeEditor();
    if (editor == m_bound)
        return;
    if (m_bound) {
        // Removes every connection from the old editor to this bar, including the SCN_UPDATEUI
        // lambda, and clears its marks.
        disconnect(m_bound, nullptr, this, nullptr);
        MarkMatchesInView(*m_bound, nullptr);
    }
    m_bound = editor;
    if (!editor)
        return;
    // Scrolling or editing brings other lines on screen; their matches are marked then.
    connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated &
            (QsciScintillaBase::SC_UPDATE_V_SCROLL | QsciScintillaBase::SC_UPDATE_CONTENT))
            refreshMarks();
    });
    refreshMarks();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Esc closes the bar from either field.
    if (key->key() == Qt::Key_Escape) {
        closeBar();
        return true;
    }
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    // Return in the replace field replaces the current match. In the find field it searches
    // forward, and with Shift held it searches backward. Returning true keeps the key from
    // reaching the field.
    if (watched == m_edtReplace)
        replace();
    else
        find(key->modifiers().testFlag(Qt::ShiftModifier));
    return true;
}
