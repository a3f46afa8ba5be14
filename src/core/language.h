#pragma once

#include <array>

#include "engine/engine.h"

namespace moxa {

/// One text in Portuguese, English and Spanish.
using Translated = std::array<std::string, 3>;

/// The language of the running app.
struct DLgs {
  enum IDIOMA { PORTUGUES, INGLES, ESPANHOL, PADRAO };

  IDIOMA idioma = PADRAO;  ///< Until the log-in screen sets it.

  static void SetaIdioma(int idi);
  static IDIOMA IntToIdioma(int idi) { return idi >= PORTUGUES && idi <= ESPANHOL ? static_cast<IDIOMA>(idi) : PADRAO; }
  static int IdiomaToInt(IDIOMA idi) { return idi == PADRAO ? PORTUGUES : idi; }
};

/// The text in the saved language; any number but 0 and 1 reads as Spanish.
std::string inSavedLanguage(const Translated& texts);

/// Makes its object's text follow the language of the running app.
class Dialogo final : public Behaviour {
 public:
  /// The last message given to MENSAGEM, for the message box to show.
  struct Mensagem {
    std::string DLG;
  };

  explicit Dialogo(Translated textos) : Textos(std::move(textos)) {}

  Translated Textos;

  /// Opens the message box.
  static void MENSAGEM(const std::string& txt);
  void onFrame() override;

 private:
  void onEnable() override { onFrame(); }
};

}  // namespace moxa
