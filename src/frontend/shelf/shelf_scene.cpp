/*
 * Builds the object trees of the book shelf and of the loading screen, and hands their parts to
 * the behaviours that animate them. In buildShelf the controller and the shelf behaviour come
 * first, because the scenery, the books and the menu bar are stored in them or call them on a tap.
 * The loading panel is made hidden, on a canvas of its own, and then receives the camera and the
 * shelf's canvas. The loading screen is separate and shares nothing with the shelf but the drawing
 * helpers.
 */
#include "frontend/scenery.h"
#include "frontend/scenes.h"
#include "frontend/shelf/menu_bar.h"
#include "kit/keyboard.h"

namespace moxa {
namespace {

void addScenery(const Ref<Object>& canvas, AnimacaoTelaLivros& shelf) {
  shelf.pnlCeu = addBackdrop(canvas, "shelf");
  for (const Vec2 at : {Vec2{800, 150}, Vec2{-800, 200}, Vec2{-520, 40}, Vec2{800, -40}}) {
    // The count is read before the push, so the four clouds are numbered 0 to 3.
    shelf.ListaNuvens.push_back(addCloud(canvas, shelf.ListaNuvens.count(), at));
  }
  shelf.pnlChaoPrincipal = canvas->addChild("pnlChaoPrincipal", {0, -320});
  shelf.chaoAzul = addHills(shelf.pnlChaoPrincipal, "chaoAzul", "hills-far", {-0.25f, -221.5f}, -280);
  shelf.chaoVerde = addHills(shelf.pnlChaoPrincipal, "chaoVerde", "hills-near", {-0.25f, -226}, -360);
  shelf.txtLivros = addBox(canvas, "txtLivros", look::pill, {-250, look::kTopLeft.y}, {700, 92});
  addIcon(shelf.txtLivros, "books", {-285, 0}, 60, look::orange);
  addCaption(shelf.txtLivros, "Choose your book", {30, 0}, {540, 76}, 46);
}

void addBooks(const Ref<Object>& canvas, const Ref<AnimacaoTelaLivros>& shelf) {
  constexpr Vec2 kCover{156, 208};
  const Ref<Object> content = canvas->addChild("Content");
  // Cells of 236 by 266 around covers of 156 by 208 leave 80 across and 58 down between
  // neighbours.
  const auto places = gridPlaces(kBooks.size(), 5, {236, 266}, {0, -50});
  for (const int i : numbers(places.count())) {
    const int id = kBooks[i].id;
    const Ref<Object> book = content->addChild(fmt::format("Livro{}", id), places[i], kCover);
    const Picture art = picture(fmt::format("Imagens/TelaLivros/livros/capa{}", id));
    const Ref<Object> cover = addImage(book, "capaLicao", art, {}, kCover);
    // At scale zero the book is not seen until an animation scales it up.
    book->scale = {};
    onClick(book, [shelf, id] { shelf->SelecionouLivro(id); });

    const Ref<Animator> hop = book->add<Animator>();
    // The sine is 0 at t = 0 and t = 1 and 1 at t = 0.5, so the cover rises by 26 and lands where
    // it began. The cover moves inside the book, whose own place stays as the grid set it.
    hop->addState("hop", {0.5f, false, [cover](float t) { cover->position.y = 26 * std::sin(t * kPi); }});
    hop->setEnabled(false);
    shelf->ListaLivrosParaAnimar.push_back(book);
  }
}

Ref<Loading> addLoadingPanel(Scene& scene) {
  const Ref<Object> panel = scene.addCanvas("PnlLoading");
  panel->get<Canvas>()->sortingOrder = look::kOverMenus;
  panel->hide();
  panel->add<IZNQTween>();
  Ref<Loading> loading = panel->add<Loading>();
  addBackdrop(panel, "title");
  for (const Vec2 from : {Vec2{900, 400}, Vec2{-1000, 400}, Vec2{900, -500}, Vec2{-900, -400}}) {
    loading->ListaNuvens.push_back(addCloud(panel, loading->ListaNuvens.count(), from, 420));
  }
  loading->LogoVirel = addLogo(panel, "LogoVirel", {0, 60}).root;
  loading->LogoVirel->scale = {};
  const ProgressBar progress = addProgressBar(panel, "LoadBorda", {0, -170}, {420, 38});
  loading->LoadBorda = progress.frame;
  loading->LoadBarra = progress.bar;
  return loading;
}

}  // namespace

void buildShelf(Scene& scene) {
  const Ref<Object> base = scene.add("controleBase");
  const Ref<ControleMenu> controller = base->add<ControleMenu>();
  const Ref<AnimacaoTelaLivros> shelf = scene.add("controleLivros")->add<AnimacaoTelaLivros>();
  shelf->tweener = base->add<IZNQTween>();
  shelf->bloquearClick = base->add<BloquearClick>();

  const Ref<Object> camera = scene.add("cameraMenuLogado");
  camera->add<Camera>();
  const Ref<Object> canvas = scene.addCanvas("TelaLivros");
  controller->AudiosParaParar = {addMusic(canvas, "shelf", "audio-Estante")};
  addScenery(canvas, *shelf);
  addBooks(canvas, shelf);
  addMenuBar(scene, controller, shelf);
  addKeyboardCanvas(scene);

  shelf->PnlLoading = addLoadingPanel(scene);
  shelf->PnlLoading->cameraMenuLogado = camera;
  // The loading panel is not inside this canvas, so disabling the canvas leaves the panel on the
  // screen.
  shelf->PnlLoading->desabilitaEmGame = {canvas};
}

void buildLoadingScreen(const Ref<Object>& screen) {
  screen->position = kScreenCenter;
  screen->add<Canvas>(look::kOverMenus);
  const Ref<LoadQZ> chooser = screen->add<LoadQZ>();
  chooser->rawImage = addBackdrop(screen, "title")->get<Image>();
  // The order counts: LoadQZ draws any picture but the last, so "title", which the backdrop shows
  // already, has to end the list.
  for (const std::string name : {"park", "beach", "mountain", "title"})
    chooser->Imagens.push_back(picture("backdrops/" + name));
  addWalkingExplorer(screen, {0, -60});
}

}  // namespace moxa
