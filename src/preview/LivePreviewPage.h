#pragma once

#include <QString>

// What the live preview shows and the scripts it runs in the page, widget-free.

// The id of the <style> element the preview fills with the style sheet being edited.
extern const QString kLiveStyleId;

// The style sheet text the preview applies: a bare sheet as it stands; a sheet written
// as markup with <style> elements of its own gives the contents of those elements.
QString LiveStyleText(const QString& styleSheet);

// True when a document is previewed as a page of its own rather than as a style sheet
// shown in a page: by its file name's extension, else (unsaved or unknown) by its text.
bool PreviewsAsPage(const QString& fileName, const QString& text);

// The browser test's page template with an empty live style element where the style
// sheet goes.
QString LivePreviewTestPage(const QString& templateText);

// A script that puts `styleText` into the page's live style element, making one at the
// end of <head> when the page has none. With `sheetUrl`, links to that style sheet are
// taken out first and the live element takes the first one's place, so the saved copy
// neither competes with the text being typed nor changes the cascade's order. The texts
// travel as JSON strings, so nothing in them is ever read as script.
QString StyleSwapScript(const QString& styleText, const QString& sheetUrl = QString());

// A script that, on every click in the page, finds the first rule of the live style
// sheet whose selector matches the clicked element (or else its nearest ancestor that
// one matches) and writes "ruleforge-rule:" and {"index": n, "selector": "..."} to the
// console; n counts the style rules in source order, nested ones included.
QString RuleClickScript();
// The console message's prefix.
extern const QString kRuleClickPrefix;

// The character offset in `styleSheet` of the rule a click message names: the first
// style rule whose selector reads the same as `selector` (ignoring white space, quotes
// and letter case), else the `index`-th style rule; -1 when neither is there.
qsizetype RuleOffsetForClick(const QString& styleSheet, const QString& selector, int index);

// The page the person chose to preview the style sheet `sheetPath` with, as kept in
// the settings file `settingsFile`; empty when none was chosen.
QString ChosenPreviewPage(const QString& settingsFile, const QString& sheetPath);
// Keeps `page` (empty: forget the choice) for `sheetPath`; false when it could not be
// written.
bool SetChosenPreviewPage(const QString& settingsFile, const QString& sheetPath,
                          const QString& page);
