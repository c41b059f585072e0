// A batch of many chunks of lines, mostly not cases at all, through the chunk checker and the
// summary's row formatting, the chunks used again and again as a batch's are: the fuzzer picks
// the lines, the chunks' sizes and the order they come back in. Every line gets one row, in
// order, an invalid one naming its line, and no chunk's text outgrows its own rows: rows buffers
// that grew with the run, passed from thread to thread, once ended a long batch of invalid lines
// in a failed allocation.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "check_pool.h"
#include "csv_reader.h"
#include "fuzz_check.h"
#include "study_output.h"

namespace {
constexpr int kRounds = 32;                // enough for every chunk to be used many times
constexpr std::size_t kMaxChunkJobs = 32;  // small against a batch's, to keep runs quick
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider fdp(data, size);
    std::minstd_rand order(fdp.ConsumeIntegral<std::uint32_t>());
    const std::size_t nChunks = fdp.ConsumeIntegralInRange<std::size_t>(2, 8);
    std::vector<std::string> lines;
    while (fdp.remaining_bytes() > 0 && lines.size() < 16) {
        lines.push_back(fdp.ConsumeRandomLengthString(256));
    }
    if (lines.empty()) lines.emplace_back("x");

    // Summary only, as a batch without --out-dir: the lines are parsed by the checker.
    const std::unique_ptr<StudyOutput> summary = StudyOutputKinds().front().make({}, "");
    Require(summary->WritesRowsAsTheyCome(), "the summary writes its rows as they come");
    ChunkContext context;
    context.rowWriters.push_back(summary.get());
    const ChunkChecker checker(context);

    std::vector<BatchChunk> chunks(nChunks);
    std::size_t nLine = 0;
    std::size_t nLongest = 0;
    std::string strAllRows;
    for (int nRound = 0; nRound < kRounds; ++nRound) {
        BatchChunk& chunk = chunks[order() % nChunks];
        chunk.jobs.resize(1 + order() % kMaxChunkJobs);
        for (BatchJob& job : chunk.jobs) {
            job.nLine = ++nLine;
            job.error.reset();
            job.strJsonLine = lines[nLine % lines.size()];
            // An empty line is skipped by the batch; a blank stands in for it here.
            if (job.strJsonLine.empty()) job.strJsonLine = " ";
        }
        checker.Check(chunk);
        Require(chunk.texts.size() == 1, "one text for the one row writer");
        strAllRows += chunk.texts[0];

        nLongest = std::max(nLongest, chunk.texts[0].size());
        for (const BatchChunk& any : chunks) {
            for (const std::string& strText : any.texts) {
                Require(strText.capacity() <= std::max(2 * nLongest, std::string().capacity()),
                        "a chunk's text stays within twice the longest rows of a chunk");
            }
        }
    }

    std::istringstream in(strAllRows);
    CsvReader reader(in);
    CsvRecord record;
    for (std::size_t i = 1; i <= nLine; ++i) {
        Require(reader.Next(record) && record.strError.empty(), "a row for every line");
        if (record.fields.size() > 1 && record.fields[1] == "invalid") {
            const std::string& strMessage = record.fields[record.fields.size() - 3];
            Require(strMessage.starts_with("line " + std::to_string(i) + ": "),
                    "an invalid row names its own line");
        }
    }
    Require(!reader.Next(record), "no row beyond the lines");
    return 0;
}
