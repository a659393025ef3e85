/*
 * Installs itself as the prompter on construction and restores the previous one on destruction, so
 * instances nest. Every prompt first appends a Record, then answers from its queue. nextFile
 * serves open, save, folder and image dialogs from the single files queue, so answers are taken in
 * call order whatever the dialog.
 */
#include "ScriptedPrompter.h"

ScriptedPrompter::ScriptedPrompter() : m_previous(setPrompter(this)) {}

ScriptedPrompter::~ScriptedPrompter() {
    setPrompter(m_previous);
}

QStringList ScriptedPrompter::messageTexts() const {
    QStringList texts;
    for (const Record& r : records)
        if (r.kind == QLatin1String("message"))
            texts << r.message.text;
    return texts;
}

// A queued button wins, then the message's default button, then the first of Cancel, No, Ok that
// the box has; e.g. a Yes|No box with no default answers No.
QMessageBox::StandardButton ScriptedPrompter::message(QWidget*, const Message& m) {
    records.append({QStringLiteral("message"), m, {}});
    // whileShown runs after the record is added, so it already sees this message in records.
    if (whileShown)
        whileShown(m);
    if (!buttons.isEmpty())
        return buttons.dequeue();
    if (m.defaultButton != QMessageBox::NoButton)
        return m.defaultButton;
    for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
        if (m.buttons.testFlag(b))
            return b;
    return QMessageBox::NoButton;
}

QString ScriptedPrompter::nextFile(const QString& kind, const FileRequest& request) {
    records.append({kind, {}, request});
    return files.isEmpty() ? QString() : files.dequeue();
}

QString ScriptedPrompter::openFileName(QWidget*, const FileRequest& request) {
    return nextFile(QStringLiteral("open"), request);
}

QStringList ScriptedPrompter::openFileNames(QWidget*, const FileRequest& request) {
    records.append({QStringLiteral("openMany"), {}, request});
    return fileLists.isEmpty() ? QStringList() : fileLists.dequeue();
}

QString ScriptedPrompter::saveFileName(QWidget*, const FileRequest& request) {
    return nextFile(QStringLiteral("save"), request);
}

QString ScriptedPrompter::folderName(QWidget*, const QString& title, const QString& folder) {
    FileRequest request;
    request.title = title;
    request.folder = folder;
    return nextFile(QStringLiteral("folder"), request);
}

QString ScriptedPrompter::openImageFileName(QWidget*, const FileRequest& request) {
    return nextFile(QStringLiteral("image"), request);
}

QColor ScriptedPrompter::colour(QWidget*, const QColor&, const QString& title) {
    // The colour prompt keeps its title in the record's message part; an empty queue answers with
    // an invalid QColor.
    Record r{QStringLiteral("colour"), {}, {}};
    r.message.title = title;
    records.append(r);
    return colours.isEmpty() ? QColor() : colours.dequeue();
}

bool ScriptedPrompter::printerSetup(QWidget*, QPrinter* printer) {
    records.append({QStringLiteral("printer"), {}, {}});
    // printerChoices runs before the answer, even when the answer is false.
    if (printerChoices)
        printerChoices(printer);
    // An empty queue answers false, as a cancelled dialog does.
    return printerAnswers.isEmpty() ? false : printerAnswers.dequeue();
}
