// SPDX-License-Identifier: MIT
#pragma once

// The diagram's colours, as its pixels hold them.

#include <QRgb>

inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
