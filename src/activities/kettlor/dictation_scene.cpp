// The keys of a typed dictation:
//   words:      the words to spell, three to a round
//   sentences:  one for each word, in the same order, with that word in it and no other word of the lesson

#include "activities/games.h"
#include "activities/kettlor/dictation_driver.h"
#include "content/giveaways.h"

namespace moxa {
namespace {

constexpr int kRows = AbstrataDictation::kRows;
constexpr int kFewestRounds = 2;
constexpr int kMostRounds = 5;
// Cards are 316 wide, which leaves 16 between columns. The columns stand at -356, -24 and 308.
constexpr float kColumnStep = 332;
constexpr float kColumnsX = -24;  // The last card's column keeps clear of the listen button.

/// The places of the word's letters where it first stands whole in the sentence; none if it does not.
List<int> lettersOf(const std::string& word, const std::string& sentence) {
  // Both sides are compared in lower case, so a word that opens the sentence is found too.
  const std::string text = toLower(sentence);
  const auto isLetter = [&](size_t at) {
    return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]));
  };
  for (size_t at = 0; (at = text.find(toLower(word), at)) != std::string::npos; ++at) {
    // A match inside a longer word is skipped and the search goes on one character later. For
    // "cat" in "The cats have a cat." the match at 4 is followed by an "s", so the one at 16 is
    // taken.
    if ((at > 0 && isLetter(at - 1)) || isLetter(at + word.size())) continue;
    List<int> places = numbers(std::ssize(word), static_cast<int>(at));
    // Hyphens, spaces and apostrophes inside the word are not typed. They drop out here and stay
    // visible in the row.
    std::erase_if(places, std::not_fn(isLetter));
    return places;
  }
  return {};
}

List<PalavrasDictation> readRounds(const Lesson& lesson) {
  // Two to five rounds of three make 6 to 15 words. The check below also refuses counts between,
  // such as 7, that would leave a round short.
  const List<Word>& words = lesson.needWords(kFewestRounds * kRows, kMostRounds * kRows);
  const List<Entry> sentences = lesson.entry["sentences"].items();
  if (sentences.count() != words.count() || words.count() % kRows != 0) {
    lesson.entry.fail("each round needs three words, and each word a sentence");
  }
  refuseTitleGivingAway(lesson);
  List<PalavrasDictation> rounds(words.size() / kRows);
  for (const int i : numbers(words.count())) {
    const std::string sentence = sentences[i].text();
    const List<int> blanks = lettersOf(words[i].text, sentence);
    if (blanks.empty()) sentences[i].fail(fmt::format("\"{}\" is not in this sentence", words[i].text));
    std::string shown = sentence;
    // The giveaway check gets the sentence as the child first sees it, with the letters to type
    // masked.
    for (const int at : blanks) shown[at] = '_';
    refuseGivenAway(sentences[i], shown, {}, words);
    // Uses the same measure as openBlanks, so a sentence that passes here is set in type of at
    // least 28 on the screen.
    if (DictationRow::typeSizeFor(sentence, blanks) < DictationRow::kSmallestType) {
      sentences[i].fail("this sentence is too long for a row");
    }
    // Words 0 to 2 go to round 0 and words 3 to 5 to round 1, in the order of the lesson.
    rounds[i / kRows].Palavra.push_back({sentence, blanks, speech(sentence), words[i].picture()});
  }
  return rounds;
}

void addPictures(const Ref<Object>& playArea, DictationDriver& driver) {
  constexpr Vec2 kPictureSize{DictationRow::kCardSize.x, 236};
  constexpr float kPictureY = 104;
  constexpr float kSlotY = -92;
  driver.pictures = playArea->addChild("Pictures");
  driver.pictures->hide();
  // Pictures and slots are pushed column by column, so equal indexes in the two lists mean the
  // same column.
  for (const Vec2 column : gridPlaces(kRows, kRows, {kColumnStep, 0}, {kColumnsX, 0})) {
    const Ref<Object> card = addCard(driver.pictures, "FundoImagem", {}, {column.x, kPictureY}, kPictureSize);
    card->add<Script>()->enabled += [card] { popIn(card); };
    driver.dictation->FundoImagens.push_back(card->firstInside<Image>());

    // The slot spans -154 to -30 and the picture above it -14 to 222. The trigger is 360 high and
    // raised by 118, so it reaches from the slot's foot at -154 up to 206, across the gap and over
    // most of the picture.
    const Ref<Object> slot = addBox(driver.pictures, "Slot", look::slot, {column.x, kSlotY}, DictationRow::kCardSize);
    // A card that is dropped on the picture counts too.
    addTrigger(slot, {kPictureSize.x, kPictureSize.y + slot->size.y})->offset = {0, kPictureSize.y / 2};
    driver.dictation->FundoRespostas.push_back(slot);
  }
}

/// On a handheld the rows end above the game's keyboard; with a real keyboard they stand in the middle, with air
/// between them, and the check button comes below them.
float rowY(int index) { return device().isAndroid ? 178 - 106.f * index : 124 - 124.f * index; }

// On a handheld the last row ends at -82 and the button starts at -94. Otherwise the last row ends
// at -172 and the button starts at -206.
Vec2 checkPlace() { return device().isAndroid ? Vec2{556, -150} : Vec2{0, -262}; }

void addRow(const Ref<Object>& playArea, const Ref<DictationDriver>& driver, int index) {
  constexpr Vec2 kTouchSize{8, 8};
  const float y = rowY(index);
  // The name matters: a drop is judged by comparing it with the slot's name, counted from 1. Place
  // and size stay empty here because DictationRow::clear sets them.
  const Ref<Object> box = addBox(playArea, fmt::format("Fundo{}", index + 1), look::card, {}, {});
  box->hide();
  box->add<TapEvents>()->tapped += [driver, index](const Pointer&) { driver->listen(index); };
  // The trigger is a spot of 8 by 8, so roughly the middle of the card decides which slot it
  // enters, not its edges. It is added before the drag component, whose onEnable looks up the
  // collider.
  addTrigger(box, kTouchSize);
  const Ref<DragAndDropDictation> drag = box->add<DragAndDropDictation>();
  drag->ChamaTocarSomAcerto += [driver, index] { driver->dropped(index, true); };
  drag->ChamaTocarSomErro += [driver, index] { driver->dropped(index, false); };

  const Ref<DictationRow> row = driver->dictation->rows.emplace_back(box->add<DictationRow>());
  // The row spans -526 to 626, just right of its listen button, which ends at -538.
  row->rowPlace = {50, y};
  // Row 1 gets the middle column, and rows 0 and 2 the columns on either side.
  row->cardPlace = {kColumnsX + (index - 1) * kColumnStep, -262};
  row->cardText = addText(box, "Frase", "", {}, DictationRow::kCardSize - Vec2{36, 26}, 32);
  row->listenButton = addRoundButton(playArea, fmt::format("Ouvir{}", index + 1), "speaker", look::blue, {-582, y}, 88);
  row->listenButton->hide();
  onClick(row->listenButton, [driver, index] { driver->listen(index); });
}

void buildTypedDictation(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<AbstrataDictation> dictation = frame.controller()->add<AbstrataDictation>();
  const Ref<DictationDriver> driver = frame.controller()->add<DictationDriver>();
  dictation->ListaFrases = readRounds(lesson);
  // Must be set before addPictures and addRow, which fill the lists of the dictation through the
  // driver.
  driver->dictation = dictation;
  driver->voice = scene.add("Voice")->add<AudioSource>();
  driver->dragInstruction = speech("Drag each sentence to its picture.");
  driver->spellAgain = speech("Look at the letters. Then try again.");

  addPictures(frame.playArea(), *driver);
  for (const int index : numbers(kRows)) addRow(frame.playArea(), driver, index);
  dictation->checkButton = addRoundButton(frame.playArea(), "Check", "check", look::green, checkPlace(), 112);
  dictation->checkButton->hide();
  dictation->checkButton->add<Script>()->enabled += [button = dictation->checkButton] { popIn(button); };
  addPointingHand(dictation->checkButton, {20, -14}, {}, 80);
  onClick(dictation->checkButton, [driver] { driver->check(); });

  frame.addTitle(lesson.title);
  frame.addProgress(lesson.words.count(), [driver] { return driver->sentencesPlaced(); });
  frame.addListenButton([driver] { driver->listenAgain(); });
  const auto start = frame.addStartWindow("Listen, and type the missing word.");
  // The driver's begin is called from this click, so the first round waits until the child has
  // closed the window.
  onClick(start.button, [driver, window = start.window] {
    window->hide();
    driver->begin();
  });
  dictation->score = addScorePanel(frame);
}

}  // namespace

void addKettlorDictations(Games& games) { games["AbstrataDictation"] = buildTypedDictation; }

}  // namespace moxa
