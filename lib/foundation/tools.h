#ifndef FOUNDATION_TOOLS_H
#define FOUNDATION_TOOLS_H

#include <QString>

// Field parsing with a 1-based position: the field from Pos up to the next Separator;
// Pos moves behind the separator (length + 1 when there is none).
void ParseStr(const QString& Text, int& Pos, const QString& Separator, QString& Field);
// The same with a one-character separator; from a position beyond the end it returns an
// empty field and leaves the position.
void IniParseString(const QString& Text, int& Pos, QChar Separator, QString& Field);

#endif
