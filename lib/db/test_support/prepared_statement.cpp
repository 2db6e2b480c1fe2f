#include "prepared_statement.h"

#include "db_connection.h"

#include <QSqlError>
#include <QSqlQuery>

TPreparedStatement::TPreparedStatement(TDBConnection& Connection, const QString& SQL)
{
    Connection.EnsureOpen();
    FQuery = std::make_unique<QSqlQuery>(Connection.Database());
    if (!FQuery->prepare(SQL))
        throw EDatabaseError(FQuery->lastError().text());
}

TPreparedStatement::~TPreparedStatement() = default;

std::int64_t TPreparedStatement::Exec(const QVariantList& Values)
{
    for (int i = 0; i < Values.size(); ++i)
        FQuery->bindValue(i, Values[i]);
    if (!FQuery->exec())
        throw EDatabaseError(FQuery->lastError().text());
    return FQuery->lastInsertId().toLongLong();
}
