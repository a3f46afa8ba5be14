/*
 * Helpers shared by the map's builders: spoken lines, and objects sized in map units from lengths
 * in screen pixels.
 */
#include "maps/rombel/map_parts.h"

namespace moxa::rombel_map {

void Map::say(const Clip& line) const {
  // A line that comes while another is playing is dropped, not queued.
  if (!voice->isPlaying()) voice->playOneShot(line);
}

// The handler keeps a copy of the Map, which outlives the builder's own, so walker and voice must
// be set before this call.
void Map::addPrompt(const Ref<Object>& parent, Vec2 at, Vec2 size, const std::string& words) const {
  const Ref<Object> zone = parent->addChild("Prompt", at, size);
  addTrigger(zone);
  // A tool in the hand switches the character's collider off and on, which is no new arrival.
  zone->add<TriggerEvents>()->entered +=
      [map = *this, line = speech(words), quietUntil = std::make_shared<double>()](const Ref<Object>& other) {
        // Entering at second 40 silences the zone until 55, even when the busy voice dropped the
        // line.
        constexpr double kQuietSeconds = 15;
        if (other != map.walker->Personagem || gameClock().now < *quietUntil) return;
        *quietUntil = gameClock().now + kQuietSeconds;
        map.say(line);
      };
}

// The canvas counts from the middle of the screen, hence the subtraction.
void Map::sparkle(Vec2 at) const { burstStars(canvas, Camera::main()->worldToScreen()(at) - kScreenCenter, 150); }

Ref<Object> addDrawing(const Ref<Object>& parent, const std::string& name, const std::string& drawing, Vec2 at,
                       Depth depth) {
  // A drawing 144 pixels wide becomes 2 units wide.
  const Picture art = picture("maps/rombel/" + drawing);
  Ref<Object> image = addImage(parent, name, art, at, art.size() * kPixel);
  image->sortingOrder = depth;
  return image;
}

Ref<Object> addWall(const Ref<Object>& parent, Vec2 at, Vec2 size) {
  Ref<Object> wall = parent->addChild("Wall", at, size);
  wall->setTag(kWallTag);
  wall->add<BoxCollider>();
  return wall;
}

Ref<Object> addHint(const Ref<Object>& parent, Vec2 at, std::optional<Vec2> dragTo) {
  Ref<Object> hand = addPointingHand(parent, at, dragTo, 100 * kPixel);
  hand->sortingOrder = kHints;
  return hand;
}

// Works on its own copy, so the kit's shared style stays as it was. A radius of 36 becomes 0.5.
BoxStyle inMapUnits(BoxStyle style) {
  for (float* length : {&style.radius, &style.borderWidth, &style.lipDepth}) *length *= kPixel;
  return style;
}

}  // namespace moxa::rombel_map
