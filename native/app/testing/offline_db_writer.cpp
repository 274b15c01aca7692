// Writes a batch of records to the offline store through offline_db_transaction, as the page's
// replaceAll does, for the kill test: it prints "started" right before the call and "answered" (or
// "failed: <error>") after it, then waits until its standard input closes, so the test can kill it
// at any of those moments. Arguments: the root folder of its paths and the number of records.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/offline_db.hpp"
#include "app/testing/offline_store.hpp"
#include "shell/testing/fake_app.hpp"

using namespace pelmora;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ROOT RECORDS\n", argv[0]);
        return 2;
    }
    shell::fakes::FakeApp app { argv[1] };
    app.mutable_context().authority = shell::fakes::grant({ "offline_db_transaction" });
    app.router().set_commands(shell::CommandTable(app::offline_db_commands()));

    Json statements = Json::array();
    statements.push_back({ { "query", "DELETE FROM offline_items WHERE collection = $1" }, { "values", { "horses" } } });
    for (int i = 0, records = std::stoi(argv[2]); i < records; ++i) {
        Json record = { { "horseId", "h" + std::to_string(i) }, { "name", "Horse " + std::to_string(i) }, { "breed", "Haflinger" },
            { "birthYear", 2010 + i % 12 }, { "notes", std::string(120, 'n') } };
        statements.push_back({ { "query", app::testing::kRecordUpsert },
            { "values", { "horses", "h" + std::to_string(i), record.dump(), "h" + std::to_string(i), 1700000000000LL + i, nullptr, 1700000000000LL } } });
    }
    statements.push_back({ { "query", app::testing::kMetadataUpsert }, { "values", { "horses", 1, 1700000000000LL } } });

    std::printf("started\n");
    std::fflush(stdout);
    auto answer = app.call("offline_db_transaction", { { "dbPath", "sqlite:offline.db" }, { "statements", std::move(statements) } });
    if (answer)
        std::printf("answered\n");
    else
        std::printf("failed: %s\n", answer.error().c_str());
    std::fflush(stdout);
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) > 0) { }
    return answer ? 0 : 1;
}
