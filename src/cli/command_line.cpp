/*
 * Turns the program's arguments into an Invocation, or into an exit status once the text for it is
 * printed. The options are declared first, which also fills a table of those that take a value.
 * Two scans of the raw arguments use that table to name mistakes that would otherwise be misread,
 * and then CLI11 parses. Checks that join several options come last, as the import's raw texts
 * move into its ImportOptions. Misuse found at any of these stages leaves by one route: a message,
 * the usage lines and a single status.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <cmath>

#include "console/answers/answer_scan.h"
#include "console/answers/moving_answers.h"
#include "stats/moving_statistics.h"

#ifndef TOLVANEX_VERSION
// Stands in when the build defines no version. It has to be a string literal, since it is joined
// to "tolvanex " by literal concatenation.
#define TOLVANEX_VERSION "unknown"
#endif

namespace tvx {
namespace {

// Each way to call the program, once: the subcommands' usage is their line.
struct UsageLine {
    const char* subcommand;  // null for the lines of the program alone
    const char* line;
};
// The subcommand names must match those given to add_subcommand, because the help looks its line
// up by the subcommand's own name. The order here is the order printed.
constexpr UsageLine kUsageLines[] = {
    {nullptr, "tolvanex [-C DIR | DIR]"},
    {"import", "tolvanex [-C DIR] import [OPTIONS] FILE"},
    {"examples", "tolvanex examples [DIR]"},
    {"report", "tolvanex [-C DIR] report NAME"},
    {nullptr, "tolvanex --help | --version | import --help"},
};

// Every line for the program (subcommand null), or the subcommand's own.
std::string usage(const char* subcommand = nullptr) {
    std::string text;
    for (const UsageLine& usage : kUsageLines) {
        // The null test comes before the string_view, which must not be built from a null pointer.
        // With no subcommand asked for, no line is skipped.
        if (subcommand != nullptr &&
            (usage.subcommand == nullptr || std::string_view(usage.subcommand) != subcommand))
            continue;
        // Only the first line kept carries "usage: "; later ones get seven spaces, the same width,
        // so the commands line up.
        text += (text.empty() ? "usage: " : "       ") + std::string(usage.line) + "\n";
    }
    return text;
}

constexpr const char* kDescription =
    "TolVanex, a quality assurance training tool: process histories, regret\n"
    "functions and process capability curves on an 80x25 PC text screen. Alone\n"
    "it runs the session in the current directory (or DIR), where it reads and\n"
    "writes its files.";

constexpr const char* kImportDescription =
    "Writes a history file from a CSV or plain-text\n"
    "table: the file a keyboard session would have\n"
    "written for the same answers, for batch mode to\n"
    "replay. Nothing is written unless every value is\n"
    "a finite number.";

constexpr const char* kExamplesDescription =
    "Copies the example histories, regret calcs and\n"
    "new data into DIR (the current directory by\n"
    "default), never over an existing file.";

constexpr const char* kReportDescription =
    "Writes NAME.html, one page with the results of\n"
    "the session whose output file is NAME.out and\n"
    "the plots it saved, from the files in the\n"
    "directory (-C DIR, or the current one).";

constexpr const char* kFooter =
    "Exit status: 0 when done; 1 after Esc in the interrupt dialogue, without a\n"
    "terminal, or when an import, the examples or a report fail; 2 for a command\n"
    "line that cannot work; 3 when the session ends with a file it wrote\n"
    "incomplete, missing or replaced, or one it had to write not created; 4 when\n"
    "another session is working in the directory (one session to a directory:\n"
    "this one writes nothing). See tolvanex(1).";

// The separators that --sep takes, by character or by name.
const std::map<std::string, std::string> kSeparatorNames = {
    {",", ","}, {";", ";"}, {"\t", "\t"}, {"comma", ","}, {"semicolon", ";"}, {"tab", "\t"},
};

// The moving statistics options, by number or by name.
const std::map<std::string, int> kMovingOptions = {
    {"none", kNoMovingStatistics},
    {"differences", kFirstDifferences},
    {"ewma", kEwma},  // exponentially weighted moving average
    {"deviations", kDeviationsFromEwma},
};

// An answer that the data description's prompt could have been given: at
// most kMovingValueLength characters of its keys, read whole as a number
// ("%lf"), so that the replay can be given the same answer.
CLI::Validator prompt_answer(const char* keys) {
    // CLI11 takes an empty string from a validator as acceptance and any other text as the error.
    // The lambda copies the pointer, not the characters, so keys must outlive the parse.
    return CLI::Validator(
        [keys](std::string& text) -> std::string {
            double value = 0.0;
            const char* end = nullptr;
            // The length and the characters are checked before the scan. The end pointer must then
            // reach the terminator, so a text that is a number only in its front part is refused.
            if (!text.empty() && text.size() <= static_cast<std::size_t>(kMovingValueLength) &&
                text.find_first_not_of(keys) == std::string::npos &&
                scan_double(text.c_str(), value, &end) && *end == '\0')
                return "";
            return "not an answer its prompt takes (a number of at most " +
                   std::to_string(kMovingValueLength) + " characters of " + std::string(keys) +
                   "): " + text;
        },
        "");
}

// A factor that every value can be multiplied by: a finite number but 0.
CLI::Validator scale_factor() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0.0;
            const char* end = nullptr;
            // "1000" passes; "1000x" fails because the scan stops at the x, and a factor that
            // overflows to infinity fails on isfinite.
            if (scan_double(text.c_str(), value, &end) && *end == '\0' && value != 0.0 &&
                std::isfinite(value))
                return "";
            return "a number other than 0 is needed, not " + text;
        },
        "");
}

// CLI11 adds a validator's description to the type shown in the help; the empty one keeps that
// column to the argument's name.
const CLI::Validator kDirectory = CLI::Validator(CLI::ExistingDirectory).description("");

// Help with our usage lines, and each option with only its argument's name:
// the descriptions say the rest.
class HelpFormatter : public CLI::Formatter {
  public:
    HelpFormatter() { column_width(24); }
    std::string make_usage(const CLI::App* app, std::string) const override {
        // The program itself has no parent and gets the whole list; a subcommand gets the line
        // under its own name.
        return app->get_parent() == nullptr ? usage() : usage(app->get_name().c_str());
    }
    std::string make_option_opts(const CLI::Option* option) const override {
        std::string type = option->get_type_name();
        // A minimum of 0 expected values marks a flag, which is shown without an argument name.
        return type.empty() || option->get_expected_min() == 0 ? "" : " " + type;
    }
};

// The import's options as CLI11 delivers them, before settle_import checks them against each other
// and fills ImportOptions.
struct ImportArguments {
    std::vector<std::string> inputs;  // one; more is refused with a message of its own
    std::string column;
    std::vector<std::string> pairs;
    std::vector<std::string> names;
    std::string separator;
    bool header = false, no_header = false;
    int moving = 0;
    // Kept as text, not as numbers, so that the validators see what was typed and the weight and
    // start-up answers can be passed on character for character.
    std::string weight, startup;
    std::string scale;
    bool first = false;
};

// The options that take a value, under each of their names, with what the
// value is and whether it is a list, for the message when it is empty:
// CLI11 reads "--name=" as --name taking the next argument, and an empty
// argument as no column at all. Filled as the options are declared.
struct ValueOption {
    std::string what;  // "a column"
    bool list = false;
};
using ValueOptions = std::map<std::string, ValueOption>;

// Declares an option that takes a value, shown in the help as type, and
// keeps what the value is under each of its names.
template <typename T>
CLI::Option* add_value_option(CLI::App& app, ValueOptions& values, const std::string& names,
                              T& variable, const std::string& help, const std::string& type,
                              const std::string& what) {
    CLI::Option* option = app.add_option(names, variable, help)->type_name(type);
    // The help's type text also decides the parsing: a comma in it makes the option a list split
    // at commas. Rewording a type can therefore change how its value is read.
    bool list = type.find(',') != std::string::npos;  // A,B and NAME[,NAME]
    if (list) option->delimiter(',');
    // CLI11 gives these names without their dashes. They are put back so that the keys compare
    // equal to the arguments as typed.
    for (const std::string& name : option->get_snames())
        values["-" + name] = ValueOption{what, list};
    for (const std::string& name : option->get_lnames())
        values["--" + name] = ValueOption{what, list};
    return option;
}

// Whether a list given to --pairs or --name leaves a piece empty.
bool has_empty_piece(const std::string& list) {
    // start is where the current piece begins. In "A,,B" the second search finds a comma at start,
    // 2, so a piece is empty; in "A," start reaches the size, 2, with no comma left, which is an
    // empty last piece. "A,B" ends with false.
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = list.find(',', start);
        if (comma == start || (comma == std::string::npos && start == list.size())) return true;
        if (comma == std::string::npos) return false;
        start = comma + 1;
    }
}

// An empty value, or an empty piece of a list, named before CLI11 misreads it.
std::string empty_value(const ValueOptions& values, int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // After a bare "--" the remaining arguments are positional, so none of them can be an
        // option with a value.
        if (argument == "--") break;
        std::string option = argument, value;
        bool attached = false;
        if (std::size_t equals = argument.find('=');
            argument.starts_with("--") && equals != std::string::npos) {
            // The split is at the first equals sign: "--name=" gives "--name" and an empty value,
            // and "--name=a=b" gives the value "a=b".
            option = argument.substr(0, equals);
            value = argument.substr(equals + 1);
            attached = true;
        }
        auto known = values.find(option);
        // Words that are not keys of the table pass unchecked, among them flags, file names and a
        // short option with its value attached, such as -c2.
        if (known == values.end()) continue;
        if (!attached) {
            if (i + 1 >= argc) continue;  // CLI11 says that the value is missing
            // Moving i on consumes the value, so a value that looks like an option is not examined
            // as one in the next round.
            value = argv[++i];
        }
        if (value.empty())
            return option + " needs " + known->second.what + ", and its value is empty";
        if (known->second.list && has_empty_piece(value))
            return option + " " + value + ": a name or column in the list is empty";
    }
    return "";
}

// A file given to import whose name begins with "-" (-x.csv) would be read
// as an option: said so, with the ways to name it. Options of import that
// take a value are passed over with their value, which may begin with "-".
std::string dash_file(const ValueOptions& values, int argc, const char* const* argv) {
    // Nothing is reported before the word import. In "-C import" that word is the value of -C and
    // is skipped with it, so it does not count as the subcommand.
    bool in_import = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--") break;
        // Only an option with a separate value matches here. The form "--output=-x.csv" goes on to
        // the test below, where its second dash keeps it from being reported.
        if (values.count(argument) > 0) {
            ++i;
            continue;
        }
        if (!in_import) {
            in_import = argument == "import";
            continue;
        }
        // A point or a slash tells "-x.csv" from a group of short flags. The size test below lets
        // a lone "-" through, which import takes as the standard input.
        bool looks_like_a_file = argument.find_first_of("./") != std::string::npos;
        if (argument.size() > 1 && argument[0] == '-' && argument[1] != '-' && looks_like_a_file)
            return argument +
                   " is read as an option; a file whose name begins with - is given as ./" +
                   argument + ", or after --";
    }
    return "";
}

// An invocation that asks the caller to exit with this status; whatever had to be printed has been
// printed by then.
Invocation answered(int status) {
    Invocation invocation;
    invocation.action = Invocation::Action::kExit;
    invocation.status = status;
    return invocation;
}

// Prints the message with the usage lines of the whole program, not of one subcommand, and hands
// back the exit for a misused command line.
Invocation misused(std::ostream& err, const std::string& message) {
    err << "tolvanex: " << message << "\n" << usage();
    return answered(kCommandLineMisused);
}

// The import answers, with the checks that involve more than one option.
std::string settle_import(const ImportArguments& given, CLI::App& import, ImportOptions& options) {
    // Returns an empty string when all is settled, or else the message for the user. On a message
    // options may be partly filled; the caller then drops the whole invocation.
    TableImportOptions& table = options.table;
    // count tells whether the option was given at all, which the contents of the list alone would
    // not show.
    bool pairs = import.count("--pairs") > 0;
    if (given.inputs.size() > 1)
        return "import reads one file, and " + given.inputs[1] + " is a second one";
    // front() is valid because FILE is a required argument: a command line without one has already
    // failed in the parse.
    options.input = given.inputs.front();
    if (pairs && given.pairs.size() != 2) return "--pairs takes two columns: --pairs A,B";
    if (given.names.size() > (pairs ? 2u : 1u))
        return pairs ? "--name takes two names at most with --pairs" : "--name takes one name";
    if (pairs && given.moving != kNoMovingStatistics)
        return "moving statistics are for single values, not pairs";
    // The weight belongs to the two options that use an EWMA. With plain differences or with no
    // moving statistics it is refused instead of being silently ignored.
    if (import.count("--weight") > 0 && given.moving != kEwma &&
        given.moving != kDeviationsFromEwma)
        return "--weight goes with --moving ewma or deviations (2 or 3)";
    if (import.count("--startup") > 0 && given.moving == kNoMovingStatistics)
        return "--startup goes with --moving (1, 2 or 3)";

    table.table.pairs = pairs;
    if (pairs)
        table.table.columns = given.pairs;
    else if (!given.column.empty())
        table.table.columns = {given.column};
    table.table.take_first = given.first;
    // --header and --no-header exclude each other in the parse, so the order of these tests does
    // not matter; with neither given the rule is to detect.
    table.table.header = given.header      ? HeaderRule::kPresent
                         : given.no_header ? HeaderRule::kAbsent
                                           : HeaderRule::kDetect;
    table.names = given.names;
    // at() would throw on an unknown name, but the option's own check has let through only keys of
    // this map. "semicolon" gives ";" and [0] takes that one character.
    if (!given.separator.empty()) table.separator = kSeparatorNames.at(given.separator)[0];
    HistoryAnswers& answers = table.answers;
    answers.moving_option = given.moving;
    // An empty text here means that the option was not given, since an empty value is refused
    // before the parse. The scan's result needs no test because prompt_answer has already read the
    // same text. The number and the text as typed are both kept.
    if (!given.weight.empty()) {
        scan_double(given.weight.c_str(), answers.ewma_weight);
        options.weight_answer = given.weight;
    }
    // Without --scale the factor keeps the value it already has in the options.
    if (!given.scale.empty()) scan_double(given.scale.c_str(), table.scale);
    if (!given.startup.empty()) {
        scan_double(given.startup.c_str(), answers.startup_value);
        options.startup_answer = given.startup;
    }
    return "";
}

// CLI11 fills the variables through references, so given and options must stay alive until the
// parse is over.
void add_import_options(CLI::App& import, ValueOptions& values, ImportOptions& options,
                        ImportArguments& given) {
    import
        .add_option("FILE", given.inputs, "The CSV or plain-text file (- for the\nstandard input)")
        ->type_name("")
        ->required();
    // The pointer is kept so that --pairs can exclude this option: values come from one column or
    // from two, not both.
    CLI::Option* column = add_value_option(
        import, values, "-c,--column", given.column,
        "The column of the values, by header name or\nnumber from 1 (default: the first column "
        "of\nnumbers that does not count the rows)",
        "COLUMN", "a column");
    add_value_option(import, values, "-p,--pairs", given.pairs,
                     "Pairs of values from two columns, each by\nheader name or number", "A,B",
                     "two columns")
        ->excludes(column);
    add_value_option(import, values, "-n,--name", given.names,
                     "The variable's name, or both names for pairs\n(default: the header's "
                     "names); cut to a word\nof 9 characters as the session cuts names",
                     "NAME[,NAME]", "a name");
    // The transformer changes the text before it becomes an int: a name in either case turns into
    // its number, and a number from the map is accepted as it stands. Anything else is an error.
    add_value_option(import, values, "-m,--moving", given.moving,
                     "Moving statistics of single values: 0 or none,\n1 or differences, 2 or "
                     "ewma, 3 or deviations\n(from the EWMA); default none",
                     "OPTION", "an option")
        ->transform(CLI::CheckedTransformer(kMovingOptions, CLI::ignore_case).description(""));
    add_value_option(import, values, "-w,--weight", given.weight,
                     "The EWMA's weight of the latest value, 0.1 to\n0.9 (default 0.2)", "WEIGHT",
                     "a weight")
        ->check(prompt_answer(kWeightAnswerKeys));
    add_value_option(import, values, "-s,--startup", given.startup,
                     "The start-up value (default -999: none, the\nfirst value starts up)", "VALUE",
                     "a start-up value")
        ->check(prompt_answer(kStartupAnswerKeys));
    add_value_option(import, values, "--scale", given.scale,
                     "Multiply every value by FACTOR before it is\nwritten (1000: mm into um), as "
                     "if the\nscaled values were typed",
                     "FACTOR", "a factor")
        ->check(scale_factor());
    // This one is written straight into options, as nothing in settle_import has to check or
    // convert it.
    add_value_option(import, values, "-o,--output", options.output,
                     "The history file (default: the input's base\nname and .hst, in the "
                     "current directory)",
                     "NAME", "a file name");
    import.add_flag("-f,--force", options.force, "Replace an existing history file");
    import.add_flag("--first", given.first,
                    "Take the first 1200 values of a longer file\ninstead of refusing it");
    add_value_option(import, values, "--sep", given.separator,
                     "The separator: , ; tab (default: found from\nthe first line)", "SEP",
                     "a separator")
        ->check(CLI::IsMember(kSeparatorNames).description(""));
    // Kept so that --no-header can exclude it; settle_import relies on at most one of the two
    // being set.
    CLI::Option* header =
        import.add_flag("--header", given.header, "The first line names the columns");
    import.add_flag("--no-header", given.no_header, "The first line holds values")
        ->excludes(header);
}

}  // namespace

// The order here matters: the declarations fill values, the two scans of argv need values and must
// come before the parse, and the directory is settled before the subcommands use it. Text for help
// and version goes to out, messages about misuse to err.
Invocation parse_command_line(int argc, const char* const* argv, std::ostream& out,
                              std::ostream& err) {
    Invocation invocation;
    CLI::App app(kDescription, "tolvanex");
    app.formatter(std::make_shared<HelpFormatter>());
    app.footer(kFooter);
    app.set_version_flag("--version", std::string("tolvanex " TOLVANEX_VERSION));
    app.set_help_flag("-h,--help", "Print this help and exit");
    ValueOptions values;
    std::string option_directory, positional_directory;
    CLI::Option* chdir =
        add_value_option(app, values, "-C,--directory", option_directory,
                         "Run in DIR: the session's files, or the\nimport's relative file names",
                         "DIR", "a directory")
            ->check(kDirectory);
    app.add_option("DIR", positional_directory, "Run the session in DIR, as -C DIR does")
        ->type_name("")
        ->check(kDirectory)
        ->excludes(chdir);

    // A reference into the invocation, so what the parse stores through it is already in the
    // object returned.
    ImportOptions& options = invocation.import;
    ImportArguments given;
    // With fallthrough, an option that import does not know goes to the program, so -C may also
    // stand after the word import.
    CLI::App* import = app.add_subcommand("import", kImportDescription);
    import->fallthrough();
    import->footer("See IMPORT in tolvanex(1).");
    add_import_options(*import, values, options, given);

    std::string examples_directory;
    // No fallthrough here, unlike the other two subcommands: examples takes its own DIR, and -C
    // has to stand before the word.
    CLI::App* examples = app.add_subcommand("examples", kExamplesDescription);
    examples->footer("See EXAMPLE FILES in tolvanex(1).");
    examples->add_option("DIR", examples_directory, "The directory to copy them into")
        ->type_name("")
        ->check(kDirectory);
    CLI::App* report = app.add_subcommand("report", kReportDescription);
    report->fallthrough();
    report->footer("See REPORT in tolvanex(1).");
    report->add_option("NAME", invocation.report_name, "The session's name (NAME.out)")
        ->type_name("")
        ->required();

    // Both scans run ahead of the parse, so that their messages come instead of CLI11's reading of
    // the same arguments.
    if (std::string problem = empty_value(values, argc, argv); !problem.empty())
        return misused(err, problem);
    if (std::string problem = dash_file(values, argc, argv); !problem.empty())
        return misused(err, problem);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports --help and --version by throwing, with the success code. app.exit
        // then prints the text asked for, and the status is 0.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            app.exit(error, out, err);
            return answered(0);
        }
        return misused(err, error.what());
    }

    // At most one of the two is set, since the positional DIR excludes -C; with neither,
    // invocation.directory is left as it was.
    std::string directory = !option_directory.empty() ? option_directory : positional_directory;
    if (!directory.empty()) invocation.directory = directory;
    if (examples->parsed()) {
        if (!directory.empty() && !examples_directory.empty())
            return misused(err, "examples takes its directory once: examples DIR");
        // The subcommand's own DIR is used when given; otherwise the directory set above stands.
        if (!examples_directory.empty()) invocation.directory = examples_directory;
        invocation.action = Invocation::Action::kExamples;
    }
    if (report->parsed()) {
        // Catches "tolvanex DIR report NAME", where the directory came as the program's positional
        // argument; only -C may name it here.
        if (!positional_directory.empty())
            return misused(err, "a directory for report is given with -C DIR");
        invocation.action = Invocation::Action::kReport;
    }
    if (import->parsed()) {
        if (!positional_directory.empty())
            return misused(err, "a directory for import is given with -C DIR");
        std::string problem = settle_import(given, *import, options);
        if (!problem.empty()) return misused(err, problem);
        // Copied only now, after -C has been taken into the invocation, so the import works in the
        // same directory.
        options.directory = invocation.directory;
        invocation.action = Invocation::Action::kImport;
    }
    // With no subcommand the action has not been touched and is still the one a new Invocation
    // starts with.
    return invocation;
}

}  // namespace tvx
