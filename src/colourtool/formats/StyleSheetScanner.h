#pragma once

#include <QString>
#include <QStringView>
#include <QVector>

// Finds the variable declarations of a style sheet without building its rules: custom
// properties ("--name: value") in CSS, variables ("$name: value") in SCSS. A declaration
// counts where a declaration can start: at the start of the text or after "{", ";" or
// "}". Comments, strings and url() are passed over whole, so nothing inside them is taken
// for a declaration, and a value runs to the ";" or "}" that ends it outside brackets.
class StyleSheetScanner {
public:
    enum class Dialect { Css, Scss };

    struct Declaration {
        QString name;  // without "--" or "$", escapes resolved
        QString value; // trimmed, comments left out
    };

    StyleSheetScanner(QStringView text, Dialect dialect);

    QVector<Declaration> declarations();

private:
    bool skipComment();
    void skipString();
    void skipUrl();
    bool startsUrl() const;
    bool startsDeclaration() const;
    void readDeclaration(QVector<Declaration>& found);
    QString readValue();

    QStringView m_text;
    Dialect m_dialect;
    qsizetype m_at = 0;
};

// An identifier starting at `*at` (letters, digits, "-", "_", any character past ASCII,
// and escapes, which are resolved); `*at` moves past it.
QString ReadCssIdentifier(QStringView text, qsizetype* at);
