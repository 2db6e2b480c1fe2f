#include "sql_scan.h"

namespace {

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Index behind a quoted part that starts at i with the quote character q.
int SkipQuoted(const QString& s, int i, QChar q, bool BackslashEscapes)
{
    ++i;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (BackslashEscapes && c == u'\\' && q != u'`' && q != u']') {
            i += 2;
            continue;
        }
        if (c == q) {
            if (i + 1 < s.size() && s.at(i + 1) == q) {  // doubled quote
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return static_cast<int>(s.size());
}

}  // namespace

QList<TSQLToken> ScanSQL(const QString& SQL, bool BackslashEscapes)
{
    QList<TSQLToken> tokens;
    const int n = static_cast<int>(SQL.size());
    int i = 0;
    while (i < n) {
        const QChar c = SQL.at(i);
        TSQLToken t;
        t.Start = i;
        int end = i + 1;
        if (c.isSpace()) {
            t.Kind = TSQLToken::tkSpace;
            while (end < n && SQL.at(end).isSpace())
                ++end;
        } else if (c == u'\'') {
            t.Kind = TSQLToken::tkString;
            end = SkipQuoted(SQL, i, c, BackslashEscapes);
        } else if (c == u'"' || c == u'`') {
            t.Kind = TSQLToken::tkQuotedName;
            end = SkipQuoted(SQL, i, c, BackslashEscapes);
        } else if (c == u'[') {
            t.Kind = TSQLToken::tkQuotedName;
            end = SkipQuoted(SQL, i, QChar(u']'), false);
        } else if (c == u'-' && i + 1 < n && SQL.at(i + 1) == u'-') {
            t.Kind = TSQLToken::tkComment;
            end = static_cast<int>(SQL.indexOf(u'\n', i));
            end = end < 0 ? n : end;
        } else if (c == u'/' && i + 1 < n && SQL.at(i + 1) == u'*') {
            t.Kind = TSQLToken::tkComment;
            end = static_cast<int>(SQL.indexOf(QStringLiteral("*/"), i + 2));
            end = end < 0 ? n : end + 2;
        } else if (c == u'@' && i + 1 < n && IsNameChar(SQL.at(i + 1)) && (i == 0 || !IsNameChar(SQL.at(i - 1)))) {
            t.Kind = TSQLToken::tkVariable;
            while (end < n && IsNameChar(SQL.at(end)))
                ++end;
        } else if (IsNameChar(c)) {
            t.Kind = TSQLToken::tkWord;
            while (end < n && IsNameChar(SQL.at(end)))
                ++end;
        } else {
            t.Kind = TSQLToken::tkSymbol;
        }
        t.Length = end - i;
        tokens.append(t);
        i = end;
    }
    return tokens;
}

QString StringTokenValue(const QString& SQL, const TSQLToken& Token)
{
    QString body = Token.Text(SQL).toString();
    if (body.startsWith(u'\''))
        body.remove(0, 1);
    if (body.endsWith(u'\''))
        body.chop(1);
    body.replace(QStringLiteral("''"), QStringLiteral("'"));
    return body;
}

QString NameTokenValue(const QString& SQL, const TSQLToken& Token)
{
    const QStringView text = Token.Text(SQL);
    if (Token.Kind == TSQLToken::tkQuotedName && text.size() >= 2)
        return text.mid(1, text.size() - 2).toString();
    return text.toString();
}

bool IsReadOnlySQL(const QString& SQL, bool BackslashEscapes)
{
    static const QStringList readers{QStringLiteral("select"), QStringLiteral("show"), QStringLiteral("describe"),
                                     QStringLiteral("desc"), QStringLiteral("explain"), QStringLiteral("with")};
    static const QStringList writers{QStringLiteral("into"),     QStringLiteral("insert"), QStringLiteral("update"),
                                     QStringLiteral("delete"),   QStringLiteral("merge"),  QStringLiteral("replace"),
                                     QStringLiteral("create"),   QStringLiteral("alter"),  QStringLiteral("drop"),
                                     QStringLiteral("truncate"), QStringLiteral("exec"),   QStringLiteral("execute"),
                                     QStringLiteral("call"),     QStringLiteral("set"),    QStringLiteral("declare"),
                                     QStringLiteral("grant"),    QStringLiteral("revoke"), QStringLiteral("lock")};
    bool first = true;
    bool ended = false;
    for (const TSQLToken& t : ScanSQL(SQL, BackslashEscapes)) {
        if (t.Kind == TSQLToken::tkSpace || t.Kind == TSQLToken::tkComment)
            continue;
        if (ended)
            return false;  // a second statement
        if (t.IsSymbol(SQL, u';')) {
            ended = true;
            continue;
        }
        if (t.Kind != TSQLToken::tkWord)
            continue;
        const QString word = t.Text(SQL).toString().toLower();
        if (first && !readers.contains(word))
            return false;
        first = false;
        if (writers.contains(word))
            return false;
    }
    return !first;
}
