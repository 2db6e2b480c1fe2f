#ifndef DB_SQL_RUNNER_H
#define DB_SQL_RUNNER_H

#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

// What a dialect needs of a connection to run statements of its own (batches, session
// settings, identity retrieval). Every operation raises EDatabaseError on failure, and
// every result of a statement is walked, so that an error in any part is seen.
class ISQLRunner {
public:
    virtual ~ISQLRunner() = default;

    virtual void Exec(const QString& SQL) = 0;
    // The first row of the first result that has columns; empty when there is none.
    virtual QList<QVariant> OpenFirstRow(const QString& SQL) = 0;
    // The identity the driver reports for the last insert, when the driver knows it.
    virtual std::optional<std::int64_t> LastInsertId() = 0;

    virtual bool InTransaction() const = 0;
    virtual void StartTransaction() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;  // never raises; failures go to the error log
};

#endif
