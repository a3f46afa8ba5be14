/*
 * Chooses texts by language number, with two fallbacks: outside 0 to 2, SetaIdioma takes
 * Portuguese but inSavedLanguage takes Spanish.
 */
#include "core/language.h"

#include "core/keys.h"

namespace moxa {

void DLgs::SetaIdioma(int idi) { shared<DLgs>().idioma = IntToIdioma(idi) == PADRAO ? PORTUGUES : IntToIdioma(idi); }

std::string inSavedLanguage(const Translated& texts) {
  const DLgs::IDIOMA saved = DLgs::IntToIdioma(keys::idiomaSel.get());
  return texts[saved == DLgs::PADRAO ? DLgs::ESPANHOL : saved];
}

void Dialogo::MENSAGEM(const std::string& txt) {
  logDebug("{}", txt);
  // Set before the box is created, so the message is there when it starts.
  shared<Mensagem>().DLG = txt;
  scenes().instantiate("Dialogo");
}

void Dialogo::onFrame() {
  const DLgs::IDIOMA idioma = shared<DLgs>().idioma;
  if (idioma != DLgs::PADRAO) object()->get<Text>()->text = Textos[DLgs::IdiomaToInt(idioma)];
}

}  // namespace moxa
