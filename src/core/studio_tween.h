#pragma once

#include "engine/engine.h"

namespace moxa {

/// Tweens set up in a scene, which play each time the component is enabled.
class ZNQTween final : public Behaviour {
 public:
  template <class Value>
  struct Record {
    bool ativo = false;
    bool doEstadoAtual = true;  ///< Start from the present value instead of `inicio`.
    Value inicio{};
    Value destino{};
    float tempo = 0;
    float espera = 0;
    Ease tipo = Ease::linear;
    bool eRect = false;  ///< For a position: the anchored one instead of the local one.
  };
  using Escala = Record<Vec2>;
  using Posicao = Record<Vec2>;
  using Rotacao = Record<float>;
  using Alphapublic = Record<float>;
  using Fill = Record<float>;

  Ref<Object> go;  ///< Its own object when left empty.
  Escala escala;
  Posicao posicao;
  Rotacao rotacao;
  Alphapublic varAlpha;
  bool Loop = false;                ///< Repeats the position tween for ever.
  bool PolygonColliderOff = false;  ///< Breaks the polygon collider's contacts between two repeats.

 private:
  void onEnable() override;
  Sequence repeatPosition();
};

/// Starts one tween on any object, `espera` seconds from now. One that has not begun yet ends with this component.
class IZNQTween final : public Behaviour {
 public:
  void IniciarTweenEscala(const Ref<Object>& go, float tempo, float espera, Vec2 destino, Ease tipo = Ease::linear);
  void IniciarTweenPosition(const Ref<Object>& go, float tempo, float espera, Vec2 destino, Ease tipo = Ease::linear);
  void IniciarTweenRotacao(const Ref<Object>& go, float tempo, float espera, float destino, Ease tipo = Ease::linear);
  /// Shows the object and fades it; with `ocultarObj` it is hidden at the end.
  void IniciarTweenAlpha(const Ref<Object>& go, float tempo, float espera, float destino, bool doEstadoAtual = true,
                         float valorInicio = 0, bool ocultarObj = false);
  /// Fills the object's image from nothing, by `tempo` at each step.
  void IniciarTweenFill(const Ref<Object>& go, float tempo, float espera);
};

}  // namespace moxa
