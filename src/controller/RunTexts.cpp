/*
 * Formats a run's figures for display, bringing non-finite and out-of-range numbers into range
 * before they are printed.
 */
#include "controller/RunTexts.h"

#include "platform/Localization.h"

#include <algorithm>
#include <cmath>

namespace scorvane {

QString formatDuration(double seconds)
{
    // Rounded before it is split, so 59.6 gives 1:00 and not 0:60. Negative and non-finite values
    // give 0:00.
    const qint64 total = std::max<qint64>(0, static_cast<qint64>(std::llround(std::isfinite(seconds) ? seconds : 0.0)));
    const qint64 hours = total / 3600;
    const qint64 minutes = (total % 3600) / 60;
    const qint64 rest = total % 60;
    // Hours appear only when needed: 3599 gives 59:59 and 3600 gives 1:00:00.
    if (total < 3600)
        return QStringLiteral("%1:%2").arg(total / 60).arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(rest, 2, 10, QLatin1Char('0'));
}

QString progressPercentText(double progress)
{
    const double clamped = std::clamp(std::isfinite(progress) ? progress : 0.0, 0.0, 1.0);
    return QString::asprintf("%.0f%%", clamped * 100.0);
}

QString remainingTimeText(bool isTraining, const std::optional<double>& remainingSeconds)
{
    // Checked first, so an estimate left from an ended run is not shown.
    if (!isTraining)
        return QStringLiteral("—");
    if (!remainingSeconds)
        return localized("Estimating…");
    if (*remainingSeconds <= 1.0)
        return localized("Finishing…");
    return formatDuration(*remainingSeconds);
}

} // namespace scorvane
