/*
 * Checks, before anything is written, whether an output path reaches the batch file or another
 * output. Each output path is turned into a place: the identity of the file when it exists, or
 * else the identity of its folder plus the name inside it. The places are then compared in the
 * order the outputs are given. ReportNameOf strips a ".txt" ending, in any letter case, from a
 * file name.
 */
#include "output_clash.h"

namespace {

// Where an output will be: the file itself when it exists, else its folder and its name there.
struct OutputPlace {
    FileId id;
    std::string strName;  // empty when id is the file's own
    bool operator==(const OutputPlace&) const = default;
};

// Two paths that reach one existing file get the same identity and so meet. A file not yet made is
// compared by its folder's identity and its name as written.
std::optional<OutputPlace> PlaceOf(const std::string& strPath) {
    if (const auto id = IdOfFile(strPath)) return OutputPlace{*id, ""};
    FolderAndName parts = SplitPath(strPath);
    const auto folder = IdOfFile(parts.strFolder);
    if (!folder) return std::nullopt;  // cannot be created anyway
    return OutputPlace{*folder, std::move(parts.strName)};
}

}  // namespace

std::optional<std::string> OutputClash(const std::string& strInput, const FileId& input,
                                       const std::vector<NamedOutput>& outputs) {
    std::vector<std::optional<OutputPlace>> places;
    for (const NamedOutput& output : outputs) {
        if (IdOfFile(output.strPath) == input) {
            return output.strOption + " " + output.strPath + " would overwrite the batch file " +
                   strInput + "; nothing was written";
        }
        places.push_back(PlaceOf(output.strPath));
        // Each new place is compared with every earlier place, so the first clash found names the
        // earlier output first. An output whose place is none clashes with nothing.
        for (std::size_t i = 0; i + 1 < places.size(); ++i) {
            if (places[i] && places[i] == places.back()) {
                return outputs[i].strOption + " " + outputs[i].strPath + " and " +
                       output.strOption + " " + output.strPath +
                       " name one file; nothing was written";
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReportNameOf(const std::string& strFileName) {
    // A name of four characters or fewer, such as ".txt" alone, leaves no report name.
    if (strFileName.size() <= 4) return std::nullopt;
    std::string strExtension = strFileName.substr(strFileName.size() - 4);
    for (char& ch : strExtension) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    if (strExtension != ".txt") return std::nullopt;
    return strFileName.substr(0, strFileName.size() - 4);
}
