/*
 * Looks for the first clash among the files a run names and returns the sentence that refuses the
 * run, or nothing. Each name becomes a TOutput with its resolved path and, if the file exists, its
 * device and inode; SameFile compares two of these. OutputCollision tests the outputs against the
 * inputs, the merged folders, each other, standard output and last the frames. The answer reflects
 * the file system at the moment of the call.
 */
#include "experiment/OutputCollisions.h"

#include "files/ReplacedFile.h"
#include "experiment/FrameNames.h"

#include <filesystem>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace junction::experiment {

namespace {

namespace fs = std::filesystem;

// A file of a run: the option that names it and what it names.
struct TOutput {
    std::string Option;
    std::string Path;  // "-" for standard output
    fs::path Resolved;
    std::optional<std::pair<dev_t, ino_t>> Identity;  // of an existing file that is no character device
    bool Device = false;                              // an existing character device
};

// Gives a form that can be compared even before the file exists: weakly_canonical resolves the
// leading part that exists and tidies the rest as text.
fs::path Resolved(const std::string& path)
{
    std::error_code ec;
    std::string target = path;
    try {
        // If this throws, target keeps the path as given and the comparison goes on with that.
        target = files::FollowLinks(path);
    } catch (const files::EFileError&) {
        // A loop of links: the run reports it when it opens the file.
    }
    const fs::path absolute = fs::absolute(target, ec);
    fs::path resolved = fs::weakly_canonical(absolute, ec);
    // Without a canonical form, "." and ".." are still removed by text alone, with no links
    // followed.
    if (ec)
        resolved = absolute.lexically_normal();
    // "dir/." and "dir/" name dir.
    if (!resolved.has_filename() && resolved.has_parent_path() && resolved != resolved.root_path())
        resolved = resolved.parent_path();
    return resolved;
}

std::optional<std::pair<dev_t, ino_t>> Identity(const struct stat& status)
{
    if (S_ISCHR(status.st_mode))
        return std::nullopt;
    return std::pair{status.st_dev, status.st_ino};
}

// stat follows symbolic links, so a link has its target's identity. A file that does not exist yet
// has none.
std::optional<std::pair<dev_t, ino_t>> IdentityOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return Identity(status);
}

// Nothing when standard output is closed or is a terminal, which switches off the comparison with
// it in OutputCollision.
std::optional<std::pair<dev_t, ino_t>> StandardOutputIdentity()
{
    struct stat status {};
    if (::fstat(STDOUT_FILENO, &status) != 0)
        return std::nullopt;
    return Identity(status);
}

TOutput Output(std::string option, const std::string& path)
{
    // For "-" the resolved path and identity stay empty. Two such outputs would look equal to
    // SameFile, so OutputCollision sets them aside before comparing.
    TOutput output{std::move(option), path, {}, {}};
    if (path != "-") {
        output.Resolved = Resolved(path);
        output.Identity = IdentityOf(path);
        struct stat status {};
        output.Device = ::stat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
    }
    return output;
}

bool SameFile(const TOutput& a, const TOutput& b)
{
    // Must come before the path comparison: /dev/null named twice has equal resolved paths, yet is
    // no clash.
    if (a.Device || b.Device)
        return false;
    // Paths match files not yet created, identities match hard links. a.Identity is tested first
    // because two empty optionals compare equal, which would make any two missing files one.
    return a.Resolved == b.Resolved || (a.Identity && a.Identity == b.Identity);
}

}  // namespace

std::optional<std::string> OutputCollision(const TRunFiles& run)
{
    std::vector<TOutput> files;
    for (const auto& [option, path] : run.Outputs)
        if (!path.empty())
            files.push_back(Output(option, path));

    // The files the run reads: none of its outputs may replace one.
    std::vector<TOutput> inputs;
    for (const auto& [option, path] : run.Inputs)
        if (!path.empty())
            inputs.push_back(Output(option, path));
    for (const TOutput& input : inputs)
        for (const TOutput& file : files)
            if (file.Path != "-" && SameFile(file, input))
                return file.Option + " and " + input.Option + " name the same file, " + file.Path
                       + ": the run would overwrite a file it reads";

    // A merge of a folder reads the .csv files in it.
    for (const std::string& folder : run.Folders) {
        std::error_code error;
        // A missing folder or a plain runs file is not a directory and is skipped here.
        if (folder == "-" || !fs::is_directory(folder, error))
            continue;
        const TOutput place = Output("--from-runs", folder);
        // Only files directly in the folder count: with folder "runs", "runs/all.csv" is refused
        // and "runs/old/all.csv" is not.
        for (const TOutput& file : files)
            if (file.Path != "-" && file.Resolved.extension() == ".csv"
                && SameFile(Output("", file.Resolved.parent_path().string()), place))
                return file.Option + " " + file.Path + " is a .csv file in the folder " + folder
                       + " that --from-runs reads: a merge of the folder would read it as a runs file";
    }

    // Starting j after i takes each pair once and never compares a file with itself.
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            const TOutput& a = files[i];
            const TOutput& b = files[j];
            const std::string names = a.Option + " and " + b.Option;
            if (a.Path == "-" && b.Path == "-")
                return names + " cannot both go to standard output";
            if (a.Path != "-" && b.Path != "-" && SameFile(a, b))
                return names + " name the same file";
        }

    // Standard output carries the CSV given as "-", or else the summary.
    const auto onStandardOutput = StandardOutputIdentity();
    // At most one file can be "-" by now, since the pairs above return on two.
    std::string standardOutputUser = "the summary";
    for (const TOutput& file : files)
        if (file.Path == "-")
            standardOutputUser = file.Option + " -";
    // Covers a redirected standard output: when it already goes to out.csv, an option naming
    // out.csv has the same device and inode.
    if (onStandardOutput)
        for (const TOutput& file : files)
            if (file.Path != "-" && file.Identity == onStandardOutput)
                return file.Option + " " + file.Path + " is standard output, where " + standardOutputUser
                       + " goes (give - to send a CSV there and the summary to standard error)";

    if (!run.FramesDir.empty()) {
        const TOutput frames = Output("--frames", run.FramesDir);
        for (const TOutput& file : files) {
            if (file.Path == "-")
                continue;
            if (SameFile(file, frames))
                return "--frames and " + file.Option + " name the same file";
            // The parent goes through Output as well, so a folder reached by a link still matches
            // the frames' folder.
            const TOutput folder = Output("", file.Resolved.parent_path().string());
            if (!SameFile(folder, frames))
                continue;
            // Other names may share the folder with the frames; Every and Ticks decide which names
            // are taken.
            if (const auto tick = FrameOfName(file.Resolved.filename().string(), run.Every, run.Ticks))
                return file.Option + " " + file.Path + " is the frame of tick " + std::to_string(*tick)
                       + " that --frames writes";
        }
    }
    return std::nullopt;
}

}  // namespace junction::experiment
