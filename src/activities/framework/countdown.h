#pragma once

#include "engine/engine.h"

namespace moxa {

/// Counts whole seconds down. It holds while the back button is missing or not interactable.
class Extra_Cronometro final : public Behaviour {
 public:
  int Tempo = 10;
  bool IniciaAutomaticamente = false;
  Event<> executaQuandoAcaba;  ///< One second after the text shows 0.
  Ref<Text> campoTexto;

  void Inicia();
  void Para() { stopSequences(); }
  void onStart() override;

 private:
  Sequence count();
};

}  // namespace moxa
