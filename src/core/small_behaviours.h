#pragma once

#include "engine/engine.h"

namespace moxa {

/// Switches the box colliders of the loaded scenes off while a menu covers them.
class BloquearClick final : public Component {
 public:
  void LoadLista() { listaBoxCollider = findAll<BoxCollider>(); }
  /// Spares the colliders of objects named like `go`.
  void BloquearClicks(const Ref<Object>& go);
  /// Switches on those that were switched off here. One that the map had off, such as a solved obstacle's, stays off.
  void DesbloquearClicks();

 private:
  List<Ref<BoxCollider>> listaBoxCollider;
  List<Ref<BoxCollider>> blocked_;
};

/// Lets taps through where its object's picture is transparent.
class clicaVazioUI : public Component, public HitFilter {
 public:
  bool acceptsHit(Vec2 local) override;
};

/// The same for a nine-slice picture.
class clicaVazioUIv2 final : public clicaVazioUI {};

/// Keeps its camera's view `horizontalResolution` / 100 world units wide.
class AjusteResolucao2D final : public Behaviour {
 public:
  float horizontalResolution = 1280;
  void onFrame() override;
};

/// Fits a layout that was drawn 2208 units wide to the screen.
class escalaParaTela final : public Behaviour {
 public:
  void onStart() override;
};

/// Scrolls its picture for ever.
class moveOffSet final : public Behaviour {
 public:
  float scrollSpeed = 0.5f;
  void onFrame() override { object()->get<Image>()->scroll = static_cast<float>(gameClock().now) * scrollSpeed; }
};

/// Sounds at a press anywhere, at most five times a second.
class somQuandoClica final : public Behaviour {
 public:
  Clip audio;
  void onFrame() override;

 private:
  bool tocando = false;
};

/// Keeps its image out of sight until the start button has gone.
class bloqueiaSeStartExisir final : public Behaviour {
 public:
  Ref<Object> BTStart;
  void onFrame() override;

 private:
  bool passou = false;
};

/// The help button and the close button of its panel.
namespace botaoAjuda {
inline void mostraDica(const Ref<Object>& imagem) { imagem->setShown(!imagem->isShown()); }
inline void fechaTela() { find("pnlFundoAjuda")->hide(); }
}  // namespace botaoAjuda

/// Gives a button its picture.
class aaa final : public Behaviour {
 public:
  Ref<Button> botao;
  Picture meusprite;
  void onStart() override { botao->object()->get<Image>()->picture = meusprite; }
};

/// Goes at a touch.
class click final : public Component, public Tappable {
 public:
  void remover() { object()->destroy(); }
  void onPointerDown(const Pointer& /*pointer*/) override { remover(); }
};

class destroiLapis final : public Component {
 public:
  void destruirLapis() { object()->destroy(); }
};

/// Stays parked at the right edge.
class moveObjetos final : public Behaviour {
 public:
  void onFrame() override { object()->setWorldPosition({1200, 300}); }
};

/// Takes `alvo` along when its own image has faded away or it is disabled.
class removeObjeto final : public Behaviour {
 public:
  Ref<Object> alvo;
  void onFrame() override;

 private:
  void onDisable() override;
};

/// Makes every image with a tag vanish when its own image has.
class removeRespostas final : public Behaviour {
 public:
  bool liberaRemover = true;
  std::string tag;
  void onStart() override { names = findTagged(tag); }
  void onFrame() override;

 private:
  List<Ref<Object>> names;
};

/// Moves a rectangle down from beyond the top to the middle, or else onto its anchor.
class script_configPosiMeio final : public Behaviour {
 public:
  void onStart() override;
};

/// The limits of a flight.
struct Aviao {
  float VELOCIDADE_MAXIMA = 350;
  float GANHO_ACELERACAO = 1;
  float ALTITUDE_MAXIMA = 1000;

  /// Sets the run's shared record.
  static void Configura(float Velocidade_maxima, float Ganho_velocidade, float altiudeMax) {
    shared<Aviao>() = {Velocidade_maxima, Ganho_velocidade, altiudeMax};
  }
};

}  // namespace moxa
