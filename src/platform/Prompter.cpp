/*
 * Routes every prompt through one replaceable Prompter: DialogPrompter answers with Qt's stock
 * dialogs, setPrompter installs another, and prompter() returns whichever is current. The
 * information, error and question shorthands all become Message values passed to the virtual
 * message(), so a scripted prompter sees each box the same way. Two free helpers turn
 * pipe-separated filters into Qt's ";;" form and pick one entry out of it.
 */
#include "Prompter.h"

#include "ImagePreviewFileDialog.h"
#include "ProgramFileDialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace {

class DialogPrompter : public Prompter {
public:
    QMessageBox::StandardButton message(QWidget* parent, const Message& m) override {
        QMessageBox box(m.icon, m.title, m.text, m.buttons, parent);
        if (m.defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(m.defaultButton);
        // exec() returns the clicked standard button's value, which is cast back to
        // StandardButton.
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }

    QString openFileName(QWidget* parent, const FileRequest& r) override {
        // The program dialog starts at the folder alone; it takes no proposed file name and no
        // selected filter.
        if (r.executablesOnly)
            return ProgramFileDialog::getProgramFileName(parent, r.title, r.folder, r.filter);
        // A copy, because Qt writes the filter the person chose into it while the request stays
        // const.
        QString selected = r.selectedFilter;
        return QFileDialog::getOpenFileName(parent, r.title, startPath(r), r.filter, &selected);
    }

    QStringList openFileNames(QWidget* parent, const FileRequest& r) override {
        QString selected = r.selectedFilter;
        return QFileDialog::getOpenFileNames(parent, r.title, startPath(r), r.filter, &selected);
    }

    QString saveFileName(QWidget* parent, const FileRequest& r) override {
        QString selected = r.selectedFilter;
        // A default Options asks before replacing a file; only confirmOverwrite false turns that
        // question off.
        const QFileDialog::Options options =
            r.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
        return QFileDialog::getSaveFileName(parent, r.title, startPath(r), r.filter, &selected,
                                            options);
    }

    QString folderName(QWidget* parent, const QString& title, const QString& folder) override {
        return QFileDialog::getExistingDirectory(parent, title, folder);
    }

    QString openImageFileName(QWidget* parent, const FileRequest& r) override {
        return ImagePreviewFileDialog::getOpenImageFileName(parent, r.title, startPath(r), r.filter,
                                                            r.selectedFilter);
    }

    QColor colour(QWidget* parent, const QColor& initial, const QString& title) override {
        return QColorDialog::getColor(initial, parent, title);
    }

    bool printerSetup(QWidget* parent, QPrinter* printer) override {
        QPrintDialog dialog(printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    // Joins folder and proposed name: folder "/docs" with "a.css" gives "/docs/a.css". With no
    // name the folder is used, and with no folder the name is used as it is.
    static QString startPath(const FileRequest& r) {
        if (r.fileName.isEmpty())
            return r.folder;
        return r.folder.isEmpty() ? r.fileName : QDir(r.folder).filePath(r.fileName);
    }
};

// A function-local static holds the installed prompter; it is nullptr until setPrompter stores
// one.
Prompter*& current() {
    static Prompter* prompter = nullptr;
    return prompter;
}

} // namespace

void Prompter::information(QWidget* parent, const QString& title, const QString& text) {
    message(parent, {title, text, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok});
}

void Prompter::error(QWidget* parent, const QString& title, const QString& text) {
    message(parent, {title, text, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok});
}

QMessageBox::StandardButton Prompter::question(QWidget* parent, const QString& title,
                                               const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton) {
    return message(parent, {title, text, QMessageBox::Question, buttons, defaultButton});
}

Prompter& prompter() {
    static DialogPrompter dialogs;
    // With nothing installed, the single DialogPrompter, made on the first call, answers.
    return current() ? *current() : dialogs;
}

Prompter* setPrompter(Prompter* prompter) {
    return std::exchange(current(), prompter);
}

QString qtFileFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(u'|');
    QStringList entries;
    // Walks description/pattern pairs, and a trailing description without patterns is dropped.
    // Example: "Text (*.txt)|*.txt;*.log|All|*.*" gives "Text (*.txt *.log);;All (*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        QString description = parts[i];
        // The description usually repeats the patterns in brackets; Qt reads the last
        // bracket pair as the patterns, so give it the real ones.
        const int bracket = description.lastIndexOf(u'(');
        // A bracket after some text is cut off; a description that starts with "(" or has no
        // bracket is kept whole.
        if (bracket > 0)
            description = description.left(bracket).trimmed();
        entries << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return entries.join(QStringLiteral(";;"));
}

QString qtFilterEntry(const QString& qtFilter, int index) {
    // An index past the last entry gives an empty text.
    return qtFilter.split(QStringLiteral(";;")).value(index);
}
