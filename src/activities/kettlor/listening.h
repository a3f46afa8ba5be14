#pragma once

#include "activities/kettlor/chain_part.h"

namespace moxa {

/// A first part: the child asks for each question in turn and taps its picture. Picture n answers question n.
class QuestionsInOrder : public ChainPart {
 public:
  std::string questionPath;  ///< Followed by the number of the question.
  Ref<Object> blockTela;     ///< Covers the pictures until the question has been heard.
  List<Ref<Object>> imgResp;

  void ClickAudio() { run(ask()); }
  void TestaAcerto(int id);
  void onStart() override { partCounters::zero(); }

 protected:
  QuestionsInOrder(int questions, std::string path) : ChainPart(questions), questionPath(std::move(path)) {}
  /// What happens to a picture that was answered right.
  virtual Sequence esperaAnim(int id) = 0;

  static constexpr float kSuspense = 0.9f;

 private:
  Sequence ask();
  Sequence TocaSom(bool right);

  int guardaIdSom = 0;
};

/// Six pictures, each towed by a jet that a hero stops.
class Game5_CHA_P1 final : public QuestionsInOrder {
 public:
  static constexpr int kQuestions = 6;
  Game5_CHA_P1() : QuestionsInOrder(kQuestions, "Sons/CHALLEMGE_KTL1/KTL1-F5-A1-") {}

  Ref<Object> explosao;
  List<Ref<Object>> jatos;

 private:
  Sequence esperaAnim(int id) override;
};

/// Eight pictures, each with a cheese that a mouse eats.
class Game6_pt1 final : public QuestionsInOrder {
 public:
  static constexpr int kQuestions = 8;
  Game6_pt1() : QuestionsInOrder(kQuestions, "Sons/CHALLEMGE_KTL1/KTL1-F6-A1-") {}

  List<Ref<Object>> queijo;
  List<Ref<Object>> queijoComido;

 private:
  Sequence esperaAnim(int id) override;
};

/// Puts a moving double in the place of a figure at rest, for the length of an animation.
class StandIn : public Component {
 public:
  Ref<Object> original;
  Ref<Object> falso;

  void comecoAnim() const { showDouble(true); }

 protected:
  void showDouble(bool moving) const;
};

class CHA_5_1_Anim final : public StandIn {
 public:
  void alternaHerois() const { showDouble(false); }
};

class Game6_pt1_Anim final : public StandIn {
 public:
  void alternaRatos() const { showDouble(false); }
};

/// The child hears a word and finds its picture, which a magnifier then shows. It does not count for the score.
class CHA_3_3_2 final : public ChainPart {
 public:
  static constexpr int kWords = 8;
  CHA_3_3_2() : ChainPart(kWords) {}

  Ref<Object> clickIni;  ///< The prompt to choose a word.
  List<Clip> acExercicio;
  Ref<Object> lupa;
  List<Ref<Object>> btsSom;
  List<Ref<Object>> imgs;
  List<Ref<Object>> imgsQuebrada;
  List<Ref<Object>> imgsAmpliadas;

  void setaIdSom(int id);
  void tocaPergunta() { run(hearBlocked(acExercicio[idSom])); }
  void testaAcerto(int idObj);
  void onStart() override;

 private:
  Sequence magnify(int id);

  int idSom = 0;
  Vec2 posIni{};
};

/// The child hears nine numbers of two digits and types each on a keypad.
class ValidaJogo4 final : public ChainPart {
 public:
  static constexpr int kNumbers = 9;
  static constexpr int kClearKey = -1;
  ValidaJogo4() : ChainPart(kNumbers) {}

  List<std::string> Numeros{"11", "12", "13", "14", "15", "16", "17", "18", "19"};
  List<Clip> Sons;  ///< Says each number.
  Ref<Text> TextNumbers;
  Ref<Object> Telabranca;  ///< Covers the keypad until the number has been heard.
  Ref<Button> OuvirSom;
  Ref<Object> FundoDisplayVerde;
  Ref<Object> FundoDisplayVermelho;

  void ChamaTocaSons();
  void PegaClique(int numero);
  void onStart() override;

 private:
  Sequence sayNumber();
  Sequence judge(bool right);

  List<int> Posicoes = numbers(kNumbers);
  bool judging_ = false;
};

}  // namespace moxa
