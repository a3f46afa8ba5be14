#pragma once

#include "core/flags.h"
#include "core/results.h"

namespace moxa {

inline const std::string kLoginScene = "menu";
inline const std::string kShelfScene = "menuLogado";
inline const std::string kRombelMapScene = "Adventure";
inline const std::string kPellowMapScene = "adventure_Pellow";
inline const std::string kPellowFinaleScene = "congratulationsZX";
inline std::string kettlorStageScene(int stage) { return fmt::format("advKtlFase{}", stage); }
/// Where the adventure of the chosen book goes on.
std::string mapOfChosenBook();

/// What the Rombel map and its lessons share.
struct EstaticosQZ {
  int LessonClicada = 0;
  std::string Tipo;  ///< "C" for a challenge, "D" for a dictation.
  Ref<Object> LessonEscolhidaNoMenu;
  Vec2 ObjetoNaTela{};
  Ref<Object> EmCimaDeGame4;
  Ref<Image> MolduraG7;

  /// The common end of a lesson: keeps its score of 0 to 10 and returns to the map.
  static void AcabouGame(int v);
  static void SalvaPosPErsonagem(const Ref<Object>& character);
  /// (0, 0) when none was saved.
  static Vec2 PegaPosPersonagem();
};

/// What the shelf shares with the module menu.
struct ESTATICO {
  Ref<Object> pnlHUD;
};

/// Closes the scene named in "CenaChamada" and brings the Rombel map back. Every way back goes through here, since
/// the shelf's controls and the upload wait for the flags that it clears.
void returnToMap();

/// Closes the scene named in "CenaChamada" and opens another in its place.
void replaceCalledScene(const std::string& next);

/// Scene changes for buttons.
namespace ChamaCena {
inline void CarregaCena(int NumeroCena) { scenes().loadAlone(NumeroCena); }
void ChamaCenaString(const std::string& cena);
inline void TiraCena() { returnToMap(); }
}  // namespace ChamaCena

/// Reports its object while the pointer rests on it.
class EmCimaDeMim final : public Behaviour, public Tappable {
 public:
  void onFrame() override;
};

inline bool isSoundOn() { return keys::pararSom.get() != "0"; }
/// Switches every audio source of the active objects to follow the sound switch.
void applySoundSwitch();

}  // namespace moxa
