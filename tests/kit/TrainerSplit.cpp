// trainer-split: prints the trainer's own train/validation split of the datasets as JSON, for the
// kit tests that check export_dataset.py against it.
//
//   kit_trainer_split --new-impact <root> [--all-holes <root>] [--model <name>] [--tight-box <px>]
//
// Output: {"train": [...], "validation": [...], "report": [...]}, each sample in split order as
// {"source": "impact" or "allholes", "origin": its path below images/train, "positive": bool,
//  "size": [width, height] or null, "boxes": [{"x", "y", "width", "height"}, ...]}, the boxes
// converted (and tightened with --tight-box above 0) as the trainer converts them.

#include "dataset/DatasetLayout.h"
#include "dataset/DetectorDataset.h"
#include "dataset/LabelBoxes.h"
#include "dataset/LabelText.h"
#include "dataset/LabeledImage.h"
#include "dataset/SessionSplit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <optional>

namespace {

using scorvane::LabeledImage;

// Each sample's root follows from its source: impact samples resolve against impactRoot, any other
// source against allHolesRoot. The list keeps the order of the samples, since the position within
// the split is part of what gets compared.
QJsonArray describe(const QList<LabeledImage>& samples, const QString& impactRoot, const QString& allHolesRoot,
                    const scorvane::DatasetPreparationOptions& options)
{
    QJsonArray list;
    for (const LabeledImage& sample : samples) {
        const QString root = sample.source == scorvane::layout::impactSource ? impactRoot : allHolesRoot;
        const QString images = scorvane::layout::joinPath(root, scorvane::layout::imagesFolder);
        QJsonObject entry{{QStringLiteral("source"), sample.source},
                          {QStringLiteral("origin"), QDir(images).relativeFilePath(sample.image)},
                          {QStringLiteral("positive"), sample.positive}};
        // The boxes are converted to pixels, so nothing can be converted without the picture's
        // size. A picture whose size cannot be read still gets an entry, with a null size and an
        // empty box list, so that the split stays complete.
        const std::optional<QSizeF> size = scorvane::imagePixelSize(sample.image);
        QJsonArray boxes;
        if (size) {
            entry.insert(QStringLiteral("size"), QJsonArray{size->width(), size->height()});
            // A label file that cannot be read counts as empty text. The tightening limit is asked
            // for per sample, because it depends on the sample as well as on the options.
            const auto converted =
                scorvane::convertLabelBoxes(scorvane::readLabelFile(sample.label).value_or(QString()),
                                            scorvane::tighteningLimit(options, sample), size->width(), size->height());
            for (const scorvane::PixelBox& box : converted.boxes)
                boxes.append(scorvane::pixelBoxJson(box));
        } else {
            entry.insert(QStringLiteral("size"), QJsonValue::Null);
        }
        entry.insert(QStringLiteral("boxes"), boxes);
        list.append(entry);
    }
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QString impactRoot;
    QString allHolesRoot;
    std::optional<QString> model;
    scorvane::DatasetPreparationOptions options;
    options.tightenNormalBoxes = false;
    // Options come as name and value pairs, so the loop steps by two and looks at a name only when
    // a value follows it. An option given twice keeps its last value.
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == u"--new-impact")
            impactRoot = arguments[i + 1];
        else if (arguments[i] == u"--all-holes")
            allHolesRoot = arguments[i + 1];
        else if (arguments[i] == u"--model")
            model = arguments[i + 1];
        else if (arguments[i] == u"--tight-box") {
            // Text that is not a number converts to 0, which turns tightening off just as a
            // negative number does.
            options.tightenedBoxPixels = arguments[i + 1].toLongLong();
            options.tightenNormalBoxes = options.tightenedBoxPixels > 0;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(arguments[i]));
            return 2;
        }
    }

    QList<LabeledImage> samples;
    // An impact root that is no folder adds no samples. Impact samples are put ahead of the
    // all-holes ones, and this joint list is what gets split.
    if (!impactRoot.isEmpty() && QFileInfo(impactRoot).isDir())
        samples += scorvane::loadSamples(impactRoot, scorvane::layout::impactSource.toString(), model);
    if (!allHolesRoot.isEmpty())
        samples += scorvane::loadSamples(allHolesRoot, scorvane::layout::allHolesSource.toString(), model);
    QStringList report;
    // The split also fills the report through its reference argument, so it has to run before the
    // result object is put together.
    const scorvane::SessionSplit split =
        scorvane::splitBySession(samples, report, [](const LabeledImage& sample) { return sample.positive; });

    const QJsonObject result{
        {QStringLiteral("train"), describe(split.train, impactRoot, allHolesRoot, options)},
        {QStringLiteral("validation"), describe(split.validation, impactRoot, allHolesRoot, options)},
        {QStringLiteral("report"), QJsonArray::fromStringList(report)}};
    const QByteArray json = QJsonDocument(result).toJson(QJsonDocument::Compact);
    // Standard output carries only the JSON and a closing newline. The complaint about an unknown
    // argument goes to standard error with exit code 2, so a caller can parse the output as it is.
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}
