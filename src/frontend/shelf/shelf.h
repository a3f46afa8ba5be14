#pragma once

#include "core/small_behaviours.h"
#include "core/studio_tween.h"

namespace moxa {

/// The four seconds between choosing a book and its module menu.
class Loading final : public Behaviour {
 public:
  Ref<Object> cameraMenuLogado, LogoVirel, LoadBorda, LoadBarra;
  List<Ref<Object>> ListaNuvens;
  List<Ref<Object>> desabilitaEmGame;

  void IniciarLoading();
  /// Takes the shelf off the screen, so that what is loaded above the base scene shows.
  void clearShelf();
  void Modulos() { scenes().load("Modulos"); }
  static void Sincro() { scenes().load("Sincronia"); }
  static void VoltaGame() { scenes().loadAlone(scenes().activeName()); }
};

/// Shows a picture on the loading screen: any but the last of several.
class LoadQZ final : public Behaviour {
 public:
  Ref<Image> rawImage;
  List<Picture> Imagens;

 private:
  void onWake() override { rawImage->picture = Imagens[rng().draw(0, Imagens.count() - 1)]; }
};

/// The book shelf, and the side menu that stays within reach over the maps.
class AnimacaoTelaLivros final : public Behaviour {
 public:
  Ref<IZNQTween> tweener;
  Ref<BloquearClick> bloquearClick;

  Ref<Object> txtLivros, pnlChaoPrincipal, pnlCeu, chaoAzul, chaoVerde;
  List<Ref<Object>> ListaNuvens;
  List<Ref<Object>> ListaLivrosParaAnimar;
  Ref<Object> pnlAguarde;
  Ref<Loading> PnlLoading;
  Ref<Object> pnlHUD, BtnMenu, baseHUD, baseNome, baseEXP;
  Ref<Object> PnlFundo, PnlBaseMenu, BtnFecharMenu, BtnBanSom;
  Ref<Object> loadInternet, TelaSemInternet;
  Ref<Text> mensagemInternet;

  void SelecionouLivro(int id) { run(escolheLivro(id)); }
  void IniciarLoading();
  void AbrirMenu();
  void FecharMenu();
  /// Acts for the panel "pnlAvatar" only, which needs the platform.
  void AbrirPainel(const Ref<Object>& panel);
  void FecharPainel(const Ref<Object>& panel);
  void BloquearDesbloquearSom(bool ehParaBloquear) { BtnBanSom->setShown(ehParaBloquear); }
  void showOffline();

  void onStart() override;

 private:
  Sequence animarEntrada();
  Sequence animarChao();
  Sequence animarLivros();
  Sequence escolheLivro(int id);
  Sequence abreSeOnline(Ref<Object> panel);
  static void tellMaps(bool menuIsOpen);
};

}  // namespace moxa
