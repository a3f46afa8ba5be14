/*
 * Builds three kinds of part: pictures dropped on passing trucks, lines drawn from words to
 * pictures, and speech balloons dropped on two speakers. A builder adds its rules object to the
 * part, lays out cards and triggers, and puts drag scripts on the pieces that move. Rules and
 * scene meet through list positions, tags and numbered object names, so the order in which the
 * lists are filled matters. Trucks and lines take their words through giveWords(), while the
 * balloons carry lines of their own.
 */
#include "activities/framework/line_graphics.h"
#include "activities/kettlor/part_scene.h"
#include "activities/kettlor/word_drags.h"

namespace moxa {
namespace {

// Size of the trigger on a dragged piece. It is small so that the piece touches a target near its
// own middle, not when the edge of a 168 wide card grazes it.
constexpr Vec2 kFingertip{8, 8};

// The default words in the rules object only tell how many to ask for, five for the trucks and
// four for the lines, and are then overwritten in place. Afterwards Palavras and Imagens share an
// index.
List<Word> giveWords(PartScene& part, const Ref<WordDrops>& game) {
  List<Word> words = part.words(game->Palavras.count());
  for (const int i : numbers(words.count())) {
    game->Palavras[i] = toUpper(words[i].text);
    game->Imagens.push_back(words[i].picture());
  }
  return words;
}

}  // namespace

void buildTrucks(PartScene& part) {
  const auto game = part.addRules<ValidaJogo5>("Jogo 5", "Put each picture on its truck.");
  const int count = giveWords(part, game).count();
  const Ref<Object> road = addBox(part.root, "Road", {Color::hex(0x6f7894)}, {0, -315}, {kScreen.x, 90});
  for (const Vec2 at : gridPlaces(9, 9, {150, 0}, {0, -18})) addBox(road, "Dash", {kWhite}, at, {70, 6});

  game->PainelCaminhoes = part.root->addChild("PainelCaminhoes", {-400, -220});
  const auto truckPlaces = gridPlaces(count, count, {262, 0});
  const auto places = gridPlaces(count, count, {190, 0}, {0, 115});
  for (const int i : numbers(count)) {
    const Ref<Object> truck = game->PainelCaminhoes->addChild("Caminhao", truckPlaces[i], {250, 170});
    game->Cargas.push_back(addImage(truck, "Carga", {}, {-34, 100}, {116, 116})->get<Image>());
    game->Cargas[i]->setEnabled(false);
    addImage(truck, "Body", picture("kettlor/truck"), {}, truck->size);
    // All the words are joined and searched for a space, so either every truck wraps its text or
    // none does.
    addText(truck, "Palavra", "", {-34, 6}, {160, 66}, 32)->style.wraps = contains(join(game->Palavras, ""), " ");
    // Tags count from 0 like Caminhoes and Cargas: the first truck is "tag0".
    truck->setTag(fmt::format("tag{}", i));
    addTrigger(truck, {236, 220})->offset.y = 25;
    game->Caminhoes.push_back(truck);

    const Ref<Object> load = addCard(part.root, "Pergunta", {}, places[i], {168, 168});
    addTrigger(load, kFingertip);
    load->add<DragBaloes5>()->ScriptValidaJogo5 = game;
    game->Perguntas.push_back(load);
  }
  part.addRepeatButton();
  part.addHint(places[2], Vec2{0, -130});
}

void buildLines(PartScene& part) {
  const auto game = part.addRules<ValidaJogo6>("Jogo 6", "Draw a line to each picture.");
  const List<Word> words = giveWords(part, game);
  const auto rows = gridPlaces(words.count(), 1, {0, 138}, {0, -58});
  // The pictures use the same rows as the words but in shuffled order. Object names carry k, so
  // the match does not depend on the row.
  const auto pictureRows = shuffledPlaces(words.count(), 1, {0, 138}, {0, -58});
  for (const int k : numbers(words.count())) {
    const Ref<Object> card =
        addCard(part.root, "Card", words[k].picture().cut("gray"), pictureRows[k] + Vec2{245, 0}, {150, 128});
    card->child("Picture")->setName(fmt::format("Imagem{}", k));
    const Ref<Object> dot = addBox(card, fmt::format("Resposta{}", k), look::button(look::purple), {-92, 0}, {44, 44});
    dot->setTag("Resposta");
    // Reaches over the whole card, not just the dot. The dot is at x -92, so the trigger's middle
    // is at -32 and it spans -142 to 78, while the card spans -75 to 75. Its height of 120 stays
    // below the row step of 138, so neighbours do not overlap.
    addTrigger(dot, {220, 120})->offset.x = 60;
    game->Sons.push_back(words[k].clip());
    onClick(addWordSpeaker(part.root, "Ouvir", pictureRows[k] + Vec2{385, 0}), [game, k] { game->ChamaTocaSom(k); });
  }
  for (const Vec2 row : rows) {
    game->FundoPerguntas.push_back(addTextCard(part.root, "FundoPergunta", "", row - Vec2{350, 0}, {300, 104}));
    const Ref<Object> origin = part.root->addChild("Opcao", row - Vec2{160, 0});
    const Ref<UILineRenderer_Personal> line = origin->add<UILineRenderer_Personal>();
    line->LineThickness = 14;
    line->color = look::purple;
    addBox(origin, "Dot", look::button(look::purple), {}, {44, 44});
    const Ref<Object> handle = addBox(origin, "Botao", look::button(look::purple), {}, {92, 92});
    addIcon(handle, "pencil", {}, 54);
    addTrigger(handle, kFingertip);
    handle->add<DragBaloes6>()->ScriptValidaJogo6 = game;
    game->PontosPergunta.push_back(origin);
  }
  part.addRepeatButton();
  part.addHint(rows[0] - Vec2{150, 10}, rows[0] + Vec2{60, -70});
}

/// `lines`, optional: what the two children say, in turn. `words`: the one that they talk about.
void buildBalloons(PartScene& part, const std::function<Ref<SpeechBalloon>(Object&)>& addBalloon) {
  constexpr Vec2 kBalloon{420, 120};
  const auto talk = part.addRules<BalloonTalk>("Baloes", "Listen. Who says it? Drag the words.");
  addCard(part.root, "Subject", part.words(1)[0].picture(), {0, -55}, {200, 200});
  const Ref<AudioSource> voice = part.root->addChild("Orelha")->add<AudioSource>();
  const auto sides = shuffledPlaces(2, 2, {600, 0}, {0, -60});
  const auto places = shuffledPlaces(2, 2, {470, 0}, {0, -275});
  for (const int i : numbers(2)) {
    const Picture child = picture(i == 0 ? "noto/girl-medium-dark-skin-tone" : "noto/boy-light-skin-tone");
    const Ref<Object> speaker = part.root->addChild("Speaker", sides[i]);
    addImage(speaker, "Child", child, {-50, 0}, {200, 200});
    const Ref<Object> slot = addImage(speaker, "Slot", picture("kettlor/bubble"), {0, 188}, {440, 170});
    slot->setTag(fmt::format("Resposta {}", i + 1));
    // Takes in the child as well as the bubble: the middle is at 188 - 95 = 93 above the speaker,
    // so it spans -87 to 273.
    addTrigger(slot, {380, 360})->offset.y = -95;
    talk->speakers.push_back(speaker);
  }
  List<Clip> lines;
  for (const int i : numbers(2)) {
    const Ref<Object> slot = talk->speakers[i]->child("Slot");
    const Ref<Object> card =
        addBox(part.root, fmt::format("Balao{}", i), look::cardIn(look::gold), places[i], kBalloon);
    // The tag must be set before fala() is called below, because fala() picks the line by it. With
    // DragBaloes, the card tagged "Resposta 1" says Resposta2, "How old are you".
    card->setTag(slot->tag());
    card->add<BoxCollider>(kFingertip);
    const Ref<SpeechBalloon> balloon = addBalloon(*card);
    balloon->Orelha = voice;
    SpeechBalloon::Fala& fala = balloon->fala();
    // A reference into the balloon, so a line from the lesson replaces the balloon's own, and the
    // label and the clip below follow it.
    if (part.entry.has("lines")) fala.line = part.entry["lines"].texts()[i];
    fala.text = addText(slot, "Fala", "", {0, 18}, kBalloon - 26.f, 38);
    addText(card, "Label", fala.line, {}, kBalloon - 26.f, 38);
    lines.push_back(speech(fala.line));
    onClick(addWordSpeaker(talk->speakers[i], "Ouvir", {110, -10}), [balloon, i] { balloon->ChamaTocaSom(i); });
    talk->balloons.push_back(balloon);
  }
  // Waits until both clips are in the list, since a speaker button plays Sons[i] from its own
  // balloon.
  for (const auto& balloon : talk->balloons) balloon->Sons = lines;
  part.addRepeatButton();
  part.addHint({-176, -78});
}

}  // namespace moxa
