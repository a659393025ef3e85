#pragma once

#include <QString>
#include <QStringList>

class HuewrightSession;
class QWidget;
struct StartupScheme;

// The questions and dialogs around the scheme's file: New, Open, Save and Save As with
// the save question first, dropped files and the start-up scheme. The reading and writing
// themselves are the session's.
class SchemeFileFlow {
public:
    SchemeFileFlow(HuewrightSession& session, QWidget* owner)
        : m_session(session), m_owner(owner) {}

    // "Save Changes?" when the scheme is modified: true to go on (No, or Yes and saved),
    // false to stop (Cancel, or a save that failed or was cancelled).
    bool askToSaveChanges();
    // Save, or Save As (also Save on an untitled scheme). True when the file was written.
    bool save(bool saveAs);
    // Opens `path`, or the file chosen in the open dialog when it is empty.
    void open(const QString& path = QString());
    void newScheme();
    // Files dropped from the desktop: only the first counts, and only a ".hws" file.
    void openDropped(const QStringList& files);
    // The scheme the tool starts with; a missing argument is reported.
    void openStartup(const StartupScheme& startup);

private:
    void openPath(const QString& path);
    void showError(const QString& text);
    QString fileFilter() const;
    // Where the open and save dialogs start, by SaveOpenFolderPref.
    QString startFolder() const;

    HuewrightSession& m_session;
    QWidget* m_owner;
};
