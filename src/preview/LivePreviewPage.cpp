/*
 * Builds what the live preview puts into a web page and reads back what comes out of it. The two
 * scripts are fixed JavaScript bodies whose arguments are spliced in as one JSON array, and both
 * find the live style element by kLiveStyleId, so the click script sees whatever the swap script
 * last wrote. A click message is turned back into an editor offset by parsing the sheet again. The
 * page chosen for each style sheet is kept in one INI section, keyed by the sheet's
 * percent-encoded path.
 */
#include "LivePreviewPage.h"

#include "css/CssSheet.h"
#include "outside/TestPage.h"
#include "platform/IniFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>

const QString kLiveStyleId = QStringLiteral("ruleforge-live-style");
const QString kRuleClickPrefix = QStringLiteral("ruleforge-rule:");

namespace {

const QString kSection = QStringLiteral("Live Preview");

// The arguments as a JSON array: a script reads them as plain data whatever they hold.
QString jsonArguments(const QStringList& values) {
    // QJsonArray escapes quotes, backslashes and line breaks, and the compact form keeps the array
    // on one line, so the result is a JavaScript array literal that .apply spreads into the
    // function's parameters.
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(values)).toJson(QJsonDocument::Compact));
}

// Selectors as the page writes them back ("h1, h2", "[type=\"text\"]") and as the
// person typed them ("h1,h2", "[type=text]") compare equal.
QString comparableSelector(const QString& selector) {
    QString result = selector.toLower();
    // Example: "[type=\"text\"], H2" and "[type=text],h2" both become "[type=text],h2", so they
    // match.
    result.remove(QRegularExpression(QStringLiteral("[\\s\"']")));
    return result;
}

// Settings keys cannot hold "=" and must not start with ";" or "["; the path goes in
// percent-encoded, which leaves ordinary paths readable.
QString pageKey(const QString& sheetPath) {
    // The second argument lists the characters left as they are; anything else is encoded, so
    // "C:/site/a=b.css" becomes "C:/site/a%3Db.css".
    return QString::fromUtf8(QUrl::toPercentEncoding(sheetPath, "/\\:.-_~ "));
}

} // namespace

QString LiveStyleText(const QString& styleSheet) {
    // A sheet without its own style element passes through untouched; otherwise each block is cut
    // out by the byte offsets FindStyleBlocks reports, so the slicing works on UTF-8 bytes, not on
    // QString positions.
    if (!CarriesOwnStyleElement(styleSheet))
        return styleSheet;
    const QByteArray bytes = styleSheet.toUtf8();
    QString text;
    for (const CssRegion& region : FindStyleBlocks(bytes)) {
        text += QString::fromUtf8(bytes.mid(region.start, region.end - region.start));
        // The line break keeps the end of one block from running into the start of the next.
        text += u'\n';
    }
    return text;
}

bool PreviewsAsPage(const QString& fileName, const QString& text) {
    // The file name's extension decides whenever ChoosePreview can; only Ask falls through to
    // looking at the text.
    switch (ChoosePreview(fileName, text)) {
    case PreviewKind::StyleSheet:
        return false;
    case PreviewKind::Html:
    case PreviewKind::SavedPage:
        return true;
    case PreviewKind::Ask:
        break;
    }
    // Example: "<!DOCTYPE html>" and "<body class=x>" mark a page, but "<bodyx>" does not, because
    // the tag name must be followed by white space or ">".
    static const QRegularExpression pageMark(QStringLiteral("<(html|body|!doctype)[\\s>]"),
                                             QRegularExpression::CaseInsensitiveOption);
    return text.contains(pageMark);
}

QString LivePreviewTestPage(const QString& templateText) {
    return StyleSheetTestPage(templateText,
                              QStringLiteral("<style id=\"%1\"></style>").arg(kLiveStyleId));
}

QString StyleSwapScript(const QString& styleText, const QString& sheetUrl) {
    static const QString body = QStringLiteral(R"((function (id, text, sheetUrl) {
  var style = document.getElementById(id);
  if (!style) {
    style = document.createElement("style");
    style.id = id;
    var links = [];
    if (sheetUrl)
      document.querySelectorAll("link[rel~=stylesheet i]").forEach(function (link) {
        if (link.href === sheetUrl) links.push(link);
      });
    if (links.length) {
      links[0].parentNode.insertBefore(style, links[0]);
      links.forEach(function (link) { link.remove(); });
    } else {
      (document.head || document.documentElement).appendChild(style);
    }
  }
  style.textContent = text;
  return true;
}).apply(null, %1);)");
    // The body's only placeholder is %1, and it takes the whole JSON array, so any "%" in the
    // style text is never read as a placeholder.
    return body.arg(jsonArguments({kLiveStyleId, styleText, sheetUrl}));
}

QString RuleClickScript() {
    static const QString body = QStringLiteral(R"((function (id, prefix) {
  if (window.ruleforgeClicks) return;
  window.ruleforgeClicks = true;
  document.addEventListener("click", function (event) {
    var style = document.getElementById(id);
    if (!style || !style.sheet) return;
    var rules = [];
    (function collect(list) {
      for (var i = 0; i < list.length; ++i) {
        if (list[i].selectorText !== undefined) rules.push(list[i]);
        if (list[i].cssRules) collect(list[i].cssRules);
      }
    })(style.sheet.cssRules);
    for (var element = event.target; element && element.nodeType === 1;
         element = element.parentElement) {
      for (var n = 0; n < rules.length; ++n) {
        var matches = false;
        try { matches = element.matches(rules[n].selectorText); } catch (e) {}
        if (matches) {
          console.log(prefix + JSON.stringify({index: n, selector: rules[n].selectorText}));
          return;
        }
      }
    }
  }, true);
}).apply(null, %1);)");
    // The window flag means a second run in the same page adds no second listener. The listener
    // works in the capture phase and collects the rules afresh on each click, so it sees the sheet
    // as it was last swapped in.
    return body.arg(jsonArguments({kLiveStyleId, kRuleClickPrefix}));
}

qsizetype RuleOffsetForClick(const QString& styleSheet, const QString& selector, int index) {
    const QByteArray bytes = styleSheet.toUtf8();
    const CssSheet sheet = ParseStyleSheet(bytes, CarriesOwnStyleElement(styleSheet));
    const QString wanted = comparableSelector(selector);
    qsizetype byIndex = -1;
    int count = 0;
    for (const CssRule& rule : sheet.rules) {
        // At-rules are skipped, so `count` numbers only the style rules.
        if (!rule.atName.isEmpty())
            continue;
        const QString prelude = CssSimplifiedText(bytes, rule.start, rule.preludeEnd);
        if (comparableSelector(prelude) == wanted)
            return QString::fromUtf8(bytes.first(rule.start)).size();
        // The post-increment compares first, so index 0 names the first style rule; the loop goes
        // on after an index match because a matching selector later in the sheet still takes
        // precedence.
        if (count++ == index)
            byIndex = rule.start;
    }
    return byIndex < 0 ? -1 : QString::fromUtf8(bytes.first(byIndex)).size();
}

QString ChosenPreviewPage(const QString& settingsFile, const QString& sheetPath) {
    // An unset key reads as the empty default, which callers take to mean the test page.
    return ReadIniString(settingsFile, kSection, pageKey(sheetPath), QString());
}

bool SetChosenPreviewPage(const QString& settingsFile, const QString& sheetPath,
                          const QString& page) {
    return WriteIniString(settingsFile, kSection, pageKey(sheetPath), page);
}
