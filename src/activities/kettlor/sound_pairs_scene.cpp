/*
 * Builds two games that pair speakers with cards. addPairs makes what they share, with speaker i
 * and card i both standing for id i + 1, and the builders then add rings, lines or a gate. A tap
 * runs several handlers on one object, and the order in which they are added matters: the id must
 * be stored before the pair is judged. Places are shuffled, while the lists keep the order of the
 * words.
 */
#include "activities/framework/line_graphics.h"
#include "activities/kettlor/part_scene.h"
#include "activities/kettlor/sound_pairs.h"

namespace moxa {
namespace {

constexpr float kSoundsY = 150;

/// Shown until the start: a speaker joined to its card, so that the game can be seen before it begins.
void addIntro(const Ref<Object>& parent, const Ref<Object>& start, const Word& example) {
  constexpr float kRowY = 70;
  const Ref<Object> intro = addBox(parent, "Intro", look::panel, {0, -20}, {560, 430});
  // Watches the start button, so comeca needs to know nothing of the intro.
  intro->add<Script>()->everyFrame += [intro, start] {
    if (!start->isShown()) intro->hide();
  };
  addIcon(addBox(intro, "Speaker", look::button(look::blue), {-170, kRowY}, Vec2{120}), "speaker", {}, 70);
  addBox(intro, "Line", look::button(look::purple), {-5, kRowY}, {150, 14});
  const Ref<Object> card = addBox(intro, "Card", look::cardIn(look::gold), {160, kRowY}, Vec2{170});
  addImage(card, "Picture", example.picture(), {}, Vec2{120});
  popIn(intro);
  // The intro was added later and would otherwise lie over the button.
  start->bringToFront();
}

/// The start button, and a row of speakers "som1"... over the cards "img1"... A tapped one gets the ring "cont1"...
List<Ref<Object>> addPairs(PartScene& part, const Ref<SoundPairs>& game, const List<Vec2>& soundPlaces,
                           const List<Vec2>& cardPlaces, Vec2 cardSize) {
  game->objetosJogo = part.root->addChild("objetosJogo");
  game->objetosJogo->hide();
  game->btStart = addRoundButton(part.root, "btStart", "play", look::green, {0, -125}, 170);
  addPointingHand(game->btStart, {40, -30});
  onClick(game->btStart, [game] { game->comeca(); });
  part.addRepeatButton();

  const Ref<Object> cards = game->objetosJogo->addChild("Cards");
  const List<Word> words = part.words(cardPlaces.count());
  addIntro(part.root, game->btStart, words[0]);
  List<Ref<Object>> sounds;
  for (const int i : numbers(words.count())) {
    game->imgResposta.push_back(
        part.addWordCard(cards, fmt::format("img{}", i + 1), words[i], cardPlaces[i], cardSize));
    sounds.push_back(addWordSpeaker(game->objetosJogo, fmt::format("som{}", i + 1), soundPlaces[i], 110));
    onClick(sounds[i], [game, i, word = words[i].clip()] {
      game->clickBtsSom(i + 1);
      game->play(word);
      game->esperaTocar();
    });
  }
  // A speaker whose card is done has had its turn.
  game->judged += [game, sounds](bool) {
    // The card's button holds the state: judgePair switches it off before it counts, and here the
    // speaker of the same index follows.
    for (const int i : numbers(sounds.count())) {
      sounds[i]->get<Button>()->interactable = game->imgResposta[i]->get<Button>()->interactable;
    }
  };
  return sounds;
}

/// Rings the one of the row that was tapped last.
void markChoice(const List<Ref<Object>>& row, const std::string& ringName, float radius) {
  List<Ref<Object>> rings;
  for (const int i : numbers(row.count())) {
    rings.push_back(addRingAround(row[i], ringName + std::to_string(i + 1), look::gold, radius));
  }
  for (const int i : numbers(row.count())) {
    onClick(row[i], [rings, i] {
      // One ring of the row is left shown; the other row has its own list, so a choice there stays
      // marked.
      for (const auto& ring : rings) ring->setShown(ring == rings[i]);
    });
  }
}

}  // namespace

void buildThreePairs(PartScene& part) {
  constexpr int kPairs = Cha5_part9::kPairs;
  constexpr Vec2 kCard{250, 240};
  const auto game = part.addRules<Cha5_part9>("Game5_part9", "Tap a speaker, then tap its card.");
  const auto soundPlaces = shuffledPlaces(kPairs, kPairs, {310, 0}, {0, kSoundsY});
  const auto cardPlaces = shuffledPlaces(kPairs, kPairs, {310, 0}, {0, -195});
  const auto sounds = addPairs(part, game, soundPlaces, cardPlaces, kCard);
  // Cha5_part9 looks these rings up by name, "cont" or "circ" and the id, to hide them after a
  // wrong pair.
  markChoice(sounds, "cont", look::kRound);
  markChoice(game->imgResposta, "circ", look::card.radius);
  for (const int i : numbers(kPairs)) {
    const Ref<UILineRenderer_52_5> line = game->objetosJogo->addChild("linha")->add<UILineRenderer_52_5>();
    // With a speaker at y 150 and a card at y -195, the line runs from 88, just below the speaker,
    // to -75, the card's upper edge.
    line->Points = {soundPlaces[i] - Vec2{0, 62}, cardPlaces[i] + Vec2{0, kCard.y / 2}};
    line->LineThickness = 14;
    line->color = look::purple;
    line->object()->hide();
    game->linhas.push_back(line->object());
    // addPairs has already added the handler that stores idDoSom, so responder finds the new id.
    onClick(sounds[i], [game, sound = sounds[i]] { game->responder(sound); });
    onClick(game->imgResposta[i], [game, i] {
      game->clickBt(i + 1);
      game->responder(game->imgResposta[i]);
    });
  }
}

void buildSixPairs(PartScene& part) {
  constexpr int kPairs = Game5_part10::kPairs;
  const auto game = part.addRules<Game5_part10>("Game5_part10", "Listen to each word, and find it.");
  const auto sounds = addPairs(part, game, shuffledPlaces(kPairs, kPairs, {150, 0}, {0, kSoundsY}),
                               shuffledPlaces(kPairs, 3, {280, 208}, {0, -128}), {240, 188});
  markChoice(sounds, "cont", look::kRound);
  // A card tapped before its word was heard could only be wrong.
  const Ref<Object> gate = part.addGate(game->objetosJogo->child("Cards"), {look::kPlayArea.min, {490, 80}}, {0, 120});
  // Hidden until the start, or its hand would point at speakers that are not shown yet.
  gate->hide();
  onClick(game->btStart, [gate] { gate->show(); });
  // After a right pair the cards are closed until the next speaker is tapped. After a wrong one
  // they stay open, so the child can try another card for the same word.
  game->judged += [game, gate](bool right) { gate->setShown(right && !game->hasEnded()); };
  for (const int i : numbers(kPairs)) {
    game->contornos.push_back(addRingAround(game->imgResposta[i], "contorno", look::green));
    onClick(sounds[i], [gate] { gate->hide(); });
    onClick(game->imgResposta[i], [game, i] { game->clickBt(i + 1); });
  }
}

}  // namespace moxa
