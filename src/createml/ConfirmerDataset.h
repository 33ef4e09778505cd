#pragma once

#include "dataset/DatasetPreparationOptions.h"
#include "dataset/PreparationStop.h"
#include "dataset/PreparedDataset.h"

#include <QString>

#include <optional>

namespace scorvane {

// Builds the shot confirmer's image-classifier dataset in workingFolder + "ConfirmerDataset":
// "train" and "validation", each with a "bullet_hole" and a "background" folder of before/after
// pictures. Uses the new-impact samples that have a pre-shot picture and the all-holes images
// with at least one labelled hole, split by shooting day. The folder is deleted first, so no
// picture of an earlier run survives. Throws TrainerError when there are too few usable new-impact
// samples, when no split can be made, when a split lacks pictures of either class, or when a
// folder cannot be created. Pictures are built on up to workers threads (0: one per core, at most
// 8) with exactly the files one thread would write; stop is asked before each sample, and its
// first yes ends the preparation with PreparationStopped. Runs on a worker thread.
[[nodiscard]] PreparedDataset prepareConfirmerDataset(const DatasetPreparationOptions& options,
                                                      const std::optional<QString>& modelFilter,
                                                      const QString& workingFolder, int workers = 0,
                                                      const PreparationStopRequest& stop = {});

// The same in the Create ML working folder of this instance.
[[nodiscard]] PreparedDataset prepareConfirmerDataset(const DatasetPreparationOptions& options,
                                                      const std::optional<QString>& modelFilter);

} // namespace scorvane
