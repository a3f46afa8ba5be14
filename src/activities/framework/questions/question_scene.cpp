/*
 * Sets up what the question activities share: a controller with its rules, default settings,
 * buttons, covers and a start window. The constructor fills the two records with defaults, a
 * builder changes them and adds its instances, and assemble then binds the records and numbers and
 * places the instances. Changes to the records therefore belong before assemble. The builders
 * themselves are filed by key at the end.
 */
#include "activities/framework/questions/question_scene.h"

#include "activities/framework/hand_over.h"
#include "activities/framework/questions/scene_builder.h"

namespace moxa {
namespace {

constexpr int kNoErrorLimit = -1;
constexpr float kTreasureSeconds = 5;
constexpr float kPauseAfterAnswer = 0.3f;

template <class Rules>
Ref<Rules> addRules(const LessonScene& frame) {
  Ref<Rules> rules = frame.controller()->add<Rules>();
  const auto back = frame.canvas()->child("BT_Voltar")->get<Button>();
  // The handlers already on the button go first, or one press would run them as well as
  // VoltarCena.
  back->clicked.clear();
  back->clicked += [rules] { rules->VoltarCena(); };
  return rules;
}

}  // namespace

// Scene and lesson are kept as references, so both must outlive the frame.
QuestionScene::QuestionScene(Scene& scene, const Lesson& lesson, TipoJogos type, Controller kind)
    : LessonScene(scene, lesson), scene_(scene), lesson_(lesson) {
  controller()->add<VarPadraoObj>();
  if (kind == Controller::base) {
    const auto rules = addRules<BaseCtrl>(*this);
    rules->NumeroCha = lesson.number;
    rules->gd = recorder();
    game = rules;
  } else {
    game = addRules<SomClicarCtrl>(*this);
  }
  game->PnlEspera = blocker();
  game->judged += [](const Ref<Object>& answer, bool right) { right ? showRight(answer) : showWrong(answer); };
  // AdicionarTocador finds the player by this name and takes it only if it has an AudioSource.
  scene.add("tocador")->add<AudioSource>();

  activity.TiposJogos = type;
  activity.NomeCenaScore = scoreSceneOf(lesson.book.id);
  activity.PlayerPrefPontuacao = keys::activityScore(lesson.scene).name;
  activity.SomAcerto = clip("Sons/acerto");
  activity.SomErro = clip("Sons/erro");
  activity.ExisteBtnSom = activity.ExisteAnimFinal = true;
  activity.ExisteBtnCheck = type != TipoJogos::SOMCLICAR;
  activity.TempoAnimFinal = kTreasureSeconds;
  questions.QuantDePerguntas = lesson.words.count();
  questions.QuantTurno = 1;
  questions.QuantErrosPermitidos = kNoErrorLimit;
  questions.TocarSomAntes = questions.TocarSomDepois = questions.AtivarAnimacaoResposta = true;
  questions.TempoAnimacaoResposta = kPauseAfterAnswer;
}

void QuestionScene::askForEachWord() {
  for (const Word& word : lesson_.words) {
    Question question{.Pergunta = word.in(lesson_.entry["ask"].text()), .ImagemResp = word.picture()};
    question.AudioPergunta = speech(question.Pergunta);
    // The "answer" text is optional; without it AudioResposta is left as it was made.
    if (lesson_.entry.has("answer")) question.AudioResposta = speech(word.in(lesson_.entry["answer"].text()));
    questions.ListaPerguntas.push_back(question);
  }
}

void QuestionScene::makeInstance(const Ref<Object>& object, const std::string& prefab) {
  // Instances of a template share its name until numberInstances renames them one by one.
  object->setName(prefab);
  object->add<PosicaoPergResp>();
}

void QuestionScene::addQuestionTitle() const {
  const Ref<Text> title = addTitle(lesson_.title);
  title->object()->add<Script>()->everyFrame += [title, game = game] {
    // With no current question, or at the end, the title keeps its last text.
    if (game->currentQuestion() && !game->isAtEnd()) title->text = game->currentQuestion()->Pergunta;
  };
}

void QuestionScene::assemble(const std::string& instruction, const List<Vec2>& questionPlaces,
                             const List<Vec2>& answerPlaces) {
  // The handlers outlive the frame, which is a local of the builder, so they hold a copy of the
  // controller's reference and not the frame.
  const auto rules = game;
  addListenButton([rules] { rules->BtnTocarSom(rules->configPadrao().BtnSom); }, "BtnSom");
  onClick(addCheckButton(playArea(), "BtnChecar"), [rules] { rules->BtnChecarResp(); });
  // It holds the taps between an answer's sounds and the next question.
  addCover(windows(), "AnimacaoFinalResp");
  // A builder may have added its own already, which then stays.
  if (!windows()->child("AnimacaoFinal")) addTreasure(windows(), "AnimacaoFinal");
  // The type must be bound before the instances are numbered, since CriarObjetosPergResp reads it
  // to decide whether to file them for LigarCtrl.
  IVarPadrao::IAlteraVariaveisPadrao(scene_, activity);
  IPerguntasPadrao::IAlteraVariaveisPergPadrao(scene_, questions);

  for (const auto& [prefab, places] : {std::pair{kQuestion, questionPlaces}, std::pair{kAnswer, answerPlaces}}) {
    const Ref<Object> holder = playArea()->addChild(prefab + "s");
    CriadorDeObj{scene_}.CriarObjetosPergResp(prefab, prefab, places.count());
    // Placing comes last because numberInstances resets the positions. Child i is taken as
    // instance i, so the builder must have added as many instances as there are places.
    for (const int i : numbers(places.count())) holder->children()[i]->position = places[i];
  }

  addCover(windows(), "fundoEspera_comeco");
  const auto start = addStartWindow(instruction);
  const auto startScreen = controller()->add<UteisMono>();
  playArea()->opacity = 0;  // Not hidden: the controller finds its objects by name when the scene starts.
  onClick(start.button, [startScreen, window = start.window, pieces = playArea()] {
    fadeTo(pieces, 1, 0.3f);
    startScreen->FecharTelaBtnInicio(window);
  });
}

Ref<Object> addCheckButton(const Ref<Object>& parent, const std::string& name) {
  Ref<Object> button = addRoundButton(parent, name, "check", look::green, look::kBottomRight + Vec2{0, 140}, 120);
  button->get<Button>()->interactable = false;
  button->add<Script>()->everyFrame += [button] {
    const float opacity = button->get<Button>()->interactable ? 1 : 0.45f;
    // The exchange gives the opacity of the frame before, so the button pops only on the rise from
    // 0.45 to 1, when it becomes interactable.
    if (std::exchange(button->opacity, opacity) < opacity) scaleTo(button, 1.15f, 0.2f).yoyo(4);
  };
  return button;
}

void addQuestionLessons(Games& games) {
  games["scriptApoio_cha_qz2_game1"] = buildBingo;
  games["SomClicarCtrl"] = buildBubbles;
  games["complementoCha8_QZ2_main"] = buildDressingUp;
  // "LigarCtrl" here and "Ligar" below are separate keys with different builders.
  games["LigarCtrl"] = buildWordLines;
  games["InputCtrl"] = buildTypedInput;
  games["Ligar"] = buildShadowLines;
}

}  // namespace moxa
