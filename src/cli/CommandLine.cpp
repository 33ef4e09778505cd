/*
 * Turns the argument list into one checked CommandLineRequest, or throws a UsageError with a text
 * for the user. parseCommandLine() first sorts the arguments into positional ones and option-value
 * pairs, then reads the command from the positional ones, and only then checks and applies the
 * options. That delay lets options stand before the command, which decides what is allowed. A new
 * option needs an entry in optionsOf(), a branch in applyOption(), a line in helpText() and, if it
 * carries a value, an entry in takesValue().
 */
#include "cli/CommandLine.h"

#include <QSet>

#include <map>

namespace scorvane::cli {

namespace {

// The options each command accepts, besides --help and --json.
const QSet<QString>& datasetOptions()
{
    static const QSet<QString> options{QStringLiteral("--new-impact"), QStringLiteral("--no-new-impact"),
                                       QStringLiteral("--all-holes"), QStringLiteral("--no-all-holes")};
    return options;
}

QSet<QString> optionsOf(Command command)
{
    // This is a copy, so the additions below leave the shared static set unchanged for the next
    // call.
    QSet<QString> options = datasetOptions();
    const QSet<QString> preparation{QStringLiteral("--target"), QStringLiteral("--tight-box"),
                                    QStringLiteral("--no-tight-box")};
    switch (command) {
    case Command::train:
        options.unite(preparation);
        options.unite({QStringLiteral("--iterations"), QStringLiteral("--out"), QStringLiteral("--install"),
                       QStringLiteral("--progress-json")});
        break;
    case Command::evaluate:
        options.unite(preparation);
        options.insert(QStringLiteral("--split"));
        break;
    case Command::scan:
    case Command::help:
        break;
    }
    return options;
}

// Asked before the command is known, so the set covers the valued options of all commands
// together. A name not listed counts as a plain switch: --bogus=3 is refused for having a value
// before anyone checks whether the option exists.
bool takesValue(const QString& option)
{
    static const QSet<QString> valued{QStringLiteral("--new-impact"), QStringLiteral("--all-holes"),
                                      QStringLiteral("--target"),     QStringLiteral("--tight-box"),
                                      QStringLiteral("--iterations"), QStringLiteral("--out"),
                                      QStringLiteral("--split")};
    return valued.contains(option);
}

// A fraction, a word or a number beyond 64 bits fails the conversion and gets the first message; 0
// and -3 convert and get the second. There is no upper limit here, so --iterations 1000000 is
// accepted.
qint64 positiveNumber(const QString& option, const QString& value)
{
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok)
        throw UsageError(QStringLiteral("%1 needs a whole number, not “%2”.").arg(option, value));
    if (number < 1)
        throw UsageError(QStringLiteral("%1 %2 is out of range: it must be at least 1.").arg(option, value));
    return number;
}

QString commandName(Command command)
{
    switch (command) {
    case Command::scan:
        return QStringLiteral("scan");
    case Command::train:
        return QStringLiteral("train");
    case Command::evaluate:
        return QStringLiteral("evaluate");
    case Command::help:
        break;
    }
    // Reached for help only. The switch has no default label, which lets compilers warn when a new
    // command is not handled.
    return QStringLiteral("help");
}

// Expects a name that has already passed the optionsOf() check; a name without a branch would be
// ignored silently. A repeated option overwrites the earlier one, so --iterations 50 --iterations
// 80 gives 80. For switches the value is an empty string and is not read.
void applyOption(CommandLineRequest& request, const QString& option, const QString& value)
{
    DatasetChoices& dataset = request.dataset;
    if (option == u"--new-impact")
        dataset.newImpactFolder = value;
    else if (option == u"--no-new-impact")
        dataset.noNewImpact = true;
    else if (option == u"--all-holes")
        dataset.allHolesFolder = value;
    else if (option == u"--no-all-holes")
        dataset.noAllHoles = true;
    else if (option == u"--target")
        dataset.targetModel = value;
    else if (option == u"--tight-box")
        dataset.tightBoxPixels = positiveNumber(option, value);
    else if (option == u"--no-tight-box")
        dataset.noTightBox = true;
    else if (option == u"--iterations")
        request.iterations = positiveNumber(option, value);
    else if (option == u"--out")
        request.outputPath = value;
    else if (option == u"--install")
        request.install = true;
    else if (option == u"--progress-json")
        request.progressJson = true;
    else if (option == u"--split") {
        static const std::map<QString, EvaluationSplit> splits{
            {QStringLiteral("validation"), EvaluationSplit::validation},
            {QStringLiteral("train"), EvaluationSplit::train},
            {QStringLiteral("all"), EvaluationSplit::all}};
        // The lookup is exact and case-sensitive, so Train is refused while train is found.
        const auto found = splits.find(value);
        if (found == splits.end())
            throw UsageError(QStringLiteral("--split must be validation, train or all, not “%1”.").arg(value));
        request.split = found->second;
    }
}

// Looks at what the finished request holds and not at the order of the arguments, so a pair is
// refused whichever of the two came first.
void checkExclusive(bool first, bool second, const char* firstName, const char* secondName)
{
    if (first && second)
        throw UsageError(QStringLiteral("%1 and %2 cannot be used together.")
                             .arg(QString::fromUtf8(firstName), QString::fromUtf8(secondName)));
}

} // namespace

CommandLineRequest parseCommandLine(const QStringList& arguments)
{
    CommandLineRequest request;
    QStringList positional;
    // options and values run in parallel: entry i of one belongs to entry i of the other, so both
    // must be appended to together.
    QStringList options;
    QStringList values;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Help ends the parsing at once with an untouched request, so train --help does not
        // complain about the model kind. Errors found earlier in the list are still thrown first,
        // and a --help that directly follows a valued option, as in --out --help, is consumed as
        // its value.
        if (argument == u"--help" || argument == u"-h")
            return CommandLineRequest{};
        // Handled here and not recorded in options, because it is accepted with every command and
        // would fail the optionsOf() check.
        if (argument == u"--json") {
            request.json = true;
            continue;
        }
        // A lone dash counts as a positional argument; anything longer that starts with a dash is
        // treated as an option.
        if (!argument.startsWith(u'-') || argument == u"-") {
            positional.append(argument);
            continue;
        }
        QString option = argument;
        std::optional<QString> value;
        // Only the first equals sign splits, so --out=a=b.mlmodel gives the value a=b.mlmodel.
        // With --out= the value is present but empty, and the next argument is not taken in its
        // place.
        if (const qsizetype equals = argument.indexOf(u'='); equals > 0) {
            option = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        if (takesValue(option) && !value) {
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("%1 needs a value.").arg(option));
            // The next argument is taken whatever it looks like, and the loop index moves past it.
            // So --iterations -5 reaches positiveNumber(), which reports the range, and -5 is not
            // mistaken for an option.
            value = arguments.at(++i);
        } else if (!takesValue(option) && value) {
            throw UsageError(QStringLiteral("%1 takes no value.").arg(option));
        }
        options.append(option);
        values.append(value.value_or(QString()));
    }

    if (positional.isEmpty())
        throw UsageError(QStringLiteral("No command given. Run with --help to see the commands."));
    // takeFirst() needs a non-empty list, hence the check before it here and again for the model
    // kind and the model path. Each call also removes what it reads, so whatever is left after the
    // command's own arguments is surplus.
    const QString command = positional.takeFirst();
    if (command == u"scan") {
        request.command = Command::scan;
    } else if (command == u"train") {
        request.command = Command::train;
        if (positional.isEmpty())
            throw UsageError(QStringLiteral("train needs the model kind: confirmer or detector."));
        const QString kind = positional.takeFirst();
        if (kind == u"confirmer")
            request.modelKind = TrainerModelKind::confirmer;
        else if (kind == u"detector")
            request.modelKind = TrainerModelKind::detector;
        else
            throw UsageError(QStringLiteral("The model kind must be confirmer or detector, not “%1”.").arg(kind));
    } else if (command == u"evaluate") {
        request.command = Command::evaluate;
        if (positional.isEmpty())
            throw UsageError(QStringLiteral("evaluate needs the model file to measure."));
        request.modelPath = positional.takeFirst();
    } else {
        throw UsageError(QStringLiteral("Unknown command “%1”. Run with --help to see the commands.").arg(command));
    }
    // Only the first surplus argument is named: train detector a b reports a.
    if (!positional.isEmpty())
        throw UsageError(QStringLiteral("Unexpected argument “%1”.").arg(positional.first()));

    const QSet<QString> allowed = optionsOf(request.command);
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (!allowed.contains(options.at(i))) {
            // The options of train together with --split make up all the options there are, so
            // this test tells a known option used with the wrong command from an unknown one. scan
            // --out x.mlmodel is told that --out is not an option of scan, while scan --bogus gets
            // the unknown option text.
            if (optionsOf(Command::train).contains(options.at(i)) || options.at(i) == u"--split")
                throw UsageError(
                    QStringLiteral("%1 is not an option of %2.").arg(options.at(i), commandName(request.command)));
            throw UsageError(
                QStringLiteral("Unknown option %1. Run with --help to see the options.").arg(options.at(i)));
        }
        applyOption(request, options.at(i), values.at(i));
    }
    const DatasetChoices& dataset = request.dataset;
    // The pairs are compared only after all options have been applied, since either half may come
    // last. An empty folder value still counts as given, because has_value() looks at presence and
    // not at content.
    checkExclusive(dataset.newImpactFolder.has_value(), dataset.noNewImpact, "--new-impact", "--no-new-impact");
    checkExclusive(dataset.allHolesFolder.has_value(), dataset.noAllHoles, "--all-holes", "--no-all-holes");
    checkExclusive(dataset.tightBoxPixels.has_value(), dataset.noTightBox, "--tight-box", "--no-tight-box");
    // Checked only when --out was given; otherwise outputPath stays empty. The comparison is
    // case-sensitive, so model.MLMODEL is refused.
    if (request.outputPath && !request.outputPath->endsWith(QStringLiteral(".mlmodel")))
        throw UsageError(QStringLiteral("--out must name a .mlmodel file, not “%1”.").arg(*request.outputPath));
    return request;
}

// The text is written by hand and not built from the option sets, so it has to be changed along
// with them. The clamping it describes does not happen in this parser: --tight-box 500 is stored
// in the request as 500.
QString helpText()
{
    return QStringLiteral("Usage: scorvane-ai-trainer-cli COMMAND [OPTIONS]\n"
                          "\n"
                          "Trains, measures and installs the trainer's models without a window. Options not given\n"
                          "come from the trainer's stored settings; nothing here changes them.\n"
                          "\n"
                          "Commands:\n"
                          "  scan                          Scan the dataset: counts, target models, readiness for\n"
                          "                                each model kind, and the status texts the window shows.\n"
                          "  train confirmer|detector      One whole training run, as Train & Install runs it.\n"
                          "                                Without --install the model is only saved to --out.\n"
                          "  evaluate MODEL.mlmodel        Measure a written shot confirmer or hole detector on the\n"
                          "                                dataset, prepared and split as a training run does.\n"
                          "\n"
                          "Dataset options (every command):\n"
                          "  --new-impact DIR              Use the new-impact dataset in DIR.\n"
                          "  --no-new-impact               Leave the new-impact dataset out.\n"
                          "  --all-holes DIR               Use the all-holes dataset in DIR.\n"
                          "  --no-all-holes                Leave the all-holes dataset out.\n"
                          "\n"
                          "Preparation options (train, evaluate):\n"
                          "  --target MODEL                Only pictures of this target model.\n"
                          "  --tight-box PX                Tighten normal boxes to PX pixels (clamped to 6 to 120).\n"
                          "  --no-tight-box                Keep the boxes as labelled.\n"
                          "\n"
                          "Training options (train):\n"
                          "  --iterations N                Iterations (clamped: confirmer 10 to 500, detector 100\n"
                          "                                to 20000).\n"
                          "  --out FILE.mlmodel            Save the trained model here (default: the model's own\n"
                          "                                name in the current folder).\n"
                          "  --install                     Install the model for ScorvaneLive as the window does.\n"
                          "  --progress-json               Write the progress and the training log to standard\n"
                          "                                error as JSON lines: {\"log\": text} for a log line,\n"
                          "                                and whenever the window's progress display changes\n"
                          "                                {\"stage\", \"progress\" (0 to 1), \"estimated\",\n"
                          "                                \"elapsedSeconds\", \"remainingSeconds\" (null while\n"
                          "                                estimating)}.\n"
                          "\n"
                          "Evaluation options (evaluate):\n"
                          "  --split validation|train|all  Which prepared pictures to measure (default validation).\n"
                          "\n"
                          "Output:\n"
                          "  --json                        Print the result as one JSON object on standard output.\n"
                          "  -h, --help                    Show this text.\n"
                          "\n"
                          "Progress and the training log go to standard error: one updating line on a terminal,\n"
                          "plain lines otherwise. Ctrl+C cancels a training as Cancel does.\n"
                          "\n"
                          "Exit status: 0 success, 1 failed or refused run, 2 bad arguments (also a missing folder or\n"
                          "an unusable model file), 130 stopped with Ctrl+C.\n");
}

} // namespace scorvane::cli
