#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

// Every question the program asks a person goes through here, so tests can answer
// them and check their exact texts. The real prompter shows Qt's dialogs.
class Prompter {
public:
    struct Message {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    struct FileRequest {
        QString title;
        QString folder;   // where the dialog starts
        QString fileName; // proposed name (save dialogs)
        QString filter;   // Qt filter text: "Style Sheets (*.css);;All Files (*)"
        QString selectedFilter;
        bool confirmOverwrite = true; // save dialogs: ask before replacing a file
        bool executablesOnly = false; // open dialogs: offer only programs (and folders)
    };

    virtual ~Prompter() = default;

    virtual QMessageBox::StandardButton message(QWidget* parent, const Message& message) = 0;
    // The chosen path, or an empty text when the person cancelled.
    virtual QString openFileName(QWidget* parent, const FileRequest& request) = 0;
    virtual QStringList openFileNames(QWidget* parent, const FileRequest& request) = 0;
    virtual QString saveFileName(QWidget* parent, const FileRequest& request) = 0;
    virtual QString folderName(QWidget* parent, const QString& title, const QString& folder) = 0;
    // An open dialog for pictures with a preview of the chosen file.
    virtual QString openImageFileName(QWidget* parent, const FileRequest& request) = 0;
    // The chosen colour, or an invalid QColor when the person cancelled.
    virtual QColor colour(QWidget* parent, const QColor& initial, const QString& title) = 0;
    // Lets the person set up `printer`; false when cancelled.
    virtual bool printerSetup(QWidget* parent, QPrinter* printer) = 0;

    // Shorthands for the common boxes.
    void information(QWidget* parent, const QString& title, const QString& text);
    void error(QWidget* parent, const QString& title, const QString& text);
    QMessageBox::StandardButton
    question(QWidget* parent, const QString& title, const QString& text,
             QMessageBox::StandardButtons buttons,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
};

// The prompter the program uses; tests install a scripted one.
Prompter& prompter();
// Installs `prompter` (not owned) and returns the previous one; nullptr restores the real one.
Prompter* setPrompter(Prompter* prompter);

// Turns a filter in the "Description|*.a;*.b|..." form into Qt's "Description (*.a *.b);;...".
QString qtFileFilter(const QString& pipeFilter);
// The n-th (0-based) entry of a Qt filter text, for FileRequest::selectedFilter.
QString qtFilterEntry(const QString& qtFilter, int index);
