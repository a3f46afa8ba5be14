/*
 * Animates the book shelf and what opens over it. The entrance plays for two seconds and then
 * leaves the ground swaying and the books moving. Choosing a book saves its id, plays a short
 * bounce and hands over to `Loading`, which clears the shelf and calls `Modulos` when its own
 * animation is done. Tweens are started together with a duration and a delay, so the steps are
 * matched only by these numbers: changing one means checking those that follow.
 */
#include "frontend/shelf/shelf.h"

#include "core/language.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "frontend/webservice/platform.h"

namespace moxa {
namespace {

constexpr Vec2 kFull{1, 1};
constexpr float kMostTilt = 25;

}  // namespace

void Loading::IniciarLoading() {
  const Ref<IZNQTween> tweener = object()->get<IZNQTween>();
  tweener->IniciarTweenEscala(LogoVirel, 2, 0, kFull, Ease::backOut);
  const List<Vec2> cloudPlaces{{487, 288}, {-717, 221}, {375, -309}, {-544, -175}};
  // Clouds and places are paired by index, so `ListaNuvens` needs at least as many entries as
  // there are places here.
  for (int i = 0; i < cloudPlaces.count(); ++i) tweener->IniciarTweenPosition(ListaNuvens[i], 0.5f, 0, cloudPlaces[i]);
  tweener->IniciarTweenAlpha(LoadBorda, 0.15f, 2.1f, 1, false);
  tweener->IniciarTweenEscala(LoadBarra, 2, 2.1f, kFull);
  // The shelf is cleared while the loading screen still covers it, and the screen hides itself
  // last.
  after(4, [this] {
    clearShelf();
    Modulos();
    object()->hide();
  });
}

void Loading::clearShelf() {
  for (const auto& part : desabilitaEmGame) part->hide();
  if (cameraMenuLogado) cameraMenuLogado->destroy();
}

void AnimacaoTelaLivros::onStart() {
  for (const auto& livro : ListaLivrosParaAnimar) {
    livro->rotation = rng().between(-kMostTilt, kMostTilt);
    tweener->IniciarTweenEscala(livro, 1, 1, kFull, Ease::backIn);
  }
  run(animarEntrada());
}

Sequence AnimacaoTelaLivros::animarEntrada() {
  tweener->IniciarTweenAlpha(pnlCeu, 1, 0, 1, false);
  tweener->IniciarTweenPosition(pnlChaoPrincipal, 2, 0, {});
  // These three slide sideways and keep their own height; cloud 2 stays in place and fades in
  // below.
  for (const auto& [cloud, x] : {std::pair{0, 472}, {1, -171}, {3, 306}}) {
    tweener->IniciarTweenPosition(ListaNuvens[cloud], 2, 0, {x, ListaNuvens[cloud]->position.y});
  }
  tweener->IniciarTweenAlpha(txtLivros, 2, 0, 1, false);
  tweener->IniciarTweenAlpha(ListaNuvens[2], 2, 0, 1, false);
  tweener->IniciarTweenEscala(BtnMenu, 0.5f, 1.5f, kFull, Ease::backInOut);
  // The plate is full at 1.5 + 0.3 = 1.8, exactly when the name and the experience inside it begin
  // to grow.
  tweener->IniciarTweenEscala(baseHUD, 0.3f, 1.5f, kFull, Ease::backInOut);
  tweener->IniciarTweenEscala(baseNome, 0.5f, 1.8f, kFull);
  tweener->IniciarTweenEscala(baseEXP, 0.5f, 1.8f, kFull);
  // By now the growth that `onStart` gave the books, one second after a delay of one, has ended,
  // so their animators do not start in the middle of it.
  co_await seconds(2);
  run(animarChao());
  run(animarLivros());
}

Sequence AnimacaoTelaLivros::animarChao() {
  // Repeats without end: one second up, one second down. Blue travels 60 and green 55.5, so the
  // layers shift slightly against each other.
  while (true) {
    tweener->IniciarTweenPosition(chaoAzul, 1, 0, {-0.25f, -161.5f});
    tweener->IniciarTweenPosition(chaoVerde, 1, 0, {-0.25f, -170.5f});
    co_await seconds(1);
    tweener->IniciarTweenPosition(chaoAzul, 1, 0, {-0.25f, -221.5f});
    tweener->IniciarTweenPosition(chaoVerde, 1, 0, {-0.25f, -226});
    co_await seconds(1);
  }
}

Sequence AnimacaoTelaLivros::animarLivros() {
  for (const auto& livro : ListaLivrosParaAnimar) {
    livro->get<Animator>()->setEnabled(true);
    // Staggers the books so that they do not move in step: the fifth starts 1.2 seconds after the
    // first.
    co_await seconds(0.3f);
  }
}

Sequence AnimacaoTelaLivros::escolheLivro(int id) {
  // Shared so that the module menu, a different scene, can show the HUD again.
  shared<ESTATICO>().pnlHUD = pnlHUD;
  pnlHUD->hide();
  keys::livroEscolhido.set(id);
  pnlAguarde->show();
  const Ref<Object> livro = find(fmt::format("Livro{}", id));
  // Shrinks to 0.8 and, delayed by 0.2, grows back. Both are done at 0.4, within the half second
  // awaited below.
  tweener->IniciarTweenEscala(livro, 0.2f, 0, Vec2{0.8f});
  tweener->IniciarTweenEscala(livro, 0.2f, 0.2f, kFull);
  tweener->IniciarTweenAlpha(livro, 0.2f, 0, 0.5f);
  tweener->IniciarTweenAlpha(livro, 0.2f, 0.2f, 1);
  co_await seconds(0.5f);
  pnlAguarde->hide();
  IniciarLoading();
}

void AnimacaoTelaLivros::IniciarLoading() {
  PnlLoading->object()->show();
  PnlLoading->IniciarLoading();
}

void AnimacaoTelaLivros::tellMaps(bool menuIsOpen) {
  const int book = keys::livroEscolhido.get();
  flags().inMenu = menuIsOpen;
  if (book >= kPellowYellow) flags().menuAbertoZX = menuIsOpen;
  if (book == kPellowBlue) flags().menuAberto = menuIsOpen;
}

void AnimacaoTelaLivros::AbrirMenu() {
  tellMaps(true);
  PnlFundo->show();
  tweener->IniciarTweenEscala(BtnFecharMenu, 0.25f, 0, kFull, Ease::backInOut);
  tweener->IniciarTweenEscala(PnlBaseMenu, 0.5f, 0, kFull);
  // Only on this map are clicks locked and the audio button enabled; elsewhere the menu just
  // opens.
  if (!find(kRombelMapScene)) return;
  bloquearClick->LoadLista();
  bloquearClick->BloquearClicks(object());
  find<Button>("btnAudioPlayer")->interactable = true;
}

void AnimacaoTelaLivros::FecharMenu() {
  bloquearClick->DesbloquearClicks();
  tellMaps(false);
  // This would run from 0.2 to 0.7, but the panel is folded at 0.2 and everything is hidden at
  // 0.4, so its end is cut short.
  tweener->IniciarTweenEscala(BtnFecharMenu, 0.5f, 0.2f, {}, Ease::bounceOut);
  tweener->IniciarTweenEscala(PnlBaseMenu, 0.2f, 0, {0, 1});
  after(0.4f, [this] {
    PnlFundo->hide();
    // Or its last shrinking would undo a quick reopening.
    stopTweens(BtnFecharMenu);
    BtnFecharMenu->scale = {};
  });
}

void AnimacaoTelaLivros::AbrirPainel(const Ref<Object>& panel) {
  if (panel->name() == "pnlAvatar") run(abreSeOnline(panel));
}

// `panel` is taken by value because the sequence outlives the call that started it and uses the
// panel after the check.
Sequence AnimacaoTelaLivros::abreSeOnline(Ref<Object> panel) {
  if (!co_await web::checkInternetConnection(settings().shelfReachabilityUrl, loadInternet)) co_return showOffline();
  // Stays up behind the panel until `FecharPainel` hides them both.
  pnlAguarde->show();
  panel->show();
}

void AnimacaoTelaLivros::showOffline() {
  mensagemInternet->text =
      inSavedLanguage({"Para visualizar as informações o dispositivo deve estar conectado à internet.",
                       "To view the information the device must be connected to the internet.",
                       "Para ver la información, el dispositivo debe estar conectado a Internet."});
  TelaSemInternet->show();
}

void AnimacaoTelaLivros::FecharPainel(const Ref<Object>& panel) {
  pnlAguarde->hide();
  panel->hide();
}

}  // namespace moxa
