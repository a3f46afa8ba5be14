#pragma once

#include "engine/engine.h"

// What a question-and-answer activity is set up with. Each record has two forms: the one that a scene plays from
// (IVarPadrao, IPerguntasPadrao) and the one that its author fills in (VarPadrao, PerguntasPadrao).

namespace moxa {

enum class TipoJogos { INPUT, LIGAR, SOMCLICAR, DRAGANDDROP };
enum class Calculo { CALCULOPADRAO, GANHARPERDER };

struct ActivitySettings {
  TipoJogos TiposJogos = TipoJogos::INPUT;
  Calculo CalculoEscolhido = Calculo::CALCULOPADRAO;
  std::string NomeCenaScore;
  std::string PlayerPrefPontuacao;  ///< The name of the key that keeps the best score.
  Ref<AudioSource> Tocador;
  Clip SomAcerto;
  Clip SomErro;
  Clip SomBtn;  ///< If set, the sound button plays this instead of the question.
  bool ExisteBtnSom = false;
  bool ExisteAnimFinal = false;
  float TempoAnimFinal = 0;
  Ref<Object> AnimacaoFinal;
  Ref<Object> BtnChecar;
  Ref<Object> BtnLimpar;
  Ref<Object> BtnSom;
};

struct VarPadrao : ActivitySettings {
  bool ExisteBtnCheck = false;
  bool ExisteBtnRestart = false;
};

struct IVarPadrao : ActivitySettings {
  bool ExisteBtnChecar = false;  ///< Answers are judged together, when it is pressed.
  bool ExisteBtnLimpar = false;

  static VarPadrao varPadrao(const IVarPadrao& varPadraoDB);
  /// Also binds the result to the scene's buttons, final animation and sound source.
  static IVarPadrao varPadraoObj(Scene& scene, const VarPadrao& varPadrao);
  static std::optional<VarPadrao> ICarregaVariaveisPadrao(Scene& scene);
  static void IAlteraVariaveisPadrao(Scene& scene, const VarPadrao& varPadrao);
};

struct Question {
  std::string Pergunta;  ///< For typed input: a sentence in which each word with a "_" is a blank.
  std::string Resposta;  ///< For typed input: the words of the blanks, with "|" between them.
  Clip AudioPergunta;
  Clip AudioResposta;
  Picture ImagemPerg;
  Picture ImagemResp;
  Picture ImagemRespondida;  ///< Takes the answer's place once it was given.
};

struct DeParaPerguntas : Question {
  int Posicao = 0;  ///< Answers are judged by this number, which the selection writes.
};

/// The configured list and the list in play hold the same records.
using Questions = List<std::shared_ptr<DeParaPerguntas>>;

struct QuestionSettings {
  int QuantDePerguntas = 0;      ///< In each round.
  int QuantErrosPermitidos = 0;  ///< The activity ends when the errors are exactly this many.
  int QuantTurno = 0;            ///< The rounds still to play.
  bool ExibirImgAcerto = false;
  Picture ImgAcerto;
  bool ExibirImgErro = false;
  Picture ImgErro;
  bool UsarPergRespAleatorio = false;   ///< Draws the questions instead of taking the first ones.
  bool EhEmbaralharPerg = false;        ///< Places the questions in random order.
  bool EhEmbaralharResp = false;        ///< Places the answers in random order.
  bool EhEmbaralharRespNoJogo = false;  ///< Draws new answers for each question.
  bool EhContornarObjResp = false;      ///< Outlines a tapped answer in green or red.
  bool SumirObjResp = false;            ///< A right answer vanishes.
  bool TocarSomAntes = false;
  bool TocarSomDepois = false;
  bool TocarSomNoObjPerg = false;
  bool AtivarAnimacaoResposta = false;
  float TempoAnimacaoResposta = 0;
  Ref<Object> AnimacaoFinalResp;
};

struct PerguntasPadrao : QuestionSettings {
  List<Question> ListaPerguntas;
};

struct IPerguntasPadrao : QuestionSettings {
  Questions ListaPerguntas;  ///< Loses the questions of each completed round.

  static PerguntasPadrao varPerguntasPadrao(const IPerguntasPadrao& varPergPadraoDB);
  /// Also binds the result to the scene's per-answer animation.
  static IPerguntasPadrao varPergPadraoObj(Scene& scene, const PerguntasPadrao& varPergPadrao);
  static std::optional<PerguntasPadrao> ICarregaVariaveisPergPadrao(Scene& scene);
  static void IAlteraVariaveisPergPadrao(Scene& scene, const PerguntasPadrao& varPergPadrao);
};

/// On "controle": the records that the controllers play from.
struct VarPadraoObj final : Component {
  IVarPadrao Padrao;
  IPerguntasPadrao PadraoPerguntas;

  /// Empty when the scene has none.
  static Ref<VarPadraoObj> of(Scene& scene);
};

/// The `Posicao` of the question that its object shows or answers.
struct PosicaoPergResp final : Component {
  int posicaoPergResp = 0;
};

inline int positionOf(const Ref<Object>& object) { return object->get<PosicaoPergResp>()->posicaoPergResp; }

/// The objects that show questions and answers have these names and a number.
inline const std::string kQuestion = "Pergunta";
inline const std::string kAnswer = "Resposta";

}  // namespace moxa
