// The command line: what each form leads to, and what a wrong one is told.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace tvx {
namespace {

// Runs the command-line parser in process and checks the Invocation it returns together with the
// text it writes. Cases go through parse(), which supplies the program name and captures both
// streams, so a test reads one Parsed value and leaves no state behind for the next. Accepted
// lines are judged by action, directory and options, refused ones by the status
// kCommandLineMisused and the error text. The cases count on /tmp being accepted as a directory
// and /no/such/directory being refused, so they need a system that has a /tmp.
struct Parsed {
    Invocation invocation;
    std::string out, err;
};

// Takes the list by value because the program name is put in front of it, which gives the parser
// the layout main receives; callers write only what follows the name. Unlike main's argv, the
// array has no null pointer after its last element, so the parser has to go by the count.
Parsed parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tolvanex");
    std::ostringstream out, err;
    Parsed parsed;
    parsed.invocation =
        parse_command_line(static_cast<int>(arguments.size()), arguments.data(), out, err);
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}

// Just the first line of the usage, newline included, so that the lines below it can change
// without touching the tests that look for it.
constexpr const char* kUsageStart = "usage: tolvanex [-C DIR | DIR]\n";

TEST(CommandLine, SessionHelpAndVersion) {
    using Action = Invocation::Action;
    Parsed alone = parse({});
    EXPECT_EQ(alone.invocation.action, Action::kSession);
    EXPECT_EQ(alone.invocation.directory, ".");
    EXPECT_EQ(parse({"-C", "/tmp"}).invocation.directory, "/tmp");
    EXPECT_EQ(parse({"/tmp"}).invocation.directory, "/tmp");

    Parsed help = parse({"--help"});
    EXPECT_EQ(help.invocation.action, Action::kExit);
    EXPECT_EQ(help.invocation.status, 0);
    EXPECT_NE(help.out.find(kUsageStart), std::string::npos);
    // Looked for piece by piece, so the wording between the pieces is free, but statuses 0 to 3
    // must all be explained.
    for (const char* status : {"Exit status: 0 ", "; 1 after", "; 2 for", "3 when the session"})
        EXPECT_NE(help.out.find(status), std::string::npos) << status;
    Parsed import_help = parse({"import", "--help"});
    EXPECT_EQ(import_help.invocation.status, 0);
    EXPECT_NE(import_help.out.find("--pairs A,B"), std::string::npos);

    Parsed version = parse({"--version"});
    EXPECT_EQ(version.invocation.status, 0);
    EXPECT_EQ(version.out, "tolvanex 9311\n");
}

TEST(CommandLine, WrongCommandLinesGetOneLineAndTheUsage) {
    // An entry carries no expected message: the loop asks only for the status, an empty standard
    // output and the shape of the error text. A case whose wording matters belongs in the next
    // test.
    const std::vector<std::vector<const char*>> wrong = {
        {"--bogus"},
        {"/no/such/directory"},
        {"-C", "/tmp", "/tmp"},
        {"import"},
        {"import", "a.csv", "--moving", "4"},
        {"import", "a.csv", "--weight", "0.5"},                   // without an EWMA
        {"import", "a.csv", "--moving", "1", "--weight", "0.5"},  // first differences take none
        {"import", "a.csv", "--moving", "2", "--weight", "nan"},
        {"import", "a.csv", "--moving", "2", "--weight", "1e-1"},        // no prompt takes it
        {"import", "a.csv", "--moving", "1", "--startup", "123456789"},  // nor 9 characters
        {"import", "a.csv", "--startup", "3"},
        {"import", "a.csv", "--pairs", "a"},
        {"import", "a.csv", "--pairs", "a,b", "--column", "c"},
        {"import", "a.csv", "--pairs", "a,b", "--moving", "1"},
        {"import", "a.csv", "--name", "a,b"},
        {"import", "a.csv", "--sep", "|"},
        {"import", "a.csv", "--header", "--no-header"},
    };
    for (const std::vector<const char*>& arguments : wrong) {
        std::string line;
        for (const char* argument : arguments)
            line += std::string(argument) + " ";
        SCOPED_TRACE(line);
        Parsed parsed = parse(arguments);
        EXPECT_EQ(parsed.invocation.action, Invocation::Action::kExit);
        EXPECT_EQ(parsed.invocation.status, kCommandLineMisused);
        EXPECT_EQ(parsed.out, "");
        // An assertion, so the first entry to fail here ends the test and the entries after it are
        // not tried.
        ASSERT_TRUE(parsed.err.starts_with("tolvanex: "));
        // The usage must start right after the first newline, which holds the message to one line.
        // With no newline at all, find gives npos, adding 1 wraps to 0, and the comparison fails
        // on the message itself instead of substr throwing.
        EXPECT_EQ(parsed.err.substr(parsed.err.find('\n') + 1, std::strlen(kUsageStart)),
                  kUsageStart);
    }
}

// Each of these is told what is wrong with it, not a misreading of it.
TEST(CommandLine, EmptyValuesAndASecondFileAreNamed) {
    // The second member is a part of the message, not the whole line. It shows option and value
    // separated by a space even where they were joined by an equals sign, as with --pairs=a, here.
    const std::vector<std::pair<std::vector<const char*>, const char*>> wrong = {
        {{"import", "a.csv", "b.csv"}, "import reads one file, and b.csv is a second one"},
        {{"import", "--pairs", ",", "a.csv"}, "--pairs ,: a name or column in the list is empty"},
        {{"import", "--pairs=a,", "a.csv"}, "--pairs a,: a name or column in the list is empty"},
        {{"import", "--name=", "a.csv"}, "--name needs a name, and its value is empty"},
        {{"import", "--output=", "a.csv"}, "--output needs a file name, and its value is empty"},
        {{"import", "-c", "", "a.csv"}, "-c needs a column, and its value is empty"},
        {{"import", "--scale", "0", "a.csv"}, "a number other than 0 is needed, not 0"},
        {{"import", "-x.csv"},
         "-x.csv is read as an option; a file whose name begins with - is given as ./-x.csv, or "
         "after --"},
    };
    for (const auto& [arguments, message] : wrong) {
        SCOPED_TRACE(message);
        Parsed parsed = parse(arguments);
        EXPECT_EQ(parsed.invocation.status, kCommandLineMisused);
        // Cut at the first newline so that a match in the usage printed below the message does not
        // count.
        EXPECT_NE(parsed.err.substr(0, parsed.err.find('\n')).find(message), std::string::npos)
            << parsed.err;
    }
    // a negative start-up value is no file, and after -- a name is a file
    Parsed dashed = parse({"import", "-m", "1", "-s", "-5.5", "--", "-x.csv"});
    ASSERT_EQ(dashed.invocation.action, Invocation::Action::kImport) << dashed.err;
    EXPECT_EQ(dashed.invocation.import.input, "-x.csv");
    Parsed scaled = parse({"import", "--scale", "1e3", "a.csv"});
    ASSERT_EQ(scaled.invocation.action, Invocation::Action::kImport) << scaled.err;
    // An exponent is accepted for --scale, 1e3 giving 1000, whereas --weight 1e-1 is among the
    // refused lines above.
    EXPECT_EQ(scaled.invocation.import.table.scale, 1000.0);
}

TEST(CommandLine, ImportOptions) {
    // Mixes short and long options, sets -C after the command word and puts the file name between
    // options, so the order of arguments is tested along with their values.
    Parsed parsed =
        parse({"import", "-C",  "/tmp",    "data.csv", "-c",    "Diameter",  "-n",
               "d",      "-m",  "ewma",    "-w",       "0.35",  "-s",        "-12.5",
               "-o",     "run", "--force", "--first",  "--sep", "semicolon", "--no-header"});
    ASSERT_EQ(parsed.invocation.action, Invocation::Action::kImport) << parsed.err;
    const ImportOptions& options = parsed.invocation.import;
    EXPECT_EQ(options.directory, "/tmp");
    EXPECT_EQ(options.input, "data.csv");
    EXPECT_EQ(options.output, "run");
    EXPECT_TRUE(options.force);
    const TableImportOptions& table = options.table;
    EXPECT_EQ(table.table.columns, std::vector<std::string>{"Diameter"});
    EXPECT_FALSE(table.table.pairs);
    EXPECT_TRUE(table.table.take_first);
    EXPECT_EQ(table.table.header, HeaderRule::kAbsent);
    EXPECT_EQ(table.separator, ';');
    EXPECT_EQ(table.names, std::vector<std::string>{"d"});
    // The option takes a word or a digit: ewma gives 2 here, and 1 gives 1 at the end of this
    // test.
    EXPECT_EQ(table.answers.moving_option, 2);
    // 0.35 has no exact binary form, so this equality needs the text converted to the same double
    // as the literal, without passing through float; -12.5 is exact in either.
    EXPECT_EQ(table.answers.ewma_weight, 0.35);
    EXPECT_EQ(table.answers.startup_value, -12.5);
    EXPECT_EQ(options.weight_answer, "0.35");  // to be typed again at the replay
    EXPECT_EQ(options.startup_answer, "-12.5");

    Parsed pairs = parse({"import", "--pairs", "left,2", "--name", "a", "--name", "b", "-"});
    ASSERT_EQ(pairs.invocation.action, Invocation::Action::kImport) << pairs.err;
    EXPECT_TRUE(pairs.invocation.import.table.table.pairs);
    // A column given by number stays text at this stage, next to one given by name. The extra
    // parentheses keep the preprocessor from splitting the macro's argument at the comma inside
    // the braces.
    EXPECT_EQ(pairs.invocation.import.table.table.columns, (std::vector<std::string>{"left", "2"}));
    EXPECT_EQ(pairs.invocation.import.table.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(parse({"import", "x", "--sep", "tab"}).invocation.import.table.separator, '\t');
    EXPECT_EQ(parse({"import", "x", "-m", "1"}).invocation.import.table.answers.moving_option, 1);
}

TEST(CommandLine, ExamplesAndReport) {
    using Action = Invocation::Action;
    Parsed examples = parse({"examples"});
    EXPECT_EQ(examples.invocation.action, Action::kExamples);
    EXPECT_EQ(examples.invocation.directory, ".");
    EXPECT_EQ(parse({"examples", "/tmp"}).invocation.directory, "/tmp");
    EXPECT_EQ(parse({"-C", "/tmp", "examples"}).invocation.directory, "/tmp");

    Parsed report = parse({"-C", "/tmp", "report", "diameter"});
    EXPECT_EQ(report.invocation.action, Action::kReport);
    EXPECT_EQ(report.invocation.directory, "/tmp");
    EXPECT_EQ(report.invocation.report_name, "diameter");

    // The first entry spells out its type because the loop deduces the element type from it; the
    // bare braces after it offer nothing to deduce from. A bare directory is fine alone but not
    // before a command, where -C is needed, and examples takes its directory one way or the other,
    // not both.
    for (std::vector<const char*> wrong : {std::vector<const char*>{"report"},
                                           {"examples", "/no/such/dir"},
                                           {"/tmp", "report", "x"},
                                           {"-C", "/tmp", "examples", "/tmp"}}) {
        Parsed parsed = parse(wrong);
        EXPECT_EQ(parsed.invocation.status, kCommandLineMisused) << wrong[0];
        EXPECT_NE(parsed.err.find(kUsageStart), std::string::npos);
    }
    Parsed help = parse({"--help"});
    EXPECT_NE(help.out.find("tolvanex examples [DIR]"), std::string::npos);
    EXPECT_NE(help.out.find("tolvanex [-C DIR] report NAME"), std::string::npos);
}

}  // namespace
}  // namespace tvx
