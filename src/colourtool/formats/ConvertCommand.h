#pragma once

#include <QStringList>

class QTextStream;

// The palette converter's whole run, apart from its process:
//   huewright-convert [--keep-black-white] [--keep-duplicates] [--list] INPUT [OUTPUT]
// `arguments` are those after the program name. Returns the exit status: 0 when all went
// well, 1 for wrong usage (shown with a hint to --help), 2 when a file could not be read
// or written (shown with the reason). Messages go to `err`, the listing and help to `out`.
int RunHuewrightConvert(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The text of --help.
QString HuewrightConvertUsage();
