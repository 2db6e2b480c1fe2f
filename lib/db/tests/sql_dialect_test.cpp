#include "query_x.h"
#include "sql_dialect.h"

#include <gtest/gtest.h>

TEST(SQLDialect, Placeholder)
{
    TQueryX q(SQL_SQLITE);
    EXPECT_EQ(q.StrToSQLStr(QStringLiteral("O'Neil")), QStringLiteral("O''Neil"));
}
