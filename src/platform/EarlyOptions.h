#pragma once

#include <QString>

// Answers --help (-h) and --version before any window system is opened, so both work on a
// terminal without a display. The folder after --settings-dir is never read as an option.
// Returns true when one was answered and the program should end.
bool AnswerHelpOrVersion(int argc, char** argv, const char* usage, const QString& name,
                         const QString& version);
