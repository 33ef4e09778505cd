// scorvane-demo-dataset: writes a realistic demo of both training datasets where the trainer looks
// for them inside a home folder, so the trainer can be tried without the companion app.

#include "demo/DemoDataset.h"
#include "demo/TargetArt.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <cstdio>

namespace {

using scorvane::demo::DemoDatasetCounts;
using scorvane::demo::DemoOptions;

// Uses fputs rather than printf, so a percent sign in a path is printed as it is. The converted
// bytes live only until the end of the statement, so they are used within it.
void print(const QString& text)
{
    std::fputs(qPrintable(text + u'\n'), stdout);
}
// Only reports; the caller decides whether to go on, which lets several mistakes be shown in one
// run.
void fail(const QString& text)
{
    std::fputs(qPrintable(text + u'\n'), stderr);
}

// Accepts digits, an x or X and digits with nothing around them: "1024x768" gives 1024 by 768,
// while "1024 x 768" gives nullopt. Only the form is checked here, not whether the smallest size
// is below the largest.
std::optional<QSize> parseSize(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)[xX](\\d+)$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

QString describe(const QString& title, const QString& root, const DemoDatasetCounts& counts)
{
    // The first arg call fills %1 and %2 together, and each later one fills the lowest number
    // left, so the order of the chain must follow the numbering in the text.
    QString text = QStringLiteral("%1: %2\n  %3 pictures: %4 positive, %5 negative, %6 malformed; %7 pre-shot pictures "
                                  "(%8 positive samples have one); %9 dated by file name only")
                       .arg(title, root)
                       .arg(counts.pictures)
                       .arg(counts.positives)
                       .arg(counts.negatives)
                       .arg(counts.malformed)
                       .arg(counts.preShotPictures)
                       .arg(counts.preShotPositive)
                       .arg(counts.datedByNameOnly);
    text += QStringLiteral("\n  target models: %1").arg(counts.targetModels.join(QStringLiteral(", ")));
    // Malformed samples alone do not bring up this line, because the first part already reports
    // their number.
    if (counts.hiddenFiles > 0 || counts.unreadablePictures > 0)
        text += QStringLiteral("\n  faults: %1 malformed samples, %2 hidden files, %3 unreadable pictures")
                    .arg(counts.malformed)
                    .arg(counts.hiddenFiles)
                    .arg(counts.unreadablePictures);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("scorvane-demo-dataset"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a demo new-impact dataset and all-holes dataset inside <home>/Library/Containers/"
                       "com.Draxley.ScorvaneLive/..., where the trainer reads them by default."));
    parser.addHelpOption();
    // Supplies the values of options left out on the command line, which then go through the same
    // parsing as typed ones. The help texts repeat these defaults by hand, so a change in
    // DemoOptions has to be made there as well.
    const DemoOptions defaults;
    const QCommandLineOption home(QStringLiteral("home"), QStringLiteral("Home folder to write into (required)."),
                                  QStringLiteral("folder"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Random seed (default 1)."),
                                  QStringLiteral("N"), QString::number(defaults.seed));
    const QCommandLineOption days(QStringLiteral("days"), QStringLiteral("Shooting days (default 3)."),
                                  QStringLiteral("N"), QString::number(defaults.days));
    const QCommandLineOption perDay(QStringLiteral("per-day"),
                                    QStringLiteral("New-impact samples per target model and day (default 8)."),
                                    QStringLiteral("N"), QString::number(defaults.perDay));
    const QCommandLineOption allHolesPerDay(
        QStringLiteral("all-holes-per-day"),
        QStringLiteral("All-holes pictures per target model and day (default 4; 0 for none)."), QStringLiteral("N"),
        QString::number(defaults.allHolesPerDay));
    const QCommandLineOption models(QStringLiteral("models"),
                                    QStringLiteral("Comma-separated target models (default all: %1).")
                                        .arg(scorvane::demo::demoTargetModelNames().join(QStringLiteral(", "))),
                                    QStringLiteral("list"));
    // The size defaults are written here and not taken from DemoOptions; they replace its sizes on
    // each run.
    const QCommandLineOption minSize(QStringLiteral("min-size"),
                                     QStringLiteral("Smallest picture size (default 800x600)."), QStringLiteral("WxH"),
                                     QStringLiteral("800x600"));
    const QCommandLineOption maxSize(QStringLiteral("max-size"),
                                     QStringLiteral("Largest picture size (default 4000x3000)."), QStringLiteral("WxH"),
                                     QStringLiteral("4000x3000"));
    const QCommandLineOption negatives(QStringLiteral("negatives"),
                                       QStringLiteral("Share of missed shots, 0 to 1 (default 0.2)."),
                                       QStringLiteral("share"), QString::number(defaults.negativeShare));
    const QCommandLineOption faults(QStringLiteral("faults"),
                                    QStringLiteral("Add a missing label, invalid label lines, hidden files and an "
                                                   "unreadable picture."));
    const QCommandLineOption threads(QStringLiteral("threads"),
                                     QStringLiteral("Worker threads (default: one per core)."), QStringLiteral("N"),
                                     QStringLiteral("0"));
    parser.addOptions({home, seed, days, perDay, allHolesPerDay, models, minSize, maxSize, negatives, faults, threads});
    // Ends the process itself after --help or on an unknown option or missing value, so the code
    // below sees only a well-formed command line.
    parser.process(application);

    if (!parser.isSet(home)) {
        fail(QStringLiteral("--home is required."));
        // Prints the help and exits with status 2; it does not return.
        parser.showHelp(2);
    }
    DemoOptions options;
    // Gathers the outcome of the checks below, so that one run reports several wrong values before
    // giving up.
    bool ok = true;
    // Uses its own flag for the conversion and only ever clears ok, so a good value cannot hide an
    // earlier bad one. A failed conversion returns 0, which is never used because the run stops at
    // the check of ok.
    auto number = [&](const QCommandLineOption& option) {
        bool valid = false;
        const int value = parser.value(option).toInt(&valid);
        if (!valid) {
            fail(QStringLiteral("--%1 needs a whole number.").arg(option.names().front()));
            ok = false;
        }
        return value;
    };
    // Writes its outcome straight into ok, overwriting what was there. It therefore has to come
    // before the calls of number(), or a valid seed would wipe out their failures.
    options.seed = parser.value(seed).toULongLong(&ok);
    if (!ok)
        fail(QStringLiteral("--seed needs a whole number."));
    options.days = number(days);
    options.perDay = number(perDay);
    options.allHolesPerDay = number(allHolesPerDay);
    options.threads = number(threads);
    // Without --models the list from DemoOptions stays. Empty entries are dropped, so "Fox,,Owl"
    // gives two names.
    if (parser.isSet(models))
        options.targetModels = parser.value(models).split(u',', Qt::SkipEmptyParts);
    // Allows spaces after the commas: "Fox, Owl" would otherwise ask for a model named " Owl".
    for (QString& name : options.targetModels)
        name = name.trimmed();
    const auto smallest = parseSize(parser.value(minSize));
    const auto largest = parseSize(parser.value(maxSize));
    if (!smallest || !largest) {
        fail(QStringLiteral("Sizes are written WIDTHxHEIGHT, for example 1024x768."));
        ok = false;
    } else {
        options.minSize = *smallest;
        options.maxSize = *largest;
    }
    bool shareValid = false;
    options.negativeShare = parser.value(negatives).toDouble(&shareValid);
    if (!shareValid) {
        fail(QStringLiteral("--negatives needs a number from 0 to 1."));
        ok = false;
    }
    options.faults = parser.isSet(faults);
    // Nothing has been written up to here. Status 2 stands for a wrong command line, 1 for a
    // failed generation.
    if (!ok)
        return 2;

    const auto roots = scorvane::demo::demoDatasetRoots(parser.value(home));
    QElapsedTimer timer;
    timer.start();
    QString error;
    const auto report = scorvane::demo::generateDemoDatasets(options, roots, &error);
    if (!report) {
        fail(error);
        return 1;
    }
    const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    // Pre-shot pictures are counted apart from the sample pictures, so they are added: 100 samples
    // with 60 pre-shot pictures and 20 all-holes pictures make 180. The rate below is based on
    // this sum, not on the number of files.
    const qint64 pictures = report->newImpact.pictures + report->newImpact.preShotPictures + report->allHoles.pictures;
    print(describe(QStringLiteral("New-impact dataset"), report->roots.newImpact, report->newImpact));
    print(describe(QStringLiteral("All-holes dataset"), report->roots.allHoles, report->allHoles));
    // Megabytes are decimal, so 123,456,789 bytes print as 123.5. The timer counts whole
    // milliseconds, so a very short run can give 0 seconds; the rate is then printed as 0 instead
    // of dividing by zero.
    print(QStringLiteral("Wrote %1 files (%2 pictures), %3 MB in %4 s: %5 pictures per second on %6 threads.")
              .arg(report->files)
              .arg(pictures)
              .arg(static_cast<double>(report->bytes) / 1e6, 0, 'f', 1)
              .arg(seconds, 0, 'f', 2)
              .arg(seconds > 0 ? static_cast<double>(pictures) / seconds : 0.0, 0, 'f', 1)
              .arg(report->threads));
    return 0;
}
