#pragma once

#include <cstdint>

namespace highlighting {

// Line state: where the lexer stands at the end of a line. It never leaves the running
// program, so the layout only has to agree with itself; 0 is the start of a document.

enum Context : uint8_t { Text, InTag, InComment, InDoctype, InScript, InCss };
enum TagKind : uint8_t { OtherTag, ScriptTag, StyleTag, AnchorTag };
enum AttrStep : uint8_t { AttrName, AttrAfterName, AttrAfterEquals, AttrDouble, AttrSingle };
enum ScriptStep : uint8_t { Code, BlockComment, DoubleString, SingleString, TemplateString };
enum CssStep : uint8_t { Selector, AtRulePrelude, Property, Value };

struct LexState {
    uint8_t context = Text;
    uint8_t tagKind = OtherTag;
    uint8_t closing = 0;
    uint8_t vbscript = 0;
    uint8_t attr = AttrName;
    uint8_t script = Code;
    uint8_t css = Selector;
    uint8_t cssComment = 0;
    uint8_t atRuleDeclarations = 0; // the open at-rule's block holds declarations
    uint8_t depth = 0;              // open at-rule blocks that hold rules (@media...)
    uint8_t server = 0;             // inside <% %> or <? ?>; the rest resumes after it
    uint8_t serverQuestion = 0;

    int encode() const {
        return context | tagKind << 3 | closing << 5 | vbscript << 6 | attr << 7 | script << 10 |
               css << 13 | cssComment << 15 | atRuleDeclarations << 16 | depth << 17 |
               server << 21 | serverQuestion << 22;
    }
    static LexState decode(int bits) {
        LexState s;
        auto field = [bits](int shift, int width) {
            return static_cast<uint8_t>((bits >> shift) & ((1 << width) - 1));
        };
        s.context = field(0, 3);
        s.tagKind = field(3, 2);
        s.closing = field(5, 1);
        s.vbscript = field(6, 1);
        s.attr = field(7, 3);
        s.script = field(10, 3);
        s.css = field(13, 2);
        s.cssComment = field(15, 1);
        s.atRuleDeclarations = field(16, 1);
        s.depth = field(17, 4);
        s.server = field(21, 1);
        s.serverQuestion = field(22, 1);
        return s;
    }
};

// Scintilla starts every line at state 0 and reports each change. Storing a style sheet's
// commonest line end, inside a declaration block, as 0 spares most of those changes on the
// first pass over a large file. The mapping is its own inverse.
inline int storedForm(int state, bool styleSheet) {
    if (!styleSheet)
        return state;
    LexState declarations;
    declarations.context = InCss;
    declarations.css = Property;
    return state ^ declarations.encode();
}

} // namespace highlighting
