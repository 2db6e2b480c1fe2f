#include "str_tools.h"

QString TStrTools::Parse(const QString& Text, int& Cursor, QChar Separator)
{
    if (Cursor < 0)
        Cursor = 0;
    if (Cursor >= Text.size()) {
        if (Cursor == Text.size())
            Cursor = Text.size() + 1;
        return {};
    }
    const int p = Text.indexOf(Separator, Cursor);
    if (p < 0) {
        QString field = Text.mid(Cursor);
        Cursor = Text.size() + 1;
        return field;
    }
    QString field = Text.mid(Cursor, p - Cursor);
    Cursor = p + 1;
    return field;
}
