// The viewer's window tied to its desktop entry: a desktop matches the
// window's WM_CLASS against the entry's StartupWMClass, and the instance
// name against the program it runs.  Read as desktops read it, with xprop,
// on a bare X server and through Weston's XWayland.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "weston.h"
#include "xharness.h"

namespace
{

// The value of key in the desktop entry, or empty.
std::string entryValue(const std::string &key)
{
    std::ifstream in(DESKTOP_ENTRY);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

// xprop's WM_CLASS line for the viewer's window, without its newline.
std::string classLine(const std::string &display, Window window)
{
    const std::string command = "xprop -display " + display + " -id " + std::to_string(window) + " WM_CLASS";
    FILE *out = popen(command.c_str(), "r");
    if (!out) return "";
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out))
        text += buffer;
    pclose(out);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

void expectTiedToEntry(const std::string &display)
{
    const std::string program = entryValue("Exec"), wmClass = entryValue("StartupWMClass");
    ASSERT_FALSE(wmClass.empty()) << DESKTOP_ENTRY << " has no StartupWMClass";
    Viewer viewer(display);
    ASSERT_TRUE(viewer.started()) << "viewer window did not appear";
    EXPECT_EQ(classLine(display, viewer.window()), "WM_CLASS(STRING) = \"" + program + "\", \"" + wmClass + "\"");
}

TEST(WindowClass, OnBareXServer)
{
    Xvfb server;
    expectTiedToEntry(server.display());
}

TEST(WindowClass, ThroughWestonXWayland)
{
    if (!westonInstalled()) GTEST_SKIP() << "Weston or Xwayland is not installed (scripts/deps.sh wayland)";
    Weston weston(Backend::Headless);
    expectTiedToEntry(weston.display());
}

} // namespace
