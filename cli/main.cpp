// quenmar-check: the nozzle load check without a window, for one case, a batch or a look-up.

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "allowable_lookup.h"
#include "batch.h"
#include "case_csv.h"
#include "check_case.h"
#include "exit_codes.h"
#include "leading_int.h"
#include "nozzle_check_input.h"
#include "pump_study.h"
#include "quenmar_version.h"
#include "single_case.h"
#include "study_output.h"
#include "tool_watch.h"
#include "user_text.h"
#include "utf8.h"

namespace {

// The text at the top of --help: one paragraph for each of the four modes and the options each
// takes.
constexpr const char* kDescription =
    "Checks pump nozzle loads against the allowables of API STD 610 (10th edition 2004) Table 4\n"
    "and the criteria of its paragraph F.1.2, and writes the same report as the Quenmar form.\n"
    "\n"
    "  quenmar-check CASE.json [-o REPORT]\n"
    "      One case. Prints the Result line and the closing message; the report goes to REPORT\n"
    "      (or the case's \"output\"), \".txt\" added when the name lacks it. Without either the\n"
    "      check is refused, as the form refuses it before a report file is chosen.\n"
    "  quenmar-check --batch CASES.csv|CASES.jsonl [--out-dir DIR] [--summary FILE] [-j N]\n"
    "                [--envelope FILE] [--html FILE]\n"
    "      Many cases. With --out-dir each case writes DIR/<case>.txt; without it only the\n"
    "      summary is written. The summary (CSV, UTF-8) goes to FILE or stdout. --envelope\n"
    "      writes one CSV row a pump over all its load cases, --html the whole study as one\n"
    "      self-contained web page.\n"
    "  quenmar-check --pumps PUMPS.csv|PUMPS.jsonl --node-loads LOADS.csv [--out-dir DIR]\n"
    "                [--summary FILE] [--envelope FILE] [--html FILE] [--write-batch FILE] [-j N]\n"
    "      A pump study straight from the stress analysis: each pump of PUMPS with each load\n"
    "      case of the node-load table LOADS in which both its nodes have a row, as a batch of\n"
    "      those cases with the same outputs. --write-batch writes the joined cases as a study\n"
    "      batch CSV, to keep beside the reports and to run again with --batch.\n"
    "  quenmar-check --allowable --nozzle end|top|side --size N --unit kg|N|lb\n"
    "                [--resultants rss|table]\n"
    "      Prints the six Table 4 allowables \"Fx Fy Fz Mx My Mz\" of one nozzle. N is read as\n"
    "      the form's size field reads it: its leading decimal integer (\"010\" is 10).\n"
    "      --resultants adds \"FR MR\": the root-sum-square of the six, as reports print it,\n"
    "      or the resultants that Table 4 prints.\n";

// %COLUMNS% is replaced by HelpFooter with the CSV reader's own column names, so the help lists
// exactly what the reader accepts.
constexpr const char* kFooter =
    "\n"
    "Case file (JSON object, UTF-8; every key may be left out):\n"
    "  \"pump_type\"      \"end-top\" (default), \"top-top\" or \"side-side\"\n"
    "  \"unit\"           \"kg\" (kg, kg-m; default), \"N\" (N, N-m) or \"lb\" (lb, ft-lb)\n"
    "  \"resultants\"     \"rss\" (default): FrT4 and MrT4 are the root-sum-square of the three\n"
    "                   components, as reports have always printed them; \"table\": the FR and\n"
    "                   MR that Table 4 prints. A nozzle whose six allowables are not Table 4's\n"
    "                   own (typed over, or factored) keeps the root-sum-square, as the printed\n"
    "                   resultants belong to the printed components.\n"
    "  \"suction\", \"discharge\": objects with\n"
    "    \"size\"         6 or \"6\", the text of the form's size field; none = empty\n"
    "    \"position_mm\"  [x, y, z] from the pump centre point; default [0, 0, 0]\n"
    "    \"applied\"      [Fx, Fy, Fz, Mx, My, Mz]; default six 0\n"
    "    \"allowable\"    [Fx, Fy, Fz, Mx, My, Mz], numbers or texts typed over Table 4\n"
    "  \"output\"         the report file; -o wins\n"
    "  \"pump\"           the pump tag that groups load cases (default: the case name)\n"
    "  \"axes\"           {\"shaft\": S, \"up\": U}: positions and loads are in a stress model's\n"
    "                   axes; S is the model axis along the pump's +X (the shaft), U the one\n"
    "                   that points up (the pump's +Z); each +X -X +Y -Y +Z -Z (X means +X)\n"
    "  \"loads_on\"       \"nozzle\" (default) or \"pipe\": loads on the pipe end are negated\n"
    "  \"allowable_factor\" 0.1 to 10: a contract's multiple of Table 4 (not with \"allowable\")\n"
    "  Blanks around an axis or a loads_on word are ignored, as around a number in a CSV cell:\n"
    "  \" +X\" is +X, \"pipe \" is pipe.\n"
    "  A size fills the allowables from Table 4 as the form's size field does; a size without\n"
    "  a column (5, 7, ... 15) leaves none, and the check is refused.\n"
    "  With \"axes\" a model vector v becomes the pump's (v.s, v.(u x s), v.u): for a Y-up model\n"
    "  with the shaft along -Z, {\"shaft\": \"-Z\", \"up\": \"+Y\"} gives pump (X, Y, Z) =\n"
    "  (-vz, -vx, vy). Allowable overrides stay in the pump's axes.\n"
    "\n"
    "Batch files:\n"
    "  JSON Lines: one case object a line, named by \"case\" (\"output\" is not allowed).\n"
    "  CSV with a header row that names its columns, in any order, from:\n"
    "%COLUMNS%"
    "  FxST4 ... MzDT4 are allowables typed over Table 4. A column left out, or an empty cell,\n"
    "  keeps the default; shaft_axis and up_axis come together.\n"
    "  Summary columns: case, status (passed, failed, refused, invalid), fails, governing\n"
    "  criterion, its utilisation (value over limit), the utilisation of each of the 17\n"
    "  criteria, report path, message, pump, within_table4 (yes: every component within its\n"
    "  Table 4 allowable). An invalid row names its line and field and does not stop the batch;\n"
    "  a line longer than 65536 bytes (in CSV, a record) stops it there, with exit status 64.\n"
    "  Envelope columns: pump, cases, status (the worst), passed, failed, refused, invalid,\n"
    "  governing_case, governing, utilisation, the greatest utilisation of each criterion,\n"
    "  within_table4.\n"
    "\n"
    "Pump study (--pumps, --node-loads):\n"
    "  PUMPS: a batch's columns without case and the applied loads, plus suction_node and\n"
    "  discharge_node (the stress model's node names or numbers); or JSON Lines with the\n"
    "  batch's keys and \"suction_node\", \"discharge_node\". One pump a row, \"pump\" required.\n"
    "  LOADS: CSV with commas or semicolons; title lines before the header are skipped. Columns\n"
    "  found by their header, any letter case, blanks, dots, dashes and underscores ignored:\n"
    "  node (node, node number, point), load case (load case, case, lc), fx fy fz mx my mz,\n"
    "  each with an optional unit in brackets or after a blank. A unit must be the pump's\n"
    "  system (N, N-m; lb, ft-lb; kg, kg-m); kN and kN-m are read as 1000 N and N-m; any other\n"
    "  unit makes the pump's cases invalid. Values are rounded half away from zero to whole\n"
    "  numbers on the decimal as written, after the kN scaling: 1.0005 kN is 1001 N, -2.5 is -3.\n"
    "  Cases are named \"<pump> <load case>\", pump by pump, load cases in the table's order.\n"
    "  --write-batch holds the cases that could be made; invalid ones are in the summary.\n"
    "\n"
    "Exit status:\n"
    "  0   every check passed          1   a criterion failed\n"
    "  2   a check was refused, a batch row was invalid, or a size has no Table 4 column\n"
    "  64  bad options; a case or batch file that cannot be read or holds no case; a line of a\n"
    "      batch, pump list or node-load table longer than 65536 bytes; an output that would\n"
    "      overwrite the case or batch file; a report folder that cannot be created\n"
    "  74  the summary, the envelope, the page, or the result of a single case, could not be\n"
    "      written\n"
    "  75  another batch is writing DIR\n"
    "\n"
    "Examples, on the files that the Debian package installs (examples/ in the source tree);\n"
    "run them from a folder of your own, as the reports go to the current folder:\n"
    "  quenmar-check /usr/share/doc/quenmar/examples/end-top-n.json -o pump-p101.txt\n"
    "  quenmar-check --batch /usr/share/doc/quenmar/examples/unit-300-study.csv \\\n"
    "      --out-dir rep --envelope env.csv --html study.html\n";

// The help's list of CSV columns, from the reader's own list, wrapped to the help's width.
std::string HelpFooter() {
    // The list is indented by two blanks. nLineStart marks where the current line begins, for
    // measuring its width.
    std::string strColumns = "  ";
    std::size_t nLineStart = 0;
    const auto& names = CaseCsvHeader::ColumnNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string strItem = names[i] + (i + 1 < names.size() ? "," : "\n");
        // An item goes on a new line when it would push the current one past 92 characters. For
        // example, a line measuring 88 and the item "FxST4," (6) give 94, so the item wraps. Each
        // item carries its comma, and the last one its newline.
        if (strColumns.size() - nLineStart + strItem.size() > 92) {
            strColumns += "\n  ";
            // After the wrap the line is measured from its newline, so the break and the indent
            // count toward the 92.
            nLineStart = strColumns.size() - 3;
        }
        strColumns += strItem;
    }
    std::string strFooter = kFooter;
    // 9 is the length of "%COLUMNS%", which kFooter holds once.
    strFooter.replace(strFooter.find("%COLUMNS%"), 9, strColumns);
    return strFooter;
}

// The three modes take options of their own; CLI11's needs/excludes would print them into every
// line of --help, so the combinations are checked here, with one message each.
void CheckModeOptions(const CLI::App& app) {
    const bool bCase = app.count("CASE.json") > 0;
    const bool bBatch = app.count("--batch") > 0;
    const bool bAllowable = app.count("--allowable") > 0;
    const bool bPumps = app.count("--pumps") > 0;
    // Exactly one mode must be named. A case file together with --batch sums to 2 and is refused
    // with one message.
    if (int(bCase) + int(bBatch) + int(bAllowable) + int(bPumps) != 1) {
        throw CLI::ValidationError("give one of: a case file, --batch, --pumps, --allowable");
    }
    // Throws for the first of the given options whose mode is absent, e.g. "--jobs goes with
    // --batch or --pumps".
    auto onlyWith = [&](bool bMode, const char* szMode, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (!bMode && app.count(name) > 0) {
                throw CLI::ValidationError(std::string(name) + " goes with " + szMode);
            }
        }
    };
    onlyWith(bCase, "a case file", {"--output"});
    onlyWith(bBatch || bPumps, "--batch or --pumps", {"--out-dir", "--jobs"});
    // The study outputs are checked from the same list that registered them, so a new kind is
    // covered without a change here.
    for (const StudyOutputKind& kind : StudyOutputKinds()) {
        if (!bBatch && !bPumps && app.count(kind.szOption) > 0) {
            throw CLI::ValidationError(std::string(kind.szOption) +
                                       " goes with --batch or --pumps");
        }
    }
    onlyWith(bPumps, "--pumps", {"--node-loads", "--write-batch"});
    // --node-loads is needed by the study itself. --write-batch may be left out.
    if (bPumps && app.count("--node-loads") == 0) {
        throw CLI::ValidationError("--pumps needs --node-loads");
    }
    onlyWith(bAllowable, "--allowable", {"--nozzle", "--size", "--unit", "--resultants"});
    // --resultants may be left out; then only the six allowables are printed.
    if (bAllowable &&
        (app.count("--nozzle") == 0 || app.count("--size") == 0 || app.count("--unit") == 0)) {
        throw CLI::ValidationError("--allowable needs --nozzle, --size and --unit");
    }
}

// The options of a run of many cases, with the study outputs that were named.
BatchOptions BatchOptionsOf(const std::string& strCasesPath,
                            const std::optional<std::string>& strOutDir, unsigned nJobs,
                            const std::vector<std::optional<std::string>>& outputPaths) {
    BatchOptions options{strCasesPath, strOutDir, nJobs, {}};
    // outputPaths is in the order of StudyOutputKinds(), so index i pairs each given path with the
    // option name of its kind. Outputs that were not named stay out of the map.
    for (std::size_t i = 0; i < outputPaths.size(); ++i) {
        if (outputPaths[i]) options.outputPaths[StudyOutputKinds()[i].szOption] = *outputPaths[i];
    }
    return options;
}

// Option values may hold any byte; the message stays one line.
int UsageError(const std::string& strWhat) {
    // EscapeForLine keeps the message on one line whatever bytes the option held. Every usage
    // error leaves with the same exit status.
    std::fprintf(stderr, "quenmar-check: %s (see quenmar-check --help)\n",
                 EscapeForLine(strWhat).c_str());
    return kExitUsage;
}

}  // namespace

// Parses and validates the options, then runs one mode: the allowables, a batch, a pump study or a
// single case, each returning its own exit status.
int main(int argc, char** argv) {
    // A write past a file size limit (ulimit -f) then fails like a full disk and is refused,
    // instead of the signal ending the run with half a report on disk.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app(kDescription, "quenmar-check");
    app.set_version_flag("--version", std::string("quenmar-check ") + kQuenmarVersion);
    app.footer(HelpFooter());
    // A 30-character column gives the option names and their value types in --help room before the
    // descriptions begin.
    app.get_formatter()->column_width(30);

    // Each variable keeps its default when its option is absent. The optionals tell an absent
    // option from an empty value.
    std::string strCasePath;
    std::optional<std::string> strOutput;
    std::string strBatchPath;
    std::optional<std::string> strOutDir;
    // 0 is left only when -j is absent, since the range check refuses 0; RunBatch reads it as one
    // thread a core.
    unsigned nJobs = 0;
    // One path a study output, in the order of StudyOutputKinds().
    std::vector<std::optional<std::string>> outputPaths(StudyOutputKinds().size());
    bool bAllowable = false;
    std::string strPumpsPath;
    std::string strNodeLoadsPath;
    std::optional<std::string> strWriteBatch;
    std::string strNozzle;
    std::string strSize;
    std::string strUnit;
    std::optional<std::string> strResultants;

    app.add_option("CASE.json", strCasePath, "Case file of a single check")->type_name("FILE");
    app.add_option("-o,--output", strOutput, "Report file of the single check")->type_name("PATH");
    app.add_option("--batch", strBatchPath, "Batch of cases (.csv, .jsonl, .ndjson)")
        ->type_name("FILE");
    app.add_option("--out-dir", strOutDir, "Folder for the batch's reports")->type_name("DIR");
    // -j is registered inside the loop's first pass, after the first study output and before the
    // others.
    for (std::size_t i = 0; i < outputPaths.size(); ++i) {
        const StudyOutputKind& kind = StudyOutputKinds()[i];
        app.add_option(kind.szOption, outputPaths[i], kind.szHelp)->type_name("FILE");
        // --help has always listed -j after the summary.
        if (i > 0) continue;
        app.add_option("-j,--jobs", nJobs, "Threads that check the batch (default: one a core)")
            ->type_name("N")
            ->check(CLI::Range(1u, 256u));
    }
    app.add_option("--pumps", strPumpsPath, "Pump list of a pump study (.csv, .jsonl, .ndjson)")
        ->type_name("FILE");
    app.add_option("--node-loads", strNodeLoadsPath, "Node-load table of the stress analysis")
        ->type_name("FILE");
    app.add_option("--write-batch", strWriteBatch, "The pump study's cases as a batch CSV")
        ->type_name("FILE");
    app.add_flag("--allowable", bAllowable, "Print the Table 4 allowables of one nozzle");
    // IsMember narrows --nozzle to three words, so the mapping below can treat any word other than
    // end and top as side.
    app.add_option("--nozzle", strNozzle, "Nozzle type: end, top or side")
        ->type_name("TYPE")
        ->check(CLI::IsMember({"end", "top", "side"}));
    app.add_option("--size", strSize, "Nominal size, inch")->type_name("N");
    // The same check lets LoadUnitFromName be dereferenced below without a test.
    app.add_option("--unit", strUnit, "Unit system: kg (kg, kg-m), N (N, N-m), lb (lb, ft-lb)")
        ->type_name("UNIT")
        ->check(CLI::IsMember({"kg", "N", "lb"}));
    app.add_option("--resultants", strResultants, "With --allowable: FR and MR as well")
        ->type_name("FROM")
        ->check(CLI::IsMember({"rss", "table"}));

    // CheckModeOptions runs inside the try so that its ValidationError reaches the user like any
    // parse error.
    try {
        app.parse(argc, argv);
        CheckModeOptions(app);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what());
    }

    if (bAllowable) {
        const NozzleType nozzType = strNozzle == "end"   ? EndNozzle
                                    : strNozzle == "top" ? TopNozzle
                                                         : SideNozzle;
        // Reads the size as the form's size field does, e.g. "010" as 10. A value with no leading
        // digits is a usage error.
        const std::optional<int> nSize = parseLeadingInt(fromUtf8(strSize));
        if (!nSize) {
            return UsageError("--size: expected a whole number of inches, found \"" + strSize +
                              "\"");
        }
        std::optional<Resultants> resultants;
        if (strResultants) resultants = ResultantsFromName(*strResultants);
        const int nExit =
            PrintAllowableLoads(nozzType, *nSize, *LoadUnitFromName(strUnit), resultants);
        // Flushing and testing the stream catch a write to stdout that failed, which the printing
        // itself does not report. Such a failure gives the I/O exit status instead of the
        // look-up's own.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fprintf(stderr, "quenmar-check: stdout: cannot write the allowables\n");
            return kExitIoError;
        }
        return nExit;
    }
    // CheckModeOptions left exactly one mode, so an empty path means that its option was not
    // given.
    if (!strBatchPath.empty()) {
        const BatchOptions options = BatchOptionsOf(strBatchPath, strOutDir, nJobs, outputPaths);
        ToolWatch watch(options);
        return RunBatch(options, watch);
    }
    if (!strPumpsPath.empty()) {
        // A pump study takes the batch's options from the pump list, plus the node-load table and
        // the optional batch CSV to write.
        const PumpStudyOptions options{BatchOptionsOf(strPumpsPath, strOutDir, nJobs, outputPaths),
                                       strNodeLoadsPath, strWriteBatch};
        ToolWatch watch(options.batch);
        return RunPumpStudy(options, watch);
    }
    // Only the single case is left. -o, when given, wins over the case's "output" key.
    return RunSingleCase(strCasePath, strOutput);
}
