/*
 * Joins a test server with the test framework, and lets a test read stored rows directly as well
 * as ask the server for answers.
 */
#pragma once

#include "backend/TestServer.h"

#include <gmock/gmock.h>

namespace Backend {

class BackendTest : public testing::Test, public TestServer {
protected:
    // The first column of every row.
    std::vector<std::string> Select(Sql sql) const
    {
        Database database = OpenDatabase();
        std::vector<std::string> values;
        for (Rows rows = database.Query(sql); rows.Next();)
            values.push_back(rows.Text(0));
        return values;
    }
};

} // namespace Backend
