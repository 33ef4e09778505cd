// Several trainer processes started at once, each preparing a dataset and installing a model:
// every install completes, slots and working folders are distinct, the shared dataset is only
// read, and the companion app's folder holds every model exactly once.
#include "install/ModelInstaller.h"
#include "support/DatasetFixture.h"
#include "support/TemporaryHome.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace scorvane {
namespace {

using testing::DatasetFixture;

// Every file below root with a digest of its content.
std::map<QString, QByteArray> digestTree(const QString& root)
{
    std::map<QString, QByteArray> tree;
    QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            tree[file.fileName()] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    }
    return tree;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(ManyTrainers, TrainAndInstallAtOnceWithoutClobbering)
{
    for (const int trainers : {2, 8}) {
        SCOPED_TRACE(trainers);
        testing::TemporaryHome home;
        DatasetFixture dataset;
        for (int i = 0; i < 12; ++i)
            dataset.addSample(QStringLiteral("Fox/shot_2025031%1_0900%2.png").arg(4 + i % 2).arg(i, 2, 10, QChar(u'0')),
                              DatasetFixture::boxLine(0.5, 0.5, 0.2, 0.2));
        const auto datasetBefore = digestTree(dataset.root());
        const QString barrier = home.filePath(QStringLiteral("go"));

        std::vector<std::unique_ptr<QProcess>> helpers;
        for (int t = 0; t < trainers; ++t) {
            auto helper = std::make_unique<QProcess>();
            helper->start(QStringLiteral(TRAINER_HELPER),
                          {dataset.root(), QStringLiteral("trainer-%1").arg(t), barrier});
            helpers.push_back(std::move(helper));
        }
        // Every trainer holds its slot before any of them goes on.
        std::set<QString> slots;
        for (const auto& helper : helpers) {
            ASSERT_TRUE(helper->waitForReadyRead(60000)) << helper->readAllStandardError().toStdString();
            const QString line = QString::fromUtf8(helper->readLine()).trimmed();
            ASSERT_TRUE(line.startsWith(u"slot ")) << line.toStdString();
            slots.insert(line.mid(5));
        }
        EXPECT_EQ(slots.size(), std::size_t(trainers)) << "slots are distinct";
        QFile(barrier).open(QIODevice::WriteOnly);

        std::set<QString> workingFolders;
        for (const auto& helper : helpers) {
            ASSERT_TRUE(helper->waitForFinished(120000));
            const QStringList done = QString::fromUtf8(helper->readAllStandardOutput()).trimmed().split(u' ');
            EXPECT_EQ(helper->exitCode(), 0)
                << done.join(u' ').toStdString() << helper->readAllStandardError().toStdString();
            ASSERT_EQ(done.size(), 4) << done.join(u' ').toStdString();
            EXPECT_EQ(done.at(3), QStringLiteral("12")) << "every picture copied";
            workingFolders.insert(done.at(2));
        }
        EXPECT_EQ(workingFolders.size(), std::size_t(trainers)) << "working folders are distinct";
        EXPECT_EQ(digestTree(dataset.root()), datasetBefore) << "the dataset was written to";

        // The installed model and the backups hold each trainer's model exactly once, the
        // library has one entry per install and the record is whole and names the installed one.
        const InstallLocations locations = InstallLocations::standard();
        std::multiset<QByteArray> models = {
            contentOf(QDir(locations.modelFolder).filePath(QStringLiteral("BulletHoleDetector.mlmodel")))};
        for (const QString& name : QDir(locations.backupFolder()).entryList(QDir::Files))
            models.insert(contentOf(QDir(locations.backupFolder()).filePath(name)));
        std::multiset<QByteArray> library;
        for (const QString& name : QDir(locations.libraryFolder).entryList(QDir::Files))
            library.insert(contentOf(QDir(locations.libraryFolder).filePath(name)));
        std::multiset<QByteArray> expected;
        for (int t = 0; t < trainers; ++t)
            expected.insert(QStringLiteral("trainer-%1").arg(t).toUtf8());
        EXPECT_EQ(models, expected);
        EXPECT_EQ(library, expected);
        QJsonParseError error{};
        const QJsonObject record = QJsonDocument::fromJson(contentOf(locations.activeModelRecord()), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        EXPECT_EQ(
            contentOf(QDir(locations.libraryFolder).filePath(record.value(QStringLiteral("fileName")).toString())),
            contentOf(QDir(locations.modelFolder).filePath(QStringLiteral("BulletHoleDetector.mlmodel"))));
    }
}

} // namespace
} // namespace scorvane
