// A private folder's start removes the folders that earlier runs of this
// project left behind when killed, and no other: by name, PID namespace,
// owner, mode and kind of file, and only once its maker and servers ended.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "xharness.h"

namespace
{

namespace fs = std::filesystem;

std::string pidNamespaceNumber()
{
    const std::string link = fs::read_symlink("/proc/self/ns/pid").string(); // pid:[N]
    return link.substr(link.find('[') + 1, link.find(']') - link.find('[') - 1);
}

// A process of this namespace that has ended and been reaped.
pid_t endedPid()
{
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

bool present(const fs::path &p) { return fs::symlink_status(p).type() != fs::file_type::not_found; }

class PrivateDirs : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/private-dirs-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        scratch = tmpl;
        alive = fork();
        if (alive == 0) {
            pause();
            _exit(0);
        }
    }
    void TearDown() override
    {
        kill(alive, SIGKILL);
        waitpid(alive, nullptr, 0);
        fs::remove_all(scratch);
    }
    fs::path scratch;
    pid_t alive = -1;
};

TEST_F(PrivateDirs, RemovesOnlyThisProjectsEndedFolders)
{
    const std::string ns = pidNamespaceNumber(), other = std::to_string(std::stoull(ns) + 1);
    const std::string dead = std::to_string(endedPid()), own = std::to_string(getpid()),
                      live = std::to_string(alive);
    struct Row {
        std::string name;
        mode_t mode;
        std::vector<std::string> servers;
        bool removed;
    };
    const std::vector<Row> rows = {
        {"cylcone-xauth." + ns + "." + dead + ".aaaaaa", 0700, {}, true},
        {"cylcone-weston." + ns + "." + dead + ".bbbbbb", 0700, {}, true},
        {"cylcone-xauth." + ns + "." + dead + ".cccccc", 0700, {dead}, true},
        {"cylcone-xauth." + ns + "." + own + ".dddddd", 0700, {}, false},    // its maker runs
        {"cylcone-xauth." + ns + "." + dead + ".eeeeee", 0700, {live}, false}, // its server runs
        {"cylcone-xauth." + ns + "." + dead + ".ffffff", 0700, {dead, live}, false},
        {"cylcone-xauth." + ns + "." + dead + ".gggggg", 0700, {"junk"}, false},
        {"cylcone-xauth." + other + "." + dead + ".hhhhhh", 0700, {}, false}, // another namespace's
        {"cylcone-xauth." + ns + "." + dead + ".iiiiii", 0755, {}, false},
        {"cylcone-xauth." + ns + "." + dead, 0700, {}, false},
        {"xauth-" + dead + "jjjjjj", 0700, {}, false},
    };
    for (const Row &row : rows) {
        const fs::path dir = scratch / row.name;
        ASSERT_TRUE(fs::create_directory(dir));
        ASSERT_EQ(chmod(dir.c_str(), row.mode), 0);
        for (const std::string &server : row.servers)
            std::ofstream(dir / "servers", std::ios::app) << server << "\n";
    }
    // A link named as a stale folder, to a folder whose contents must stay;
    // a plain file named as one.
    const fs::path target = scratch / "target", link = scratch / ("cylcone-xauth." + ns + "." + dead + ".kkkkkk");
    const fs::path file = scratch / ("cylcone-xauth." + ns + "." + dead + ".llllll");
    fs::create_directory(target);
    std::ofstream(target / "keep") << "x";
    fs::create_directory_symlink(target, link);
    std::ofstream(file) << "x";
    // Another user's folder, where this test may make one.
    const fs::path foreign = scratch / ("cylcone-xauth." + ns + "." + dead + ".mmmmmm");
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        fs::create_directory(foreign);
        ASSERT_EQ(chmod(foreign.c_str(), 0700), 0);
        ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0);
    }

    removeStaleDirs(scratch.string());

    for (const Row &row : rows)
        EXPECT_EQ(!present(scratch / row.name), row.removed) << row.name;
    EXPECT_TRUE(present(link));
    EXPECT_TRUE(present(target / "keep"));
    EXPECT_TRUE(present(file));
    if (asRoot) {
        EXPECT_TRUE(present(foreign));
    }
}

// A test killed at its time limit leaves its cookie folder; the next
// private folder's start removes it, and makes its own.
TEST_F(PrivateDirs, NextStartRemovesAKilledRunsFolder)
{
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t run = fork();
    if (run == 0) {
        const std::string dir = makePrivateDir("xauth");
        (void)!write(channel[1], dir.c_str(), dir.size());
        raise(SIGKILL);
    }
    close(channel[1]);
    char buffer[256] = {};
    const ssize_t n = read(channel[0], buffer, sizeof buffer - 1);
    close(channel[0]);
    waitpid(run, nullptr, 0);
    ASSERT_GT(n, 0);
    const fs::path left = buffer;
    ASSERT_TRUE(fs::is_directory(left)) << left;

    const fs::path made = makePrivateDir("weston");
    EXPECT_FALSE(present(left)) << left;
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_EQ(made.filename().string().rfind("cylcone-weston." + pidNamespaceNumber() + "." +
                                                 std::to_string(getpid()) + ".",
                                             0),
              0u)
        << made;
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
    fs::remove_all(made);
}

} // namespace
