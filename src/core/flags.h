#pragma once

#include "engine/scene/run_state.h"

namespace moxa {

/// How the menus, the maps and the lessons tell each other what is going on. Not saved.
struct Flags {
  bool inMenu = false;           ///< A menu or an extra scene covers the map.
  bool EmDidatico = false;       ///< A Rombel lesson is running.
  bool clicado = false;          ///< A map action happened.
  bool liberaMovimento = true;   ///< The Rombel map's hazards, swing and end react to the walker.
  bool ParaCaminhada = false;    ///< The walk is paused.
  bool menuAberto = false;       ///< The Rombel map refuses walk orders.
  bool menuAbertoZX = false;     ///< The side menu is open over the Pellow map.
  bool estaNaAncora = false;     ///< The Pellow character rides an anchor.
  bool movendoFilhotes = false;  ///< A baby crab is being dragged.
};

inline Flags& flags() { return shared<Flags>(); }

}  // namespace moxa
