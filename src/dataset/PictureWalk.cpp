#include "dataset/PictureWalk.h"

#include "dataset/FileReading.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace scorvane::picturewalk {

namespace {

struct Entry {
    std::uint32_t offset;
    std::uint32_t length;
    bool folder;
};

struct FolderId {
    dev_t device;
    ino_t inode;
};

// Orders folder entries as their relative paths sort: a folder's name is compared as if it
// ended in "/", so that the pictures come out in ascending byte order of their whole paths.
bool pathKeyLess(std::string_view a, bool aFolder, std::string_view b, bool bFolder) noexcept
{
    const std::size_t lengthA = a.size() + (aFolder ? 1 : 0);
    const std::size_t lengthB = b.size() + (bFolder ? 1 : 0);
    const auto at = [](std::string_view name, std::size_t i) -> unsigned char {
        return i < name.size() ? static_cast<unsigned char>(name[i]) : static_cast<unsigned char>('/');
    };
    const std::size_t common = std::min(lengthA, lengthB);
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char ca = at(a, i);
        const unsigned char cb = at(b, i);
        if (ca != cb)
            return ca < cb;
    }
    return lengthA < lengthB;
}

class Walker {
public:
    Walker(WalkOrder order, const std::function<void(const Picture&)>& visit)
        : order_(order)
        , visit_(visit)
    {}

    // Lists the folder open at fd (taking ownership of fd) and walks it; false when it cannot
    // be listed.
    bool walkFolder(int fd, int depth)
    {
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            ::close(fd);
            return false;
        }
        for (const FolderId& open : ancestors_) {
            if (open.device == info.st_dev && open.inode == info.st_ino) {
                ::close(fd);
                return true;
            }
        }

        std::string names;
        std::vector<Entry> entries;
        if (!listFolder(fd, names, entries)) {
            ::close(fd);
            return false;
        }
        if (order_ == WalkOrder::sorted) {
            std::sort(entries.begin(), entries.end(), [&names](const Entry& a, const Entry& b) {
                return pathKeyLess(std::string_view(names).substr(a.offset, a.length), a.folder,
                                   std::string_view(names).substr(b.offset, b.length), b.folder);
            });
        }

        ancestors_.push_back({info.st_dev, info.st_ino});
        const std::size_t folderLength = path_.size();
        // Sorted: one pass, each folder entered where it sorts. File-system order: the folder's
        // own pictures first, then its sub-folders, so that the pictures of one folder come
        // one after the other (the scan opens each folder's label and pre-shot folders once).
        const bool picturesFirst = order_ == WalkOrder::fileSystem;
        for (int pass = 0; pass < (picturesFirst ? 2 : 1); ++pass) {
            const bool visitPictures = !picturesFirst || pass == 0;
            const bool enterFolders = !picturesFirst || pass == 1;
            for (const Entry& entry : entries) {
                const std::string_view name = std::string_view(names).substr(entry.offset, entry.length);
                path_.append(name);
                if (visitPictures && isPictureName(name))
                    visitPicture(name, folderLength);
                if (enterFolders && entry.folder && depth < maximumFolderDepth)
                    enterFolder(fd, name, depth);
                path_.resize(folderLength);
            }
        }
        ancestors_.pop_back();
        ::close(fd);
        return true;
    }

private:
    // path_ ends with the picture's name.
    void visitPicture(std::string_view name, std::size_t folderLength)
    {
        Picture picture;
        picture.relativePath = path_;
        picture.folderLength = folderLength;
        picture.stemLength = path_.size() - (name.size() - name.rfind('.'));
        const std::size_t slash = path_.find('/');
        picture.modelLength = slash == std::string::npos ? 0 : slash;
        visit_(picture);
    }

    // path_ ends with the folder's name.
    void enterFolder(int parentFd, std::string_view name, int depth)
    {
        const std::string terminated(name);
        int child = -1;
        do {
            child = ::openat(parentFd, terminated.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        } while (child < 0 && errno == EINTR);
        if (child < 0)
            return;
        path_.push_back('/');
        // A folder that cannot be listed is skipped, like one that cannot be opened.
        (void)walkFolder(child, depth + 1);
    }

    // Reads the names of the folder at fd (fd stays open). Hidden names are left out.
    static bool listFolder(int fd, std::string& names, std::vector<Entry>& entries)
    {
        return fileio::forEachEntry(fd, [&](const dirent& entry) {
            const char* name = entry.d_name;
            if (name[0] == '.')
                return true; // hidden, and also "." and ".."
            bool folder = false;
            switch (entry.d_type) {
            case DT_DIR:
                folder = true;
                break;
            case DT_UNKNOWN: {
                struct stat info {};
                folder = ::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
                break;
            }
            default:
                break;
            }
            const std::size_t length = std::strlen(name);
            // A listing-wide name store cannot pass 4 GiB for any real folder; stop rather than wrap.
            if (names.size() + length > UINT32_MAX)
                return false;
            entries.push_back({static_cast<std::uint32_t>(names.size()), static_cast<std::uint32_t>(length), folder});
            names.append(name, length);
            return true;
        });
    }

    WalkOrder order_;
    const std::function<void(const Picture&)>& visit_;
    std::string path_;
    std::vector<FolderId> ancestors_;
};

bool equalsLowerAscii(std::string_view text, std::string_view lower) noexcept
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i])
            return false;
    }
    return true;
}

} // namespace

bool isPictureName(std::string_view name) noexcept
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return false;
    const std::string_view extension = name.substr(dot + 1);
    // Only ASCII letters lower-case to the letters of these extensions, so an ASCII comparison
    // equals the comparison of the lower-cased extension.
    return equalsLowerAscii(extension, "png") || equalsLowerAscii(extension, "jpg") ||
           equalsLowerAscii(extension, "jpeg");
}

bool walkPictures(const char* imagesFolder, WalkOrder order, const std::function<void(const Picture&)>& visit)
{
    int fd = -1;
    do {
        fd = ::open(imagesFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    Walker walker(order, visit);
    return walker.walkFolder(fd, 0);
}

} // namespace scorvane::picturewalk
