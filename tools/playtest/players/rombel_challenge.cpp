/*
 * Plays the challenge games, from tapping what is named to memory, matching, jigsaws, joining dots
 * and coloring. A play function presses btStart once and then goes turn by turn, looking up the
 * objects afresh, since each move may change what can be reached. What was heard decides the right
 * object, and `choose` gets it together with all the candidates. Small helpers are shared between
 * games: listenTo makes a button speak, inOrderOf reads a sentence, shown lists numbered objects
 * and layPieces does the puzzles. The Player constants tie each function to the names it is for.
 */
#include "playtest/child.h"

namespace moxa {
namespace {

using Objects = List<Ref<Object>>;

/// The objects of a numbered row that are still shown, whether or not they take input.
Objects shown(const std::string& prefix, int first, int last) {
  Objects found;
  for (int number = first; number <= last; ++number) {
    if (const auto object = find(prefix + std::to_string(number))) found.push_back(object);
  }
  return found;
}

/// Some games hold taps for a moment after the voice has stopped; their listen button is pale meanwhile.
bool awaitListenButton(Child& child, const std::string& name) {
  // The list has one entry, which is null when no object of that name is found.
  return child.awaitTurn([name] { return Objects{find(name)}; });
}

/// Taps a sound button and returns what it says.
std::string listenTo(Child& child, const Ref<Object>& button) {
  // The count from before the tap tells new speech from old. The tap sits inside the condition, so
  // it is repeated until something new is heard, and a tap that the game ignores does no harm. The
  // words are read only after the voice has stopped.
  const int before = child.app.heard.count();
  child.app.waitUntil("the button to speak", [&] {
    if (child.app.heard.count() == before && Session::isReachable(button)) child.app.tap(button);
    return child.app.heard.count() > before;
  });
  child.app.waitUntil("the voice to stop", [] { return !mixer().isSpeaking(); });
  child.app.wait(0.2f);
  return child.heard();
}

void tapWhatIsNamed(Child& child, const std::string& prefix) {
  child.tapWhenReady("btStart");
  while (child.awaitTurn(prefix)) {
    const Objects cards = Child::reachable(prefix);
    child.app.tap(child.choose(child.byEar(cards), cards));
    child.app.wait(0.5f);
  }
}

const Player kQuizzes{
    {"cha5", "cha9", "qz2_cha_ScriptPrincipal_g7", "cha6", "cha7", "ScriptPrincipal_cha_Game9", "qz1_l12"},
    [](Child& child) { tapWhatIsNamed(child, "resposta"); }};
const Player kPictureGames{{"didatico_2", "didatico4"}, [](Child& child) { tapWhatIsNamed(child, "alternativa"); }};

void takeOutFoods(Child& child) {
  child.tapWhenReady("btStart");
  child.app.wait(1.5f);
  while (child.awaitTurn("resposta")) {
    const Objects foods = Child::reachable("resposta");
    child.app.tap(child.choose(child.byEar(foods), foods));
    child.awaitQuiet();
  }
}
const Player kFoods{{"ScriptPrincipalChaGame6_48"}, takeOutFoods};

void tidyUp(Child& child) {
  child.tapWhenReady("btStart");
  while (awaitListenButton(child, "BTRepetir")) {
    const Objects toys = Child::reachable("btn-objeto");
    child.app.tap(child.choose(child.byEar(toys), toys));
  }
}
const Player kToys{{"Licao5"}, tidyUp};

void findInPictures(Child& child) {
  child.tapWhenReady("btStart");
  const auto things = [] {
    auto targets = Session::targets();
    // Targets without a word, or with a name ending in _vazio, are not things to find. Without
    // this filter the loop would go on for as long as any of them could be tapped.
    std::erase_if(targets,
                  [](const auto& target) { return !Child::wordOn(target) || target->name().ends_with("_vazio"); });
    return targets;
  };
  while (child.awaitTurn(things)) child.app.tap(child.choose(child.byEar(things()), things()));
}
const Player kFindIt{{"Game1"}, findInPictures};

void trueOrFalse(Child& child) {
  child.tapWhenReady("btStart");
  while (child.awaitTurn("alternativa")) {
    const bool isTrue = Child::mentions(child.heard(), find("imagemExercicio"));
    // alternativa0 means true and alternativa1 means false. The comparison turns the answer round
    // on a mistake: a true sentence gets 0, or 1 by mistake, and a false one gets 1, or 0 by
    // mistake.
    child.app.tap(isTrue != child.makesMistake() ? "alternativa0" : "alternativa1");
  }
}
const Player kTrueOrFalse{{"didatico3"}, trueOrFalse};

/// Those that the sentence names, in its order.
Objects inOrderOf(const std::string& sentence, Objects cards) {
  std::erase_if(cards, [&](const auto& card) { return !Child::mentions(sentence, card); });
  // Sorts by where each card's word begins in the sentence, ignoring case. In "The cat and the
  // dog", cat begins at 4 and dog at 16, so the cat comes first.
  std::ranges::sort(cards, {},
                    [&](const auto& card) { return toLower(sentence).find(toLower(Child::wordOn(card)->text)); });
  if (cards.empty()) throw Failure{"no picture fits \"" + sentence + "\""};
  return cards;
}

void tapInOrder(Child& child) {
  child.tapWhenReady("btStart");
  while (child.awaitTurn("alternativa")) {
    Objects cards = inOrderOf(child.heard(), Child::reachable("alternativa"));
    // Reversing a single card changes nothing, so a mistake shows only when the sentence names two
    // or more.
    if (child.makesMistake()) std::ranges::reverse(cards);
    for (const auto& card : cards) child.app.tap(card);
  }
}
const Player kInOrder{{"didatico5"}, tapInOrder};

void soundOrder(Child& child) {
  child.tapWhenReady("btStart");
  child.awaitTurn("carta");
  // The last three clips heard are the names to find, in that order. They are copied because
  // `heard` grows during play, and at least three must have been heard by now.
  const List<Clip> names{child.app.heard.end() - 3, child.app.heard.end()};
  for (const Clip& name : names) {
    // A wrong card leaves `found` false, so the same name is tried again. The answer is worked out
    // before the tap, while the card is still as it was chosen.
    for (bool found = false; !found && child.awaitTurn("carta");) {
      const Objects cards = Child::reachable("carta");
      const Ref<Object> card = child.choose(Child::named(name.words, cards), cards);
      found = Child::mentions(name.words, card);
      child.app.tap(card);
    }
  }
}
const Player kSoundOrder{{"Game10"}, soundOrder};

/// It remembers every card from the look that it was given.
void playMemory(Child& child) {
  child.tapWhenReady("btStart");
  const auto faceDown = [] {
    auto cards = Child::reachable("carta");
    // A card counts as face down while its Back child is shown, so every card must have such a
    // child.
    std::erase_if(cards, [](const auto& card) { return !card->child("Back")->isShown(); });
    return cards;
  };
  while (child.awaitTurn(faceDown)) {
    Objects cards = faceDown();
    const Ref<Object> first = cards.back();
    // With the first card taken out, the search for its word can only find the twin, and a
    // mistaken choice cannot be the first card itself.
    cards.pop_back();
    const Ref<Object> twin = Child::named(Child::wordOn(first)->text, cards);
    const Ref<Object> second = child.choose(twin, cards);
    child.app.tap(first);
    child.awaitTurn(faceDown);
    child.app.tap(second);
    // The name is listened for only after a true pair.
    if (second == twin) child.byEar({first});
    child.app.wait(0.5f);
  }
}
const Player kMemories{{"ScriptPrincipal_cha_48_Game9", "Game7"}, playMemory};

/// Listens to each speaker and brings it together with its picture.
void matchSounds(Child& child, const std::string& speaker, const std::string& picture, bool dragsSpeaker) {
  child.tapWhenReady("btStart");
  while (child.awaitTurn(speaker)) {
    const Ref<Object> button = Child::reachable(speaker)[0];
    const std::string words = listenTo(child, button);
    // Takes the cards that are shown rather than those that are reachable, so a card that takes no
    // input at the moment is still a candidate.
    const Objects cards = shown(picture, 0, 9);
    const Ref<Object> card = child.choose(Child::named(words, cards), cards);
    dragsSpeaker ? child.app.drag(button, card) : child.app.drag(card, button);
    child.awaitQuiet();
  }
}
const Player kPictureToSound{{"cha8", "qz2_cha_ScriptPrincipal_g5"},
                             [](Child& child) { matchSounds(child, "btSomCG2", "imagemCG2", false); }};
const Player kSoundToPicture{{"ScriptPrincipal_cha_48_Game2"},
                             [](Child& child) { matchSounds(child, "btSomCG2", "imagemCG2", true); }};
const Player kBoxes{{"qz1_l6"}, [](Child& child) { matchSounds(child, "caixa", "figura", false); }};

void followOrders(Child& child) {
  child.tapWhenReady("btStart");
  while (child.awaitTurn("imagemCG2")) {
    const Objects places = shown("btSomCG2", 0, 4);
    // One sentence names both the piece and its place. The piece is sought among the objects that
    // can be moved, and the place among those that are shown. If no movable piece is named,
    // inOrderOf throws.
    const Ref<Object> piece = inOrderOf(child.heard(), Child::reachable("imagemCG2"))[0];
    child.app.drag(piece, child.choose(child.byEar(places), places));
    child.awaitQuiet();
  }
}
const Player kOrders{{"cha10", "cha12"}, followOrders};

void numberPictures(Child& child) {
  child.tapWhenReady("btStart");
  while (child.awaitTurn("figura")) {
    const Ref<Object> piece = Child::reachable("figura")[0];
    const Objects frames = shown("BtnImg", 1, 3);
    // The speech describes several pictures, one sentence each. Only a sentence that mentions this
    // piece is matched with the frames, as the others would lead to the wrong one.
    for (const std::string& sentence : split(child.heard(), '.')) {
      if (Child::mentions(sentence, piece)) child.app.drag(piece, child.choose(Child::named(sentence, frames), frames));
    }
  }
}
const Player kFrames{{"qz1_l2_2"}, numberPictures};

/// By eye: a piece's number stands for its shape.
void layPieces(Child& child) {
  // Waits for a turn once only. After that the loop goes by the pieces that can still be reached,
  // and ends when none is left.
  for (child.awaitTurn("peca"); !Child::reachable("peca").empty();) {
    const Ref<Object> piece = Child::reachable("peca")[0];
    // A piece and its outline share the rest of their names, so peca3 belongs on col3.
    const Vec2 outline = Session::object(replaceAll(piece->name(), "peca", "col"))->worldPosition();
    const int before = Child::reachable("peca").count();
    const bool misses = child.makesMistake();
    child.app.drag(piece->worldPosition(), misses ? Vec2{outline.x, 700} : outline);
    // A laid piece can no longer be reached, while a missed one must stay available. From five
    // pieces, a hit has to leave four and a miss five; any other count is a failure. The count is
    // read straight after the drag, without a wait.
    if (Child::reachable("peca").count() != before - (misses ? 0 : 1)) throw Failure{piece->name() + " went astray"};
  }
}

void jigsawThenWords(Child& child) {
  child.tapWhenReady("btStart");
  layPieces(child);
  while (awaitListenButton(child, "btSom")) {
    const Objects figures = Child::reachable("figura");
    child.app.tap(child.choose(child.byEar(figures), figures));
  }
}
const Player kJigsaws{{"scriptPrincipalLesson3", "scriptPrincipalLesson11"}, jigsawThenWords};

void shapesThenTangrams(Child& child) {
  child.tapWhenReady("btStart");
  while (child.awaitTurn() && find("jogoDidatico")) {
    listenTo(child, find("BTRepetir"));
    child.awaitTurn();
    const auto& heard = child.app.heard;
    const Objects shapes = Child::reachable("forma");
    // The last two clips belong together: the last but one names the thing, and the latest is left
    // to byEar for the shape. With five clips heard, the thing is at index 3. Listening again just
    // before makes sure that the prompt is what was heard last.
    const Ref<Object> thing = Child::named(heard[heard.count() - 2].words, Child::reachable("item"));
    child.app.drag(thing, child.choose(child.byEar(shapes), shapes));
  }
  while (child.awaitTurn("peca")) layPieces(child);
}
const Player kShapes{{"qz2_cha_ScriptPrincipal_g3"}, shapesThenTangrams};

Ref<Object> dotOf(const Ref<Object>& card) { return Session::object(replaceAll(card->name(), "imagem", "ponto")); }

void joinDots(Child& child) {
  child.tapWhenReady("btStart");
  while (child.awaitTurn("pontoCima")) {
    const Ref<Object> prompt = find("BTRepetir");
    // Where there is no prompt button, this upper picture speaks for itself when tapped. Where
    // there is one, the picture is only a first guess and is replaced below.
    Ref<Object> top = find(replaceAll(Child::reachable("pontoCima")[0]->name(), "ponto", "imagem"));
    const std::string words = listenTo(child, prompt ? prompt : top);
    // The prompt's words name both ends, so they give the upper picture here and the lower one
    // further down.
    if (prompt) top = Child::named(words, shown("imagemCima", 1, 4));
    Objects free = shown("imagemBaixo", 1, 4);
    // A lower picture is a candidate only while its dot can be reached.
    std::erase_if(free, [](const auto& card) { return !Session::isReachable(dotOf(card)); });
    child.app.tap(dotOf(top));
    child.app.tap(dotOf(child.choose(Child::named(words, free), free)));
    child.awaitQuiet();
  }
}
const Player kDots{{"ScriptPrincipal_cha_48_Game12", "cha11_2", "cha11"}, joinDots};

void color(Child& child) {
  child.tapWhenReady("btStart");
  // Waits for either button, because btStart comes back when the listening part is over. Waiting
  // for btSom alone would miss that change.
  while (child.awaitTurn([] { return Objects{find("btSom"), find("btStart")}; }) && !find("btStart")) {
    const Objects buckets = Child::reachable("balde");
    child.app.tap(child.choose(child.byEar(buckets), buckets));
  }
  child.tapWhenReady("btStart");
  int paint = 0;
  for (const auto& region : Child::reachable("regiao")) {
    // Steps of 5 modulo 12 give cor5, cor10, cor3, cor8, cor1 and so on. As 5 and 12 have no
    // common factor, all twelve colors come up before one repeats.
    child.app.tap(fmt::format("cor{}", (paint += 5) % 12));
    child.app.tap(region);
    // White is taken to mean unpainted, so none of the twelve colors may be white itself.
    if (region->get<Graphic>()->color == kWhite) throw Failure{region->name() + " cannot be painted"};
  }
  child.app.tap("BtnTerminar");
}
const Player kColoring{{"scriptPrincipalLesson8"}, color};

}  // namespace
}  // namespace moxa
