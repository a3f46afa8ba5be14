/*
 * Chooses what a round offers and builds the buttons that offer it. addChoices looks up the layout
 * that the lesson names, draws the choices with the right one first, and then places, names and
 * dresses a button for each. The round engine takes "alternativa0" as the right answer, so that
 * order must hold until the names are given; only then are the buttons mixed. Mistakes in a
 * lesson's content end in entry.fail as the panel is built.
 */
#include "activities/rombel_dictation/round_layouts.h"

#include "core/shuffle.h"
#include "kit/effects.h"
#include "kit/widgets.h"

namespace moxa {
namespace {

/// Fills a button, which has its size and place already.
using Dress = void (*)(const Ref<Object>& button, const Choice& choice, const Lesson& lesson);

// One way to show the choices: how to fill a button, how large it is, and how the row or column
// runs. The row is centered on x 0 and on y.
struct Layout {
  Dress dress;
  Vec2 size;
  Vec2 step;  ///< From one button to the next.
  float y;
  void (*addScenery)(const Ref<Object>& panel) = nullptr;
};

void addThing(const Ref<Object>& button, const Choice& choice, Vec2 at, float size) {
  addImage(button, "Picture", choice.word.picture(), at, Vec2{size});
}

void onCard(const Ref<Object>& button, const Choice& choice, const Lesson& /*lesson*/) {
  button->add<Box>(look::card);
  // Taken from the button's width because cards come in two sizes: 270 gives a picture of about
  // 211, and 226 one of about 176.
  addThing(button, choice, {}, button->size.x * 0.78f);
}

void onTheGround(const Ref<Object>& button, const Choice& choice, const Lesson& /*lesson*/) {
  addBox(button, "Shade", {look::shadow, look::kRound}, {0, -136}, {250, 32});
  addThing(button, choice, {}, 280);
}

void inBubble(const Ref<Object>& button, const Choice& choice, const Lesson& /*lesson*/) {
  button->add<Box>(BoxStyle{kWhite.withAlpha(0.88f), look::kRound, 7, kWhite});
  addThing(button, choice, {}, 165);
}

void onPlate(const Ref<Object>& button, const Choice& choice, const Lesson& /*lesson*/) {
  button->add<Box>(BoxStyle{kWhite, look::kRound, 12, look::blue, 8, look::shadow});
  // The well is added before the thing, which has to lie on top of it.
  addBox(button, "Well", {look::cream, look::kRound, 3, look::sand}, {}, Vec2{200});
  addThing(button, choice, {}, 165);
}

void onTheLine(const Ref<Object>& button, const Choice& choice, const Lesson& /*lesson*/) {
  addThing(button, choice, {}, 230);
  // The picture reaches up to 115 and the pegs span 94 to 142, so they grip its upper edge.
  for (const float x : {-30, 30}) addBox(button, "Peg", {look::gold, 5, 2, look::gold.darker()}, {x, 118}, {16, 48});
}

void inWindow(const Ref<Object>& button, const Choice& choice, const Lesson& /*lesson*/) {
  button->add<Box>(BoxStyle{Color::hex(0xd6eeff), 14, 12, kWhite});
  addThing(button, choice, {0, -6}, 190);
  addBox(button, "Sill", {kWhite, 8, 0, kWhite, 5, look::shadow}, {0, -112}, {250, 22});
}

void inWagon(const Ref<Object>& button, const Choice& choice, const Lesson& /*lesson*/) {
  addBox(button, "Coupling", {look::ink, 5}, {-126, -84}, {40, 12});
  addBox(button, "Wagon", {look::cream, 24, 12, look::orange}, {}, button->size);
  addThing(button, choice, {0, 6}, 176);
  for (const float x : {-62, 62})
    addBox(button, "Wheel", {look::gold, look::kRound, 14, look::ink}, {x, -126}, Vec2{60});
}

void onBalloon(const Ref<Object>& button, const Choice& choice, const Lesson& /*lesson*/) {
  // Each balloon draws its color on its own, so two in a round may match and the color says
  // nothing about the answer.
  const Color color = rng().pick<Color>({look::green, look::blue, look::purple, look::orange}).towards(kWhite, 0.45f);
  const Ref<Line> string = button->addChild("String")->add<Line>();
  // The string starts at -130, the lower edge of a balloon 260 high.
  string->points = {{0, -130}, {-10, -175}, {8, -220}, {-4, -270}};
  string->width = 4;
  addBox(button, "Knot", {color.darker(0.9f), 6}, {0, -134}, {28, 22});
  button->add<Box>(BoxStyle{color, look::kRound, 6, kWhite});
  addThing(button, choice, {}, 170);
}

void withSentence(const Ref<Object>& button, const Choice& choice, const Lesson& lesson) {
  button->add<Box>(look::card);
  addThing(button, choice, {-290, 0}, 116);
  // Each button fills the lesson's "ask" frame with its own word and detail, so a wrong choice
  // shows a sentence too.
  const std::string sentence = choice.in(lesson.entry["ask"].text());
  const Ref<Text> label = addText(button, "Label", sentence, {70, 0}, {560, 110}, 46);
  label->style.align = Align::left;
  label->style.wraps = false;
}

void counted(const Ref<Object>& button, const Choice& choice, const Lesson& /*lesson*/) {
  button->add<Box>(look::card);
  // The detail is the id of a number word, and that word's value is how many copies to draw.
  const int count = course().word(choice.detail).value;
  const int perRow = count <= 4 ? 2 : 3;
  // The copies share a square of 246 inside the card. Four go two to a row, 123 apart and about
  // 113 large; five go three to a row, 82 apart and about 75 large.
  const float step = 246.f / perRow;
  for (const Vec2 at : gridPlaces(count, perRow, Vec2{step})) addThing(button, choice, at, step * 0.92f);
}

void colored(const Ref<Object>& button, const Choice& choice, const Lesson& /*lesson*/) {
  button->add<Box>(look::card);
  // The picture's outline variant is tinted with the color of the word that the detail names.
  const Ref<Object> thing = addImage(button, "Picture", choice.word.picture().cut("outline"), {}, Vec2{210});
  thing->get<Image>()->color = course().word(choice.detail).color;
}

void byTheTable(const Ref<Object>& button, const Choice& choice, const Lesson& lesson) {
  // The table fills the card's left part and the thing is as large as the room under the table allows, so that
  // the three cards differ at a glance.
  const std::map<std::string, Vec2> places{{"on", {-52, 68}}, {"under", {-52, -84}}, {"next to", {117, -84}}};
  // Checked before places.at, so that a wrong detail is reported at the lesson's entry.
  if (!places.contains(choice.detail)) lesson.entry.fail("a thing is on, under or next to the table");
  button->add<Box>(look::card);
  addBox(button, "Floor", {look::sand.darker(0.92f), look::kRound}, {0, -146}, {300, 26});
  addImage(button, "Table", picture("props/tall-table"), {-52, -58}, {232, 174});
  addThing(button, choice, places.at(choice.detail), 108);
}

void addClothesline(const Ref<Object>& panel) {
  const Ref<Line> line = panel->addChild("Clothesline")->add<Line>();
  // The middle stretch lies at 128, where the pegs are: the buttons stand at y 10 and their pegs
  // at 118 above that. A change to either number has to move the line too.
  line->points = {{-660, 160}, {-310, 128}, {310, 128}, {660, 160}};
}

void addHouse(const Ref<Object>& panel) { addImage(panel, "House", picture("props/long-house"), {0, -55}, {960, 540}); }

void addEngine(const Ref<Object>& panel) {
  // With three wagons the first stands at x -252 and its coupling spans -398 to -358, which meets
  // the engine's right edge at -375.
  addImage(panel, "Engine", picture("noto/locomotive"), {-500, -95}, Vec2{250});
}

void addTablecloth(const Ref<Object>& panel) {
  addImage(panel, "Tablecloth", picture("props/tablecloth"), {0, -60}, {980, 380});
}

// Both tables are static, so the returned reference stays good after the call.
const Layout& layoutOf(const Lesson& lesson, int count) {
  static const Layout kFourCards{onCard, Vec2{226}, {255, 0}, -10};
  static const std::map<std::string, Layout> kLayouts{
      {"cards", {onCard, Vec2{270}, {305, 0}, -10}},
      {"ground", {onTheGround, Vec2{300}, {340, 0}, -100}},
      {"bubbles", {inBubble, Vec2{250}, {300, 70}, -20}},
      {"plates", {onPlate, Vec2{260}, {300, 0}, -60, addTablecloth}},
      {"clothesline", {onTheLine, Vec2{250}, {310, 0}, 10, addClothesline}},
      {"windows", {inWindow, Vec2{226}, {290, 0}, -90, addHouse}},
      {"train", {inWagon, Vec2{226}, {252, 0}, -62, addEngine}},
      {"balloons", {onBalloon, {240, 260}, {310, -40}, 30}},
      {"sentences", {withSentence, {740, 146}, {0, -170}, -50}},
      {"counted", {counted, Vec2{284}, {312, 0}, -20}},
      {"colored", {colored, Vec2{270}, {305, 0}, -10}},
      {"table", {byTheTable, {350, 320}, {375, 0}, -40}},
  };
  const std::string name = lesson.entry.textOr("show", "cards");
  if (!kLayouts.contains(name)) lesson.entry.fail("there is no way to show \"" + name + "\"");
  if (count > 3 && name != "cards") lesson.entry.fail("only cards have room for four choices");
  // Four cards use a smaller size and step: the row is 3 * 255 + 226 = 991 wide, where the usual
  // cards would take 3 * 305 + 270 = 1185.
  return count > 3 ? kFourCards : kLayouts.at(name);
}

/// The right choice first. The others differ from it in their detail if it has one, or else in their word.
List<Choice> drawChoices(const Lesson& lesson, const Choice& right, int count) {
  List<Choice> choices;
  for (Choice other : askedIn(lesson)) {
    // With a detail, every candidate takes the right word and repeats drop out. For cat red, dog
    // blue and hen red, with cat red as the right one, cat red and cat blue are left: enough for
    // two choices but not for three.
    if (!right.detail.empty()) other.word = right.word;
    if (!choices.contains(other)) choices.push_back(other);
  }
  if (choices.count() < count) lesson.entry.fail("the lesson has too few different things to choose from");
  rng().shuffle(choices);
  // The right choice must be one that askedIn gives for this lesson, or it is not in the list. It
  // moves to the front after the shuffle, so that the others stay random, and before the resize,
  // which could cut it off.
  std::swap(choices[0], choices[choices.indexOf(right)]);
  choices.resize(count);
  return choices;
}

}  // namespace

List<Choice> askedIn(const Lesson& lesson) {
  // A lesson without details gets a single empty one, which also keeps the remainder below from
  // dividing by zero.
  const auto details = lesson.entry.has("details") ? lesson.entry["details"].texts() : List<std::string>{""};
  List<Choice> asked;
  // The details go round in turn: with two of them, the third word takes the first detail again.
  for (const Word& word : lesson.words) asked.push_back({word, details[asked.count() % details.count()]});
  return asked;
}

void addChoices(const Ref<Object>& panel, const Lesson& lesson, const Choice& right, int count) {
  const Layout& layout = layoutOf(lesson, count);
  if (layout.addScenery) layout.addScenery(panel);
  List<Ref<Object>> buttons;
  for (const Choice& choice : drawChoices(lesson, right, count)) {
    // Centers the row on its middle: three cards stand at -305, 0 and 305, and four at -382.5,
    // -127.5, 127.5 and 382.5.
    const Vec2 at = Vec2{0, layout.y} + layout.step * (buttons.count() - (count - 1) / 2.f);
    buttons.push_back(panel->addChild(fmt::format("alternativa{}", buttons.count()), at, layout.size));
    layout.dress(buttons.back(), choice, lesson);
    buttons.back()->add<Button>();
  }
  // Until here the right answer stands first. The names are given already, so it remains
  // "alternativa0" wherever it lands.
  Randomizar::randomizaGO(buttons);
  panel->add<Script>()->enabled += [buttons] {
    // The second value follows the place where the button landed, not its number: halfway across
    // the screen's width it is 0.125.
    for (const auto& button : buttons) popIn(button, (button->worldPosition().x / kScreen.x) * 0.25f);
  };
}

bool showsSentences(const Lesson& lesson) { return lesson.entry.textOr("show", "") == "sentences"; }

}  // namespace moxa
