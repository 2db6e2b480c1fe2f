#ifndef FOUNDATION_STR_TOOLS_H
#define FOUNDATION_STR_TOOLS_H

#include <QString>

// Field splitter with a 0-based cursor.
class TStrTools {
public:
    // Returns the text from the cursor up to (not including) the next separator and moves
    // the cursor just behind it; without a further separator, the rest of the text and the
    // cursor becomes length + 1. A cursor beyond the end gives an empty field. Never throws.
    static QString Parse(const QString& Text, int& Cursor, QChar Separator);
    static void Parse(const QString& Text, int& Cursor, QString& Field, QChar Separator) { Field = Parse(Text, Cursor, Separator); }
};

#endif
