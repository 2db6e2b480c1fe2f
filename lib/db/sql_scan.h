#ifndef DB_SQL_SCAN_H
#define DB_SQL_SCAN_H

#include <QList>
#include <QString>
#include <QStringView>

// One piece of an SQL text as the scanner tells them apart.
struct TSQLToken {
    enum TKind {
        tkSpace,       // blanks and line breaks
        tkComment,     // "-- ..." to the end of the line, or "/* ... */"
        tkString,      // a text literal '...' (its quotes included)
        tkQuotedName,  // "name", `name` or [name]
        tkVariable,    // @name, not preceded by a name character
        tkWord,        // keywords, names and numbers: a run of letters, digits and "_"
        tkSymbol,      // any other single character
    };
    TKind Kind = tkSymbol;
    int Start = 0;
    int Length = 0;

    QStringView Text(const QString& SQL) const { return QStringView(SQL).mid(Start, Length); }
    bool IsWord(const QString& SQL, QStringView Word) const
    {
        return Kind == tkWord && Text(SQL).compare(Word, Qt::CaseInsensitive) == 0;
    }
    bool IsSymbol(const QString& SQL, QChar C) const { return Kind == tkSymbol && SQL.at(Start) == C; }
};

// Splits an SQL text into tokens; joined again they give the text unchanged. Inside a
// literal a doubled quote stands for one; with BackslashEscapes (MySQL) a backslash also
// escapes the next character. An unterminated literal or comment runs to the end.
QList<TSQLToken> ScanSQL(const QString& SQL, bool BackslashEscapes);

// The body of a text literal token without its quotes, doubled quotes made single.
QString StringTokenValue(const QString& SQL, const TSQLToken& Token);
// The name a word or quoted-name token stands for.
QString NameTokenValue(const QString& SQL, const TSQLToken& Token);

// Whether the text is one statement that only reads (SELECT, SHOW, DESCRIBE, EXPLAIN, or
// WITH ... SELECT) and names no writing keyword (INTO, INSERT, UPDATE, DELETE ...), so
// that running it twice cannot change anything.
bool IsReadOnlySQL(const QString& SQL, bool BackslashEscapes);

#endif
