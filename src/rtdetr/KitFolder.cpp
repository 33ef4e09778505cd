/*
 * Brings the scripts in a kit folder in line with a resources folder, checks whether they match,
 * and reads the licence texts kept there. The sync works per top-level entry: one that differs
 * anywhere inside is removed and copied whole, equal ones are left alone, and entries found just
 * in the kit folder stay. It treats links as links and does not follow them. The check changes
 * nothing and compares file by file.
 */
#include "rtdetr/KitFolder.h"

#include "platform/Localization.h"
#include "platform/TrainerError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace scorvane::kit {
namespace {

// Hidden brings in dot files and System links whose target is missing; without them such entries
// would be neither compared nor copied.
constexpr QDir::Filters everyEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// A file that cannot be opened counts as different. With equal sizes the blocks line up: 150000
// bytes are compared as 65536, 65536 and 18928. Two empty files are equal without a read.
bool sameBytes(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    if (first.size() != second.size())
        return false;
    constexpr qint64 chunk = 1 << 16;
    while (!first.atEnd()) {
        if (first.read(chunk) != second.read(chunk))
            return false;
    }
    return true;
}

// Compares two items by content: files byte by byte, links by target, folders entry by entry.
bool sameContent(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // exists() follows links, so a link whose target is missing needs the second test to count as
    // present.
    if (!second.exists() && !second.isSymLink())
        return false;
    // Settled before the folder tests, since isDir() follows links too and the recursion would
    // enter the target.
    if (first.isSymLink() || second.isSymLink())
        return first.isSymLink() && second.isSymLink() && first.symLinkTarget() == second.symLinkTarget();
    if (first.isDir() != second.isDir())
        return false;
    if (!first.isDir())
        return sameBytes(a, b);
    const QStringList names = QDir(a).entryList(everyEntry, QDir::Name);
    if (names != QDir(b).entryList(everyEntry, QDir::Name))
        return false;
    for (const QString& name : names) {
        if (!sameContent(QDir(a).filePath(name), QDir(b).filePath(name)))
            return false;
    }
    return true;
}

void removeItem(const QString& path)
{
    const QFileInfo item(path);
    // A link to a folder also answers true to isDir(); the link test removes just the link and
    // leaves the target's contents alone.
    const bool removed = item.isDir() && !item.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!removed)
        throw TrainerError(localizedFormat("%@ could not be removed.", {path}));
}

// The destination must not exist, because link, copy and mkdir all refuse a name already taken.
// symLinkTarget() is absolute, so a relative link is recreated with an absolute target.
void copyItem(const QString& source, const QString& destination)
{
    const QFileInfo item(source);
    if (item.isSymLink()) {
        if (!QFile::link(item.symLinkTarget(), destination))
            throw TrainerError(localizedFormat("%@ could not be copied to %@.", {source, destination}));
        return;
    }
    if (!item.isDir()) {
        QFile file(source);
        if (!file.copy(destination))
            throw TrainerError(
                localizedFormat("%@ could not be copied to %@: %@", {source, destination, file.errorString()}));
        return;
    }
    if (!QDir().mkdir(destination))
        throw TrainerError(localizedFormat("The folder %@ could not be created.", {destination}));
    const QDir folder(source);
    for (const QString& name : folder.entryList(everyEntry, QDir::Name))
        copyItem(folder.filePath(name), QDir(destination).filePath(name));
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

void syncKitScripts(const QString& resources, const QString& kitFolder)
{
    if (!QDir().mkpath(kitFolder))
        throw TrainerError(localizedFormat("The folder %@ could not be created.", {kitFolder}));
    const QDir source(resources);
    if (!source.exists())
        throw TrainerError(localizedFormat("The folder %@ could not be read.", {resources}));
    const QDir destination(kitFolder);
    for (const QString& name : source.entryList(everyEntry, QDir::Unsorted)) {
        // The installed Python environment and the scripts' working area belong to the kit folder.
        if (name == u"venv" || name == u"work")
            continue;
        const QString from = source.filePath(name);
        const QString to = destination.filePath(name);
        if (sameContent(from, to))
            continue;
        const QFileInfo existing(to);
        if (existing.exists() || existing.isSymLink())
            removeItem(to);
        copyItem(from, to);
    }
}

// Looks one way: extra files in the kit folder do not matter, and links and empty folders in the
// resources are not checked.
bool kitScriptsMatch(const QString& resources, const QString& kitFolder)
{
    const QFileInfo root(resources);
    if (!root.isDir())
        return false;
    // The closing slash keeps siblings out: for /a/kit the prefix is /a/kit/, and
    // /a/kit/sub/run.py becomes sub/run.py.
    const QString prefix = QDir::cleanPath(root.absoluteFilePath()) + u'/';
    QDirIterator entries(resources, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (entry.isSymLink() || !entry.isFile())
            continue;
        const QString path = QDir::cleanPath(entry.absoluteFilePath());
        if (!path.startsWith(prefix))
            return false;
        const QString relative = path.mid(prefix.size());
        // The sync never copies these two, so comparing them could never succeed.
        const QString top = relative.section(u'/', 0, 0);
        if (top == u"venv" || top == u"work")
            continue;
        if (!sameBytes(path, QDir(kitFolder).filePath(relative)))
            return false;
    }
    return true;
}

// A missing, unreadable or empty text is left out, and the separator stands just between two
// texts, so a single one comes back alone.
QString licenceText(const QString& kitFolder)
{
    const QDir folder(kitFolder);
    QStringList parts;
    for (const char* name : {"NOTICE.md", "LICENSE-Apache-2.0.txt"}) {
        const QString part = readText(folder.filePath(QString::fromLatin1(name)));
        if (!part.isEmpty())
            parts.append(part);
    }
    const QString separator = QStringLiteral("\n\n") + QString(32, QChar(0x2014)) + QStringLiteral("\n\n");
    return parts.join(separator);
}

} // namespace scorvane::kit
