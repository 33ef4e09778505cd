#pragma once

// Pictures as libtorch tensors. Included by the engine's sources only.

#include <QImage>
#include <QString>

#include <torch/torch.h>

#include <optional>

namespace scorvane::learning::engine {

// A picture as a [3, H, W] byte tensor.
torch::Tensor pictureTensor(const QImage& picture);

// A [3, H, W] tensor of 0..255 values (clamped and rounded) as a picture.
QImage tensorPicture(const torch::Tensor& pixels);

// The picture in the file at its stored orientation, or nothing with the reason when it cannot
// be decoded (also when a file is cut short: its missing rows are not made up).
std::optional<QImage> decodePicture(const QString& path, QString* why);

// A region of a picture [3, H, W]; parts outside the picture repeat its edge pixels.
torch::Tensor cutRegion(const torch::Tensor& pixels, int left, int top, int width, int height);

} // namespace scorvane::learning::engine
