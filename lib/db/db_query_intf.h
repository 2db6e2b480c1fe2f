#ifndef DB_DB_QUERY_INTF_H
#define DB_DB_QUERY_INTF_H

#include "fields.h"

#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <optional>

class QIODevice;
class TDBConnection;

// The seam between the query object TQueryX and the database framework: a statement
// text, its execution on a connection, and its result read completely into memory.
class IDBQueryX {
public:
    virtual ~IDBQueryX() = default;

    virtual void CommitTransaction() = 0;
    virtual void ExecSQL() = 0;
    virtual void Open() = 0;
    virtual void RollBack() = 0;
    // Opens the connection when needed, then starts a transaction on it.
    virtual void StartTransaction() = 0;
    virtual bool GetBOF() const = 0;
    virtual TDBConnection* GetConnection() const = 0;
    virtual bool GetEOF() const = 0;
    virtual int GetFieldCount() const = 0;
    virtual const TFields& GetFields() const = 0;
    virtual int GetRecordCount() const = 0;
    virtual void SetConnection(TDBConnection* Value) = 0;
    virtual void Close() = 0;
    virtual void Last() = 0;
    virtual void First() = 0;
    virtual void Prior() = 0;
    virtual void Next() = 0;
    virtual void Prepare() = 0;
    virtual void Unprepare() = 0;
    virtual bool Active() const = 0;

    // Places where an implementation sets up and ends blob access; blob contents always
    // travel as bound values of the statement (Params).
    virtual void PrepareAddBlob(const QString& FieldName, QIODevice* Stream) = 0;
    virtual void PrepareBlobActionWrite() = 0;
    virtual void CloseBlobActionWrite() = 0;
    virtual void PrepareBlobActionRead() = 0;
    virtual void CloseBlobActionRead() = 0;

    // Runs a stored procedure; inputs are "name=value" lines, outputs names that are
    // replaced by "name=value". False on failure (written to the error log).
    virtual bool CallStoredProcedure(const QString& ProcName, const QStringList& InputParams, QStringList& OutputParams) = 0;

    // Raises EDatabaseError when the result has no field of that name.
    virtual TField& FieldByName(const QString& FieldName) const = 0;
    virtual QStringList& GetSQL() = 0;
    // Values bound to the "?" placeholders of the statement, in order.
    virtual QVariantList& Params() = 0;
    // The identity of the last insert this query ran, when the driver reported one.
    virtual std::optional<std::int64_t> LastInsertId() const = 0;

    virtual void SetUnicodeDB(bool Value) = 0;
    virtual bool GetUnicodeDB() const = 0;
};

#endif
