#pragma once

#include "text/TextSearch.h"

#include <QString>

class SyntaxEditor;

// The find bar's work on one editor. The editor holds UTF-8; searches run over its text
// as a QString and the matches are turned back into the editor's positions.

// Selects the next (or previous) match after (before) the selection. False when there
// is none; `wrapped` says whether the search went round the end of the text.
bool FindInEditor(SyntaxEditor& editor, const TextSearch& search, bool backward, bool wrap,
                  bool* wrapped = nullptr);
// Replaces the selection when it is a match (with the captures filled in) and selects
// the next match. False when the selection was no match and nothing was replaced.
bool ReplaceInEditor(SyntaxEditor& editor, const TextSearch& search, const QString& replacement,
                     bool wrap);
// Replaces every match in the text, or in the selection, as one step that Undo takes
// back whole. Returns the number of matches replaced.
qsizetype ReplaceAllInEditor(SyntaxEditor& editor, const TextSearch& search,
                             const QString& replacement, bool inSelection);
qsizetype CountInEditor(const SyntaxEditor& editor, const TextSearch& search);
// Which match the selection is, counted from 1; 0 when it is none.
qsizetype MatchNumberOfSelection(const SyntaxEditor& editor, const TextSearch& search);
// Marks every match in the lines on screen; a null search takes the marks away.
void MarkMatchesInView(SyntaxEditor& editor, const TextSearch* search);
