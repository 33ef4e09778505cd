#pragma once

#include <QString>
#include <QStringView>

// The names and path rules of the companion app's dataset layout. A dataset root
// holds "images/train" (the pictures, the first folder level being the target model),
// "labels/train" (one label file per picture), the optional "pre_shot" folder and the optional
// "metadata.jsonl". Pure functions, any thread.
namespace scorvane::layout {

inline constexpr auto imagesFolder = QStringView(u"images/train");
inline constexpr auto labelsFolder = QStringView(u"labels/train");
inline constexpr auto preShotFolder = QStringView(u"pre_shot");
inline constexpr auto metadataFile = QStringView(u"metadata.jsonl");
inline constexpr auto labelExtension = QStringView(u".txt");
inline constexpr auto preShotSuffix = QStringView(u"_pre.png");
inline constexpr const char* preShotSuffixBytes = "_pre.png";

// The target model of pictures lying directly in "images/train".
inline constexpr auto unspecifiedModel = QStringView(u"Unspecified");

// The source tags given to loadSamples.
inline constexpr auto impactSource = QStringView(u"impact");
inline constexpr auto allHolesSource = QStringView(u"allholes");

// folder + "/" + relative, without doubling a "/" that ends folder (an empty folder gives the
// relative path alone).
[[nodiscard]] QString joinPath(const QString& folder, QStringView relative);

// The relative path of a picture without its extension and dot ("Fox/a.png" -> "Fox/a"). Only
// the file name loses its extension; a dot in a folder name is kept.
[[nodiscard]] QString withoutExtension(const QString& relativePath);
// The file name without its extension: the key into "metadata.jsonl".
[[nodiscard]] QString sampleNameOf(const QString& relativePath);
// The first "/"-piece (empty pieces dropped) when there are two or more, else "Unspecified".
[[nodiscard]] QString targetModelOf(const QString& relativePath);
// True when the file name's extension is "png", "jpg" or "jpeg" after lower-casing.
[[nodiscard]] bool isPictureFileName(const QString& fileName);

// The label file and the pre-shot picture of a picture at relativePath below root's
// "images/train".
[[nodiscard]] QString labelPathFor(const QString& root, const QString& relativePath);
[[nodiscard]] QString preShotPathFor(const QString& root, const QString& relativePath);

} // namespace scorvane::layout
