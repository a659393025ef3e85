#include "TfrmCSSEdit.h"

#include "ColourMarks.h"
#include "DocumentLoader.h"
#include "HeapReserve.h"
#include "LoadProgressStrip.h"
#include "SyntaxEditor.h"
#include "TextFiles.h"
#include "assist/CssAssistant.h"
#include "assist/CssProblemsPane.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCSSEdit::TfrmCSSEdit()
    : m_pnlEdit(new QWidget), m_tsmEdit(new SyntaxEditor(m_pnlEdit)),
      m_aphFileName(new QLabel(QStringLiteral("aphFileName"), m_pnlEdit)),
      m_cssAssistant(new CssAssistant(m_tsmEdit, this)),
      m_problemsPane(new CssProblemsPane(*m_cssAssistant, m_pnlEdit)),
      m_colourMarks(new ColourMarks(m_tsmEdit)) {
    setObjectName(QStringLiteral("frmCSSEdit"));
    m_pnlEdit->setObjectName(QStringLiteral("pnlEdit"));
    m_tsmEdit->setObjectName(QStringLiteral("tsmEdit"));
    m_aphFileName->setObjectName(QStringLiteral("aphFileName"));
    m_aphFileName->hide();
    auto* layout = new QVBoxLayout(m_pnlEdit);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tsmEdit, 1);
    layout->addWidget(m_problemsPane);
}

TfrmCSSEdit::~TfrmCSSEdit() {
    delete m_pnlEdit;
    // A large document's buffers may sit below memory still in use, where the heap keeps
    // them after they are freed.
    HeapReserve::returnFreedMemory();
}

QString TfrmCSSEdit::displayName() const {
    return m_aphFileName->text();
}

void TfrmCSSEdit::setDisplayName(const QString& name) {
    m_aphFileName->setText(name);
    m_tsmEdit->setHighlightingFor(name);
    m_cssAssistant->scheduleAnalysis(); // a new name may make it a page or a sheet
    m_tsmEdit->setAccessibleName(name);
}

void TfrmCSSEdit::startLoading(DocumentLoader* loader) {
    m_loader = loader;
    loader->setParent(this);
    auto* strip = new LoadProgressStrip(loader, FileNamePart(m_fileName), m_pnlEdit);
    static_cast<QVBoxLayout*>(m_pnlEdit->layout())->insertWidget(0, strip);
    // The editor stays out of sight until the text is whole: painting a growing text would
    // style and lay it out again after every slice, and a minified file is all one line.
    // Meanwhile the focus meant for it goes to Cancel.
    m_tsmEdit->hide();
    m_tsmEdit->setFocusProxy(strip->cancelButton());
    // Checked once whole: part of a sheet would show problems the file does not have.
    m_cssAssistant->setSuspended(true);
    connect(loader, &DocumentLoader::finished, m_tsmEdit, [this] {
        m_tsmEdit->setFocusProxy(nullptr);
        m_tsmEdit->show();
        m_cssAssistant->setSuspended(false);
    });
    loader->start();
}

bool TfrmCSSEdit::isLoading() const {
    return m_loader && m_loader->isRunning();
}

void TfrmCSSEdit::cancelLoading() {
    if (m_loader)
        m_loader->cancel();
}
