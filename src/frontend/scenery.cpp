/*
 * Adds ready-made decoration to a parent object: clouds, hills, the logo and an animated walker.
 * Each function returns the object or objects that a caller may want to move, scale or fade
 * afterwards.
 */
#include "frontend/scenery.h"

namespace moxa {
namespace {

Ref<Object> addLogoWord(const Ref<Object>& parent, const std::string& word, Vec2 at, float size, Color color) {
  const Ref<Text> text = addText(parent, word, word, at, {620, size * 1.2f}, size, color);
  text->style.outlineWidth = size / 13;
  text->style.outline = kWhite;
  return text->object();
}

}  // namespace

Ref<Object> addCloud(const Ref<Object>& parent, int number, Vec2 at, float width) {
  // Numbers beyond the three pictures wrap round: 4 % 3 + 1 gives cloud2, while the object is
  // still named "nuvem4".
  const Picture cloud = picture(fmt::format("scenery/cloud{}", number % 3 + 1));
  return addImage(parent, fmt::format("nuvem{}", number), cloud, at, {width, width / 2});
}

Ref<Object> addHills(const Ref<Object>& parent, const std::string& name, const std::string& pictureName, Vec2 rest,
                     float screenY) {
  // The holder takes up the difference between the two heights. With `rest.y` -200 and `screenY`
  // -300 it sits at -100, so the image at rest shows at -300 and can still be animated in its own
  // coordinates.
  const Ref<Object> holder = parent->addChild("Hills", {0, screenY - rest.y});
  return addImage(holder, name, picture("scenery/" + pictureName), rest, {1400, 360});
}

Logo addLogo(const Ref<Object>& parent, const std::string& name, Vec2 at) {
  const Ref<Object> root = parent->addChild(name, at);
  const Ref<Object> first = addLogoWord(root, "Virel", {0, 128}, 84, look::purple);
  // Two words share this parent, so that they can be animated as one.
  const Ref<Object> last = root->addChild("TxtMoxa");
  addLogoWord(last, "Moxa", {0, 10}, 170, look::orange);
  addLogoWord(last, "Adventure", {0, -112}, 88, look::blue);
  return {root, first, last};
}

Ref<Object> addWalkingExplorer(const Ref<Object>& parent, Vec2 at) {
  constexpr int kFrames = 12;
  List<Picture> frames;
  for (const int frame : numbers(kFrames)) frames.push_back(picture(fmt::format("walkers/explorer/walk{}", frame)));
  Ref<Object> explorer = addImage(parent, "Explorer", frames[0], at, {192, 256});
  explorer->add<Animator>()->addState("walk", flipbook(explorer->get<Image>(), frames, 16));
  return explorer;
}

}  // namespace moxa
