#pragma once

#include <QFileDialog>

// A file open dialog that offers folders and programs only: files the person may run.
// Qt's file model reads an Executable filter as "executable and nothing else", which
// hides every program that is also readable, so the choice is made by a proxy instead.
class ProgramFileDialog : public QFileDialog {
    Q_OBJECT
public:
    ProgramFileDialog(QWidget* parent, const QString& title, const QString& folder,
                      const QString& filter);

    // The chosen program, or an empty text when the person cancelled.
    static QString getProgramFileName(QWidget* parent, const QString& title, const QString& folder,
                                      const QString& filter);
};
