#pragma once

// Internal to the dataset library: the one enumeration of the pictures below a dataset's
// "images/train" folder, shared by the scan and the sample reader so that
// both see exactly the same pictures. Written with POSIX calls because the scan has to be fast;
// any thread.
//
// Rules:
// - Entries whose name begins with "." (hidden on this platform) are skipped, and hidden folders
//   are not entered.
// - A picture is any entry, of whatever kind, whose name has an extension (the text after the
//   last ".", the name not starting with it) that is "png", "jpg" or "jpeg" in lower case.
// - Folders are entered recursively; symbolic links are listed but never followed into, so a
//   link cannot make a loop. A folder already open higher up (a bind mount, for example) is not
//   entered again, and nesting deeper than maximumFolderDepth is not followed.
// - A folder below the start that cannot be opened or listed is skipped silently.
// - Order with WalkOrder::sorted: ascending byte order of the relative paths (for UTF-8 names,
//   Unicode code point order), "Deer/b.png" before "Fox/a.png" before "Fox/sub/c.png" before
//   "x.png". It is produced depth first by sorting each folder's entries with a folder's name
//   compared as if it ended in "/". (A folder that itself has a picture name comes out right
//   before its contents.) WalkOrder::fileSystem takes the entries as the file system lists
//   them, a folder's own pictures before the contents of its sub-folders.

#include <cstddef>
#include <functional>
#include <string_view>

namespace scorvane::picturewalk {

inline constexpr int maximumFolderDepth = 256;

enum class WalkOrder { sorted, fileSystem };

struct Picture {
    // The path below "images/train", "/"-separated, in the file-system encoding ("Fox/sub/a.png").
    std::string_view relativePath;
    // Length of the folder part including its last "/" ("Fox/sub/"); 0 directly in images/train.
    std::size_t folderLength = 0;
    // Length of relativePath without its extension and dot ("Fox/sub/a").
    std::size_t stemLength = 0;
    // Length of the first path piece when there are two or more pieces ("Fox"), otherwise 0.
    std::size_t modelLength = 0;

    [[nodiscard]] std::string_view fileName() const noexcept { return relativePath.substr(folderLength); }
    [[nodiscard]] std::string_view sampleName() const noexcept
    {
        return relativePath.substr(folderLength, stemLength - folderLength);
    }
    [[nodiscard]] std::string_view model() const noexcept { return relativePath.substr(0, modelLength); }
};

// True when the file name is a picture by the rule above.
[[nodiscard]] bool isPictureName(std::string_view name) noexcept;

// Calls visit for every picture below imagesFolder. False, without any call, when imagesFolder
// itself cannot be opened as a folder or listed.
[[nodiscard]] bool walkPictures(const char* imagesFolder, WalkOrder order,
                                const std::function<void(const Picture&)>& visit);

} // namespace scorvane::picturewalk
