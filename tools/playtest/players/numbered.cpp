/*
 * Holds the bot's ways of playing the numbered dictation and challenge games, each tied by a
 * Player to the scenes it fits. They share one shape: wait for a turn, work out the right answer
 * from what was heard or from what is seen, and let Child decide whether to give another one
 * instead. The loop ends when awaitTurn says that no turn is left. Pieces and targets are looked
 * up anew each turn, since a move can change them.
 */
#include "playtest/child.h"

namespace moxa {
namespace {

using Objects = List<Ref<Object>>;

void tapWhatIsNamed(Child& child) {
  while (child.awaitTurn("resposta")) {
    const Objects cards = Child::reachable("resposta");
    const Ref<Object> right = child.byEar(cards);
    Objects others = cards;
    // Takes out other cards with the right word. Tapping one of them as a mistake would count as
    // right.
    std::erase_if(others,
                  [&](const auto& card) { return card != right && Child::wordOn(card) == Child::wordOn(right); });
    child.app.tap(child.choose(right, others));
  }
}
const Player kTaps{{"Game2Dic", "Game5Dic", "Game8Dic", "Game9Dic"}, tapWhatIsNamed};
const Player kBubbles{{"Game4Dic"}, [](Child& child) {
                        // Must be set before play starts, as it changes which layouts are
                        // accepted.
                        child.targetsMayOverlap = true;
                        tapWhatIsNamed(child);
                      }};

void colorByNumbers(Child& child) {
  child.targetsMayOverlap = true;
  child.smallestTarget = 56;
  const List<std::string> spoken{"Zero", "One", "Two", "Three"};
  while (child.awaitTurn("parte")) {
    // The position in the list is the digit on the part: "Two" becomes "2".
    const std::string digit = std::to_string(spoken.indexOf(child.heard()));
    const auto fits = [&](const Ref<Object>& part) { return part->firstInside<Text>()->text == digit; };
    const Objects parts = Child::reachable("parte");
    // When all the parts left show the digit there is no wrong one to tap, so no mistake is asked
    // for.
    const bool misses = !std::ranges::all_of(parts, fits) && child.makesMistake();
    // One search serves both cases: without a mistake it finds the first part that fits, with one
    // the first that does not.
    const auto part = std::ranges::find_if(parts, [&](const auto& candidate) { return fits(candidate) != misses; });
    if (part == parts.end()) throw Failure{"no part shows " + digit};
    child.app.tap(*part);
  }
}
const Player kRocket{{"Game1Dic"}, colorByNumbers};

/// By eye: the target that has the piece's shape, which its name stands for.
Ref<Object> placeOf(const Ref<Object>& piece, const Objects& targets) {
  const auto place =
      std::ranges::find(targets, piece->name().back(), [](const auto& target) { return target->name().back(); });
  if (place == targets.end()) throw Failure{piece->name() + " has no place"};
  // Checks the name against the picture. A target that stands for no word has nothing to compare
  // and passes.
  if (Child::wordOn(*place) && Child::wordOn(*place) != Child::wordOn(piece))
    throw Failure{piece->name() + " has another's shape"};
  return *place;
}

void matchShapes(Child& child, const std::string& pieces, const std::string& targetTag) {
  while (child.awaitTurn(pieces)) {
    Objects loose = Child::reachable(pieces);
    // Pieces that no longer listen for drags have been placed already, and dragging them would do
    // nothing.
    std::erase_if(loose, [](const auto& piece) { return piece->template listeners<Draggable>().empty(); });
    const Objects targets = findTagged(targetTag);
    child.app.drag(loose[0], child.choose(placeOf(loose[0], targets), targets));
    // Sounds that follow the drop have to end before the next turn is read.
    child.awaitQuiet();
  }
}
const Player kShapes{{"Game1Cha", "Game2Cha", "Game7Cha", "Game10Cha"},
                     [](Child& child) { matchShapes(child, "peca", "Colisor"); }};
const Player kShadows{{"Game8Cha"}, [](Child& child) { matchShapes(child, "item", "Sombra"); }};

/// Drags the piece that is named to the target that is named, or to the only one.
void bringWhatIsNamed(Child& child, const std::string& pieces, const std::string& targetTag) {
  while (child.awaitTurn(pieces)) {
    const Objects loose = Child::reachable(pieces);
    Objects targets = findTagged(targetTag);
    // A frame holds its outline, and the target inside it only a picture to come.
    const auto shows = [&](const Ref<Object>& target) {
      return Child::mentions(child.heard(), Child::wordOn(target) ? target : target->parent());
    };
    // A single target is taken without asking whether it was named. Of several, only those that
    // are mentioned stay, and exactly one must be left.
    if (targets.count() > 1) std::erase_if(targets, std::not_fn(shows));
    if (targets.count() != 1) throw Failure{"no one place fits \"" + child.heard() + "\""};
    // A mistake changes the piece, never the place.
    child.app.drag(child.choose(child.byEar(loose), loose), targets[0]);
    child.app.wait(2.2f);
  }
}
const Player kOrders{{"Game5Cha", "Game6Cha"}, [](Child& child) { bringWhatIsNamed(child, "peca", "Colisor"); }};
const Player kShadowWords{{"Game9Cha", "Game10Dic"}, [](Child& child) { bringWhatIsNamed(child, "item", "Sombra"); }};
const Player kGaps{{"Game3Dic", "Game7Dic"}, [](Child& child) { bringWhatIsNamed(child, "figura", "colidido"); }};

void tidyUp(Child& child) {
  while (child.awaitTurn("peca")) {
    const Ref<Object> thing = Child::reachable("peca")[0];
    const Objects places = findTagged("Colisor");
    // The tap makes the thing speak, so it has to come before both matches by ear, and the wait
    // lets it finish.
    child.app.tap(thing);
    child.awaitQuiet();
    child.byEar({thing});
    child.app.drag(thing, child.choose(child.byEar(places), places));
  }
}
const Player kRoom{{"Game4Cha"}, tidyUp};

void followPaths(Child& child) {
  while (child.awaitTurn("bicho")) {
    const Ref<Object> goal = child.byEar({find("destino")});
    Vec2 at = child.byEar({find("bicho")})->worldPosition();
    List<Vec2> stops;
    if (!child.makesMistake()) {
      // The right way runs over the five stones in order. The mistaken one skips them: from x 100
      // to a goal at x 900 it goes by (100, 20) and (700, 20).
      for (const int stone : numbers(5, 1))
        stops.push_back(Session::object(fmt::format("trecho{}", stone))->worldPosition());
    } else {
      stops = {{at.x, 20}, {goal->worldPosition().x - 200, 20}};
    }
    stops.push_back(goal->worldPosition());
    child.app.press(at);
    for (const Vec2 stop : stops) {
      // Each leg is cut into six moves, the last of which lands exactly on the stop. The finger
      // stays down from the first press to the goal, so the whole way is one drag.
      for (const int step : numbers(6, 1)) child.app.moveTo(glm::mix(at, stop, step / 6.f));
      at = stop;
    }
    child.app.release(at);
    child.app.wait(0.2f);
  }
}
const Player kPaths{{"Game6Dic"}, followPaths};

}  // namespace
}  // namespace moxa
