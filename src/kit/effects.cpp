/*
 * Builds short effects out of objects and tweens on a canvas. The marks of showRight and showWrong
 * sit on a passing overlay, and overlay, stars and confetti destroy themselves when their last
 * tween ends, so a caller has nothing to clear away. The two end screens are built hidden, and a
 * script on each starts its show whenever the screen is enabled.
 */
#include "kit/effects.h"

#include "kit/widgets.h"

namespace moxa {
namespace {

/// Spread evenly over 0 to 1 without drawing on the game's random numbers.
float scatter(int index, float stride) { return std::fmod(0.37f + index * stride, 1.f); }

/// A new object over `object` on top of its canvas, which goes after a while.
Ref<Object> addOverlay(const Ref<Object>& object, float seconds) {
  // Climbs to the nearest canvas, so the object or one of its ancestors must have one.
  Ref<Object> canvas = object;
  while (!canvas->get<Canvas>()) canvas = canvas->parent();
  // Brings the object's place into the canvas's own coordinates, whatever scales lie between the
  // two.
  const Rect area = canvas->toWorld().inverse().bounds(object->worldRect());
  Ref<Object> overlay = canvas->addChild("Effect", area.center(), area.size());
  // For showRight the overlay lasts 0.9 + 0.25 s. The stars on it are gone after 0.8 s; if they
  // flew much longer, they would be cut off with it.
  fadeTo(overlay, 0, 0.25f).delay(seconds).then([overlay] { overlay->destroy(); });
  return overlay;
}

Ref<Object> addBadge(const Ref<Object>& object, const std::string& icon, Color color, float size) {
  // The badge is drawn in from the corner by a fifth of its size: 11.2 on both axes for a size of
  // 56.
  Ref<Object> badge = addBox(object, "Mark", look::button(color), object->rect().max - size * 0.2f, Vec2{size});
  addIcon(badge, icon, {}, size * 0.6f);
  badge->add<Script>()->enabled += [badge] { popIn(badge); };
  return badge;
}

Sequence openChest(Ref<Object> scene, Ref<Object> chest, Ref<Object> rays, Clip praise) {
  // An earlier showing left the chest open and the rays visible, so both are set back first.
  chest->get<Image>()->picture = picture("props/chest-closed");
  rays->hide();
  popIn(chest);
  co_await seconds(0.5f);
  // Four even swings of 7 to each side that end upright. The wait below is 0.1 s longer, so the
  // chest opens only when it is at rest.
  tween(chest, 0.8f, [chest](float t) { chest->rotation = 7 * std::sin(t * 8 * kPi); }).ease(Ease::linear);
  co_await seconds(0.9f);
  chest->get<Image>()->picture = picture("props/chest-open");
  rays->show();
  popIn(rays);
  burstStars(scene, chest->position, 380, 14);
  throwConfetti(scene);
  const Ref<AudioSource> sound = scene->getOrAdd<AudioSource>();
  // The length of the fanfare is the wait, so the praise does not talk over it.
  co_await seconds(sound->playOneShot(clip("Efeitos/fanfare")));
  sound->playOneShot(praise);
}

}  // namespace

void showRight(const Ref<Object>& object) {
  const Ref<Object> overlay = addOverlay(object, 0.9f);
  // The reach grows with the longer side: an object of 200 by 120 gives 40 + 120 = 160, well past
  // its edge.
  burstStars(overlay, {}, 40 + 0.6f * std::max(overlay->size.x, overlay->size.y));
  addRightMark(overlay, 72);
}

void showWrong(const Ref<Object>& object) {
  addBadge(addOverlay(object, 0.6f), "cross", look::orange, 56);
  // By differences, so that two shakes at once still end where the first began.
  tween(object, 0.5f, [object, last = 0.f](float t) mutable {
    // Three swings that die away. At t = 1 the factor 1 - t is 0, so the differences add up to
    // nothing.
    const float angle = 6 * (1 - t) * std::sin(t * 6 * kPi);
    object->rotation += angle - std::exchange(last, angle);
    // Adding and subtracting floats leaves a tiny remainder, which would pile up over many shakes.
    if (t == 1) object->rotation = std::round(object->rotation * 100) / 100;
  }).ease(Ease::linear);
}

void burstStars(const Ref<Object>& parent, Vec2 at, float reach, int count) {
  for (int i = 0; i < count; ++i) {
    // Eight stars stand 45 degrees apart, starting at 13.5. The even ones are larger and fly the
    // full reach, the odd ones three quarters of it.
    const float angle = 2 * kPi * (i + 0.3f) / count;
    const Ref<Object> star = addIcon(parent, "star", at, i % 2 == 0 ? 52 : 36, look::gold);
    moveTo(star, at + Vec2{std::cos(angle), std::sin(angle)} * reach * (i % 2 == 0 ? 1 : 0.75f), 0.7f)
        .ease(Ease::cubicOut);
    fadeTo(star, 0, 0.3f).delay(0.5f).then([star] { star->destroy(); });
  }
}

void throwConfetti(const Ref<Object>& parent) {
  constexpr int kPieces = 44;
  const List<Color> colors{look::gold, look::green, look::blue, look::orange, look::purple, kWhite};
  for (int i = 0; i < kPieces; ++i) {
    // Piece 0 scatters to 0.37 of the width and piece 1 to 0.988. Each starts 30 above the screen,
    // where it waits unseen for its delay.
    const Vec2 from{(scatter(i, 0.618f) - 0.5f) * kScreen.x, kScreenCenter.y + 30};
    const Ref<Object> piece = addBox(parent, "Confetti", {colors[i % colors.count()], 4}, from, {22, 13});
    const auto fall = [piece, from, phase = 6 * scatter(i, 0.414f)](float t) {
      piece->position = from + Vec2{40 * std::sin(phase + 7 * t), -t * (kScreen.y + 60)};
      piece->rotation = 60 * phase + 500 * t;
    };
    // With up to 1.2 s of delay and 2 to 3 s of fall, the last piece is gone within 4.2 s. The
    // strides differ so that place, sway and speed do not go together.
    tween(piece, 2 + scatter(i, 0.732f), fall).ease(Ease::sineIn).delay(1.2f * scatter(i, 0.236f)).then([piece] {
      piece->destroy();
    });
  }
}

Ref<Object> addRightMark(const Ref<Object>& object, float size) { return addBadge(object, "check", look::green, size); }

void popIn(const Ref<Object>& object, float delay) {
  // Set at once, so the object stays unseen during a delay too. It ends at scale 1, whatever its
  // scale was before.
  object->scale = {};
  scaleTo(object, 1, 0.3f).ease(Ease::backOut).delay(delay);
}

void bob(const Ref<Object>& object, float height, float seconds) {
  // The end point is worked out once, from where the object is now, so place it before calling
  // this.
  moveTo(object, object->position + Vec2{0, height}, seconds).ease(Ease::sineInOut).yoyo(Tween::kForever);
}

Ref<Object> addPointingHand(const Ref<Object>& parent, Vec2 at, std::optional<Vec2> dragTo, float size) {
  Ref<Object> hand = addImage(parent, "Hand", picture("props/hand"), at, Vec2{size});
  hand->pivot = {0.125f, 0.9f};  // The fingertip.
  if (dragTo) {
    moveTo(hand, *dragTo, 1.6f).ease(Ease::quartInOut).loops(Tween::kForever);
  } else {
    // At size 110 the hand draws back 15.4 to the right and 19.8 down, then returns to the point.
    moveTo(hand, at + Vec2{0.14f, -0.18f} * size, 0.5f).ease(Ease::sineInOut).yoyo(Tween::kForever);
  }
  return hand;
}

Ref<Object> addTreasure(const Ref<Object>& parent, const std::string& name) {
  Ref<Object> treasure = addCover(parent, name, look::dusk);
  treasure->hide();
  const Ref<Object> rays = addImage(treasure, "Rays", picture("props/rays"), {}, Vec2{700});
  const Ref<Object> chest = addImage(treasure, "Chest", picture("props/chest-closed"), {0, -10}, Vec2{400});
  const Ref<Script> script = treasure->add<Script>();
  // The praise is fetched while the screen is built, not when it is shown.
  script->enabled += [=, praise = speech("Great job!")] { script->run(openChest(treasure, chest, rays, praise)); };
  return treasure;
}

Ref<Object> addTryAgain(const Ref<Object>& parent, const std::string& name) {
  Ref<Object> screen = addCover(parent, name, look::dusk);
  screen->hide();
  const Ref<Object> chest = addImage(screen, "Chest", picture("props/chest-closed"), {0, -10}, Vec2{400});
  const Ref<Script> script = screen->add<Script>();
  script->enabled += [=, line = speech("Good try! Let's play again.")] {
    popIn(chest);
    // The spoken line waits until the sound has played.
    script->after(script->play(clip("Efeitos/oops")), [=] { script->play(line); });
  };
  return screen;
}

}  // namespace moxa
