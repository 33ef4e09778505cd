#include "dataset/DatasetScan.h"

#include "dataset/DatasetLayout.h"
#include "dataset/FileReading.h"
#include "dataset/FolderCursor.h"
#include "dataset/LabelText.h"
#include "dataset/LabelTextCore.h"
#include "dataset/PictureWalk.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <unordered_map>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#endif

namespace scorvane {

namespace {

enum class LabelQuality { negative, positive, malformed };

// Classifies one label file's bytes the way the scan counts them: no non-blank line is negative, only valid
// non-blank lines is positive, anything else (including text that is not UTF-8) is malformed.
template <typename Char> LabelQuality classifyText(const Char* begin, const Char* end)
{
    bool anyLine = false;
    bool allValid = true;
    labeltext::forEachLine(begin, end, [&](labeltext::Piece<Char> line) {
        if (!allValid || labeltext::isBlank(line))
            return;
        anyLine = true;
        allValid = labeltext::isValidLine(line);
    });
    if (!allValid)
        return LabelQuality::malformed;
    return anyLine ? LabelQuality::positive : LabelQuality::negative;
}

LabelQuality classifyLabelBytes(const std::string& bytes)
{
    bool ascii = true;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return classifyText(bytes.data(), bytes.data() + bytes.size());
    const auto text = decodeLabelBytes(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (!text)
        return LabelQuality::malformed;
    const char16_t* units = QStringView(*text).utf16();
    return classifyText(units, units + text->size());
}

// Answers "does <base>/<folder>/<name> exist?" for the pre-shot pictures. Where it is known to
// give the same answers, the current sub-folder is listed once and names are looked up in that
// listing, which is much cheaper than one file-system lookup per picture; elsewhere, and for
// symbolic links (which must lead somewhere to count), each name is looked up in the file
// system. The listing is only used on Linux file systems that compare names exactly (not on
// case-folding folders or file systems such as FAT or exFAT, where "A_pre.png" would also find
// "a_pre.png").
class ExistenceIndex {
public:
    explicit ExistenceIndex(std::string base)
        : cursor_(std::move(base))
        , base_(cursor_.base())
    {}
    ~ExistenceIndex() { closeFolder(); }
    ExistenceIndex(const ExistenceIndex&) = delete;
    ExistenceIndex& operator=(const ExistenceIndex&) = delete;

    void moveTo(std::string_view folder)
    {
        if (opened_ && folder == folder_)
            return;
        closeFolder();
        opened_ = true;
        folder_.assign(folder);
        names_.clear();
        listed_ = false;
        const std::string path = base_ + folder_;
        fd_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ >= 0 && comparesNamesExactly(fd_))
            listed_ = listNames();
        if (!listed_)
            cursor_.moveTo(folder);
    }

    [[nodiscard]] bool exists(std::string_view name)
    {
        if (!listed_)
            return cursor_.exists(name);
        const auto found = names_.find(std::string(name));
        if (found == names_.end())
            return false;
        if (!found->second)
            return true;
        const std::string terminated(name);
        return fileio::pathExists(fd_, terminated.c_str());
    }

private:
    // Reads the folder's names; true when the whole folder was read. The value tells whether
    // the entry needs a real lookup (a symbolic link, or an entry of unknown kind).
    bool listNames()
    {
        const bool complete = fileio::forEachEntry(fd_, [this](const dirent& entry) {
            names_.emplace(entry.d_name, entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN);
            return true;
        });
        if (!complete)
            names_.clear();
        return complete;
    }

    static bool comparesNamesExactly(int fd)
    {
#ifdef __linux__
        struct statfs fs {};
        if (::fstatfs(fd, &fs) != 0)
            return false;
        switch (static_cast<unsigned long>(fs.f_type)) {
        case 0xEF53UL:     // ext2, ext3, ext4
        case 0xF2F52010UL: // f2fs
        case 0x01021994UL: // tmpfs
        case 0x58465342UL: // xfs
        case 0x9123683EUL: // btrfs
        case 0x794C7630UL: // overlayfs
            break;
        default:
            return false;
        }
        // ext4, f2fs and tmpfs can fold case per folder; the flag says so.
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        return (static_cast<unsigned int>(flags) & caseFoldFlag) == 0;
#else
        (void)fd;
        return false;
#endif
    }

    void closeFolder()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    static constexpr unsigned int caseFoldFlag = 0x40000000U; // FS_CASEFOLD_FL

    FolderCursor cursor_;
    std::string base_;
    std::string folder_;
    std::unordered_map<std::string, bool> names_;
    int fd_ = -1;
    bool opened_ = false;
    bool listed_ = false;
};

} // namespace

std::optional<DatasetRootCounts> scanDatasetRoot(const QString& root)
{
    const std::string imagesFolder = QFile::encodeName(layout::joinPath(root, layout::imagesFolder)).toStdString();
    const std::string labelsFolder = QFile::encodeName(layout::joinPath(root, layout::labelsFolder)).toStdString();
    const std::string preShotFolder = QFile::encodeName(layout::joinPath(root, layout::preShotFolder)).toStdString();
    if (!fileio::pathExists(imagesFolder.c_str()) || !fileio::pathExists(labelsFolder.c_str()))
        return std::nullopt;

    DatasetRootCounts counts;
    std::string lastModel;
    FolderCursor labels(labelsFolder + '/');
    ExistenceIndex preShots(preShotFolder + '/');
    std::string name;
    std::string labelBytes;

    const bool listed = picturewalk::walkPictures(
        imagesFolder.c_str(), picturewalk::WalkOrder::fileSystem, [&](const picturewalk::Picture& picture) {
            ++counts.total;
            if (picture.modelLength > 0 && picture.model() != lastModel) {
                lastModel.assign(picture.model());
                counts.targetModels.insert(QFile::decodeName(QByteArray::fromStdString(lastModel)));
            }

            const std::string_view folder = picture.relativePath.substr(0, picture.folderLength);
            const std::string_view stem = picture.relativePath.substr(0, picture.stemLength).substr(folder.size());
            name.assign(stem).append(".txt");
            labels.moveTo(folder);
            if (!labels.read(name, labelBytes)) {
                ++counts.malformed;
                return;
            }
            const LabelQuality quality = classifyLabelBytes(labelBytes);
            if (quality == LabelQuality::malformed) {
                ++counts.malformed;
                return;
            }
            // The pre-shot file only matters for pictures that are not malformed.
            name.assign(stem).append(layout::preShotSuffixBytes);
            preShots.moveTo(folder);
            const bool hasPreShot = preShots.exists(name);
            if (quality == LabelQuality::negative) {
                ++counts.negative;
                if (hasPreShot)
                    ++counts.preShot;
            } else {
                ++counts.positive;
                if (hasPreShot) {
                    ++counts.preShot;
                    ++counts.preShotPositive;
                }
            }
        });
    if (!listed)
        return std::nullopt;
    return counts;
}

} // namespace scorvane
