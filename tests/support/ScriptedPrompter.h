#pragma once

#include "platform/Prompter.h"

#include <QList>
#include <QQueue>

#include <functional>

// Records every prompt and answers from queues. An unanswered message box gets its
// default button (else the first of Cancel, No, Ok); an unanswered file dialog is
// cancelled. Installed for its lifetime.
class ScriptedPrompter : public Prompter {
public:
    struct Record {
        QString
            kind; // "message", "open", "openMany", "save", "folder", "image", "colour", "printer"
        Message message;
        FileRequest file;
    };

    ScriptedPrompter();
    ~ScriptedPrompter() override;

    QQueue<QMessageBox::StandardButton> buttons;
    QQueue<QString> files;         // answers for open, save, folder and image dialogs
    QQueue<QStringList> fileLists; // answers for openFileNames
    QQueue<QColor> colours;
    QQueue<bool> printerAnswers;
    // Sets up the printer as a person would in the printer dialog (output file, range, copies).
    std::function<void(QPrinter*)> printerChoices;
    QList<Record> records;
    // Runs while a message box is "on screen", before it is answered: what happens
    // while a person reads it.
    std::function<void(const Message&)> whileShown;

    // Texts of the message boxes shown so far, in order.
    QStringList messageTexts() const;
    const Record* last() const { return records.isEmpty() ? nullptr : &records.back(); }

    QMessageBox::StandardButton message(QWidget*, const Message& message) override;
    QString openFileName(QWidget*, const FileRequest& request) override;
    QStringList openFileNames(QWidget*, const FileRequest& request) override;
    QString saveFileName(QWidget*, const FileRequest& request) override;
    QString folderName(QWidget*, const QString& title, const QString& folder) override;
    QString openImageFileName(QWidget*, const FileRequest& request) override;
    QColor colour(QWidget*, const QColor& initial, const QString& title) override;
    bool printerSetup(QWidget*, QPrinter*) override;

private:
    QString nextFile(const QString& kind, const FileRequest& request);
    Prompter* m_previous;
};
