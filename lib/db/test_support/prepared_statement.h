#ifndef DB_TEST_SUPPORT_PREPARED_STATEMENT_H
#define DB_TEST_SUPPORT_PREPARED_STATEMENT_H

#include <QString>
#include <QVariantList>

#include <cstdint>
#include <memory>

class QSqlQuery;
class TDBConnection;

// A statement prepared once and run with new bound values each time: the plainest way
// to write rows, which benchmarks of the query object measure against.
class TPreparedStatement {
public:
    TPreparedStatement(TDBConnection& Connection, const QString& SQL);
    ~TPreparedStatement();
    TPreparedStatement(const TPreparedStatement&) = delete;
    TPreparedStatement& operator=(const TPreparedStatement&) = delete;

    // Runs the statement; gives the identity the driver reports (0 when none).
    std::int64_t Exec(const QVariantList& Values);

private:
    std::unique_ptr<QSqlQuery> FQuery;
};

#endif
