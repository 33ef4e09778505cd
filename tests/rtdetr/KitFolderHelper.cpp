// Syncs a kit folder from a resource folder and says how it went, so that a test can run the
// sync with the privileges of another user: "synced" or "failed", then "match" or "mismatch".
#include "rtdetr/KitFolder.h"

#include <QString>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QString resources = QString::fromLocal8Bit(argv[1]);
    const QString kitFolder = QString::fromLocal8Bit(argv[2]);
    try {
        scorvane::kit::syncKitScripts(resources, kitFolder);
        std::puts("synced");
    } catch (const std::exception&) {
        std::puts("failed");
    }
    std::puts(scorvane::kit::kitScriptsMatch(resources, kitFolder) ? "match" : "mismatch");
    return 0;
}
