/*
 * Shapes linear progress into easing curves. Only the "in" curve of each family is written out;
 * eased finds the family and the form from the enum's numbers and mirrors the curve as needed. The
 * members of Ease must therefore stay in groups of in, out and in-out.
 */
#include "engine/animation/ease.h"

#include "engine/base/geometry.h"

namespace moxa {
namespace {

float bounceOut(float t) {
  // Each arc is a parabola with its lowest point at `floor`; 7.5625 is 2.75 squared, which makes
  // neighbouring arcs meet at 1.
  const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

/// The "in" curve of a family; the other two are its reflections.
float easeIn(Ease family, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (family) {
    case Ease::sineIn:
      return 1 - std::cos(t * kPi / 2);
    case Ease::quadIn:
      return t * t;
    case Ease::cubicIn:
      return t * t * t;
    case Ease::quartIn:
      return t * t * t * t;
    case Ease::expoIn:
      return std::exp2(10 * (t - 1));
    case Ease::circIn:
      return 1 - std::sqrt(1 - t * t);
    case Ease::elasticIn:
      return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f);
    case Ease::backIn:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::bounceIn:
      return 1 - bounceOut(1 - t);
    default:  // Quintic and strong.
      return t * t * t * t * t;
  }
}

}  // namespace

float eased(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  // The ends are returned exactly, since a curve such as expoIn gives about 0.001 at 0.
  if (t == 0 || t == 1 || ease == Ease::linear || ease == Ease::custom) return t;
  const int number = static_cast<int>(ease);
  // `custom` breaks the run of threes, so the strong family counts from its own start. For
  // cubicOut, (8 - 1) % 3 = 1 means "out" and 8 - 1 = 7 is cubicIn; at 0.5 it yields 1 - 0.125 =
  // 0.875.
  const int form = (number - static_cast<int>(ease > Ease::custom ? Ease::strongIn : Ease::sineIn)) % 3;
  const auto family = static_cast<Ease>(number - form);
  if (form == 0) return easeIn(family, t);
  if (form == 1) return 1 - easeIn(family, 1 - t);
  return t < 0.5f ? easeIn(family, 2 * t) / 2 : 1 - easeIn(family, 2 - 2 * t) / 2;
}

}  // namespace moxa
