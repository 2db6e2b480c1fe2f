#include "sql_batch.h"

#include "db_types.h"

void TSQLBatch::AddStatement(const QString& SQL, const QString& Capture)
{
    TStatement st;
    st.SQL = SQL;
    st.Capture = Capture;
    if (!Capture.isEmpty())
        st.DeclaresCapture = Declare(Capture);
    FStatements.append(st);
}

void TSQLBatch::SetVariable(const QString& Name, std::int64_t Value)
{
    TStatement st;
    st.Kind = TStatement::skSetVariable;
    st.Capture = Name;
    st.Value = Value;
    st.DeclaresCapture = Declare(Name);
    FStatements.append(st);
}

void TSQLBatch::InsertRawAtTop(const QString& Text)
{
    TStatement st;
    st.Kind = TStatement::skRaw;
    st.SQL = Text;
    FStatements.prepend(st);
}

void TSQLBatch::AddRaw(const QString& Text)
{
    TStatement st;
    st.Kind = TStatement::skRaw;
    st.SQL = Text;
    FStatements.append(st);
}

bool TSQLBatch::IsDeclared(const QString& Name) const
{
    return FDeclared.contains(Name, Qt::CaseInsensitive);
}

void TSQLBatch::ClearDeclarations()
{
    FDeclared.clear();
}

void TSQLBatch::Clear()
{
    FStatements.clear();
    FDeclared.clear();
}

bool TSQLBatch::Declare(const QString& Name)
{
    if (IsDeclared(Name))
        return false;
    FDeclared.append(Name);
    return true;
}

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
        if (BackslashEscapes && c == u'\\' && q != u'`') {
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
    return i;
}

}  // namespace

QString SubstituteSQLVariables(const QString& SQL, const TSQLVariables& Values, bool BackslashEscapes)
{
    QString out;
    out.reserve(SQL.size());
    int i = 0;
    while (i < SQL.size()) {
        const QChar c = SQL.at(i);
        int end = i + 1;
        if (c == u'\'' || c == u'"' || c == u'`') {
            end = SkipQuoted(SQL, i, c, BackslashEscapes);
        } else if (c == u'[') {
            end = SkipQuoted(SQL, i, QChar(u']'), false);
        } else if (c == u'-' && i + 1 < SQL.size() && SQL.at(i + 1) == u'-') {
            end = SQL.indexOf(u'\n', i);
            end = end < 0 ? SQL.size() : end;
        } else if (c == u'/' && i + 1 < SQL.size() && SQL.at(i + 1) == u'*') {
            end = SQL.indexOf(QStringLiteral("*/"), i + 2);
            end = end < 0 ? SQL.size() : end + 2;
        } else if (c == u'@' && i + 1 < SQL.size() && IsNameChar(SQL.at(i + 1)) && (i == 0 || !IsNameChar(SQL.at(i - 1)))) {
            end = i + 1;
            while (end < SQL.size() && IsNameChar(SQL.at(end)))
                ++end;
            const QString name = SQL.mid(i, end - i);
            const auto v = Values.constFind(name.toLower());
            if (v == Values.constEnd())
                throw EDatabaseError(QStringLiteral("SQL variable ") + name + QStringLiteral(" is used before it was set"));
            out += QString::number(v.value());
            i = end;
            continue;
        }
        out += QStringView(SQL).mid(i, end - i);
        i = end;
    }
    return out;
}
