#pragma once

#include "frontend/accounts/login.h"
#include "frontend/accounts/parents_gate.h"
#include "frontend/webservice/platform.h"

namespace moxa {

/// A field of the form, with the line under it that says what is wrong.
struct FormField {
  Ref<InputField> input;
  Ref<Text> alerta;

  const std::string& text() const { return input->text(); }
  /// These two return the verdict.
  bool accept() const;
  bool refuse(const std::string& why) const;
};

/// Creates an account from the school's code, over four panels: introduction, account, avatar and options.
class Cadastro final : public Behaviour {
 public:
  static constexpr Color corCadastroValido = kWhite;
  static constexpr Color corCadastroInvalido = Color::hex(0xffd2cc);
  static constexpr Color corAvatarDesativado = Color::hex(0xd5d9e2);

  Ref<AnimacaoMenu> animacaoMenu;
  Ref<URLCodigo> scriptTelaPais;
  Ref<Object> pnlCriarConta1, pnlCriarConta2, pnlCriarConta3, pnlCriarConta4;

  /// The two password fields share one message line.
  FormField codigoCadastro, dataNasciCadastro, senhaCadastro, senhaConfirmCadastro, nomeCadastro, eMailCadastro;

  FormField nomeAvatarCadastro;
  Ref<Text> alertaEscolhaAvatar;
  Ref<Object> avataresM, avataresF;
  std::string generoAvatar;  ///< "1" for a boy, "2" for a girl, empty until chosen.
  int classeAvatarSelecionada = 0;

  Ref<Object> btCompartilhar, titulocompartilhar, BtnSimOn, BtnNaoOn;
  List<Ref<Object>> botoesNivel;
  int nivelSelecionado = 0;
  Ref<Button> btSalvarCadastro;

  Ref<Object> mensagemCadastro;
  Ref<Text> tituloMensCadastroTXT, mensagCadastroTXT;

  // Each opens its panel, or goes back from it.
  void AbrirOuFecharPnlCriarConta(bool ehParaAbrir);
  void AbrirOuFecharPnlCriarConta2(bool ehParaAbrir);
  void AbrirOuFecharPnlCriarConta3(bool ehParaAbrir);
  void AbrirOuFecharPnlCriarConta4(bool ehParaAbrir);

  void saiuInpuCodigo() { run(verficaCodigoExiste()); }
  void cadastrar() { run(validaCadastro()); }
  void clickMeninoOuMenina(const std::string& genero);
  void defineAvatar(int classe) { classeAvatarSelecionada = classe; }
  void cadastrar2() { run(validaCadastro2()); }
  void clickCompartilhar(bool ehCompartilhar);
  void clickNivel(int nivel);
  void finalizaCadastro();
  void fechaMensagemCadastro();
  /// The last outcome shown was an account made.
  bool succeeded() const { return cadastroComSucesso == Outcome::sim; }

 private:
  enum class Outcome { nao, sim, avatarJaExiste };

  /// A name that must be long enough and nobody else's, and what to say when it is not.
  struct NameRule {
    Task<web::Answer> (*countOthers)(const std::string& name);
    std::string missing, tooShort, taken;
  };

  void TempoPraVoltar();
  void resetaTelaCadastrar();
  void resetAvatarChoice();
  Sequence validaCadastro();
  bool ValidaSenha() const;
  bool ValidaEmail() const;
  bool ValidaDataNascimento() const;
  /// Empty when the platform gave no answer.
  static Task<std::optional<bool>> checkName(FormField field, NameRule rule);
  Task<std::optional<bool>> BuscaUsuarioExistente() const;
  Sequence verficaCodigoExiste();
  Sequence validaNomeAvatar();
  Sequence validaCadastro2();
  bool ValidaAvatar();
  Sequence gravaDadosCadastro();
  void showOutcome(Outcome outcome, const std::string& message);

  bool nomeAvatarValidado = false;
  bool podeCompartilhar = true;
  std::string guardaSeProf;
  Outcome cadastroComSucesso = Outcome::nao;
};

/// The four panels, the parents' gate and the dialog that tells the outcome.
Ref<Cadastro> addRegistration(const Ref<Object>& canvas, const Ref<AnimacaoMenu>& menu);

}  // namespace moxa
