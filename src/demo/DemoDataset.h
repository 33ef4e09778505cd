#pragma once

#include "demo/PhotoRenderer.h"

#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace scorvane::demo {

// What the demo generator makes. The same options (seed included) always give byte-identical files,
// whatever the number of threads.
struct DemoOptions {
    quint64 seed = 1;
    int days = 3;
    int perDay = 8;           // new-impact samples per target model and shooting day
    int allHolesPerDay = 4;   // all-holes pictures per target model and shooting day
    QStringList targetModels; // folder names; empty means every known model
    QSize minSize{800, 600};  // picture size range, landscape; some pictures are taken upright
    QSize maxSize{4000, 3000};
    double negativeShare = 0.2; // share of new-impact samples that are missed shots
    double preShotShare = 0.92; // share of new-impact samples saved with their pre-shot picture
    bool faults = false;        // add a missing label, invalid label lines, hidden and unreadable files
    int threads = 0;            // 0: one per core
    // Told after each rendered picture sequence how many of all sequences are done; returning
    // false stops the generator, which then fails. Called from the generator's threads, one call
    // at a time. The files do not depend on it.
    std::function<bool(qint64 done, qint64 total)> progress;
};

// The two dataset roots in the companion app's container below a home folder.
struct DemoRoots {
    QString newImpact;
    QString allHoles;
};
[[nodiscard]] DemoRoots demoDatasetRoots(const QString& home);

enum class DemoFault { None, MissingLabel, InvalidLabelLine, UnreadablePicture };

// One label box as written, with the hole it marks (photo pixels of the picture).
struct DemoBox {
    QRectF box;
    QPointF holeCentre;
    double holeDiameter = 0;
    HoleLook look = HoleLook::DarkTorn;
    bool clipped = false; // the hole's centre lies outside the picture; the box is its visible part
};

// One written picture and what the generator knows about it.
struct DemoPicture {
    QString dataset;      // "impact" or "allholes"
    QString relativePath; // below images/train, for example Fox/shot_20250314_100412.jpg
    QString targetType;
    QSize size;
    bool hasPreShot = false;
    bool datedByNameOnly = false;
    double expectedHoleDiameter = 0;
    DemoFault fault = DemoFault::None;
    std::vector<DemoBox> boxes; // new-impact: the newest hole only; all-holes: every visible hole
};

// The counts as the dataset scan should find them, and the extra faults it cannot see.
struct DemoDatasetCounts {
    qint64 pictures = 0;
    qint64 positives = 0;
    qint64 negatives = 0;
    qint64 malformed = 0;
    qint64 preShot = 0;
    qint64 preShotPositive = 0;
    qint64 preShotPictures = 0;    // pre-shot files written
    qint64 hiddenFiles = 0;        // hidden picture files, which readers must skip
    qint64 unreadablePictures = 0; // picture files that do not decode (their labels are valid)
    qint64 datedByNameOnly = 0;
    QStringList targetModels;
};

struct DemoReport {
    DemoRoots roots;
    DemoDatasetCounts newImpact;
    DemoDatasetCounts allHoles;
    std::vector<DemoPicture> pictures;
    qint64 files = 0;
    qint64 bytes = 0;
    int threads = 0;
};

// Whether root holds anything other than a dataset this generator wrote; the generator never
// writes there. A missing or empty folder holds nothing.
[[nodiscard]] bool holdsForeignFiles(const QString& root);

// Writes both datasets. A root that already holds files the generator did not write is refused,
// so a real dataset is never overwritten; an earlier demo dataset there is replaced. On failure
// returns nothing and sets error.
[[nodiscard]] std::optional<DemoReport> generateDemoDatasets(const DemoOptions& options, const DemoRoots& roots,
                                                             QString* error);

} // namespace scorvane::demo
