/*
 * Runs a stage from the bear's arrival to its lessons and the next stage, with saved keys carrying
 * the state between scenes. launch stores the lesson's number and loads the lesson over the stage,
 * and completouAtv marks that number as done. The restart functions then swap lesson and stage for
 * a fresh stage, whose onStart places the bear and shows the progress. The stage's own fields do
 * not survive this swap, so what must last goes through the keys.
 */
#include "maps/kettlor/stage.h"

#include "content/course.h"
#include "core/settings.h"

namespace moxa {
namespace {

// Places in the stack of loaded scenes, counted from 0: a stage lies at 1 and its lesson over it
// at 2.
constexpr int kStagePosition = 1;
constexpr int kLessonPosition = 2;

/// In one step with the load, so that no frame shows the shelf beneath.
void replaceScenes(const List<std::string>& names, int stage) {
  // A request during a change is dropped, not queued, so a second tap or trigger cannot load two
  // stages.
  if (scenes().isChanging()) return;
  for (const std::string& name : names) scenes().unloadInBackground(name);
  scenes().load(kettlorStageScene(stage));
}

}  // namespace

void principalAdventure::onStart() {
  input().multitouch = true;
  const int language = DLgs::IdiomaToInt(DLgs::IntToIdioma(keys::idiomaSel.get()));
  find<Image>("BT_Pulo")->picture = picture(fmt::format("btPuloAdvKtl{}", language));

  const TextKey returned = keys::retornouDoDidatico();
  if (returned.exists() && returned.get() != "N") {
    logDebug("Voltando do jogo didatico");
    place(posiaAtividades->worldPosition(), {posiaAtividades->worldPosition().x, posiPortal->worldPosition().y});
  } else {
    // Must come before faseAtual is stored below, because until then the key holds the stage
    // played before.
    const Vec2 arrival = arrivalPoint();
    place(arrival, arrival);
  }
  // Used up here, so that the next start without a lesson goes by the arrival point.
  returned.set("N");

  beginStageProgress();
  showProgress();
  logDebug("{} - {}", faseAtual, GetNumFaseAtual());
  keys::faseAtual().set(faseAtual);
  fadeIn();
  find<Text>("Leveltxt")->text = fmt::format("STAGE: {}", faseAtual);
  if (const auto menuBar = find<Canvas>("MainGUI")) menuBar->setEnabled(true);
}

Vec2 principalAdventure::arrivalPoint() const {
  // Coming from stage 4 to stage 3 puts the bear by the portal; from 2 to 3, or on a reload of 3,
  // he begins at the start.
  const bool comesBack = GetNumFaseAtual() > faseAtual;
  logDebug("Voltando de outra fase e a ultima fase jogada é {} a atual", comesBack ? "maior que" : "menor ou igual");
  return (comesBack ? posiPortal : posiInicio)->worldPosition();
}

void principalAdventure::place(Vec2 bear, Vec2 view) {
  Player->setWorldPosition(bear);
  // A bear moved in mid-fall would otherwise keep his speed.
  Player->get<RigidBody>()->velocity = {};
  camera->setWorldPosition(view);
}

void principalAdventure::showProgress() {
  const List<StageLesson> lessons = lessonsOfStage(faseAtual);
  for (const int i : numbers(lessons.count())) {
    if (lessons[i].isDone()) markers[i].renderer->picture = markers[i].spriteEfeito;
  }
  // all_of is true for an empty list, so the last stage, which has no lessons, needs the first
  // test.
  if (!lessons.empty() && std::ranges::all_of(lessons, &StageLesson::isDone)) liberaPortal();
}

void principalAdventure::fadeIn() {
  constexpr float kFadeSeconds = 2;
  stopTweens(preto);
  preto->show();
  preto->opacity = 1;
  fadeTo(preto, 0, kFadeSeconds);
}

void principalAdventure::launch(StageLesson lesson) {
  constexpr float kLaunchSeconds = 6;
  if (chamou || scenes().isChanging()) return;
  if (!liberaAtv) return logDebug("Personagem fora da área para chamar a atividade");
  chamou = true;
  input().multitouch = false;
  logDebug("Chama jogo {}", lesson.kind == LessonKind::DICTATION ? "DIC" : "CHA");
  find<AudioSource>("audio-Fundo")->setEnabled(false);
  // completouAtv reads this number to know which lesson to mark.
  keys::atvJogadaKtl().set(lesson.number);
  scenes().load(lessonSceneName(numeroLivro(), lesson.kind, lesson.number));
  // The stage stays loaded beneath the lesson, so its guard against a double launch has to be
  // released again.
  after(kLaunchSeconds, [this] { chamou = false; });
}

void principalAdventure::liberaPortal() {
  if (!portal) return;
  portal->show();
  moveToWorld(portal, find("posiPortalLiberado")->worldPosition(), 1).delay(2).then([] {
    logDebug("terminou ani portal");
  });
}

void principalAdventure::reiniciaposicao() {
  logDebug("AQUI");
  fadeIn();
  const Vec2 arrival = arrivalPoint();
  place(arrival, GetNumFaseAtual() == kLastStage ? camera->worldPosition() : arrival);
}

void principalAdventure::perdeu() {
  logDebug("Voltando de outra fase e a ultima fase jogada é menor ou igual a atual");
  place((checkpoint ? checkPointOBJ : posiInicio)->worldPosition(),
        (GetNumFaseAtual() == kLastStage ? camera : posiInicio)->worldPosition());
}

void principalAdventure::goToStage(int stage) {
  // The portal may come down on a bear who waits beneath an open lesson.
  if (scenes().count() == kStagePosition + 1) replaceScenes({scene().name()}, stage);
}

void principalAdventure::completouAtv(const std::string& tipo) {
  keys::retornouDoDidatico().set("S");
  // Any type but "D" counts as a challenge.
  StageLesson{tipo == "D" ? LessonKind::DICTATION : LessonKind::CHALLENGE, keys::atvJogadaKtl().get()}.markDone();
  if (tipo == "D") logDebug("{} =======================  >>>>>>>>>>>> dicsCompletos {}", tipo, nomeJogador());
}

void controleGeralAdvKettlor::reiniciaAdventureKtl() {
  const std::string lesson = scenes().nameAt(kLessonPosition);
  const std::string stage = scenes().nameAt(kStagePosition);
  // Both go in the same step as the load, so until then each still stands in its place.
  logDebug("tira Jogo Didatico: {}", lesson);
  logDebug("Aguarda Tirar Jogo Didatico: {}", scenes().nameAt(kLessonPosition));
  logDebug("tira Adventure: {}", stage);
  logDebug("Aguarda Tirar Adventure: {}", scenes().nameAt(kStagePosition));
  replaceScenes({lesson, stage}, keys::faseAtual().get());
}

void controleGeralAdvKettlor::finalizaDidatico() {
  keys::retornouDoDidatico().set("S");
  logDebug("tira Jogo Didatico");
  logDebug("tira Adventure");
  logDebug("Carrega Novo Jogo Adventure");
  replaceScenes({scenes().nameAt(kLessonPosition), scenes().nameAt(kStagePosition)}, keys::faseAtual().get());
}

void controleGeralAdvKettlor::reiniciaFase() {
  const int stage = keys::faseAtual().get();
  replaceScenes({kettlorStageScene(stage)}, stage);
}

bool isStaff() {
  // A text without exactly one "@" does not split into two parts and fails; letter case is
  // ignored.
  const List<std::string> address = split(toLower(keys::email.get()), '@');
  return !settings().staffDomain.empty() && address.count() == 2 && address[1] == toLower(settings().staffDomain);
}

void pf77::onFrame() {
  // exchange lets the first F1 through and turns later ones away for as long as this object lives.
  if (input().keyWentDown(Key::f1) && !std::exchange(fimm, true)) acabaJogo();
}

void pf77::acabaJogo() {
  principalAdventure::completouAtv("C");
  cenaSeFecha();
}

void pf77::cenaSeFecha() {
  logDebug("CenaChamada{}", keys::CenaChamada.get());
  keys::retornouDoDidatico().set("S");
  input().multitouch = true;
}

void pirata::onStart() {
  if (!isStaff()) object()->destroy();
}

void pirata::Clicou() {
  // These names must match the ones that StageBuilder gives.
  find("Urso")->setWorldPosition(find("POSI_ATIVIDADES")->worldPosition());
  find<principalAdventure>("Scripts")->liberaPortal();
}

}  // namespace moxa
