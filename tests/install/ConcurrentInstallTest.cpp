/*
 * Starts helper processes that install models into one shared home at the same time, and checks
 * that the installs take turns and no model is lost. While the helpers run, the test keeps reading
 * the active-model record through recordFault and collects what is wrong with it. Once they have
 * ended, it compares the tags found in the model, backup and library folders with the tags the
 * helpers were told to install. Those folder checks only hold after the last helper has exited,
 * because each install moves files between the folders.
 */
#include "InstallFixtures.h"
#include "install/ModelInstaller.h"
#include "support/TemporaryHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace scorvane {
namespace {

using testing::folderEntries;
using testing::modelTag;

// Eight processes with six installs each give 48 different tags, so the end state must be 1
// installed model, 47 backups and 48 library entries.
constexpr int processCount = 8;
constexpr int installsPerProcess = 6;

// Empty when "ActiveModel.json" is missing or a valid record naming an existing library entry;
// otherwise what is wrong with it.
QString recordFault(const InstallLocations& locations)
{
    QFile file(locations.activeModelRecord());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QStringLiteral("record is not a JSON object: ") + error.errorString();
    const QJsonObject record = document.object();
    const QString entry = record.value(QStringLiteral("fileName")).toString();
    // An extra member is a fault too, since exactly two are accepted. toString() yields an empty
    // string for a missing or non-string "fileName", which isEmpty() then catches.
    if (record.size() != 2 || entry.isEmpty() || !record.value(QStringLiteral("displayName")).isString())
        return QStringLiteral("record has the wrong members");
    if (!QFileInfo::exists(QDir(locations.libraryFolder).filePath(entry)))
        return QStringLiteral("record names a missing entry ") + entry;
    return {};
}

TEST(ConcurrentInstall, ProcessesInstallOneAfterAnotherAndLoseNothing)
{
    scorvane::testing::TemporaryHome home;
    const InstallLocations locations = InstallLocations::standard();
    std::set<QByteArray> expectedTags;
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int p = 0; p < processCount; ++p) {
        const QString work = home.filePath(QStringLiteral("work-%1").arg(p));
        QDir().mkpath(work);
        for (int i = 0; i < installsPerProcess; ++i)
            expectedTags.insert(QStringLiteral("p%1-%2").arg(p).arg(i).toUtf8());
        auto worker = std::make_unique<QProcess>();
        worker->setProcessChannelMode(QProcess::MergedChannels);
        // Process 3, for example, gets "p3", "6" and "package" and installs the tags p3-0 to p3-5.
        // The home is not passed on; the helper finds the folders itself through
        // InstallLocations::standard().
        worker->start(QStringLiteral(INSTALL_HELPER),
                      {work, QStringLiteral("p%1").arg(p), QString::number(installsPerProcess),
                       p % 2 == 0 ? QStringLiteral("file") : QStringLiteral("package")});
        workers.push_back(std::move(worker));
    }

    // While they run, every reading of the record must be whole and name an existing entry.
    QStringList recordFaults;
    QElapsedTimer clock;
    clock.start();
    for (bool running = true; running && clock.elapsed() < 120000;) {
        if (const QString fault = recordFault(locations); !fault.isEmpty())
            recordFaults.append(fault);
        running = false;
        for (const auto& worker : workers) {
            // Each wait lasts at most about 1 ms, so the record is read again soon, even with
            // eight helpers running. The wait also lets QProcess notice an exit, as no event loop
            // runs here.
            if (worker->state() != QProcess::NotRunning && !worker->waitForFinished(1))
                running = true;
        }
    }
    for (const auto& worker : workers) {
        // Stops the test when the 120 seconds ran out, because a helper that is still running
        // could change the folders while they are compared.
        ASSERT_EQ(worker->state(), QProcess::NotRunning) << "a helper did not finish";
        EXPECT_EQ(worker->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(worker->exitCode(), 0) << worker->readAll().toStdString();
    }
    EXPECT_TRUE(recordFaults.isEmpty()) << recordFaults.join(u'\n').toStdString();
    EXPECT_TRUE(recordFault(locations).isEmpty());

    // Exactly one loadable model is left; it and the backups hold every install exactly once.
    QStringList loadable;
    for (const QString& name : loadableModelNames()) {
        if (QFileInfo::exists(QDir(locations.modelFolder).filePath(name)))
            loadable.append(name);
    }
    ASSERT_EQ(loadable.size(), 1) << loadable.join(u' ').toStdString();
    const QByteArray installedTag = modelTag(QDir(locations.modelFolder).filePath(loadable.first())).value_or("");
    // A multiset keeps repeats, so a model backed up twice fails the comparison just like a lost
    // one. An unreadable model counts as an empty tag, which no helper installs.
    std::multiset<QByteArray> installedAndBackups{installedTag};
    for (const QString& name : folderEntries(locations.backupFolder()))
        installedAndBackups.insert(modelTag(QDir(locations.backupFolder()).filePath(name)).value_or(""));
    EXPECT_EQ(installedAndBackups, std::multiset<QByteArray>(expectedTags.begin(), expectedTags.end()));

    std::multiset<QByteArray> libraryTags;
    for (const QString& name : folderEntries(locations.libraryFolder))
        libraryTags.insert(modelTag(QDir(locations.libraryFolder).filePath(name)).value_or(""));
    EXPECT_EQ(libraryTags, std::multiset<QByteArray>(expectedTags.begin(), expectedTags.end()));

    QFile record(locations.activeModelRecord());
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QString activeEntry =
        QJsonDocument::fromJson(record.readAll()).object().value(QStringLiteral("fileName")).toString();
    EXPECT_EQ(modelTag(QDir(locations.libraryFolder).filePath(activeEntry)), installedTag);
    EXPECT_TRUE(QDir(locations.modelFolder).entryList({QStringLiteral("*-installing.*")}, QDir::AllEntries).isEmpty());
}

} // namespace
} // namespace scorvane
