#pragma once

namespace moxa {

// clang-format off
enum class Ease {
  linear,
  sineIn, sineOut, sineInOut,
  quadIn, quadOut, quadInOut,
  cubicIn, cubicOut, cubicInOut,
  quartIn, quartOut, quartInOut,
  quintIn, quintOut, quintInOut,
  expoIn, expoOut, expoInOut,
  circIn, circOut, circInOut,
  elasticIn, elasticOut, elasticInOut,
  backIn, backOut, backInOut,
  bounceIn, bounceOut, bounceInOut,
  custom,  ///< Linear, for a tween that shapes its progress itself.
  strongIn, strongOut, strongInOut,
};
// clang-format on

/// How far a value has come at time `t`, both from 0 to 1.
float eased(Ease ease, float t);

}  // namespace moxa
