/*
 * Exercises the copying of kit scripts from a resource folder into a kit folder, and the
 * comparison that tells whether the two agree. Each test gets its own temporary tree with a filled
 * resource folder, while the kit path does not exist until something writes there. The tests edit
 * or remove files in the kit folder, sync again and read the results back from disk. The read-only
 * case leaves the sync to a helper process and compares the text it prints.
 */
#include "rtdetr/KitFolder.h"
#include "rtdetr/ChildProcesses.h"

#include "platform/TrainerError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace scorvane {
namespace {

// A failed ASSERT leaves only this function, so the calling test carries on. Fatal assertions also
// require the void return type.
void writeFile(const QString& path, const QByteArray& content)
{
    // QFile does not create missing parent folders, so a path such as models/config.json would
    // fail to open without this.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The marker text keeps a file that cannot be opened apart from one that is merely empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A program copy of the kit with scripts, a hidden file, a subfolder and (unusually) its own
// "venv" and "work" items, next to an empty kit folder.
class KitFolderTest : public ::testing::Test {
protected:
    // Must stay the first member: the two paths below are initialised from it in declaration
    // order. Its destructor removes the whole tree.
    QTemporaryDir root;
    QString resources = root.filePath(u"resources"_s);
    QString kit = root.filePath(u"home/Library/Application Support/Scorvane/AITrainer/RTDETRKit"_s);

    void SetUp() override
    {
        writeFile(resources + u"/setup.sh"_s, "echo setup\n");
        writeFile(resources + u"/train.py"_s, "print('train')\n");
        writeFile(resources + u"/.version"_s, "7\n");
        writeFile(resources + u"/models/config.json"_s, "{}\n");
        // This text differs from what the tests put into the kit's own venv and work, so an
        // overwrite would show.
        writeFile(resources + u"/venv/bin/python"_s, "from the program\n");
        writeFile(resources + u"/work/checkpoints/trainer/best/config.json"_s, "from the program\n");
    }
    QString inKit(const QString& relative) const { return kit + u'/' + relative; }
};

TEST_F(KitFolderTest, CopiesTheKitButNeverTouchesVenvOrWork)
{
    writeFile(inKit(u"venv/bin/python"_s), "installed\n");
    writeFile(inKit(u"work/checkpoints/trainer/best/config.json"_s), "trained\n");
    // The first round copies into a folder that holds only venv and work, the second syncs one
    // that already matches. Both must leave the same result.
    for (int round = 0; round < 2; ++round) {
        kit::syncKitScripts(resources, kit);
        EXPECT_EQ(readFile(inKit(u"train.py"_s)), "print('train')\n");
        EXPECT_EQ(readFile(inKit(u".version"_s)), "7\n");
        EXPECT_EQ(readFile(inKit(u"models/config.json"_s)), "{}\n");
        EXPECT_EQ(readFile(inKit(u"venv/bin/python"_s)), "installed\n");
        EXPECT_EQ(readFile(inKit(u"work/checkpoints/trainer/best/config.json"_s)), "trained\n");
        // True although the venv and work files differ from the resource copies, so the comparison
        // has to leave those two folders out as well.
        EXPECT_TRUE(kit::kitScriptsMatch(resources, kit));
    }
}

TEST_F(KitFolderTest, RestoresEditedScriptsAndKeepsTheUsersOwnFiles)
{
    kit::syncKitScripts(resources, kit);
    writeFile(inKit(u"train.py"_s), "print('edited')\n");
    writeFile(inKit(u"models/config.json"_s), "{\"edited\": true}\n");
    // The edited config.json already makes models differ, so this extra file goes when the folder
    // is replaced. notes.txt lies at the top level, has no counterpart in the resources and stays.
    writeFile(inKit(u"models/extra.json"_s), "{}\n");
    writeFile(inKit(u"notes.txt"_s), "mine\n");
    EXPECT_FALSE(kit::kitScriptsMatch(resources, kit));

    kit::syncKitScripts(resources, kit);
    EXPECT_EQ(readFile(inKit(u"train.py"_s)), "print('train')\n");
    EXPECT_EQ(readFile(inKit(u"models/config.json"_s)), "{}\n");
    EXPECT_FALSE(QFile::exists(inKit(u"models/extra.json"_s))) << "a differing folder is replaced whole";
    EXPECT_EQ(readFile(inKit(u"notes.txt"_s)), "mine\n");
    EXPECT_TRUE(kit::kitScriptsMatch(resources, kit)) << "files only in the kit folder do not matter";
}

TEST_F(KitFolderTest, MatchNeedsEveryResourceFile)
{
    EXPECT_FALSE(kit::kitScriptsMatch(resources, kit)) << "nothing copied yet";
    EXPECT_FALSE(kit::kitScriptsMatch(root.filePath(u"missing"_s), kit)) << "no program copy at all";
    kit::syncKitScripts(resources, kit);
    QFile::remove(inKit(u".version"_s));
    EXPECT_FALSE(kit::kitScriptsMatch(resources, kit)) << "hidden files count";
    // A missing resource folder is an error for the sync, but just a false result for the
    // comparison above.
    EXPECT_THROW(kit::syncKitScripts(root.filePath(u"missing"_s), kit), TrainerError);
}

// Runs the sync in a helper process as an ordinary user: root writes into read-only folders.
// Launched with the kit's own child-process runner rather than QProcess: ThreadSanitizer loses
// track of the main thread's locks after QProcess starts a child, and then flags the later tests.
QString syncAsOrdinaryUser(const QString& resources, const QString& kit)
{
    const bool root = ::geteuid() == 0;
    QStringList arguments{resources, kit};
    // As root, the program started is setpriv, which drops the user, group and supplementary
    // groups and then runs the helper with the same two paths.
    if (root)
        arguments =
            QStringList{u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s, QStringLiteral(KIT_HELPER)} +
            arguments;
    const auto helper =
        ChildProcess::launch(root ? u"/usr/bin/setpriv"_s : QStringLiteral(KIT_HELPER), arguments, QDir::currentPath(),
                             QProcessEnvironment::systemEnvironment().toStringList());
    QByteArray output;
    char buffer[4096];
    // Ends at end of output (0) and on a read error (-1). Reading comes before the wait, since a
    // child blocked on a full pipe would never exit.
    for (ssize_t count; (count = ::read(helper->outputDescriptor(), buffer, sizeof buffer)) > 0;)
        output.append(buffer, count);
    helper->waitForExit();
    return QString::fromUtf8(output).trimmed();
}

// Replaces the permissions of everything in the tree instead of adding bits, so earlier modes are
// lost.
void setTreeWritable(const QString& folder, bool writable)
{
    const QFileDevice::Permissions file =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther |
        (writable ? QFileDevice::Permissions(QFileDevice::WriteOwner) : QFileDevice::Permissions());
    // Folders need the execute bits even when read-only, otherwise nothing inside them can be
    // reached.
    const QFileDevice::Permissions dir = file | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        QFile::setPermissions(entries.filePath(), entries.fileInfo().isDir() ? dir : file);
    }
    // The iterator does not return the starting folder itself.
    QFile::setPermissions(folder, dir);
}

TEST_F(KitFolderTest, ReadOnlyKitFolderProceedsOnlyWhenItAlreadyMatches)
{
    if (::geteuid() == 0 && !QFileInfo(u"/usr/bin/setpriv"_s).isExecutable())
        GTEST_SKIP() << "running as root without setpriv: read-only folders cannot be shown to fail";
    struct Case {
        const char* name;
        bool editScript;
        const char* expected;
    };
    const Case cases[] = {
        {"matchingFolderCopiesNothing", false, "synced\nmatch"},
        {"editedScriptCannotBeRestored", true, "failed\nmismatch"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new copy, so an edited script cannot carry over.
        QDir(kit).removeRecursively();
        kit::syncKitScripts(resources, kit);
        if (c.editScript)
            writeFile(inKit(u"train.py"_s), "print('edited')\n");
        // Every folder on the way must be open to the helper's user.
        for (QString folder = kit; folder.startsWith(root.path()); folder = QFileInfo(folder).absolutePath())
            QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::ExeOther | QFileDevice::ReadOther);
        // Besides taking away write access, this lets everyone read the tree, which the helper's
        // user needs.
        setTreeWritable(resources, false);
        setTreeWritable(kit, false);
        EXPECT_EQ(syncAsOrdinaryUser(resources, kit), QString::fromUtf8(c.expected)) << c.name;
        // Write access has to come back before the next round's removal and the temporary folder's
        // cleanup, because an ordinary user cannot delete entries from a read-only folder.
        setTreeWritable(kit, true);
        setTreeWritable(resources, true);
    }
}

} // namespace
} // namespace scorvane
