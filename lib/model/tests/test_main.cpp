#include "mariadb_test_server.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Stops the MariaDB server that the tests of this process started (if any) at the end.
class TMariaDBEnvironment : public ::testing::Environment {
public:
    void TearDown() override { StopSharedMariaDBServer(); }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new TMariaDBEnvironment);
    return RUN_ALL_TESTS();
}
