#pragma once

#include "core/studio_tween.h"

namespace moxa {

/// Keeps the screen awake and goes on to the log-in scene.
class ScriptAbertura final : public Behaviour {
 public:
  void onStart() override;
};

/// Goes on to another scene after four seconds.
class inicio final : public Behaviour {
 public:
  std::string cenaACarregar = "menuLogado";
  void onStart() override;
};

/// The three language flags.
class loginMudaIdioma final : public Behaviour {
 public:
  void onStart() override;
  static void clicaBandeiras(int idioma);
};

/// Presents the log-in scene: the title, the moving scenery, and the panels as they come and go.
class AnimacaoMenu final : public Behaviour {
 public:
  Ref<IZNQTween> tweener;

  // The intro.
  Ref<Object> PnlAbertura, fundoNuvem;
  List<Ref<Object>> NuvensDireita, NuvensEsquerda;
  Ref<Object> PnlBalaoPrincipal, PnlBalao, PnlBalao2, PnlBalao3;
  Ref<Object> TxtTolm, TxtMoxa, LoadBarra, LoadBorda;

  // The scenery.
  List<Ref<Object>> NuvensAnimadas;
  Ref<Object> chao1, chao2;

  // The panels.
  Ref<Object> PnlLogin, PnlRecuperarSenha, PnlAviso, pnlAvisoFundo;
  Ref<Object> txtTituloLogin, TxtEmail, TxtSenha, BtnEsqueceuSenha, BtnCriarConta, BtnEntrar;

  /// Shows the log-in panel or, with a saved log-in, goes straight in.
  void TelaLogin();
  void ResetarTelaLogin();
  Sequence AnimacaoEntrar();

  void onStart() override;
  void onFrame() override;

 private:
  Sequence Abertura();
  void moverNuvemInicial(const List<Ref<Object>>& nuvens, float xFactor);
  void AnimarNuvensFundo();
  Sequence AnimarChao();

  bool IniciarAnimacao = false;
};

/// Logs in, and asks for a forgotten password.
class AcoesMenu final : public Behaviour {
 public:
  Ref<AnimacaoMenu> animacaoMenu;
  Ref<InputField> txtLogUser, txtLogPassword, inputEmailRecuperaSenha;
  Ref<Text> Alerta, AlertaRecuperaSenha;
  int numIdioma = 0;

  void clickBotaoEntrar() { run(Logar()); }
  void AbrirOuFecharPnlRecuperarSenha(bool ehParaAbrir);
  void EnviarSenha() { run(enviaEmailRecuperacao()); }
  void BtnEnviarSenhaOK();

  /// Keeps what later runs need of a whole log-in record. The password is never stored.
  static void SalvarLogin(const std::string& resposta, const std::string& usuario);

 private:
  Sequence Logar();
  Sequence enviaEmailRecuperacao();
};

}  // namespace moxa
