#pragma once

// The styles the scanners give the bytes of a document, shared by the scanners and the
// editor's lexer, which says how each looks.
struct SyntaxStyle {
    // Style numbers stay below 32: Scintilla keeps 32 and up for its own styles.
    enum Style {
        Default = 0,
        Tag,
        Anchor,
        AttributeName,
        AttributeValue,
        Number,
        Entity,
        Comment,
        Doctype,
        ScriptDefault,
        ScriptKeyword,
        ScriptString,
        ScriptComment,
        ScriptNumber,
        ServerDelimiter,
        ServerCode,
        CssSelector,
        CssClass,
        CssId,
        CssPseudo,
        CssOperator,
        CssProperty,
        CssValue,
        CssNumber,
        CssString,
        CssImportant,
        CssComment,
        CssAtRule,
        StyleCount
    };
};
