/*
 * Holds the rules and state of a game that first asks for six colors by sound and then lets the
 * child paint a drawing. The counter atividade serves as both the index of the asked color and the
 * switch between the stages. The scene builder fills the public references and lists, whose order
 * must match the ids the methods take.
 */
#pragma once

#include <array>

#include "activities/framework/hand_over.h"

namespace moxa {

/// Tap the paint bucket of each color that is named; then color a drawing freely.
class scriptPrincipalLesson8 final : public ChallengeGame {
 public:
  static constexpr int kBuckets = 6;
  static inline const std::string kStem = "Sons/fun_qz1_l8_";
  // The palette of the drawing, indexed by the id given to setaCor(); the six buckets take their
  // colors from the lesson instead.
  static constexpr std::array<Color, 12> colors{{{0.98f, 0.94f, 0.46f},
                                                 {0.37f, 0.79f, 0.90f},
                                                 {0.98f, 0.65f, 0.10f},
                                                 {0.54f, 0.45f, 0.70f},
                                                 {0.91f, 0.56f, 0.13f},
                                                 {0.25f, 0.32f, 0.63f},
                                                 {0.98f, 0.87f, 0.00f},
                                                 {0.55f, 0.78f, 0.37f},
                                                 {0.72f, 0.16f, 0.18f},
                                                 {0.03f, 0.69f, 0.30f},
                                                 {0.38f, 0.21f, 0.57f},
                                                 {0.92f, 0.13f, 0.15f}}};

  Ref<Object> parte1, parte2;
  List<Ref<Object>> circulos;  ///< The two things of color n, which fade in, are tagged "balde" and n.
  List<Ref<Object>> baldes2;
  Ref<Button> btSom;
  Event<> coloringOffered;

  int colorsFound() const { return atividade; }
  void novaRodada() { run(tocaSom()); }
  void testaAcerto(int id, const Ref<Object>& bucket);
  void setaCor(int id);
  void pintar(const Ref<Graphic>& renderizador) const;
  /// The finish button.
  void voltar();
  void onStart() override;

 private:
  void begin() override;
  // When this is true, rodadas has no entry at atividade, so check it before reading the asked
  // color.
  bool isColoring() const { return atividade == kBuckets; }
  static List<Ref<Object>> thingsOfColor(int id) { return findTagged(fmt::format("balde{}", id)); }
  Sequence tocaSom();
  void poeStart();

  List<int> rodadas = numbers(kBuckets, 1);
  int atividade = 0;
  bool podeClicar = true;
  // Empty until setaCor() is first called.
  std::optional<int> corAtual;
};

}  // namespace moxa
