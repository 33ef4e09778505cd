#pragma once

#include "demo/DemoRandom.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace scorvane::demo {

enum class TargetDesign { Rings, DartBoard, FiveCircles, Fox, Deer };

// One kind of paper target the demo photographs: its folder name, how the companion app types it
// ("Normal" or "VisiColor"), its paper aspect (width / height) and its printed design.
struct TargetModel {
    QString name;
    QString targetType;
    double aspect = 1.0;
    TargetDesign design = TargetDesign::Rings;
};

// The target models the demo knows, in their default order.
[[nodiscard]] const std::vector<TargetModel>& demoTargetModels();
[[nodiscard]] QStringList demoTargetModelNames();
[[nodiscard]] std::optional<TargetModel> findTargetModel(const QString& name);

// Paints the clean target (paper colour and texture, print, scoring numbers) into an RGB32 canvas
// of the given size. Pure function of its arguments; safe to call from several threads.
[[nodiscard]] QImage paintTarget(const TargetModel& model, QSize size, quint64 seed);

// Where shooters aim on this target, in canvas pixels, and how far shots scatter around it.
[[nodiscard]] std::vector<QPointF> aimPoints(const TargetModel& model, QSizeF canvas);
[[nodiscard]] double shotSpread(const TargetModel& model, QSizeF canvas);

} // namespace scorvane::demo
