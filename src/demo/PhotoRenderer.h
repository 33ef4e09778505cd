#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QTransform>

#include <vector>

namespace scorvane::demo {

// How a hole shows in the picture: a torn dark disc with a lighter rim on light paper, the paper
// behind showing through on black print, or a dark hole inside a bright splash on VisiColor black.
enum class HoleLook { DarkTorn, PaperColoured, VisiColorSplash };

// One hole as it is punched into the target, in canvas pixels.
struct PaintedHole {
    QPointF canvasCentre;
    double canvasRadius = 4.0;
    quint64 shapeSeed = 1;
    HoleLook look = HoleLook::DarkTorn;
};

// The camera and light of one photograph.
struct PhotoSettings {
    QTransform pose;             // canvas pixels to photo pixels (perspective)
    QColor backer{150, 120, 85}; // the board the paper hangs on
    QColor surround{60, 62, 58}; // what lies beyond the board
    double gain = 1.0;           // exposure
    double gradientX = 0.0;      // uneven light from left to right (fraction of the gain)
    double gradientY = 0.0;
    double vignette = 0.0;
    double spotGain = 0.0; // a soft lamp reflection
    QPointF spotCentre;    // fractions of the photo size
    double spotSigma = 0.4;
    double castRed = 1.0, castGreen = 1.0, castBlue = 1.0;
    int blurX = 0, blurY = 0; // box-blur radii in pixels, applied twice
    double noise = 2.0;       // noise amplitude in grey levels
    quint64 noiseSeed = 1;
};

// Decides how a hole looks from the clean print around it and the target type.
[[nodiscard]] HoleLook holeLookAt(const QImage& canvas, QPointF canvasCentre, double canvasRadius, bool visiColor);

// Photographs the target: the clean canvas and its holes seen through the pose, then optics
// (blur), light (exposure, gradient, vignette, reflection, colour cast) and sensor noise.
[[nodiscard]] QImage renderPhoto(const QImage& canvas, QSize photoSize, const std::vector<PaintedHole>& holes,
                                 const PhotoSettings& settings);

// The scale of the pose around a canvas point: photo pixels per canvas pixel.
[[nodiscard]] double localScale(const QTransform& pose, QPointF canvasPoint);

} // namespace scorvane::demo
