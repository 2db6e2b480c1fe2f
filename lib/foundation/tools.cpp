#include "tools.h"

void ParseStr(const QString& Text, int& Pos, const QString& Separator, QString& Field)
{
    if (Pos < 1)
        Pos = 1;
    const int from = Pos - 1;
    const int p = Separator.isEmpty() ? -1 : Text.indexOf(Separator, from);
    if (p < 0) {
        Field = from < Text.size() ? Text.mid(from) : QString();
        Pos = Text.size() + 1;
        return;
    }
    Field = Text.mid(from, p - from);
    Pos = p + 2;  // behind the separator's first character
}

void IniParseString(const QString& Text, int& Pos, QChar Separator, QString& Field)
{
    if (Pos < 1)
        Pos = 1;
    if (Pos > Text.size()) {
        Field.clear();
        return;
    }
    const int from = Pos - 1;
    const int p = Text.indexOf(Separator, from);
    if (p < 0) {
        Field = Text.mid(from);
        Pos = Text.size() + 1;
        return;
    }
    Field = Text.mid(from, p - from);
    Pos = p + 2;
}
