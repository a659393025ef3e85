#pragma once

#include "THuewrightColor.h"

#include <QStringList>
#include <QVector>

class QIODevice;

// The import readers. Each reads one palette from `in` and returns its colours in file
// order, named by their hash-hex form unless the format carries names. None of them
// filters (that is ImportFilter's job). Bad input gives an error with a clear message;
// a truncated, oversized or malformed file never makes a reader crash, hang or allocate
// more than a small multiple of the file's own size.

// An Adobe colour table: exactly 256 entries of red, green, blue; bytes after the 768th
// are ignored. A shorter file is a read error, returned with the entries read in full
// before the end.
ImportResult ReadAdobeColorTable(QIODevice& in);

// A JASC palette, line by line: a line counts only when it splits at spaces (runs of
// spaces as one; tabs do not split) into exactly three pieces, so the header lines fall
// out. Pieces are integers, decimal or "$" hexadecimal, of which the low eight bits are
// used. A piece that is no integer stops the read with a conversion error; the colours of
// the lines before it are returned with it.
ImportResult ReadJascPalette(QIODevice& in);

// What an Adobe swatch file holds: its colours and, for versions 0 and 2, their names.
struct AcoColors {
    QVector<TColor> colors;
    QStringList names; // as long as `colors` when hasNames, else empty
    bool hasNames = false;
};

// An Adobe swatch file of version 0, 1 or 2. Only the first block counts, so a file with
// a version-1 block followed by a version-2 block reads as version 1. False, with a clear
// message in `error`, for version 3 and later and for a file that ends too early.
bool ReadAcoColors(QIODevice& in, AcoColors* result, QString* error);
// The same as named colours; nothing is returned with an error.
ImportResult ReadAdobeSwatches(QIODevice& in);

// One swatch's colour from its colour space and four words, by the swatch format's
// table: RGB, HSB, CMYK, Lab, grey, wide CMYK; unknown spaces read as RGB.
TColor AcoSwatchToColor(int space, quint16 w, quint16 x, quint16 y, quint16 z);

// The colours a GIF image actually shows, without duplicates: frame by frame, the used
// entries of each frame's colour table in table order (transparent pixels show no
// colour). An image that cannot be decoded is an error; nothing is returned with it.
ImportResult ReadGifColors(QIODevice& in);

// A GIMP palette. The first line starts "GIMP Palette"; after it, blank lines, "#"
// comments and the "Name:" and "Columns:" lines fall out, and every other line holds red,
// green and blue, integers 0..255 split by spaces or tabs, then an optional name: the
// rest of the line without its surrounding blanks. An unnamed colour is named by its
// hash-hex form. Lines may end in LF, CR LF or CR; the text is UTF-8. A missing header or
// a line that breaks these rules is an error that names the line; nothing is returned
// with it.
ImportResult ReadGimpPalette(QIODevice& in);

// An Adobe Swatch Exchange file: the colour entries of every group, in file order, with
// their names (UTF-16 in the file); an empty name becomes the hash-hex form. RGB, CMYK
// (without a printing profile) and grey values are fractions 0..1, Lab has its lightness
// as a fraction and a and b as numbers, all read to the nearest RGB colour. Blocks of
// other kinds are skipped by their length. A file that is no swatch exchange file, ends
// early or holds a damaged entry is an error; nothing is returned with it.
ImportResult ReadSwatchExchange(QIODevice& in);

// The custom properties of a style sheet whose values are colours ("--brand: #3A7FC0",
// any colour ParseCssColor reads, "!important" allowed), wherever they are declared,
// in file order and named without the leading "--" (escapes resolved). A value that is
// var() of another such property, or has a fallback colour, takes that colour. Comments
// and strings are skipped. A style sheet without any is an error.
ImportResult ReadCssCustomProperties(QIODevice& in);

// The same for the variables of a Sass file ("$brand: #3A7FC0;", "!default" and
// "!global" allowed, a value that is another colour variable takes its colour), named
// without the "$"; "//" comments are skipped too.
ImportResult ReadScssVariables(QIODevice& in);
