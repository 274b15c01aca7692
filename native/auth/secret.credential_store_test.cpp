/*
 * Exercises the Secret Service store in two passes of one test: the outer pass launches this same
 * executable in a private session, and the inner one does the storing and checks the results.
 */
#include <cstdlib>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "auth/credential_store.hpp"

using namespace pelmora;
using namespace pelmora::auth;

// Runs against a real Secret Service: the test starts itself again inside a private D-Bus session
// with an unlocked gnome-keyring, so the user's own keyring is never touched.
TEST(SecretServiceStore, stores_reads_and_removes_an_item_in_a_private_keyring)
{
    // The variable is set only by the command below, so it marks the inner pass and prevents
    // endless restarts.
    if (!std::getenv("PELMORA_PRIVATE_KEYRING")) {
        if (std::system("command -v dbus-run-session >/dev/null && command -v gnome-keyring-daemon >/dev/null") != 0)
            GTEST_SKIP() << "dbus-run-session or gnome-keyring-daemon is missing";
        char self[4096] = {};
        // readlink adds no terminator; the zeroed buffer and the spare byte provide it.
        ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
        auto home = fmt::format("{}/pelmora-keyring-{}", ::testing::TempDir(), ::getpid());
        // The exit status is saved before the directory is deleted, or the deletion's own status
        // would hide a failed inner pass.
        auto command = fmt::format("mkdir -p '{0}' && HOME='{0}' XDG_DATA_HOME='{0}/data' PELMORA_PRIVATE_KEYRING=1 timeout 120 dbus-run-session -- sh -c "
                                   "'printf pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null && "
                                   "\"{1}\" --gtest_filter=SecretServiceStore.*'; status=$?; rm -rf '{0}'; exit $status",
            home, self);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return;
    }

    auto store = secret_service_store("com.tandivo.pelmora.test");
    ASSERT_TRUE(store->remove());
    EXPECT_EQ(store->read().value(), std::nullopt);
    ASSERT_TRUE(store->write(R"({"token":"t"})"));
    EXPECT_EQ(store->read().value(), R"({"token":"t"})");
    ASSERT_TRUE(store->write("second"));
    EXPECT_EQ(store->read().value(), "second");
    // Another application's item is a different item.
    EXPECT_EQ(secret_service_store("com.example.other")->read().value(), std::nullopt);
    ASSERT_TRUE(store->remove());
    EXPECT_EQ(store->read().value(), std::nullopt);
    // Removing an absent item must succeed too.
    ASSERT_TRUE(store->remove());
}
