// The harness's X servers admit only clients with their own cookie, which
// lives in a private directory for as long as a server does.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "xharness.h"

namespace
{

std::string authority()
{
    const char *file = std::getenv("XAUTHORITY");
    return file ? file : "";
}

std::string folderOf(const std::string &path) { return path.substr(0, path.rfind('/')); }

bool exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

TEST(PrivateServer, AdmitsOnlyClientsWithItsCookie)
{
    const Xvfb server;
    const std::string clients = authority();
    EXPECT_TRUE(admits(server.display(), clients));
    EXPECT_FALSE(admits(server.display(), "/dev/null")) << "a client without a cookie got in";
    EXPECT_TRUE(admits(server.display(), server.cookieFile()));

    // Only this user can reach the cookies: another sees no file at all.
    struct stat dir;
    ASSERT_EQ(stat(folderOf(clients).c_str(), &dir), 0);
    EXPECT_EQ(dir.st_mode & 07777, 0700u);
    EXPECT_EQ(dir.st_uid, getuid());
    EXPECT_EQ(folderOf(server.cookieFile()), folderOf(clients));
}

// Two servers at once: each has its own cookie and refuses the other's;
// the clients' file serves both, then the one left, and goes with the last,
// giving XAUTHORITY back.
TEST(PrivateServer, EachServerHasItsOwnCookieWhichGoesWithIt)
{
    const std::string callers = authority();
    setenv("XAUTHORITY", "/nonexistent/before", 1);
    auto first = std::make_unique<Xvfb>();
    auto second = std::make_unique<Xvfb>();
    const std::string clients = authority(), firstCookie = first->cookieFile();
    EXPECT_NE(clients, "/nonexistent/before");
    EXPECT_TRUE(admits(first->display(), clients));
    EXPECT_TRUE(admits(second->display(), clients));
    EXPECT_FALSE(admits(second->display(), first->cookieFile()));
    EXPECT_FALSE(admits(first->display(), second->cookieFile()));

    first.reset();
    EXPECT_FALSE(exists(firstCookie));
    EXPECT_EQ(authority(), clients);
    EXPECT_TRUE(admits(second->display(), clients));

    second.reset();
    EXPECT_FALSE(exists(folderOf(clients)));
    EXPECT_EQ(authority(), "/nonexistent/before");
    if (callers.empty())
        unsetenv("XAUTHORITY");
    else
        setenv("XAUTHORITY", callers.c_str(), 1);
}

} // namespace
