/* Runs the plugin's check: the kit inside a shared library works. */
#include <stdio.h>

#include "plugin.h"

int main(void)
{
    const int ok = pluginCheck();
    printf("%s\n", ok ? "ok: plugin" : "FAIL: plugin");
    return ok ? 0 : 1;
}
