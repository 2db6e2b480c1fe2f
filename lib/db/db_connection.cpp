#include "db_connection.h"

#include "error_log.h"
#include "sql_dialect.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

#include <algorithm>

namespace {

QAtomicInt g_connectionCounter;

QString ErrorText(const QSqlError& Error)
{
    QString text = Error.databaseText().trimmed();
    if (text.isEmpty())
        text = Error.driverText().trimmed();
    if (text.isEmpty())
        text = QStringLiteral("unknown database error");
    return text;
}

// Type of a column from the declared type of SQLite, which the Qt driver reduces to
// integer, real, blob and text.
TFieldType SQLiteDeclaredType(const QString& Decl)
{
    const QString d = Decl.toUpper();
    if (d.contains(QLatin1String("DATETIME")) || d.contains(QLatin1String("TIMESTAMP")))
        return ftDateTime;
    if (d.contains(QLatin1String("DATE")))
        return ftDate;
    if (d.contains(QLatin1String("TIME")))
        return ftTime;
    if (d.contains(QLatin1String("BIGINT")))
        return ftLargeint;
    if (d.contains(QLatin1String("BIT")) || d.contains(QLatin1String("BOOL")))
        return ftBoolean;
    if (d.contains(QLatin1String("INT")))
        return ftInteger;
    if (d.contains(QLatin1String("CHAR")) || d.contains(QLatin1String("TEXT")) || d.contains(QLatin1String("CLOB")))
        return ftWideString;
    if (d.contains(QLatin1String("BLOB")) || d.contains(QLatin1String("BINARY")) || d.contains(QLatin1String("IMAGE")))
        return ftBlob;
    if (d.contains(QLatin1String("DEC")) || d.contains(QLatin1String("NUMERIC")) || d.contains(QLatin1String("MONEY")))
        return ftBCD;
    if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA")) || d.contains(QLatin1String("DOUB")))
        return ftFloat;
    return ftUnknown;
}

TFieldType QtColumnType(const QSqlField& Field, const QString& Driver)
{
    const int native = Field.typeID();
    switch (Field.metaType().id()) {
    case QMetaType::QString:
        return ftWideString;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return ftInteger;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return ftLargeint;
    case QMetaType::Bool:
        return ftBoolean;
    case QMetaType::Double:
    case QMetaType::Float:
        // DECIMAL and NUMERIC: MySQL field types 0 and 246, ODBC types 2 and 3.
        if ((Driver == QLatin1String("QMARIADB") || Driver == QLatin1String("QMYSQL")) && (native == 0 || native == 246))
            return ftBCD;
        if (Driver == QLatin1String("QODBC") && (native == 2 || native == 3))
            return ftBCD;
        return ftFloat;
    case QMetaType::QDate:
        return ftDate;
    case QMetaType::QTime:
        return ftTime;
    case QMetaType::QDateTime:
        return ftDateTime;
    case QMetaType::QByteArray:
        return ftBlob;
    default:
        return ftUnknown;
    }
}

sqlite3_stmt* SQLiteStatement(const QSqlQuery& Query)
{
    const QVariant h = Query.result()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(h.constData());
}

void ReadResult(QSqlQuery& Query, const QString& Driver, TResultSet& Result)
{
    const QSqlRecord rec = Query.record();
    QList<TResultSet::TColumn> columns;
    sqlite3_stmt* stmt = Driver == QLatin1String("QSQLITE") ? SQLiteStatement(Query) : nullptr;
    for (int i = 0; i < rec.count(); ++i) {
        TFieldType type = ftUnknown;
        if (stmt) {
            const char* decl = sqlite3_column_decltype(stmt, i);
            if (decl)
                type = SQLiteDeclaredType(QString::fromUtf8(decl));
        }
        if (type == ftUnknown)
            type = QtColumnType(rec.field(i), Driver);
        columns.append({rec.fieldName(i), type});
    }
    QList<QVariantList> rows;
    const int n = rec.count();
    while (Query.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row.append(Query.value(i));
        rows.append(std::move(row));
    }
    Result.Assign(columns, std::move(rows));
}

}  // namespace

TDBConnection::TDBConnection(const TParams& Params, std::shared_ptr<TSQLDialect> Dialect, TIsolationLevel Isolation)
    : FParams(Params), FDialect(std::move(Dialect)), FIsolation(Isolation),
      FName(QStringLiteral("vrek_db_") + QString::number(g_connectionCounter.fetchAndAddRelaxed(1) + 1))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(FParams.QtDriver, FName);
    db.setHostName(FParams.HostName);
    if (FParams.Port > 0)
        db.setPort(FParams.Port);
    db.setDatabaseName(FParams.DatabaseName);
    db.setUserName(FParams.UserName);
    db.setPassword(FParams.Password);
    db.setConnectOptions(FParams.ConnectOptions);
}

TDBConnection::~TDBConnection()
{
    if (FTransactionDepth > 0)
        ToErrorLog(QStringLiteral("TDBConnection: connection closed with an open transaction; it is rolled back"));
    {
        QSqlDatabase db = QSqlDatabase::database(FName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(FName);
}

QSqlDatabase TDBConnection::Database() const
{
    return QSqlDatabase::database(FName, false);
}

bool TDBConnection::Open(QString& Error)
{
    QSqlDatabase db = Database();
    if (!db.isValid()) {
        Error = QStringLiteral("database driver ") + FParams.QtDriver + QStringLiteral(" is not available");
        return false;
    }
    if (!db.open()) {
        Error = ErrorText(db.lastError());
        return false;
    }
    try {
        FDialect->SetUpSession(*this, FIsolation);
    } catch (const EDatabaseError& e) {
        Error = e.Message();
        db.close();
        return false;
    }
    return true;
}

void TDBConnection::EnsureOpen()
{
    if (Connected())
        return;
    QString error;
    if (!Open(error))
        throw EDBConnectionLost(error, false);
}

void TDBConnection::Close()
{
    Database().close();
    if (FTransactionDepth > 0)
        FTransactionLost = true;  // the server has rolled it back
}

bool TDBConnection::Connected() const
{
    return Database().isOpen();
}

void TDBConnection::SetRetryMax(int Value)
{
    FSavedRetryMax = FRetryMax;
    FRetryMax = std::max(0, Value);
}

void TDBConnection::ResetRetryCount()
{
    FRetryMax = FSavedRetryMax;
}

std::unique_ptr<TDBConnection> TDBConnection::Clone() const
{
    auto clone = std::make_unique<TDBConnection>(FParams, FDialect, FIsolation);
    clone->FRetryMax = clone->FSavedRetryMax = FRetryMax;
    return clone;
}

void TDBConnection::RaiseError(const QSqlError& Error, TStage Stage)
{
    const TDBErrorKind kind =
        FDialect->ClassifyError({FParams.QtDriver, Error.nativeErrorCode(), Error.databaseText(), Error.driverText()});
    const QString text = ErrorText(Error);
    if (kind == TDBErrorKind::dekStatement)
        throw EDatabaseError(text);
    // A statement inside a transaction dies with it; a beginning writes nothing. Only a
    // statement on its own, or a commit, may have been carried out before the line broke.
    const bool mayHaveRun = kind == TDBErrorKind::dekConnectionLost
                            && (Stage == stCommit || (Stage == stStatement && FTransactionDepth == 0));
    Close();
    throw EDBConnectionLost(text, mayHaveRun);
}

int TDBConnection::Execute(const QString& SQL, const QVariantList& Bound, TResultSet* Result)
{
    return ExecuteAt(SQL, Bound, Result, stStatement);
}

int TDBConnection::ExecuteAt(const QString& SQL, const QVariantList& Bound, TResultSet* Result, TStage Stage)
{
    if (FTransactionLost)
        throw EDatabaseError(QStringLiteral("The connection to the database was lost inside a transaction; "
                                            "nothing of the transaction was written"));
    EnsureOpen();
    FLastInsertId.reset();
    QSqlError error;
    int affected = -1;
    {
        QSqlDatabase db = Database();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        bool ok;
        if (Bound.isEmpty()) {
            ok = q.exec(SQL);
        } else {
            ok = q.prepare(SQL);
            if (ok) {
                for (const QVariant& v : Bound)
                    q.addBindValue(v);
                ok = q.exec();
            }
        }
        if (ok) {
            affected = q.numRowsAffected();
            if (db.driver()->hasFeature(QSqlDriver::LastInsertId)) {
                const QVariant id = q.lastInsertId();
                if (id.isValid() && !id.isNull())
                    FLastInsertId = id.toLongLong();
            }
            bool taken = false;
            do {
                if (Result && !taken && q.isSelect()) {
                    ReadResult(q, FParams.QtDriver, *Result);
                    taken = true;
                }
            } while (q.nextResult());
            ok = !q.lastError().isValid();
            if (ok && Result && !taken)
                Result->Assign({}, {});
        }
        if (!ok)
            error = q.lastError();
        else
            return affected;
    }
    // The query is gone before a lost connection is closed.
    RaiseError(error, Stage);
}

QStringList TDBConnection::DriverTables() const
{
    return Database().tables(QSql::AllTables);
}

void TDBConnection::Exec(const QString& SQL)
{
    Execute(SQL, {}, nullptr);
}

QList<QVariant> TDBConnection::OpenFirstRow(const QString& SQL)
{
    TResultSet result;
    Execute(SQL, {}, &result);
    QList<QVariant> row;
    if (result.RecordCount() > 0)
        for (int i = 0; i < result.Fields().Count(); ++i)
            row.append(result.Value(i));
    return row;
}

void TDBConnection::StartTransaction()
{
    if (FTransactionDepth > 0) {
        ++FTransactionDepth;
        return;
    }
    EnsureOpen();
    const QString begin = FDialect->BeginTransactionSQL();
    if (begin.isEmpty()) {
        QSqlDatabase db = Database();
        if (!db.transaction()) {
            const QSqlError error = db.lastError();
            RaiseError(error, stBegin);
        }
    } else {
        ExecuteAt(begin, {}, nullptr, stBegin);
    }
    FTransactionDepth = 1;
    FRolledBack = false;
    FTransactionLost = false;
}

void TDBConnection::Commit()
{
    if (FTransactionDepth <= 0)
        throw EDatabaseError(QStringLiteral("Commit without a transaction"));
    if (FTransactionDepth > 1) {
        --FTransactionDepth;
        return;
    }
    FTransactionDepth = 0;
    if (FTransactionLost) {
        FTransactionLost = false;
        FRolledBack = false;
        throw EDatabaseError(QStringLiteral("The connection to the database was lost inside the transaction; "
                                            "nothing of it was written"));
    }
    if (FRolledBack) {
        FRolledBack = false;
        throw EDatabaseError(QStringLiteral("The transaction was rolled back by an inner step"));
    }
    QSqlDatabase db = Database();
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        RaiseError(error, stCommit);
    }
}

void TDBConnection::Rollback()
{
    if (FTransactionDepth <= 0)
        return;
    if (!FRolledBack && !FTransactionLost) {
        QSqlDatabase db = Database();
        if (!db.rollback())
            ToErrorLog(QStringLiteral("Rollback failed: ") + ErrorText(db.lastError()));
    }
    --FTransactionDepth;
    FRolledBack = FTransactionDepth > 0;
    if (FTransactionDepth == 0)
        FTransactionLost = false;
}
