// Helper process of the hostile-dataset tests: scans one dataset root and loads its samples, so
// that the tests can do it as an ordinary user, for whom unreadable folders are unreadable.
//   dataset_scan_helper ROOT
// Prints "absent" or "total positive negative malformed preShot preShotPositive samples".
#include "dataset/DatasetScan.h"
#include "dataset/LabeledImage.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dataset_scan_helper ROOT\n");
        return 1;
    }
    const QString root = QCoreApplication::arguments().at(1);
    const std::optional<scorvane::DatasetRootCounts> counts = scorvane::scanDatasetRoot(root);
    if (!counts) {
        std::printf("absent\n");
        return 0;
    }
    std::printf("%lld %lld %lld %lld %lld %lld %lld\n", static_cast<long long>(counts->total),
                static_cast<long long>(counts->positive), static_cast<long long>(counts->negative),
                static_cast<long long>(counts->malformed), static_cast<long long>(counts->preShot),
                static_cast<long long>(counts->preShotPositive),
                static_cast<long long>(scorvane::loadSamples(root, QStringLiteral("impact")).size()));
    return 0;
}
