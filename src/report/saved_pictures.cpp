/*
 * Collects the plot pictures that belong to one session from a folder, in two passes. The first
 * compares the output name, size and checksum kept in each PNG's text entries with the session's
 * own output, and a match ties the picture to that session. The second takes the PCX files that no
 * PNG spoke for and judges them by file times. Both passes gather into local lists, which are
 * sorted and handed over only at the end, so a failure leaves the caller's list of pictures as it
 * was.
 */
#include "report/saved_pictures.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <tuple>

#include "report/pcx_picture.h"
#include "report/plot_titles.h"
#include "report/report_files.h"
#include "screen/png_copy.h"
#include "screen/png_text.h"

namespace tvx {
namespace {

namespace fs = std::filesystem;

// Goes through unsigned char because std::tolower is undefined for negative values, which a plain
// char may hold for bytes above 127.
std::string folded(const std::string& text) {
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The first entry with the keyword wins. A missing entry and an empty one give the same result,
// and callers treat both as not said.
std::string text_of(const PngFacts& facts, const char* keyword) {
    for (const PngText& text : facts.texts)
        if (text.keyword == keyword) return text.text;
    return "";
}

// Compares whole words between white space, so a word inside a longer one does not count: looking
// for "ab" in "abc ab", the word at 0 to 3 fails and the one at 4 to 6 matches.
bool has_word(const std::string& words, std::string_view word) {
    std::size_t at = 0;
    while (at < words.size()) {
        std::size_t start = words.find_first_not_of(" \t\n\v\f\r", at);
        if (start == std::string::npos) break;
        // The last word has no white space after it; the minimum turns npos into the end of the
        // text.
        std::size_t end = std::min(words.find_first_of(" \t\n\v\f\r", start), words.size());
        if (std::string_view(words).substr(start, end - start) == word) return true;
        at = end;
    }
    return false;
}

// Pairs each plot with the one kind of record it can be drawn from. A regret function record
// matches no plot.
bool section_shows(const AnalysisRecord& record, SavedPlot plot) {
    switch (plot) {
        case SavedPlot::kIndexPp:
            return std::holds_alternative<IndexFitRecord>(record);
        case SavedPlot::kCompositePp:
            return std::holds_alternative<CompositeFitRecord>(record);
        case SavedPlot::kGammaQq:
            return std::holds_alternative<GammaFitRecord>(record);
        case SavedPlot::kCapability:
            return std::holds_alternative<CapabilityRecord>(record);
        case SavedPlot::kLimits:
            return std::holds_alternative<LimitsRecord>(record);
        case SavedPlot::kMonitoring:
            return std::holds_alternative<MonitoringRecord>(record);
    }
    return false;
}

// What a PNG copy says of the session it was saved in.
enum class Belonging { kNotSaid, kThisSession, kOtherSession };

struct Claim {
    Belonging belonging = Belonging::kNotSaid;
    SavedPicture picture;
    std::size_t output_bytes = 0;
};

// Without a plot name the copy says nothing. With one, it counts as another session's until name,
// size and checksum have all agreed, so each early return below leaves that verdict standing.
Claim claim_of(const PngFacts& facts, const std::string& output_name,
               const std::string& output_text, const SessionOutput& output) {
    Claim claim;
    std::string plot = text_of(facts, kSavedPlotKeyword);
    if (plot.empty()) return claim;
    claim.belonging = Belonging::kOtherSession;
    if (folded(text_of(facts, kSavedOutputKeyword)) != folded(output_name)) return claim;
    std::string bytes_text = text_of(facts, kSavedOutputBytesKeyword);
    char* end = nullptr;
    unsigned long long bytes = std::strtoull(bytes_text.c_str(), &end, 10);
    // An empty text needs its own test, since strtoull also stops at the terminator there. A size
    // beyond the present text cannot be an earlier state of this file, and refusing it keeps the
    // checksum below from reading past the end.
    if (bytes_text.empty() || *end != '\0' || bytes > output_text.size()) return claim;
    uLong crc = crc32(0L, Z_NULL, 0);
    // Only the first bytes are summed, because the output file may have grown since the picture
    // was saved.
    crc = crc32(crc, reinterpret_cast<const Bytef*>(output_text.data()), static_cast<uInt>(bytes));
    char crc_text[16];
    std::snprintf(crc_text, sizeof crc_text, "%08lx", crc);
    // The checksums are compared as text, so the copy must hold eight lower-case hexadecimal
    // digits with leading zeros.
    if (text_of(facts, kSavedOutputCrcKeyword) != crc_text) return claim;
    claim.belonging = Belonging::kThisSession;
    claim.output_bytes = static_cast<std::size_t>(bytes);
    SavedPicture& picture = claim.picture;
    // A plot name that is not in the table leaves plot and title unset; the picture still belongs
    // to the session but gets no section.
    for (const SavedPlotName& name : kSavedPlotNames) {
        if (plot != name.name) continue;
        picture.plot = name.plot;
        picture.title = name.title;
    }
    std::string curves = text_of(facts, kSavedCurvesKeyword);
    if (!curves.empty()) {
        picture.choices.known = true;
        picture.choices.stair_steps = !has_word(curves, kMidpointsWord);
        picture.choices.gamma_fit = has_word(curves, kGammaWord);
        picture.choices.smoothed = has_word(curves, kSmoothedWord);
    }
    // the analysis whose records were being written when it was saved
    for (std::size_t k = 0; picture.plot && k < output.sections.size(); ++k) {
        const OutputSection& section = output.sections[k];
        // Both ends count, so a size on the border fits two sections: with sections at 100 to 250
        // and 250 to 400, a picture saved at 250 goes to the first of them whose record fits the
        // plot.
        if (section.begin <= bytes && bytes <= section.end &&
            section_shows(section.record, *picture.plot)) {
            picture.section = k;
            break;
        }
    }
    return claim;
}

bool not_after(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec <= b.tv_nsec);
}

// Always false, so that a caller can record the failure and return in one statement.
bool fail(PictureSearch& search, const std::string& file, const std::string& problem) {
    search.failed_file = file;
    search.problem = problem;
    return false;
}

// The picture as the page shows it, from the PCX file: its own pixels in
// the colours of its colour select.
bool pcx_png(const fs::path& path, std::vector<std::uint8_t>& png, std::string& problem) {
    std::string bytes;
    if (!read_report_file(path, bytes, problem)) return false;
    FourColourPicture decoded;
    if (!read_pcx_picture(bytes, decoded, problem)) return false;
    png = four_colour_png(decoded.pixels, decoded.colours);
    if (png.empty()) problem = "its PNG copy for the page could not be made";
    return !png.empty();
}

}  // namespace

bool find_saved_pictures(const fs::path& directory, const std::string& output_name,
                         const std::string& output_text, const SessionOutput& output,
                         PictureSearch& search) {
    struct Found {
        SavedPicture picture;
        std::size_t output_bytes = 0;
        timespec modified{};
    };
    std::vector<Found> found;
    std::map<std::string, bool> claimed_pcx;  // base names whose PNG copy says whose they are
    std::vector<fs::path> pcx_files;
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        // The folder is listed in no particular order, so a PCX may come before its PNG; it is
        // judged only after the loop.
        if (ends_with_folded(name, ".pcx")) pcx_files.push_back(entry->path());
        if (!ends_with_folded(name, ".png")) continue;
        std::string bytes, problem;
        PngFacts facts;
        // a PNG that cannot be read is no copy of a plot of this session
        if (!read_report_file(entry->path(), bytes, problem) ||
            !read_png_facts(bytes, facts, problem))
            continue;
        Claim claim = claim_of(facts, output_name, output_text, output);
        if (claim.belonging == Belonging::kNotSaid) continue;
        std::string base = name.substr(0, name.size() - 4);
        // Set for other sessions' pictures too, which keeps their PCX files out of the search by
        // file times.
        claimed_pcx[folded(base)] = true;
        if (claim.belonging == Belonging::kOtherSession) continue;
        Found picture{std::move(claim.picture), claim.output_bytes, {}};
        FileTimes times;
        if (file_times(entry->path(), times)) picture.modified = times.modified;
        picture.picture.saved = local_time(picture.modified);
        // the PCX beside it is the picture saved; the PNG stands in without it
        fs::path pcx = entry->path();
        pcx.replace_extension(".pcx");
        // On a file system that tells case apart, the upper-case extension is a different file and
        // has to be tried separately.
        if (!fs::exists(fs::symlink_status(pcx, error))) pcx.replace_extension(".PCX");
        if (fs::exists(fs::symlink_status(pcx, error))) {
            picture.picture.file = pcx.filename().string();
            // A PCX that is there but cannot be read ends the search; the PNG does not replace it.
            if (!pcx_png(pcx, picture.picture.png, problem))
                return fail(search, picture.picture.file, problem);
        } else if (facts.width == 320 && facts.height == 200) {
            picture.picture.file = name;
            picture.picture.png.assign(bytes.begin(), bytes.end());
        } else {
            return fail(search, name, "it is not a picture of 320x200 pixels");
        }
        found.push_back(std::move(picture));
    }
    if (error) return fail(search, directory.string(), error.message());
    // in the order they were saved: by the output file's size then, by time, by name
    auto saved_before = [](const Found& a, const Found& b) {
        // The output size comes first because it follows the session's progress even when file
        // times are equal. Time decides between pictures saved at the same size, and the name
        // makes the order definite.
        return std::tie(a.output_bytes, a.modified.tv_sec, a.modified.tv_nsec, a.picture.file) <
               std::tie(b.output_bytes, b.modified.tv_sec, b.modified.tv_nsec, b.picture.file);
    };
    std::sort(found.begin(), found.end(), saved_before);

    // The older way for PCX pictures whose copy says nothing: saved while the
    // output file was written, not before it was created (where the file
    // system keeps that time) and not after its last record.
    FileTimes output_times;
    if (!file_times(directory / output_name, output_times))
        return fail(search, output_name, std::strerror(errno));
    std::vector<Found> older;
    for (const fs::path& path : pcx_files) {
        std::string name = path.filename().string();
        if (claimed_pcx.count(folded(name.substr(0, name.size() - 4)))) continue;
        FileTimes times;
        if (!file_times(path, times)) return fail(search, name, std::strerror(errno));
        // One second of slack on either side: with an output file last written at 100.3 s, a
        // picture at 101.0 s is still taken and one at 101.5 s is not.
        timespec latest = output_times.modified;
        latest.tv_sec += 1;  // file systems that keep whole seconds
        timespec earliest = output_times.birth;
        earliest.tv_sec -= 1;
        if (!not_after(times.modified, latest)) continue;
        if (output_times.has_birth && !not_after(earliest, times.modified)) continue;
        // Read only once the times fit, so a damaged PCX from outside that span does not make the
        // search fail.
        std::string bytes, problem;
        if (!read_report_file(path, bytes, problem)) return fail(search, name, problem);
        FourColourPicture decoded;
        if (!read_pcx_picture(bytes, decoded, problem)) return fail(search, name, problem);
        Found picture;
        picture.modified = times.modified;
        picture.picture.file = name;
        picture.picture.title = plot_title(decoded);
        picture.picture.saved = local_time(times.modified);
        picture.picture.by_file_times = true;
        picture.picture.png = four_colour_png(decoded.pixels, decoded.colours);
        if (picture.picture.png.empty())
            return fail(search, name, "its PNG copy for the page could not be made");
        older.push_back(std::move(picture));
    }
    // These pictures all have an output size of 0, so time and then name decide here.
    std::sort(older.begin(), older.end(), saved_before);
    for (Found& picture : found)
        search.pictures.push_back(std::move(picture.picture));
    for (Found& picture : older)
        search.pictures.push_back(std::move(picture.picture));
    return true;
}

}  // namespace tvx
