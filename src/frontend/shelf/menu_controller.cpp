/*
 * Keeps a student's session going on the base scene. At the start it restores the sound switch and
 * reads the saved login record into the shared `Aluno`; only a valid record starts the menu watch
 * and the avatar's download. Each frame then checks whether an activity is open, which silences
 * and hides the base scene, and its closing brings both back and starts an upload.
 */
#include "frontend/shelf/menu_controller.h"

#include "core/shared_state.h"
#include "frontend/accounts/login_record.h"
#include "frontend/sync/upload.h"

namespace moxa {
namespace {

constexpr int kQtdeDeCenas = 2;  // The base scene and a map. Any more is an activity.

}  // namespace

void ControleMenu::onStart() {
  keys::viuAnimacao().set("nao");
  VerificaSom();
  if (!readLoginRecord()) return;
  run(watchMenus(keys::livroEscolhido.get()));
  ColetaInfo();
}

bool ControleMenu::readLoginRecord() {
  const auto field = split(keys::AlunoLogado.get(), '*');
  const auto readInto = [&](int& target, login_record::Field which) {
    const auto number = parseInt(field[which]);
    target = number.value_or(target);
    return number.has_value();
  };
  auto& aluno = shared<Aluno>();
  // The count is checked before the later fields are indexed.
  if (!readInto(aluno.id, login_record::id) || field.count() < login_record::fieldCount) return false;
  aluno.Email = field[login_record::email];
  int category = 0;
  if (!readInto(aluno.Sexo, login_record::sex) || !readInto(aluno.Unidade, login_record::schoolUnit) ||
      !readInto(category, login_record::rankingCategory)) {
    return false;
  }
  keys::idPais.set(category);
  return true;
}

Sequence ControleMenu::watchMenus(int idLivro) {
  // The limit is fixed by the book saved at the start. For a `rombel` book a second loaded scene
  // already counts as a menu, for others a third.
  const int limit = isOfSeries(idLivro, Series::rombel) ? 1 : 2;
  while (true) {
    co_await seconds(1);
    flags().inMenu = Menu->isActive() || scenes().count() > limit;
  }
}

void ControleMenu::onFrame() {
  const bool emDidatico = scenes().count() > kQtdeDeCenas || flags().EmDidatico;
  // Stores the new state and compares the old one, so what follows runs once per opening and once
  // per closing.
  if (std::exchange(passouDid, emDidatico) == emDidatico) return;
  makeWay(emDidatico);
  if (emDidatico) return;
  flags().ParaCaminhada = true;
  // Raised even while a pass is running, which then goes round again instead of a second one
  // starting.
  uploadAgain_ = true;
  if (!uploading_) run(vejaGravaDados());
}

void ControleMenu::makeWay(bool activityIsOpen) {
  // `comSom` is part of the test so that closing an activity does not bring back sound that was
  // switched off.
  for (const auto& source : AudiosParaParar) source->setEnabled(!activityIsOpen && comSom);
  CanvasParaTirar->setEnabled(!activityIsOpen);
}

// One pass at a time, so that no record is sent by two. An activity that closes during a pass earns another.
Sequence ControleMenu::vejaGravaDados() {
  uploading_ = true;
  while (std::exchange(uploadAgain_, false)) {
    for (const LessonKind kind : kLessonKinds) co_await uploadResults(shared<Aluno>().id, kind);
    ColetaInfo();
  }
  // Nothing is awaited between the last test of `uploadAgain_` and this line, so no request can be
  // lost in between.
  uploading_ = false;
}

void ControleMenu::VerificaSom() {
  const std::string pararSom = keys::pararSom.get();
  // "0" means off; "1" or nothing saved means on. Any other value leaves the switch as it was.
  if (pararSom == "0" || pararSom == "1" || pararSom.empty()) comSom = pararSom != "0";
  BtnBanSom->setShown(!comSom);
  for (const auto& source : AudiosParaParar) source->setEnabled(comSom);
}

void ControleMenu::paraSom() {
  comSom = !comSom;
  keys::pararSom.set(comSom ? "1" : "0");
  applySoundSwitch();
}

void ControleMenu::Logout() {
  // The PIN is not touched here, so it still applies after the next login.
  keys::loginSalvo.set("nao");
  for (const TextKey& key :
       {keys::PassouPlanta(), keys::PassouExplosao(), keys::PassouBoi(), keys::PassouPonte(), keys::viuAnimacao()}) {
    key.set("");
  }
  for (const char axis : {'X', 'Y', 'Z'}) keys::mapPosition(axis).set(0);
  keys::atual().set(0);
  scenes().loadAlone(kLoginScene);
}

}  // namespace moxa
