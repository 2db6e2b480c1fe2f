#include "sql_batch.h"

#include "db_types.h"
#include "sql_scan.h"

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

QString SubstituteSQLVariables(const QString& SQL, const TSQLVariables& Values, bool BackslashEscapes)
{
    QString out;
    out.reserve(SQL.size());
    for (const TSQLToken& t : ScanSQL(SQL, BackslashEscapes)) {
        if (t.Kind != TSQLToken::tkVariable) {
            out += t.Text(SQL);
            continue;
        }
        const QString name = t.Text(SQL).toString();
        const auto v = Values.constFind(name.toLower());
        if (v == Values.constEnd())
            throw EDatabaseError(QStringLiteral("SQL variable ") + name + QStringLiteral(" is used before it was set"));
        out += QString::number(v.value());
    }
    return out;
}
