/*
 * Builds the scene in which a child completes sentences by typing the missing words. Each sentence
 * of the lesson is turned into a Question with blanks, and each is played as its own round. The
 * letter keys feed the input field, its changes go to InputCtrl, and InputCtrl rewrites the
 * sentence and judges it. The blank buttons are made later, through a callback that InputCtrl
 * calls for each blank.
 */
#include "activities/framework/questions/question_scene.h"
#include "activities/framework/questions/typed_input.h"
#include "activities/framework/rewards/shelf.h"
#include "content/giveaways.h"

// A round for each sentence. The lesson's words stand ready to be copied. Its own key:
//   sentences   in each, one or two of the lesson's words in [brackets] are left out; no mark may touch a bracket,
//               and no other word of the lesson may stand in it

namespace moxa {
namespace {

constexpr int kMostBlanks = 2;

// Turns "The [cat] sees the [dog]" into the question "The ____ sees the ____" and the answer
// "cat|dog", which are the forms that InputCtrl splits again. The spoken clip has the whole
// sentence without brackets, and serves both as question and as answer. A sentence with no blank,
// more than two blanks, or a missing word from outside the lesson is reported through the entry.
Question readSentence(const Lesson& lesson, const Entry& entry) {
  List<std::string> shown;
  List<std::string> missing;
  for (const std::string& word : split(entry.text(), ' ')) {
    shown.push_back(word.starts_with('[') ? "____" : word);
    if (!word.starts_with('[')) continue;
    // Cuts the first and last characters, so "[cat]" gives "cat". This is why the closing bracket
    // must end the word.
    missing.push_back(word.substr(1, word.size() - 2));
    if (!lesson.words.contains(course().word(missing.back()))) entry.fail(word + " is not among the lesson's words");
  }
  if (missing.empty() || missing.count() > kMostBlanks) entry.fail("a sentence needs one or two blanks");
  refuseGivenAway(entry, join(shown, " "), {}, lesson.words);
  const Clip spoken = speech(replaceAll(replaceAll(entry.text(), "[", ""), "]", ""));
  return {join(shown, " "), join(missing, "|"), spoken, spoken};
}

/// The number of a blank beside the picture of its word.
Ref<Object> addBlankButton(const Ref<Object>& parent, const Ref<InputCtrl>& typing, int blank) {
  // Read while the button is being made, so the sentence must already be the current question by
  // then.
  const std::string missing = typing->object()->get<BaseCtrl>()->currentQuestion()->Resposta;
  Ref<Object> button = addBox(parent, "", look::card, {}, {170, 108});
  addText(button, "Number", "", {-48, 0}, {50, 80}, 52);
  addImage(button, "Picture", course().word(split(missing, '|')[blank]).picture(), {26, 0}, Vec2{84});
  // The border follows Posicao on each frame, so the selection can change elsewhere without
  // telling the buttons.
  button->add<Script>()->everyFrame +=
      [=] { button->get<Box>()->style.border = typing->Posicao == blank ? look::blue : kWhite; };
  return button;
}

void addWordsToCopy(const QuestionScene& frame, const List<Word>& words) {
  // As many columns as words puts them all in one row.
  const auto places = gridPlaces(words.count(), words.count(), {138, 0}, {0, 10});
  for (const int i : numbers(words.count())) {
    const Ref<Object> card = addBox(frame.playArea(), "Word", look::card, places[i], {126, 150});
    addImage(card, "Picture", words[i].picture(), {0, 22}, Vec2{80});
    addText(card, "Label", words[i].text, {0, -42}, {110, 48}, 36);
    onClick(card, [game = frame.game, sound = words[i].clip()] {
      game->run(Uteis::TocarSom(game->configPadrao().Tocador, sound, game->PnlEspera));
    });
  }
}

/// In the order of the alphabet, which a small child knows better than a keyboard's.
void addLetterKeys(const Ref<Object>& parent, const Ref<InputField>& field) {
  constexpr int kLetters = 26;
  constexpr Vec2 kKey{92, 68};
  const Ref<Object> board = addBox(parent, "Letters", look::button(look::blue, 28), {0, -222}, {924, 250});
  // The 26 letters and the erase key make 27 places, three rows of nine. The erase key takes the
  // last place, after "z".
  const auto places = gridPlaces(kLetters + 1, 9, kKey + 8.f, {0, 2});
  for (const int i : numbers(kLetters)) {
    const std::string letter(1, static_cast<char>('a' + i));
    const Ref<Object> key = addBox(board, "Letter_" + letter, {look::cream, 16}, places[i], kKey);
    addText(key, "Label", letter, {0, 3}, kKey, 46);
    onClick(key, [field, letter] { field->onText(letter); });
  }
  const Ref<Object> erase = addBox(board, "Erase", {look::orange, 16}, places.back(), kKey);
  addIcon(erase, "backspace", {}, 48);
  onClick(erase, [field] { field->onKey(Key::backspace); });
}

Ref<InputField> addWordField(const Ref<Object>& parent) {
  const Ref<Object> box = addBox(parent, "InputField", look::cardIn(look::blue), {190, 164}, {380, 108});
  addIcon(box, "pencil", {-140, 0}, 48, look::slate);
  Ref<InputField> field = box->add<InputField>();
  field->label = addText(box, "Typed", "", {30, 0}, {270, 84}, 58);
  field->label->style.wraps = false;
  field->characterLimit = 10;
  // A real keyboard writes here without a tap first. On a handheld that would cover the letters with another.
  if (!device().isAndroid) box->add<Script>()->everyFrame += [field] { field->focus(); };
  return field;
}

}  // namespace

// Puts the sentences and round settings into the frame, connects the field with InputCtrl in both
// directions, and then assembles the activity from what was added.
void buildTypedInput(Scene& scene, const Lesson& lesson) {
  QuestionScene frame{scene, lesson, TipoJogos::INPUT};
  refuseTitleGivingAway(lesson);
  for (const Entry& sentence : lesson.entry["sentences"].items()) {
    frame.questions.ListaPerguntas.push_back(readSentence(lesson, sentence));
  }
  // InputCtrl reads the first question in play and no other, so a round holds one sentence. Three
  // sentences give three rounds.
  frame.questions.QuantDePerguntas = 1;
  frame.questions.QuantTurno = frame.questions.ListaPerguntas.count();
  frame.activity.CalculoEscolhido = Calculo::GANHARPERDER;
  frame.controller()->add<setaBonus10>();

  const auto typing = frame.controller()->add<InputCtrl>();
  const auto field = typing->field = addWordField(frame.playArea());
  typing->btnItemRef = [typing](const Ref<Object>& parent, int blank) { return addBlankButton(parent, typing, blank); };
  typing->judged += [field](bool right) { right ? showRight(field->object()) : showWrong(field->object()); };
  field->changed += [typing](const std::string&) { typing->BtnSelecionouPergInput(); };
  // PreencherBtnResp looks up "Content" by this name to put the blank buttons in it.
  frame.playArea()->addChild("PnlBotoes", {-200, 164})->addChild("Content")->add<LayoutGroup>(kMostBlanks, Vec2{16});
  addWordsToCopy(frame, lesson.needWords(2, 7));
  addLetterKeys(frame.playArea(), field);

  const Ref<Object> sentence = addBox(frame.playArea(), "", look::pill, {}, {800, 96});
  addText(sentence, "Sentence", "", {}, {740, 80}, 46)->style.wraps = false;
  // InputCtrl writes the completed sentence into the first text inside "Pergunta0", so the box
  // needs its text before it is handed over under the name kQuestion.
  QuestionScene::makeInstance(sentence, kQuestion);
  // Progress counts right answers, so a round that ends with a wrong one does not move it.
  frame.addProgress(frame.questions.QuantTurno, [game = frame.game] { return game->Acertos; });
  frame.assemble("Find the picture, and type its word.", {{-40, look::kTopLeft.y}}, {});

  // Keys get past the panels that hold the taps.
  frame.controller()->add<Script>()->everyFrame +=
      [field] { field->interactable = objectAt(field->object()->worldPosition()) == field->object(); };
  // Submitting the field checks the answer without a tap on a button.
  field->submitted += [game = frame.game] { game->BtnChecarResp(); };
}

}  // namespace moxa
