#pragma once

#include "activities/framework/drop_tests.h"
#include "activities/framework/hand_over.h"
#include "core/studio_tween.h"

namespace moxa {

/// Tap the toy that is named, and it flies into the boy's or the girl's chest.
class Licao5 final : public ChallengeGame {
 public:
  static constexpr int kToys = 10;

  struct Objetos {
    Picture Imagem;
    Clip Audio;
    bool Menina = false;
  };

  float TempoAnimacao = 0.7f;
  Ref<Button> btnAudio;
  Ref<Object> BauMenino, BauMenina;
  List<Objetos> objetos;
  List<Ref<Object>> botoes;

  int toysFound() const { return pergunta; }
  void EventoBtnAudio();
  void ConfirmaResposta(int botao);
  void onStart() override;

 private:
  void begin() override { sayWord(); }
  void sayWord();
  void takeAnswers(bool takes) { liberado = btnAudio->interactable = takes; }
  Sequence judge(int botao);

  List<int> ListaObjetos;
  List<int> ListaAudios;
  int pergunta = 0;
  bool liberado = false;
};

/// Of two pictures, tap the one that is asked for.
class qz1_l12 final : public ChallengeGame {
 public:
  struct Turno {
    Picture ImagemCerta, ImagemErrada;
    Clip AudioAntes, AudioDepois;
  };

  List<Turno> Turnos;
  Ref<Object> objPerg1, objPerg2;
  Ref<Object> marcaAcerto, marcaErro;

  int turnsDone() const { return turnoAtual; }
  void BtnTocarSom() { run(hearBlocked(Turnos[turnoAtual].AudioAntes)); }
  void CliqueBtn(const Ref<Object>& go) { run(judge(go)); }
  void onStart() override { preencherTurno(); }

 private:
  void begin() override { BtnTocarSom(); }
  void preencherTurno();
  Sequence judge(Ref<Object> tapped);

  int turnoAtual = 0;
};

/// A picture that jumps home and reports the place tagged "colisor" that it was dropped on.
class PictureDrag : public Behaviour, public Draggable, public ContactListener {
 public:
  int posicaoCerta = 0;  ///< The number in its place's name.
  bool somenteY = false;
  float XFixo = 0;
  bool notesCalledScene = false;  ///< Writes the called scene to the debug log as it starts.
  Event<Ref<Object>> droppedOn;

  void onStart() override;
  void onBeginDrag(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override { nudge(object(), pointer.delta, somenteY, XFixo); }
  void onEndDrag(const Pointer& pointer) override;
  void onTriggerExit(Ref<Object> other) override;

 protected:
  bool verifica = false;  ///< Let go, so that the place it leaves is the one it was dropped on.

 private:
  Vec2 start_{};
};
using DragAndDrop_l6 = PictureDrag;

/// The same with nothing bound: it only snaps back, and notes each place that it leaves.
class fun_qz1_l2 final : public PictureDrag {
 public:
  void onTriggerExit(Ref<Object> other) override;
};

/// Hear which picture has which number, and drag the three to their frames "BtnImg1" to "BtnImg3".
class qz1_l2_2 final : public ChallengeGame {
 public:
  static constexpr int kPictures = 3;

  Clip audioSom;

  int picturesPlaced() const { return acerto; }
  void BtnSom() { run(say(audioSom)); }
  void onStart() override;
  void ConfereAcerto(const Ref<Object>& objFigura, const Ref<Object>& frame);

 private:
  void begin() override { BtnSom(); }
  Sequence say(Clip sound);

  int acerto = 0;
};

/// Each box, "caixa1" and on, says a word when it is tapped; drag that picture into it.
class qz1_l6 final : public ChallengeGame {
 public:
  List<Clip> Audios;
  List<Picture> listaImgs;
  List<Ref<Object>> Figuras;
  Event<int> boxFilled;

  int picturesPlaced() const { return acerto; }
  void BtnSom(const Clip& audio) { run(hearBlocked(audio)); }
  void ConfereAcerto(const Ref<Object>& objFigura, const Ref<Object>& objCaixa);
  void onStart() override;

 private:
  Sequence praise(Clip word);

  int acerto = 0;
};

/// Writes a lesson's title in capitals, and leaves for a named scene.
struct LicaoPrincipal final : Behaviour {
  std::string TituloLicao;

  void onStart() override { find<Text>("titulo-licao")->text = toUpper(TituloLicao); }
  static void btnVoltar(const std::string& Cena) { scenes().loadAlone(Cena); }
};

}  // namespace moxa
