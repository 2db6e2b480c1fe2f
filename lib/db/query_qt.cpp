#include "query_qt.h"

#include "db_connection.h"
#include "db_types.h"
#include "error_log.h"
#include "sql_dialect.h"

TQtQueryX::TQtQueryX(TDBConnection* Connection) : FConnection(Connection)
{
}

TDBConnection& TQtQueryX::Connection() const
{
    if (!FConnection)
        throw EDatabaseError(QStringLiteral("Query has no connection"));
    return *FConnection;
}

void TQtQueryX::SetConnection(TDBConnection* Value)
{
    if (Value != FConnection)
        FResult.Clear();
    FConnection = Value;
}

void TQtQueryX::ExecSQL()
{
    FResult.Clear();
    TDBConnection& c = Connection();
    c.Execute(FSQL.join(u'\n'), FParams, nullptr);
    FLastInsertId = c.LastInsertId();
}

void TQtQueryX::Open()
{
    FResult.Clear();
    TDBConnection& c = Connection();
    c.Execute(FSQL.join(u'\n'), FParams, &FResult);
    FLastInsertId = c.LastInsertId();
}

void TQtQueryX::Close()
{
    FResult.Clear();
}

void TQtQueryX::StartTransaction()
{
    Connection().StartTransaction();
}

void TQtQueryX::CommitTransaction()
{
    Connection().Commit();
}

void TQtQueryX::RollBack()
{
    Connection().Rollback();
}

void SplitParamLine(const QString& Line, QString& Name, QString& Value)
{
    const int eq = Line.indexOf(u'=');
    if (eq < 0) {
        Name = Line.trimmed();
        Value.clear();
        return;
    }
    Name = Line.left(eq).trimmed();
    const int next = Line.indexOf(u'=', eq + 1);
    Value = (next < 0 ? Line.mid(eq + 1) : Line.mid(eq + 1, next - eq - 1)).trimmed();
}

bool TQtQueryX::CallStoredProcedure(const QString& ProcName, const QStringList& InputParams, QStringList& OutputParams)
{
    try {
        TDBConnection& c = Connection();
        if (!c.Dialect().HasStoredProcedures())
            throw EDatabaseError(QStringLiteral("this database kind has no stored procedures"));
        QStringList inputs;
        QVariantList values;
        for (const QString& line : InputParams) {
            QString name, value;
            SplitParamLine(line, name, value);
            inputs.append(name);
            values.append(value);
        }
        QStringList outputs;
        for (const QString& line : OutputParams)
            outputs.append(line.trimmed());
        TResultSet result;
        c.Execute(c.Dialect().StoredProcedureCall(ProcName, inputs, outputs), values, &result);
        for (int i = 0; i < outputs.size(); ++i) {
            const TField* f = result.Fields().FindField(outputs[i]);
            if (!f)
                throw EDatabaseError(QStringLiteral("output parameter ") + outputs[i] + QStringLiteral(" not returned"));
            OutputParams[i] = outputs[i] + u'=' + f->AsRawString().trimmed();
        }
        return true;
    } catch (const std::exception& e) {
        const auto* dbe = dynamic_cast<const Exception*>(&e);
        ToErrorLog(QStringLiteral("Error executing Stored Procedure \"") + ProcName + QStringLiteral("\": ")
                   + (dbe ? dbe->Message() : QString::fromLocal8Bit(e.what())));
        return false;
    }
}
