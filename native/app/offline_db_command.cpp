#include <map>
#include <memory>
#include <mutex>

#include <asio/strand.hpp>

#include "offline_db.hpp"
#include "shell/blocking_job.hpp"

namespace pelmora::app {
namespace stdfs = std::filesystem;
namespace {

using WriteQueue = asio::strand<asio::thread_pool::executor_type>;

// Writes to one database file run one after another on the pool for blocking work, so a second
// write waits for the first in the queue instead of failing on SQLite's busy time, and no pool
// thread is held while it waits. A queue lives only as long as the writes it holds (they keep it),
// so none outlives the pool it runs on.
struct OfflineDbWriteQueues {
    std::mutex mutex;
    std::map<stdfs::path, std::weak_ptr<WriteQueue>> by_file;
};

std::shared_ptr<WriteQueue> write_queue(shell::AppHandle& app, const stdfs::path& file)
{
    auto queues = app.state().try_get<OfflineDbWriteQueues>();
    if (!queues) {
        app.state().manage(std::make_shared<OfflineDbWriteQueues>());
        queues = app.state().try_get<OfflineDbWriteQueues>();
    }
    std::lock_guard lock(queues->mutex);
    auto& entry = queues->by_file[file];
    auto queue = entry.lock();
    if (!queue) {
        queue = std::make_shared<WriteQueue>(asio::make_strand(app.runtime().blocking_pool()));
        entry = queue;
    }
    return queue;
}

asio::awaitable<Result<Json>> offline_db_transaction(shell::Call& call)
{
    auto db_path = CO_TRY(call.args.required<std::string>("dbPath"));
    auto statements = CO_TRY(call.args.record("statements", decode_offline_statements));
    auto file = CO_TRY(offline_db_file(call.app.paths(), db_path));
    auto queue = write_queue(call.app, file);
    // The statements point into the call's arguments, which this task keeps until the write
    // answered; the runtime ends the pool for blocking work before it drops waiting tasks. The
    // queue is held here until then.
    auto written = co_await shell::run_blocking(*queue, [&] { return run_offline_db_transaction(file, statements); });
    if (!written)
        co_return fail(written.error().cause);
    CO_TRY(std::move(*written));
    co_return nullptr;
}

}  // namespace

std::vector<shell::CommandSpec> offline_db_commands()
{
    return {
        { "offline_db_transaction", shell::Runs::Task, shell::TaskHandler(offline_db_transaction) },
    };
}

}  // namespace pelmora::app
