#ifndef DB_DB_TYPES_H
#define DB_DB_TYPES_H

#include "exceptions.h"

#include <QString>

// The database kinds. Every decision that differs between them is made by the kind's
// dialect class (sql_dialect.h), never by comparing this value elsewhere.
enum TSQLType { SQL_MSSQL, SQL_ACCESS, SQL_MYSQL, SQL_SQLITE };

// Server version class, read after connecting.
enum TSQLSubType {
    SQLST_UNKNOWN,
    SQLST_MSSQL2000,
    SQLST_MSSQL2005,
    SQLST_MSSQL2008,
    SQLST_MYSQL4,
    SQLST_MYSQL5,
    SQLST_ACCESS2000
};

// Kind of a collected column value; decides how the value is written into a statement.
enum XTyp { XNum, XStr, XDate, XGetDate, XBlob, XXML, XNumIdentity, XRAW, XFunction, XNum64 };

enum TMilliSecMode { msNoMilliSeconds, msWithMilliSeconds };
enum TAddTZOField { afWithTZOField, afWithoutTZOField };
enum TInsertIdMode { QUERY_ID, NO_ID };

// Transaction isolation named by db.ini.
enum class TIsolationLevel { ReadCommitted, DirtyRead, RepeatableRead, Serializable, Snapshot, Unspecified };

// Errors of the database layer: refused statements, failed executions, connection faults.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// An update refused for want of its table.
class EPasswordSQL : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

// True for a plain SQL identifier: a letter or "_", then letters, digits or "_".
bool IsSQLIdentifier(const QString& Name);
// Raises EDatabaseError naming What when Name is no plain SQL identifier.
void CheckSQLIdentifier(const QString& Name, const QString& What);

#endif
